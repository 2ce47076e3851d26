// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/SettingsFileWatch.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace dorvell {

SettingsFileWatch::SettingsFileWatch(const QString &path, QObject *parent)
    : QObject(parent), mPath(QFileInfo(path).absoluteFilePath()),
      mWatcher(new QFileSystemWatcher(this)), mSettle(new QTimer(this))
{
    mSettle->setSingleShot(true);
    mSettle->setInterval(settleMSecs);
    connect(mSettle, &QTimer::timeout, this, &SettingsFileWatch::changed);
    connect(mWatcher, &QFileSystemWatcher::fileChanged, this, &SettingsFileWatch::noticed);
    connect(mWatcher, &QFileSystemWatcher::directoryChanged, this, &SettingsFileWatch::noticed);
    mWatcher->addPath(QFileInfo(mPath).absolutePath());
    watchFile();
}

// A file replaced by a rename is a new file, which the old watch does not follow; one that
// does not exist yet cannot be watched, and its folder tells when it comes. A settings file
// that is a link into a synced folder is replaced there, so that folder is watched too.
void SettingsFileWatch::watchFile()
{
    // Only a regular file: the settings are not read from anything else (a named pipe, a
    // device), and its folder tells when it is one again.
    if (!mWatcher->files().contains(mPath) && QFileInfo(mPath).isFile())
        mWatcher->addPath(mPath);
    const QString target = QFileInfo(mPath).canonicalFilePath();
    if (!target.isEmpty()) {
        const QString folder = QFileInfo(target).absolutePath();
        if (!mWatcher->directories().contains(folder))
            mWatcher->addPath(folder);
    }
}

void SettingsFileWatch::noticed()
{
    watchFile();
    // Not restarted by later changes of the burst: a file changed on and on is still told
    // within the moment.
    if (!mSettle->isActive())
        mSettle->start();
}

} // namespace dorvell
