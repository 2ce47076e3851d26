// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The single instance guard against other accounts on the same computer. Acting as another
// account ("nobody") needs root: run by anyone else, every case is skipped, and the test says so
// to CTest.

#include "SingleInstanceFixture.h"
#include "SkippedExit.h"

#include <QLocalSocket>
#include <QtTest>

#include <csignal>

using namespace dorvell;
using namespace dorvell::test;

class SingleInstanceAccountsTest : public SingleInstanceFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { setUpFolders(); }

    void socketNotInAnotherAccountsFolder();
    void anotherAccountIsNeverServed();
    void anotherAccountNeverTakesTheRequest();
};

void SingleInstanceAccountsTest::initTestCase()
{
    if (::geteuid() != 0)
        QSKIP("acting as another account needs root");
}

// A runtime folder given to another account, private as it is, is not used for the socket.
void SingleInstanceAccountsTest::socketNotInAnotherAccountsFolder()
{
    const QString folder = runtime(QStringLiteral("own"));
    QCOMPARE(::chmod(QFile::encodeName(folder).constData(), 0700), 0);
    QCOMPARE(::chown(QFile::encodeName(folder).constData(), nobody, nobody), 0);
    checkSocketPlace(folder, false);
}

// Another account that reaches the socket (here through permissions opened on purpose) sends
// the request proper: it gets no answer and the list stays closed.
void SingleInstanceAccountsTest::anotherAccountIsNeverServed()
{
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
        // The program may drop the connection before the request is written, as soon as it
        // sees whose it is: that is not being served either.
        if (::send(fd, "show\n", 5, MSG_NOSIGNAL) != 5)
            return 0;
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
void SingleInstanceAccountsTest::anotherAccountNeverTakesTheRequest()
{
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

DORVELL_TEST_MAIN_REPORTING_SKIPS(SingleInstanceAccountsTest)
#include "tst_singleinstanceaccounts.moc"
