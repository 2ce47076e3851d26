// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_INIVALUE_P_H
#define DORVELL_INIVALUE_P_H

#include <QByteArray>
#include <QStringList>

class QTextCodec;

namespace dorvell {

// The value part of an INI line: one string, or the items of a comma-separated list.
struct IniValue
{
    QStringList values;
    bool isList = false;
};

// The value part of an INI line, as Qt 5.15 reads it (QSettingsPrivate::iniUnescapedStringList):
// the value written in data[from, to), with C-like escapes, quotes, and a comma-separated list
// when there is a comma outside quotes. Runs of plain bytes are UTF-8 when `codec` is set (a file
// that starts with a byte order mark), Latin-1 otherwise.
IniValue readIniValue(const QByteArray &data, int from, int to, QTextCodec *codec);

} // namespace dorvell

#endif
