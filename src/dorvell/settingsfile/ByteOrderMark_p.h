// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_BYTEORDERMARK_P_H
#define DORVELL_BYTEORDERMARK_P_H

#include <QByteArray>

namespace dorvell {

// Qt reads a settings file that starts with UTF-8's byte order mark as UTF-8, and any other as
// Latin-1; the mark itself stays in front of the first line. Its length in bytes, 3 or 0.
inline int byteOrderMarkLength(const QByteArray &contents)
{
    return contents.startsWith("\xef\xbb\xbf") ? 3 : 0;
}

} // namespace dorvell

#endif
