// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_STATEFILE_H
#define DORVELL_STATEFILE_H

#include <QHash>
#include <QString>

namespace dorvell {

// What the program knows about its own run that is not a setting, kept beside the user's state
// ($XDG_STATE_HOME/dorvell) rather than in the settings file: the moment up to which every
// alarm has been seen, and the snoozes still pending (alarm id → the snoozed next run). One
// file for each settings file, so that programs for two settings files keep apart.
class StateFile
{
public:
    // The state file for the settings file `settingsFilePath`, in `stateHome` (the user's
    // state folder when empty: $XDG_STATE_HOME, else ~/.local/state).
    static QString pathFor(const QString &settingsFilePath, const QString &stateHome = QString());

    explicit StateFile(const QString &settingsFilePath, const QString &stateHome = QString());

    QString path() const { return mPath; }

    // Reads the file; false when there is none, it cannot be read, or it was written for
    // another settings file (copied from elsewhere): then nothing is known.
    bool load();
    // Writes the file in one piece (a new file renamed over the old one); false on failure,
    // with the reason in errorString().
    bool save();
    QString errorString() const { return mError; }

    // Milliseconds since the epoch; 0 when unknown.
    qint64 seenUntil() const { return mSeenUntil; }
    void setSeenUntil(qint64 msecsSinceEpoch) { mSeenUntil = msecsSinceEpoch; }

    // Alarm id → the snoozed next run, in milliseconds since the epoch.
    QHash<QString, qint64> snoozes() const { return mSnoozes; }
    void setSnoozes(const QHash<QString, qint64> &snoozes) { mSnoozes = snoozes; }

private:
    QString mSettingsFilePath;
    QString mPath;
    QString mError;
    qint64 mSeenUntil = 0;
    QHash<QString, qint64> mSnoozes;
};

} // namespace dorvell

#endif
