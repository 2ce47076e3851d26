// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_SETTINGSFILEGUARD_H
#define DORVELL_SETTINGSFILEGUARD_H

#include "settingsfile/EncodedValueChecker.h"
#include "settingsfile/IniReader.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace dorvell {

// Repairs the settings file before QSettings opens it. Qt's INI reader does not survive some
// encoded values (see EncodedValueChecker.h): a file holding one would end the program at every
// start. Their lines, found with the reader of IniReader.h, are taken out of the file here, with
// care for what the file held: the file as it was is kept beside it, QSettings' own lock keeps a
// running copy of the program from saving at the same moment, and the file is replaced in one
// step, so that no crash or full disk can leave half of it behind.

struct SettingsFileGuardResult
{
    // The keys whose lines were taken out, in file order; empty when the file is fine, and
    // then it was not touched.
    QStringList droppedKeys;
    // Where the file as it was is kept, once it has been rewritten without them.
    QString keptAsPath;
    // Why it could not be rewritten; the file is then as it was.
    QString errorString;
    // The file without the dropped lines.
    QByteArray cleanedContents;

    bool hasDropped() const { return !droppedKeys.isEmpty(); }
    bool isRewritten() const { return hasDropped() && errorString.isEmpty(); }
};

// Takes the lines of unreadable values out of the settings file at `path`. The file as it was is
// first kept beside it, as "<name>.unreadable-<yyyyMMdd-hhmmss>" (with "-2", "-3"... when taken),
// then the file is replaced in one step by the same bytes without those lines, with the same
// permissions. A missing or unreadable file is left to QSettings.
SettingsFileGuardResult guardSettingsFile(const QString &path);

} // namespace dorvell

#endif
