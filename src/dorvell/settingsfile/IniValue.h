// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_INIVALUE_H
#define DORVELL_INIVALUE_H

#include "settingsfile/IniReader.h"

class QTextCodec;

namespace dorvell {

// The value part of an INI line, as Qt 5.15 reads it (QSettingsPrivate::iniUnescapedStringList):
// the value written in data[from, to), with C-like escapes, quotes, and a comma-separated list
// when there is a comma outside quotes. Runs of plain bytes are UTF-8 when `codec` is set (a file
// that starts with a byte order mark), Latin-1 otherwise. Sets the values and isList of `entry`.
void readIniValue(const QByteArray &data, int from, int to, QTextCodec *codec, IniEntry &entry);

} // namespace dorvell

#endif
