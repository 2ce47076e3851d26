// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace dorvell;

namespace {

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

const uid_t nobody = 65534;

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

int childStatus(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

sockaddr_un address(const QByteArray &path)
{
    sockaddr_un result = {};
    result.sun_family = AF_UNIX;
    qstrncpy(result.sun_path, path.constData(), sizeof result.sun_path);
    return result;
}

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sameFileThroughAnyFolderName();
    void laterStartIsHandedOver_data();
    void laterStartIsHandedOver();
    void unheldLockIsTakenAtOnce_data();
    void unheldLockIsTakenAtOnce();
    void laterStartDoesNotWaitForTheList();
    void lockGoesWithTheProgram();
    void socketOnlyInPrivateFolder_data();
    void socketOnlyInPrivateFolder();
    void requestsOtherThanShowAreDropped_data();
    void requestsOtherThanShowAreDropped();
    void anotherAccountIsNeverServed();
    void anotherAccountNeverTakesTheRequest();
    void noLockFileRunsUnguarded_data();
    void noLockFileRunsUnguarded();

private:
    QString ini(const QString &folder) const { return QDir(folder).filePath("dorvell.ini"); }
    // The runtime folder of a row: "own" (private), "other" (another private one), "missing",
    // "shared" (0777).
    QString runtime(const QString &kind);

    std::unique_ptr<QTemporaryDir> mWork;
    std::unique_ptr<QTemporaryDir> mRuntime;
    std::unique_ptr<QTemporaryDir> mOtherRuntime;
};

void SingleInstanceTest::init()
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

QString SingleInstanceTest::runtime(const QString &kind)
{
    if (kind == "own")
        return mRuntime->path();
    if (kind == "other")
        return mOtherRuntime->path();
    if (kind == "shared")
        return mWork->filePath("shared");
    return mWork->filePath("missing");
}

void SingleInstanceTest::sameFileThroughAnyFolderName()
{
    const SingleInstance direct(ini(mWork->filePath("a")), mRuntime->path());
    const SingleInstance linked(ini(mWork->filePath("link")), mRuntime->path());
    const SingleInstance dotted(ini(mWork->filePath("a/b/..")), mRuntime->path());
    const SingleInstance other(ini(mWork->filePath("other")), mRuntime->path());

    QCOMPARE(direct.settingsFilePath(),
             QDir(mWork->path()).canonicalPath() + QStringLiteral("/a/dorvell.ini"));
    QCOMPARE(linked.settingsFilePath(), direct.settingsFilePath());
    QCOMPARE(dotted.settingsFilePath(), direct.settingsFilePath());
    // The lock lies beside the file, not in the runtime folder.
    QCOMPARE(direct.lockPath(), direct.settingsFilePath() + QStringLiteral(".running"));
    QCOMPARE(linked.lockPath(), direct.lockPath());
    QVERIFY(other.lockPath() != direct.lockPath());
}

// Two starts for one file, each in an environment of its own: the second is always handed
// over to the first, whichever runtime folder each of them sees.
void SingleInstanceTest::laterStartIsHandedOver_data()
{
    QTest::addColumn<QString>("firstRuntime");
    QTest::addColumn<QString>("laterFolder");
    QTest::addColumn<QString>("laterRuntime");
    QTest::newRow("same folder, same runtime folder") << "own"
                                                      << "a"
                                                      << "own";
    QTest::newRow("symbolic link to the folder") << "own"
                                                 << "link"
                                                 << "own";
    QTest::newRow("another runtime folder") << "own"
                                            << "a"
                                            << "other";
    QTest::newRow("later without runtime folder") << "own"
                                                  << "a"
                                                  << "missing";
    QTest::newRow("first without runtime folder") << "missing"
                                                  << "link"
                                                  << "own";
    QTest::newRow("first with a shared runtime folder") << "shared"
                                                        << "a"
                                                        << "own";
    QTest::newRow("later with a shared runtime folder") << "own"
                                                        << "a/b/.."
                                                        << "shared";
}

void SingleInstanceTest::laterStartIsHandedOver()
{
    QFETCH(QString, firstRuntime);
    QFETCH(QString, laterFolder);
    QFETCH(QString, laterRuntime);
    SingleInstance first(ini(mWork->filePath("a")), runtime(firstRuntime));
    QCOMPARE(first.claim(0), SingleInstance::First);
    QSignalSpy shown(&first, &SingleInstance::showRequested);

    // Before the first program listens, a later start waits for it.
    LaterStart later(mWork->filePath(laterFolder), runtime(laterRuntime));
    later.start();
    QTest::qWait(300);
    QVERIFY(later.isRunning());
    QVERIFY2(first.listen(), qPrintable(first.problem()));
    QTRY_VERIFY_WITH_TIMEOUT(later.isFinished(), 20000);
    QCOMPARE(later.role, SingleInstance::HandedOver);
    QCOMPARE(shown.count(), 1);

    // Another folder is another file: it becomes the first program for that one.
    SingleInstance other(ini(mWork->filePath("other")), runtime(laterRuntime));
    QCOMPARE(other.claim(0), SingleInstance::First);
}

// What a program that ended without a word leaves beside the file, whatever it was, never
// keeps the next start waiting.
void SingleInstanceTest::unheldLockIsTakenAtOnce_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a socket that is gone") << QByteArray("/nonexistent/dorvell-0.socket\n");
    QTest::newRow("another host's lock") << QByteArray("1\ndorvell\nsome-container\n");
    QTest::newRow("garbage") << QByteArray("\x00\xff\n\n", 4);
}

void SingleInstanceTest::unheldLockIsTakenAtOnce()
{
    QFETCH(QByteArray, content);
    SingleInstance first(ini(mWork->filePath("a")), mRuntime->path());
    QFile left(first.lockPath());
    QVERIFY(left.open(QIODevice::WriteOnly));
    left.write(content);
    left.close();

    QCOMPARE(first.claim(0), SingleInstance::First);
    QVERIFY(first.listen());
    QFile lock(first.lockPath());
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readAll(), QFile::encodeName(first.socketPath()) + '\n');
}

// Ended, the program leaves nothing beside the file; a command it started (an alarm's command
// line) never holds the lock, which would otherwise outlive a program killed outright.
// The list may take a while to come up (a window system slow to map it): the later start has
// its answer before that, and ends.
void SingleInstanceTest::laterStartDoesNotWaitForTheList()
{
    SingleInstance first(ini(mWork->filePath("a")), runtime(QStringLiteral("own")));
    QCOMPARE(first.claim(0), SingleInstance::First);
    QVERIFY2(first.listen(), qPrintable(first.problem()));
    LaterStart later(mWork->filePath("a"), runtime(QStringLiteral("own")));
    bool endedWhileShowing = false;
    connect(&first, &SingleInstance::showRequested, this,
            [&later, &endedWhileShowing] { endedWhileShowing = later.wait(10000); });
    later.start();
    QTRY_VERIFY_WITH_TIMEOUT(later.isFinished(), 20000);
    QVERIFY(endedWhileShowing);
    QCOMPARE(later.role, SingleInstance::HandedOver);
}

void SingleInstanceTest::lockGoesWithTheProgram()
{
    QString lockPath;
    {
        SingleInstance first(ini(mWork->filePath("a")), mRuntime->path());
        QCOMPARE(first.claim(0), SingleInstance::First);
        QVERIFY(first.listen());
        lockPath = first.lockPath();
        QVERIFY(QFile::exists(lockPath));

        qint64 command = 0;
        QVERIFY(QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("60")}, QString(),
                                        &command));
        const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(command));
        QStringList open;
        for (const QString &name : descriptors.entryList(QDir::Files | QDir::System))
            open.append(QFile::symLinkTarget(descriptors.filePath(name)));
        ::kill(pid_t(command), SIGKILL);
        QVERIFY2(!open.isEmpty(), "the command's descriptors could not be read");
        QVERIFY2(!open.contains(lockPath), qPrintable(open.join(QLatin1Char(' '))));
    }
    QVERIFY(!QFile::exists(lockPath));
    SingleInstance next(ini(mWork->filePath("a")), mRuntime->path());
    QCOMPARE(next.claim(0), SingleInstance::First);
}

void SingleInstanceTest::socketOnlyInPrivateFolder_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("used");
    QTest::newRow("private") << "own" << 0700 << true;
    QTest::newRow("readable by the group") << "own" << 0750 << false;
    QTest::newRow("writable by everyone") << "own" << 0777 << false;
    QTest::newRow("sticky and writable by everyone") << "own" << 01777 << false;
    QTest::newRow("another account's") << "nobody" << 0700 << false;
    QTest::newRow("missing") << "missing" << 0 << false;
}

void SingleInstanceTest::socketOnlyInPrivateFolder()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(bool, used);
    const QString folder = runtime(kind == "nobody" ? QStringLiteral("own") : kind);
    if (kind != "missing")
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(mode)), 0);
    if (kind == "nobody") {
        if (::geteuid() != 0)
            QSKIP("giving a folder to another account needs root");
        QCOMPARE(::chown(QFile::encodeName(folder).constData(), nobody, nobody), 0);
    }

    SingleInstance first(ini(mWork->filePath("a")), folder);
    QCOMPARE(first.claim(0), SingleInstance::First);
    QVERIFY2(first.listen(), qPrintable(first.problem()));
    QCOMPARE(first.socketPath().startsWith(folder + QLatin1Char('/')), used);
    struct stat parent;
    QCOMPARE(::stat(QFile::encodeName(QFileInfo(first.socketPath()).path()).constData(), &parent),
             0);
    QCOMPARE(parent.st_uid, ::geteuid());
    QCOMPARE(parent.st_mode & 077, 0u);

    // Wherever it is, a later start finds it.
    QSignalSpy shown(&first, &SingleInstance::showRequested);
    LaterStart start(mWork->filePath("link"), folder);
    start.start();
    QTRY_VERIFY_WITH_TIMEOUT(start.isFinished(), 20000);
    QCOMPARE(start.role, SingleInstance::HandedOver);
    QCOMPARE(shown.count(), 1);
}

void SingleInstanceTest::requestsOtherThanShowAreDropped_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("nothing then closed") << QByteArray();
    QTest::newRow("no line end") << QByteArray("show");
    QTest::newRow("longer word") << QByteArray("shows\n");
    QTest::newRow("empty line") << QByteArray("\n");
    QTest::newRow("twice") << QByteArray("show\nshow\n");
    QTest::newRow("binary") << QByteArray("\x00\xff\x7fshow\n", 8);
    QTest::newRow("long") << QByteArray(70000, 's');
}

void SingleInstanceTest::requestsOtherThanShowAreDropped()
{
    QFETCH(QByteArray, request);
    SingleInstance first(ini(mWork->filePath("a")), mRuntime->path());
    QCOMPARE(first.claim(0), SingleInstance::First);
    QVERIFY(first.listen());
    QSignalSpy shown(&first, &SingleInstance::showRequested);

    QLocalSocket client;
    client.connectToServer(first.socketPath());
    QVERIFY(client.waitForConnected(5000));
    client.write(request);
    client.flush();
    if (request.isEmpty())
        client.disconnectFromServer();
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, 10000);
    QCOMPARE(client.readAll(), QByteArray());
    QCOMPARE(shown.count(), 0);

    // The program still serves the request proper.
    QLocalSocket proper;
    proper.connectToServer(first.socketPath());
    QVERIFY(proper.waitForConnected(5000));
    proper.write(SingleInstance::showRequest);
    QTRY_COMPARE(proper.bytesAvailable(), qint64(SingleInstance::showAnswer.size()));
    QCOMPARE(proper.readAll(), SingleInstance::showAnswer);
    QCOMPARE(shown.count(), 1);
}

// Another account that reaches the socket (here through permissions opened on purpose) sends
// the request proper: it gets no answer and the list stays closed.
void SingleInstanceTest::anotherAccountIsNeverServed()
{
    if (::geteuid() != 0)
        QSKIP("acting as another account needs root");
    SingleInstance first(ini(mWork->filePath("a")), mRuntime->path());
    QCOMPARE(first.claim(0), SingleInstance::First);
    QVERIFY(first.listen());
    QSignalSpy shown(&first, &SingleInstance::showRequested);
    QCOMPARE(::chmod(QFile::encodeName(mRuntime->path()).constData(), 0711), 0);
    QCOMPARE(::chmod(QFile::encodeName(first.socketPath()).constData(), 0777), 0);

    const QByteArray path = QFile::encodeName(first.socketPath());
    const pid_t child = runAsNobody([&path] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un to = address(path);
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) != 0)
            return 2; // not even reached: the test would prove nothing
        if (::write(fd, "show\n", 5) != 5)
            return 3;
        char answer[16];
        return ::read(fd, answer, sizeof answer) > 0 ? 1 : 0;
    });
    QVERIFY(child > 0);
    int status = -1;
    bool reaped = false;
    const auto reap = [&] {
        return reaped || (reaped = ::waitpid(child, &status, WNOHANG) == child);
    };
    QTRY_VERIFY_WITH_TIMEOUT(reap(), 15000);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(shown.count(), 0);
}

// Another account's socket named in the lock file (the lock held by this user's program)
// answers "shown" to everything: the later start does not believe it.
void SingleInstanceTest::anotherAccountNeverTakesTheRequest()
{
    if (::geteuid() != 0)
        QSKIP("acting as another account needs root");
    SingleInstance first(ini(mWork->filePath("a")), mRuntime->path());
    QCOMPARE(first.claim(0), SingleInstance::First);
    QCOMPARE(::chmod(QFile::encodeName(mWork->path()).constData(), 0711), 0);
    const QByteArray path = QFile::encodeName(mWork->filePath("shared/impostor.socket"));
    int ready[2];
    QCOMPARE(::pipe(ready), 0);
    const pid_t child = runAsNobody([&path, &ready] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un at = address(path);
        if (::bind(fd, reinterpret_cast<const sockaddr *>(&at), sizeof at) != 0 ||
            ::listen(fd, 8) != 0)
            return 2;
        ::chmod(path.constData(), 0777);
        (void)!::write(ready[1], "r", 1);
        for (;;) {
            const int client = ::accept(fd, nullptr, nullptr);
            if (client < 0)
                return 3;
            (void)!::write(client, "shown\n", 6);
            ::close(client);
        }
    });
    QVERIFY(child > 0);
    ::close(ready[1]);
    char byte;
    QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
    QFile lock(first.lockPath());
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(path + '\n');
    lock.close();

    SingleInstance later(ini(mWork->filePath("link")), mOtherRuntime->path());
    const SingleInstance::Role role = later.claim(1500);
    ::kill(child, SIGKILL);
    childStatus(child);
    ::close(ready[0]);
    QCOMPARE(role, SingleInstance::Failed);
}

// Where no lock file can be made beside the settings (a read-only folder is tested on the real
// program), the program runs unguarded and says why.
void SingleInstanceTest::noLockFileRunsUnguarded_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("a folder in its place") << "folder";
    QTest::newRow("a symbolic link in its place") << "link";
}

void SingleInstanceTest::noLockFileRunsUnguarded()
{
    QFETCH(QString, obstacle);
    SingleInstance instance(ini(mWork->filePath("a")), mRuntime->path());
    if (obstacle == "folder")
        QVERIFY(QDir().mkdir(instance.lockPath()));
    else
        QVERIFY(QFile::link(mWork->filePath("other/target"), instance.lockPath()));
    QCOMPARE(instance.claim(0), SingleInstance::Unguarded);
    QVERIFY2(instance.problem().contains(instance.lockPath()), qPrintable(instance.problem()));
    QVERIFY(!instance.listen());
    QVERIFY(!QFile::exists(mWork->filePath("other/target")));
}

QTEST_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
