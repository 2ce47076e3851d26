// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsfile/ByteOrderMark_p.h"
#include "settingsfile/SettingsFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPair>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dorvell {

namespace {

// The whole lines of an entry: blanks before it on its line, a comment after it, and its line
// break. A byte order mark in front of the first line stays.
QPair<int, int> lineRange(const QByteArray &data, const IniEntry &entry, int firstByte)
{
    int begin = qMax(entry.begin, firstByte);
    while (begin > firstByte && (data.at(begin - 1) == ' ' || data.at(begin - 1) == '\t'))
        --begin;
    int end = entry.end;
    while (end < data.size() && data.at(end) != '\n' && data.at(end) != '\r')
        ++end;
    if (end < data.size())
        end += data.mid(end, 2) == "\r\n" ? 2 : 1;
    return qMakePair(begin, end);
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// The settings file at one path as it was last read, and the lines of it that must go.
class SettingsFileRepair
{
public:
    explicit SettingsFileRepair(const QString &path) : mPath(path) {}

    // Reads the file again and finds its unreadable lines; false when it is not a plain file
    // that can be read, or when it has none.
    bool findUnreadableLines();
    // Keeps the file as it was beside it, then replaces it in one step by the same bytes
    // without those lines. The file is as it was when this fails.
    SettingsFileRepairResult repair() const;
    // What could not be done, and the settings without the unreadable lines.
    SettingsFileRepairResult failed(const QString &error) const;

private:
    QByteArray cleaned() const;
    QString keepAside(QString &error) const;

    const QString mPath;
    QByteArray mContents;
    QStringList mKeys;
    // The bytes to take out, in file order.
    QList<QPair<int, int>> mRanges;
};

bool SettingsFileRepair::findUnreadableLines()
{
    mKeys.clear();
    mRanges.clear();
    // Only a plain file is read: a pipe or a device is QSettings' business.
    if (!QFileInfo(mPath).isFile())
        return false;
    QFile file(mPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    mContents = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;

    const int firstByte = byteOrderMarkLength(mContents);
    for (const IniEntry &entry : readIniEntries(mContents)) {
        bool readable = true;
        for (const QString &value : entry.values)
            readable = readable && isReadableIniValue(value);
        if (readable)
            continue;
        mKeys.append(entry.key);
        mRanges.append(lineRange(mContents, entry, firstByte));
    }
    return !mKeys.isEmpty();
}

QByteArray SettingsFileRepair::cleaned() const
{
    QByteArray result;
    result.reserve(mContents.size());
    int from = 0;
    for (const auto &range : mRanges) {
        if (range.first > from)
            result.append(mContents.constData() + from, range.first - from);
        from = qMax(from, range.second);
    }
    result.append(mContents.constData() + from, mContents.size() - from);
    return result;
}

// Writes the file as it was to a new file beside it that takes nothing's place, with the mode of
// the file it is a copy of, and makes sure it is on the disk. Returns its name, or an empty one
// and the reason in `error`.
QString SettingsFileRepair::keepAside(QString &error) const
{
    struct stat status = {};
    const mode_t mode =
        ::stat(QFile::encodeName(mPath), &status) == 0 ? status.st_mode & 0777 : 0600;
    const QString base = mPath + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    // Worded from errno as the failed call left it.
    const auto noCopy = [] {
        return QCoreApplication::translate("dorvell::SettingsFile", "no copy could be made: %1")
            .arg(errnoText());
    };
    for (int number = 1; number <= 1000; ++number) {
        const QString name = number == 1 ? base : base + QLatin1Char('-') + QString::number(number);
        const QByteArray native = QFile::encodeName(name);
        const int fd = ::open(native, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            error = noCopy();
            return QString();
        }
        const char *bytes = mContents.constData();
        qint64 left = mContents.size();
        bool ok = ::fchmod(fd, mode) == 0;
        while (ok && left > 0) {
            const ssize_t written = ::write(fd, bytes, size_t(left));
            if (written < 0 && errno == EINTR)
                continue;
            ok = written > 0;
            if (ok) {
                bytes += written;
                left -= written;
            }
        }
        ok = ok && ::fsync(fd) == 0;
        if (!ok)
            error = noCopy();
        if (::close(fd) != 0 && ok) {
            ok = false;
            error = noCopy();
        }
        if (ok)
            return name;
        ::unlink(native);
        return QString();
    }
    error = QCoreApplication::translate("dorvell::SettingsFile", "no free name for a copy");
    return QString();
}

SettingsFileRepairResult SettingsFileRepair::repair() const
{
    QString error;
    const QString keptAs = keepAside(error);
    if (keptAs.isEmpty())
        return failed(error);
    const QByteArray contents = cleaned();
    QSaveFile file(mPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
        !file.commit()) {
        error = file.errorString();
        file.cancelWriting();
        QFile::remove(keptAs);
        return failed(error);
    }
    SettingsFileRepairResult result;
    result.droppedKeys = mKeys;
    result.cleanedContents = contents;
    result.keptAsPath = keptAs;
    return result;
}

SettingsFileRepairResult SettingsFileRepair::failed(const QString &error) const
{
    SettingsFileRepairResult result;
    result.droppedKeys = mKeys;
    result.cleanedContents = cleaned();
    result.errorString = error;
    return result;
}

} // namespace

SettingsFileRepairResult repairSettingsFile(const QString &path)
{
    SettingsFileRepair file(path);
    if (!file.findUnreadableLines())
        return SettingsFileRepairResult();

    // The lock QSettings takes while it writes the file: another running copy of the program
    // saving right now would otherwise lose its save, or have this one lost.
    QLockFile lock(path + QStringLiteral(".lock"));
    if (!lock.tryLock(10000)) {
        return file.failed(
            lock.error() == QLockFile::LockFailedError
                ? QCoreApplication::translate("dorvell::SettingsFile",
                                              "another program holds its lock")
                : QCoreApplication::translate("dorvell::SettingsFile",
                                              "no lock file could be made beside it"));
    }
    // Read again under the lock: what was read before may have been saved over since.
    if (!file.findUnreadableLines())
        return SettingsFileRepairResult();
    return file.repair();
}

} // namespace dorvell
