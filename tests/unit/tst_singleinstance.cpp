// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SingleInstanceFixture.h"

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
using namespace dorvell::test;

// The cases this account runs alone; those that act as another account are in
// tst_singleinstanceaccounts.cpp.
class SingleInstanceTest : public SingleInstanceFixture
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
    void noLockFileRunsUnguarded_data();
    void noLockFileRunsUnguarded();
};

void SingleInstanceTest::init()
{
    // Qt Test calls init before each test function and again for each data row, so every row
    // starts with setUpFolders run anew.
    setUpFolders();
}

// The test expects "link" and "a/b/.." under the work folder to lead to the same folder as "a",
// and "other" to a different one; all three spellings of "a" must give one settingsFilePath.
void SingleInstanceTest::sameFileThroughAnyFolderName()
{
    const SingleInstance direct(ini(mWork->filePath("a")), mRuntime->path());
    const SingleInstance linked(ini(mWork->filePath("link")), mRuntime->path());
    const SingleInstance dotted(ini(mWork->filePath("a/b/..")), mRuntime->path());
    const SingleInstance other(ini(mWork->filePath("other")), mRuntime->path());

    // The work folder is canonicalised on this side too, since the temporary folder may itself lie
    // behind a symbolic link, and the expected path would then not match.
    QCOMPARE(direct.settingsFilePath(),
             QDir(mWork->path()).canonicalPath() + QStringLiteral("/a/dorvell.ini"));
    QCOMPARE(linked.settingsFilePath(), direct.settingsFilePath());
    QCOMPARE(dotted.settingsFilePath(), direct.settingsFilePath());
    // The lock lies beside the file, not in the runtime folder.
    QCOMPARE(direct.lockPath(), direct.settingsFilePath() + QStringLiteral(".running"));
    QCOMPARE(linked.lockPath(), direct.lockPath());
    // Different settings files get different locks, so each file can have a first program of its
    // own.
    QVERIFY(other.lockPath() != direct.lockPath());
}

// Two starts for one file, each in an environment of its own: the second is always handed
// over to the first, whichever runtime folder each of them sees.
void SingleInstanceTest::laterStartIsHandedOver_data()
{
    // The runtime columns are kinds handed to runtime() for each start; laterFolder is taken under
    // the work folder, so every row reaches the same "a" settings file through "a", "link" or
    // "a/b/..".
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
    // claim(0) only takes the lock; the first start does not answer yet, since listen comes later
    // in this case.
    QCOMPARE(first.claim(0), SingleInstance::First);
    // The spy is set up before listen so the one request from the later start is counted.
    QSignalSpy shown(&first, &SingleInstance::showRequested);

    // Before the first program listens, a later start waits for it.
    LaterStart later(mWork->filePath(laterFolder), runtime(laterRuntime));
    later.start();
    // The 300 ms pause, with the first start claimed but not listening, shows the later start
    // neither ends nor becomes first on its own: it must still be running when listen is called.
    QTest::qWait(300);
    QVERIFY(later.isRunning());
    QVERIFY2(first.listen(), qPrintable(first.problem()));
    // QTRY_VERIFY_WITH_TIMEOUT spins the event loop, which lets the first start accept the
    // connection and emit showRequested while the later start waits for its answer.
    QTRY_VERIFY_WITH_TIMEOUT(later.isFinished(), 20000);
    QCOMPARE(later.role, SingleInstance::HandedOver);
    QCOMPARE(shown.count(), 1);

    // Another folder is another file: it becomes the first program for that one.
    SingleInstance other(ini(mWork->filePath("other")), runtime(laterRuntime));
    // A claim for "other" succeeds while "a" is still held, even with the later start's runtime
    // folder, so the lock goes by settings file.
    QCOMPARE(other.claim(0), SingleInstance::First);
}

// What a program that ended without a word leaves beside the file, whatever it was, never
// keeps the next start waiting.
void SingleInstanceTest::unheldLockIsTakenAtOnce_data()
{
    // The bytes written to the lock file before the claim; the third row has a process id, a
    // program name and a host on separate lines, the layout QLockFile writes.
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a socket that is gone") << QByteArray("/nonexistent/dorvell-0.socket\n");
    QTest::newRow("another host's lock") << QByteArray("1\ndorvell\nsome-container\n");
    // The length is given so the leading zero byte is kept; built from the literal alone the array
    // would end there.
    QTest::newRow("garbage") << QByteArray("\x00\xff\n\n", 4);
}

void SingleInstanceTest::unheldLockIsTakenAtOnce()
{
    QFETCH(QByteArray, content);
    SingleInstance first(ini(mWork->filePath("a")), mRuntime->path());
    QFile left(first.lockPath());
    QVERIFY(left.open(QIODevice::WriteOnly));
    left.write(content);
    // The file is closed and nobody holds it, as after a program that ended without cleaning up.
    left.close();

    // First is expected from claim(0) whatever the content, without waiting.
    QCOMPARE(first.claim(0), SingleInstance::First);
    QVERIFY(first.listen());
    QFile lock(first.lockPath());
    QVERIFY(lock.open(QIODevice::ReadOnly));
    // After listen the lock holds the encoded socket path and one newline, whatever was there
    // before; the accounts test writes the same form to point a later start at a socket.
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
    // The slot blocks inside the first start's showRequested handling for up to 10 s; wait returns
    // true only if the later start ends in that time, so it must have its answer without anything
    // done on behalf of the signal.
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
        // The detached command starts while first holds the lock, and "sleep 60" keeps it alive
        // long enough to list its descriptors.
        QVERIFY(QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("60")}, QString(),
                                        &command));
        // Each entry under /proc/<pid>/fd is a symbolic link to what the descriptor refers to;
        // QDir::System is needed so links to sockets and pipes, which are not files, are listed
        // too.
        const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(command));
        QStringList open;
        for (const QString &name : descriptors.entryList(QDir::Files | QDir::System))
            open.append(QFile::symLinkTarget(descriptors.filePath(name)));
        ::kill(pid_t(command), SIGKILL);
        // An empty list means /proc could not be read, and the next check would then pass for
        // nothing.
        QVERIFY2(!open.isEmpty(), "the command's descriptors could not be read");
        QVERIFY2(!open.contains(lockPath), qPrintable(open.join(QLatin1Char(' '))));
    }
    // Destroying first removes the lock file, and a new claim on the same file is First straight
    // away.
    QVERIFY(!QFile::exists(lockPath));
    SingleInstance next(ini(mWork->filePath("a")), mRuntime->path());
    QCOMPARE(next.claim(0), SingleInstance::First);
}

void SingleInstanceTest::socketOnlyInPrivateFolder_data()
{
    // kind goes to runtime(), mode is set on that folder with chmod, and used says whether
    // checkSocketPlace is to find the socket there; only 0700 is accepted, and even world write
    // with the sticky bit is refused.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("used");
    QTest::newRow("private") << "own" << 0700 << true;
    QTest::newRow("readable by the group") << "own" << 0750 << false;
    QTest::newRow("writable by everyone") << "own" << 0777 << false;
    QTest::newRow("sticky and writable by everyone") << "own" << 01777 << false;
    QTest::newRow("missing") << "missing" << 0 << false;
}

void SingleInstanceTest::socketOnlyInPrivateFolder()
{
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(bool, used);
    const QString folder = runtime(kind);
    // A missing folder has nothing to chmod, so its row's mode is not used.
    if (kind != "missing")
        QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(mode)), 0);
    checkSocketPlace(folder, used);
}

void SingleInstanceTest::requestsOtherThanShowAreDropped_data()
{
    // The bytes a client writes before the test waits for the connection to close; each row breaks
    // the one accepted request in another way, from a missing line end to two requests in one
    // write.
    QTest::addColumn<QByteArray>("request");
    QTest::newRow("nothing then closed") << QByteArray();
    QTest::newRow("no line end") << QByteArray("show");
    QTest::newRow("longer word") << QByteArray("shows\n");
    QTest::newRow("empty line") << QByteArray("\n");
    QTest::newRow("twice") << QByteArray("show\nshow\n");
    QTest::newRow("binary") << QByteArray("\x00\xff\x7fshow\n", 8);
    // 70000 bytes with no line end: the connection is still expected to close within the 10 s
    // wait.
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
    // With nothing written only the client can end the exchange; in the other rows the program is
    // expected to close the connection itself.
    if (request.isEmpty())
        client.disconnectFromServer();
    QTRY_COMPARE_WITH_TIMEOUT(client.state(), QLocalSocket::UnconnectedState, 10000);
    // A dropped request gets no answer bytes and does not emit showRequested.
    QCOMPARE(client.readAll(), QByteArray());
    QCOMPARE(shown.count(), 0);

    // The program still serves the request proper.
    QLocalSocket proper;
    proper.connectToServer(first.socketPath());
    QVERIFY(proper.waitForConnected(5000));
    proper.write(SingleInstance::showRequest);
    // The answer may arrive in parts, so the test waits until all of it is there before comparing.
    QTRY_COMPARE(proper.bytesAvailable(), qint64(SingleInstance::showAnswer.size()));
    QCOMPARE(proper.readAll(), SingleInstance::showAnswer);
    QCOMPARE(shown.count(), 1);
}

// Where no lock file can be made beside the settings (a read-only folder is tested on the real
// program), the program runs unguarded and says why.
void SingleInstanceTest::noLockFileRunsUnguarded_data()
{
    // What is put at lockPath before the claim: a folder, or a symbolic link to "other/target",
    // which does not exist.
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
    // The claim gives Unguarded with a problem naming the lock path, and listen then fails, so no
    // socket is offered.
    QCOMPARE(instance.claim(0), SingleInstance::Unguarded);
    QVERIFY2(instance.problem().contains(instance.lockPath()), qPrintable(instance.problem()));
    QVERIFY(!instance.listen());
    // The claim must not have created the link's target by writing through the link.
    QVERIFY(!QFile::exists(mWork->filePath("other/target")));
}

QTEST_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
