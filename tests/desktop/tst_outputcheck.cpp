// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a ring says when its sound cannot be heard, from a real PulseAudio server whose null
// sink the test mutes, turns down and takes away with pactl, as a person would with the
// desktop's volume control: the check's own answer, and the line in a real ring window and in
// its notification. Cases without a server run in a process of their own.

#include "AlarmManager.h"
#include "MainWidget.h"
#include "OutputCheck.h"
#include "RingWidget.h"
#include "TestSupport.h"
#include "desktop/Application.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QLabel>
#include <QLocalServer>
#include <QtTest>

using namespace dorvell;
using namespace dorvell::test;

namespace {

const QString sink = QStringLiteral("dorvell_sink");
const QString serverConnection = QStringLiteral("notification-server");
// Set in the process that runs a case without the session's sound server.
const char childVariable[] = "DORVELL_OUTPUT_CHECK_CHILD";

bool inChild()
{
    return qEnvironmentVariableIsSet(childVariable);
}

// pactl's answer, standard output and error together; empty when it failed and `ok` is given.
QString pactl(const QStringList &arguments, bool *ok = nullptr)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("pactl"), arguments);
    const bool finished = process.waitForFinished(30000);
    if (ok)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromLocal8Bit(process.readAll());
}

// What the default output is set to, as pactl reads it: the check must leave it as it was.
QString outputSettings()
{
    return pactl({"get-sink-mute", "@DEFAULT_SINK@"}) +
           pactl({"get-sink-volume", "@DEFAULT_SINK@"}) + pactl({"get-default-sink"});
}

// The lines about the sound output among a window's or a notification's lines.
QStringList outputLines(const QStringList &lines)
{
    static const QRegularExpression about("^(The sound output is |There is no sound output)");
    return lines.filter(about);
}

// A notification server on a connection of its own that keeps the last body of each
// notification; on the bus while it exists.
class NotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    NotificationServer()
    {
        QDBusConnection bus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, serverConnection);
        registered = bus.registerObject("/org/freedesktop/Notifications", this,
                                        QDBusConnection::ExportAllSlots) &&
                     bus.registerService("org.freedesktop.Notifications");
    }
    ~NotificationServer() override { QDBusConnection::disconnectFromBus(serverConnection); }

    bool registered = false;
    QMap<uint, QString> bodies;

public slots:
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    uint Notify(const QString &, uint replacesId, const QString &, const QString &,
                const QString &body, const QStringList &, const QVariantMap &, int)
    {
        const uint id = replacesId != 0 ? replacesId : ++mLastId;
        bodies[id] = body;
        return id;
    }
    void CloseNotification(uint) {}

private:
    uint mLastId = 0;
};

} // namespace

class OutputCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void saysWhatCannotBeHeard_data();
    void saysWhatCannotBeHeard();
    void serverThatDoesNotAnswer();

private:
    // Runs `testCase` ("function" or "function:row") in a process of its own whose sound
    // server is `pulseServer`, and passes when it passes there.
    void runInChild(const QString &testCase, const QString &pulseServer);

    QTemporaryDir mDir;
    QString mTone;
    bool mSinksChanged = false;
};

void OutputCheckTest::initTestCase()
{
    QVERIFY2(!qgetenv("PULSE_SERVER").isEmpty(),
             "run this test inside tests/desktop/with_session.sh");
    prepareApplication();
    mTone = mDir.filePath("tone.wav");
    QProcess sox;
    sox.start("sox", {"-n", "-r", "44100", "-c", "2", "-b", "16", mTone, "synth", "0.3", "sine",
                      "440", "vol", "0.5"});
    QVERIFY(sox.waitForFinished(30000) && sox.exitCode() == 0);
}

// The session's one null sink back as the default, unmuted at full volume.
void OutputCheckTest::cleanup()
{
    if (inChild())
        return;
    bool ok = false;
    if (mSinksChanged) {
        pactl({"unload-module", "module-null-sink"});
        pactl({"load-module", "module-null-sink", "sink_name=" + sink, "rate=44100", "channels=2"},
              &ok);
        QVERIFY(ok);
        pactl({"set-default-sink", sink}, &ok);
        QVERIFY(ok);
        mSinksChanged = false;
    }
    pactl({"set-sink-mute", sink, "0"}, &ok);
    QVERIFY(ok);
    pactl({"set-sink-volume", sink, "100%"}, &ok);
    QVERIFY(ok);
}

void OutputCheckTest::runInChild(const QString &testCase, const QString &pulseServer)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("PULSE_SERVER", pulseServer);
    environment.insert(childVariable, "1");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {testCase});
    QVERIFY(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(output));
    QVERIFY2(output.contains("PASS   : OutputCheckTest::" + testCase.section(':', 0, 0)),
             qPrintable(output));
}

void OutputCheckTest::saysWhatCannotBeHeard_data()
{
    QTest::addColumn<QStringList>("commands"); // pactl's, each split at its spaces
    QTest::addColumn<bool>("server");
    QTest::addColumn<OutputCheck::State>("state");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("line"); // empty: nothing is said

    const QString volume = "set-sink-volume " + sink + " ";
    const QString mute = "set-sink-mute " + sink + " 1";
    const QString quiet = "The sound output is at %1 % volume";
    QTest::newRow("unmuted at 100 %")
        << QStringList{volume + "100%"} << true << OutputCheck::Audible << 100 << "";
    QTest::newRow("at 50 %") << QStringList{volume + "50%"} << true << OutputCheck::Audible << 50
                             << "";
    QTest::newRow("at 10 %") << QStringList{volume + "10%"} << true << OutputCheck::Audible << 10
                             << "";
    QTest::newRow("at 9 %") << QStringList{volume + "9%"} << true << OutputCheck::Quiet << 9
                            << quiet.arg(9);
    QTest::newRow("at 4 %") << QStringList{volume + "4%"} << true << OutputCheck::Quiet << 4
                            << quiet.arg(4);
    QTest::newRow("at 0 %") << QStringList{volume + "0%"} << true << OutputCheck::Quiet << 0
                            << quiet.arg(0);
    // The loudest channel is heard.
    QTest::newRow("left at 0 %, right at 15 %")
        << QStringList{volume + "0% 15%"} << true << OutputCheck::Audible << 15 << "";
    QTest::newRow("muted") << QStringList{mute} << true << OutputCheck::Muted << 100
                           << "The sound output is muted";
    QTest::newRow("muted at 4 %") << QStringList{volume + "4%", mute} << true << OutputCheck::Muted
                                  << 4 << "The sound output is muted";
    const QString none = "There is no sound output";
    QTest::newRow("no sink") << QStringList{"unload-module module-null-sink"} << true
                             << OutputCheck::NoOutput << -1 << none;
    // What the server puts in when it has no output of its own.
    QTest::newRow("only the stand-in sink") << QStringList{"unload-module module-null-sink",
                                                           "load-module module-null-sink "
                                                           "sink_name=auto_null",
                                                           "set-default-sink auto_null"}
                                            << true << OutputCheck::NoOutput << -1 << none;
    // Without a server the sound goes to the sound card, whose volume is not the server's to
    // tell, or nowhere, which the sound itself says.
    QTest::newRow("no server at all") << QStringList() << false << OutputCheck::Unknown << -1 << "";
}

void OutputCheckTest::saysWhatCannotBeHeard()
{
    QFETCH(QStringList, commands);
    QFETCH(bool, server);
    QFETCH(OutputCheck::State, state);
    QFETCH(int, percent);
    QFETCH(QString, line);
    if (!server && !inChild()) {
        runInChild(QString("saysWhatCannotBeHeard:") + QTest::currentDataTag(),
                   "unix:" + mDir.filePath("no-server"));
        return;
    }
    for (const QString &command : commands) {
        mSinksChanged = mSinksChanged || command.contains("module");
        bool ok = false;
        const QString said = pactl(command.split(' '), &ok);
        QVERIFY2(ok, qPrintable(command + ": " + said));
    }
    const QString settings = server ? outputSettings() : QString();
    const QStringList expected = line.isEmpty() ? QStringList() : QStringList{line};

    // The check itself.
    OutputCheck check(nullptr);
    QSignalSpy finished(&check, &OutputCheck::finished);
    check.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QVERIFY(check.isFinished());
    QCOMPARE(check.state(), state);
    QCOMPARE(check.volumePercent(), percent);
    QCOMPARE(check.line(), line);

    // A real ring window and its notification.
    NotificationServer notifications;
    QVERIFY(notifications.registered);
    TemporarySettings file;
    AlarmManager manager(file.settings.get());
    MainWidget list(file.settings.get(), &manager);
    const AlarmPtr alarm = makeAlarm("a", ALARM_DAYLY, QDateTime::currentDateTime(), "Tea", mTone);
    manager.add(alarm);
    alarm->setRunning(true);
    std::unique_ptr<RingWidget> window(new RingWidget(file.settings.get(), alarm, &list, nullptr));
    window->show();
    OutputCheck *windowCheck = window->findChild<OutputCheck *>();
    QVERIFY(windowCheck);
    QTRY_VERIFY_WITH_TIMEOUT(windowCheck->isFinished(), 10000);
    QLabel *label = window->findChild<QLabel *>("soundOutputLabel");
    QCOMPARE(label != nullptr, !line.isEmpty());
    if (label) {
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), line);
    }
    QCOMPARE(outputLines(window->accessibleDescription().split('\n')), expected);
    QTRY_VERIFY_WITH_TIMEOUT(!notifications.bodies.isEmpty(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(outputLines(notifications.bodies.last().split('\n')), expected,
                              10000);
    QVERIFY(notifications.bodies.last().startsWith("Tea"));
    qInfo() << "the notification says:" << notifications.bodies.last();

    // An alarm without a sound has nothing to be heard: its window does not ask.
    const AlarmPtr silent = makeAlarm("b", ALARM_DAYLY, QDateTime::currentDateTime(), "Tea");
    manager.add(silent);
    silent->setRunning(true);
    std::unique_ptr<RingWidget> silentWindow(
        new RingWidget(file.settings.get(), silent, &list, nullptr));
    QCOMPARE(silentWindow->findChild<OutputCheck *>(), nullptr);
    QCOMPARE(silentWindow->findChild<QLabel *>("soundOutputLabel"), nullptr);

    // Only read: the output is as the person left it.
    if (server)
        QCOMPARE(outputSettings(), settings);
}

// A server that takes the connection and never answers holds up neither the caller nor the
// answer for long: nothing is said after the deadline.
void OutputCheckTest::serverThatDoesNotAnswer()
{
    if (!inChild()) {
        QLocalServer silent;
        QVERIFY(silent.listen(mDir.filePath("silent")));
        runInChild("serverThatDoesNotAnswer", "unix:" + silent.fullServerName());
        return;
    }
    OutputCheck check(nullptr);
    QSignalSpy finished(&check, &OutputCheck::finished);
    QElapsedTimer timer;
    timer.start();
    check.start();
    // Asked on its own thread: no answer can have come before the deadline.
    QVERIFY(!check.isFinished());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    qInfo() << "gave up after" << timer.elapsed() << "ms";
    QVERIFY(timer.elapsed() >= 1500);
    QCOMPARE(check.state(), OutputCheck::Unknown);
    QCOMPARE(check.line(), QString());
}

QTEST_MAIN(OutputCheckTest)
#include "tst_outputcheck.moc"
