// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The folders and helpers of the single instance tests: those this account runs alone, and
// those that act as another account too, which need root.

#ifndef DORVELL_SINGLEINSTANCEFIXTURE_H
#define DORVELL_SINGLEINSTANCEFIXTURE_H

#include "desktop/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace dorvell {
namespace test {

// A later start's claim, made on a thread of its own: it blocks until answered, and the first
// program's socket is served by the test's event loop meanwhile.
class LaterStart : public QThread
{
public:
    LaterStart(const QString &folder, const QString &runtime) : mFolder(folder), mRuntime(runtime)
    {
    }
    SingleInstance::Role role = SingleInstance::Failed;

protected:
    void run() override
    {
        SingleInstance instance(QDir(mFolder).filePath(QStringLiteral("dorvell.ini")), mRuntime);
        role = instance.claim(20000);
    }

private:
    QString mFolder;
    QString mRuntime;
};

constexpr uid_t nobody = 65534;

// Runs `job` in a child process as the unprivileged account "nobody"; returns its pid. Only
// system calls in the child: it is a fork of a threaded Qt program.
template <typename Job> pid_t runAsNobody(Job job)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(99);
        ::_exit(job());
    }
    return pid;
}

inline int childStatus(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

inline sockaddr_un address(const QByteArray &path)
{
    sockaddr_un result = {};
    result.sun_family = AF_UNIX;
    qstrncpy(result.sun_path, path.constData(), sizeof result.sun_path);
    return result;
}

// A test object with a settings folder ("a", "a/b", a link to "a", "other", "shared" open to
// everyone) and two private runtime folders, made afresh for each case by setUpFolders().
class SingleInstanceFixture : public QObject
{
protected:
    void setUpFolders()
    {
        mWork.reset(new QTemporaryDir);
        mRuntime.reset(new QTemporaryDir);
        mOtherRuntime.reset(new QTemporaryDir);
        QVERIFY(QDir(mWork->path()).mkpath("a/b"));
        QVERIFY(QDir(mWork->path()).mkpath("other"));
        QVERIFY(QDir(mWork->path()).mkpath("shared"));
        QVERIFY(QFile::link(mWork->filePath("a"), mWork->filePath("link")));
        QVERIFY(QFile::setPermissions(mRuntime->path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QVERIFY(QFile::setPermissions(mOtherRuntime->path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(::chmod(QFile::encodeName(mWork->filePath("shared")).constData(), 0777), 0);
    }

    QString ini(const QString &folder) const { return QDir(folder).filePath("dorvell.ini"); }

    // The runtime folder of a row: "own" (private), "other" (another private one), "missing",
    // "shared" (0777).
    QString runtime(const QString &kind)
    {
        if (kind == "own")
            return mRuntime->path();
        if (kind == "other")
            return mOtherRuntime->path();
        if (kind == "shared")
            return mWork->filePath("shared");
        return mWork->filePath("missing");
    }

    // The first program's socket lies in `folder` when `used`, elsewhere in a private folder of
    // this account otherwise; a later start finds it wherever it is.
    void checkSocketPlace(const QString &folder, bool used)
    {
        SingleInstance first(ini(mWork->filePath("a")), folder);
        QCOMPARE(first.claim(0), SingleInstance::First);
        QVERIFY2(first.listen(), qPrintable(first.problem()));
        QCOMPARE(first.socketPath().startsWith(folder + QLatin1Char('/')), used);
        struct stat parent;
        QCOMPARE(
            ::stat(QFile::encodeName(QFileInfo(first.socketPath()).path()).constData(), &parent),
            0);
        QCOMPARE(parent.st_uid, ::geteuid());
        QCOMPARE(parent.st_mode & 077, 0u);

        QSignalSpy shown(&first, &SingleInstance::showRequested);
        LaterStart start(mWork->filePath("link"), folder);
        start.start();
        QTRY_VERIFY_WITH_TIMEOUT(start.isFinished(), 20000);
        QCOMPARE(start.role, SingleInstance::HandedOver);
        QCOMPARE(shown.count(), 1);
    }

    std::unique_ptr<QTemporaryDir> mWork;
    std::unique_ptr<QTemporaryDir> mRuntime;
    std::unique_ptr<QTemporaryDir> mOtherRuntime;
};

} // namespace test
} // namespace dorvell

#endif
