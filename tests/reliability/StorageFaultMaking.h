// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How tst_storagefaults makes storage fail: mounts (a small tmpfs, bind mounts made read-only or
// busy) in a mount namespace of the process's own, a file system filled up, permission bits.

#ifndef DORVELL_STORAGEFAULTMAKING_H
#define DORVELL_STORAGEFAULTMAKING_H

#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace dorvell {
namespace test {

inline QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Mounts made by one test, undone in reverse order when it ends.
class Mounts
{
public:
    ~Mounts()
    {
        while (!mPoints.isEmpty())
            undo(mPoints.last());
    }

    QString tmpfs(const QString &point, const QByteArray &options)
    {
        if (::mount("tmpfs", QFile::encodeName(point), "tmpfs", 0, options.constData()) != 0)
            return QStringLiteral("tmpfs on %1: %2").arg(point, errnoText());
        mPoints.append(point);
        return QString();
    }

    // The file or folder over itself, so that it can be made read-only or be a mount point.
    QString bind(const QString &path, bool readOnly)
    {
        const QByteArray native = QFile::encodeName(path);
        if (::mount(native, native, nullptr, MS_BIND, nullptr) != 0)
            return QStringLiteral("bind %1: %2").arg(path, errnoText());
        mPoints.append(path);
        if (readOnly &&
            ::mount(nullptr, native, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
            return QStringLiteral("read-only %1: %2").arg(path, errnoText());
        return QString();
    }

    QString undo(const QString &point)
    {
        mPoints.removeAll(point);
        if (::umount2(QFile::encodeName(point), 0) == 0)
            return QString();
        const QString error = QStringLiteral("unmount %1: %2").arg(point, errnoText());
        ::umount2(QFile::encodeName(point), MNT_DETACH);
        return error;
    }

private:
    QStringList mPoints;
};

inline qint64 freeBytes(const QString &path)
{
    struct statvfs stat = {};
    if (::statvfs(QFile::encodeName(path), &stat) != 0)
        return -1;
    return qint64(stat.f_bavail) * qint64(stat.f_frsize);
}

// Fills the file system of `path` with one file until nothing more fits, then gives back
// `leave` bytes. Returns an error text, or an empty one.
inline QString fill(const QString &path, qint64 leave)
{
    const int fd = ::open(QFile::encodeName(path), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return QStringLiteral("open %1: %2").arg(path, errnoText());
    const QByteArray chunk(4096, 'x');
    qint64 size = 0;
    for (;;) {
        const ssize_t written = ::write(fd, chunk.constData(), size_t(chunk.size()));
        if (written <= 0)
            break;
        size += written;
    }
    const int writeErrno = errno;
    QString error;
    if (writeErrno != ENOSPC)
        error = QStringLiteral("filling stopped with: %1")
                    .arg(QString::fromLocal8Bit(std::strerror(writeErrno)));
    else if (leave > 0 && ::ftruncate(fd, qMax<qint64>(0, size - leave)) != 0)
        error = QStringLiteral("truncate: %1").arg(errnoText());
    ::close(fd);
    return error;
}

inline QString setMode(const QString &path, mode_t mode)
{
    if (::chmod(QFile::encodeName(path).constData(), mode) != 0)
        return QStringLiteral("chmod %1: %2").arg(path, errnoText());
    return QString();
}

// Writes `text` to a file of /proc/self.
inline bool writeProcFile(const char *name, const QByteArray &text)
{
    QFile file(QLatin1String("/proc/self/") + QLatin1String(name));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.flush();
}

// Enters a mount namespace of its own, with nothing shared back; to be called before any thread
// starts. Root has the right to; another account first enters a user namespace of its own, in
// which it is itself, with every capability over its own namespaces and files. Returns an
// error text, or an empty one.
inline QString enterPrivateMountNamespace()
{
    if (::geteuid() == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return QStringLiteral("unshare(CLONE_NEWNS): ") + errnoText();
    } else {
        const QByteArray uid = QByteArray::number(::geteuid());
        const QByteArray gid = QByteArray::number(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return QStringLiteral("unshare(CLONE_NEWUSER): ") + errnoText();
        if (!writeProcFile("setgroups", "deny") ||
            !writeProcFile("uid_map", uid + ' ' + uid + " 1") ||
            !writeProcFile("gid_map", gid + ' ' + gid + " 1"))
            return QStringLiteral("mapping the account into its namespace failed");
    }
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return QStringLiteral("making / private: ") + errnoText();
    return QString();
}

// Gives up overriding permission bits, for good and for every thread started later; without
// the capability in the first place, nothing changes. Returns an error text, or an empty one.
inline QString giveUpPermissionOverride()
{
    __user_cap_header_struct header = {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return QStringLiteral("capget: ") + errnoText();
    const quint32 overriding = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
    data[0].effective &= ~overriding;
    data[0].permitted &= ~overriding;
    data[0].inheritable &= ~overriding;
    if (::syscall(SYS_capset, &header, data) != 0)
        return QStringLiteral("capset: ") + errnoText();
    return QString();
}

} // namespace test
} // namespace dorvell

#endif
