// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_INIREADER_H
#define DORVELL_INIREADER_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace dorvell {

// The INI syntax, read exactly as Qt 5.15's QSettings reads it: sections, keys, quotes, escapes,
// continued lines, comments, comma-separated lists and a leading byte order mark. The settings
// file is looked at with it before QSettings may see the file (see SettingsFileGuard.h), so it
// must make of odd input what Qt makes of it: a value it read differently could slip past the
// check of encoded values, and Qt's reader does not survive some of those.

// One "key=value" line of an INI file, split and unescaped as QSettings does it.
struct IniEntry
{
    // As QSettings names it: "group/name", or "name" in [General].
    QString key;
    // The value: one string, or the items of a comma-separated list.
    QStringList values;
    bool isList = false;
    // The bytes of the line in the file, continued lines included.
    int begin = 0;
    int end = 0;
};

// Every key line of an INI file, in file order, keys given twice included.
QList<IniEntry> readIniEntries(const QByteArray &contents);

} // namespace dorvell

#endif
