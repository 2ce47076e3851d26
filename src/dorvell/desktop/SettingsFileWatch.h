// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_SETTINGSFILEWATCH_H
#define DORVELL_SETTINGSFILEWATCH_H

#include <QObject>
#include <QString>

class QFileSystemWatcher;
class QTimer;

namespace dorvell {

// Tells when the settings file may have been changed, by this program or another one (a sync
// tool, an editor, a script): the file itself is watched, and its folder, since most programs
// save by writing a new file and renaming it over the old one, which ends a watch on the file.
// The kernel reports the changes (inotify): nothing wakes the program while nothing changes.
// A burst of changes, as a save makes (a lock file, a temporary file, the rename), is told once,
// a moment after it began.
class SettingsFileWatch : public QObject
{
    Q_OBJECT

public:
    SettingsFileWatch(const QString &path, QObject *parent = nullptr);

    // How long after the first change of a burst it is told, in milliseconds.
    static const int settleMSecs = 300;

signals:
    void changed();

private:
    void watchFile();
    void noticed();

    QString mPath;
    QFileSystemWatcher *mWatcher;
    QTimer *mSettle;
};

} // namespace dorvell

#endif
