#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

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

} // namespace

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void sameFileThroughAnyFolderName();
    void laterStartIsHandedOver();
    void requestsOtherThanShowAreDropped_data();
    void requestsOtherThanShowAreDropped();
    void noRuntimeFolderRunsUnguarded();

private:
    QString ini(const QString &folder) const { return QDir(folder).filePath("dorvell.ini"); }

    std::unique_ptr<QTemporaryDir> mWork;
    std::unique_ptr<QTemporaryDir> mRuntime;
};

void SingleInstanceTest::init()
{
    mWork.reset(new QTemporaryDir);
    mRuntime.reset(new QTemporaryDir);
    QVERIFY(QDir(mWork->path()).mkpath("a/b"));
    QVERIFY(QDir(mWork->path()).mkpath("other"));
    QVERIFY(QFile::link(mWork->filePath("a"), mWork->filePath("link")));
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
    QCOMPARE(linked.socketPath(), direct.socketPath());
    QVERIFY(other.socketPath() != direct.socketPath());
    QVERIFY(direct.socketPath().startsWith(mRuntime->path() + QLatin1Char('/')));
}

void SingleInstanceTest::laterStartIsHandedOver()
{
    SingleInstance first(ini(mWork->filePath("a")), mRuntime->path());
    QCOMPARE(first.claim(0), SingleInstance::First);
    QSignalSpy shown(&first, &SingleInstance::showRequested);

    // Before the first program listens, a later start waits for it.
    LaterStart later(mWork->filePath("link"), mRuntime->path());
    later.start();
    QTest::qWait(300);
    QVERIFY(later.isRunning());
    QVERIFY(first.listen());
    QTRY_VERIFY_WITH_TIMEOUT(later.isFinished(), 20000);
    QCOMPARE(later.role, SingleInstance::HandedOver);
    QCOMPARE(shown.count(), 1);

    // Another folder is another file: it becomes the first program for that one.
    SingleInstance other(ini(mWork->filePath("other")), mRuntime->path());
    QCOMPARE(other.claim(0), SingleInstance::First);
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

void SingleInstanceTest::noRuntimeFolderRunsUnguarded()
{
    QFile file(mWork->filePath("file"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    SingleInstance instance(ini(mWork->filePath("a")), file.fileName() + QStringLiteral("/run"));
    QCOMPARE(instance.claim(0), SingleInstance::Unguarded);
    QVERIFY2(instance.problem().contains(file.fileName()), qPrintable(instance.problem()));
    QVERIFY(!instance.listen());
}

QTEST_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
