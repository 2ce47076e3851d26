// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "missed/StateFile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace dorvell {

namespace {

const char settingsKey[] = "settings_file";
const char seenKey[] = "seen_until";
const char snoozesKey[] = "snoozes";

QString absolutePath(const QString &settingsFilePath)
{
    return QFileInfo(settingsFilePath).absoluteFilePath();
}

} // namespace

// The settings file's name, for whoever looks into the folder, and a hash of its absolute
// path, which tells two folders' files of the same name apart (as the wake-up timer's name).
QString StateFile::pathFor(const QString &settingsFilePath, const QString &stateHome)
{
    QString home = stateHome;
    if (home.isEmpty()) {
        // A relative $XDG_STATE_HOME is to be ignored, as the base directory rules say.
        home = qEnvironmentVariable("XDG_STATE_HOME");
        if (home.isEmpty() || QDir::isRelativePath(home))
            home = QDir::homePath() + QStringLiteral("/.local/state");
    }
    const QString path = absolutePath(settingsFilePath);
    QString name = QFileInfo(path).completeBaseName();
    for (QChar &c : name) {
        const bool safe = (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                          (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                          (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                          c == QLatin1Char('-') || c == QLatin1Char('_');
        if (!safe)
            c = QLatin1Char('_');
    }
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1);
    return home + QStringLiteral("/dorvell/") + name.left(64) + QLatin1Char('-') +
           QString::fromLatin1(hash.toHex().left(16)) + QStringLiteral(".json");
}

StateFile::StateFile(const QString &settingsFilePath, const QString &stateHome)
    : mSettingsFilePath(absolutePath(settingsFilePath)), mPath(pathFor(settingsFilePath, stateHome))
{
}

bool StateFile::load()
{
    mSeenUntil = 0;
    mSnoozes.clear();
    QFile file(mPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A few hundred bytes; more is not ours.
    const QJsonDocument document = QJsonDocument::fromJson(file.read(1 << 20));
    const QJsonObject root = document.object();
    if (root.value(QLatin1String(settingsKey)).toString() != mSettingsFilePath)
        return false;
    const qint64 seen = qint64(root.value(QLatin1String(seenKey)).toDouble());
    if (seen <= 0)
        return false;
    mSeenUntil = seen;
    const QJsonObject snoozes = root.value(QLatin1String(snoozesKey)).toObject();
    for (auto it = snoozes.begin(); it != snoozes.end(); ++it) {
        const qint64 moment = qint64(it.value().toDouble());
        if (moment > 0)
            mSnoozes.insert(it.key(), moment);
    }
    return true;
}

bool StateFile::save()
{
    QJsonObject snoozes;
    for (auto it = mSnoozes.cbegin(); it != mSnoozes.cend(); ++it)
        snoozes.insert(it.key(), double(it.value()));
    QJsonObject root;
    root.insert(QLatin1String(settingsKey), mSettingsFilePath);
    // Whole milliseconds fit a double exactly for the next quarter of a million years.
    root.insert(QLatin1String(seenKey), double(mSeenUntil));
    root.insert(QLatin1String(snoozesKey), snoozes);

    if (!QDir().mkpath(QFileInfo(mPath).absolutePath())) {
        mError = QStringLiteral("cannot make the folder");
        return false;
    }
    QSaveFile file(mPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) < 0 ||
        !file.commit()) {
        mError = file.errorString();
        return false;
    }
    mError.clear();
    return true;
}

} // namespace dorvell
