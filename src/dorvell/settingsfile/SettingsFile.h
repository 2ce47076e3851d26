// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_SETTINGSFILE_H
#define DORVELL_SETTINGSFILE_H

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace dorvell {

// Opening the settings file at start-up. Qt's INI reader does not survive some crafted values,
// so the file is repaired first (SettingsFileGuard.h), and the program still starts, on what
// could be read, when the repair itself fails.

// The settings file at `path`, opened the way the program starts: values that Qt's INI reader
// does not survive are first taken out of the file (see guardSettingsFile()). What was done is
// told in one line each, on the standard error or, when given, into `messages`. When the file
// cannot be rewritten, the settings are read without those values, and every save fails (and
// is reported as failed by its callers) until retrySettingsFileRepair() has rewritten it: a
// change kept anywhere but in the file would be lost at the next start.
std::unique_ptr<QSettings> openSettings(const QString &path, QStringList *messages = nullptr);

// Before a save: settings over a file that openSettings() could not rewrite try again, and once
// that succeeds (the file or its folder has been made writable, or the disk has room again),
// they save to the file as any other settings do; the file as it was is kept beside it, and
// that is told as at start-up. False while the settings still cannot save; true for any other
// settings.
bool retrySettingsFileRepair(QSettings *settings, QStringList *messages = nullptr);

} // namespace dorvell

#endif
