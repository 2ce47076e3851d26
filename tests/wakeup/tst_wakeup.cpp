// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The wake-up from sleep against the provider on a private session bus: KDE's real power
// daemon (DORVELL_WAKEUP_PROVIDER=powerdevil, its binary in POWERDEVIL), or the stand-in for
// the user's systemd manager (=systemd). run_wakeup.sh brings the buses and the display.

#include "Daemon.h"
#include "MainWidget.h"
#include "MockClock.h"
#include "RingWidget.h"
#include "TestSupport.h"
#include "WakeUpObserver.h"
#include "desktop/SignalWatcher.h"
#include "wakeup/WakeUp.h"
#include "wakeup/WakeUpPowerDevil.h"
#include "wakeup/WakeUpSystemd.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <ctime>
#include <memory>

using namespace dorvell;
using namespace dorvell::test;

namespace {

const int deadlineMSecs = 20000;
const qint64 none = -1;

bool isPowerDevil()
{
    return qgetenv("DORVELL_WAKEUP_PROVIDER") == "powerdevil";
}

QString providerName()
{
    return isPowerDevil() ? QStringLiteral("org.kde.Solid.PowerManagement")
                          : QStringLiteral("org.freedesktop.systemd1");
}

bool hasOwner(const QString &name)
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(name).value();
}

qint64 nowSecs()
{
    return QDateTime::currentSecsSinceEpoch();
}

} // namespace

class WakeUpTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void momentRule_data();
    void momentRule();
    void scheduledMoment_data();
    void scheduledMoment();
    void movesOnEveryChange();
    void restartedProviderIsToldAgain();
    void callbackOnTimeAndStaleCookieIgnored();
    void resumeChecksAtOnce();
    void sleepInsideLeadTime();
    void strayTimersGo_data();
    void strayTimersGo();
    void endOfProgramClears_data();
    void endOfProgramClears();
    void toldWhetherTheComputerWakes();

private:
    // The systemd stand-in reports `systemdVersion`.
    void startProvider(const QString &systemdVersion = QStringLiteral("254"));
    void stopProvider();
    // A settings file in a folder of its own; its alarms' moments count from mBase.
    void makeSettings();
    void startDaemon();
    // python3-dbusmock's logind on the private system bus, once for all tests.
    bool startLogind();
    // logind tells every program that the computer goes to sleep (true) or woke up (false).
    bool prepareForSleep(bool start);
    // The delay locks on sleep that logind holds for the program.
    int sleepDelays() const;
    // Starts a timer of the systemd stand-in as the program does, named by `stem`.
    bool plantTimer(const QString &stem, qint64 moment);
    // The moments the provider holds now, in seconds since the epoch.
    QList<qint64> live() const;
    // Waits until the provider holds exactly `moment` (none: nothing), or fails the test.
    bool expectLive(qint64 moment, const char *what);
    AlarmPtr addAlarm(const QString &id, AlarmType type, qint64 inSecs, bool enabled = true);

    QProcess mProvider;
    QProcess mLogind;
    std::unique_ptr<WakeUpObserver> mObserver;
    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<QSettings> mSettings;
    std::unique_ptr<Daemon> mDaemon;
    qint64 mBase = 0;
};

void WakeUpTest::startProvider(const QString &systemdVersion)
{
    QElapsedTimer clock;
    clock.start();
    if (isPowerDevil()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // A crash must show, not be covered by the daemon's own restart.
        env.insert(QStringLiteral("KDE_DEBUG"), QStringLiteral("1"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        mProvider.setProcessEnvironment(env);
        mProvider.start(qEnvironmentVariable("POWERDEVIL"), QStringList());
    } else {
        mProvider.start(QStringLiteral("/usr/bin/python3"),
                        {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                         QStringLiteral("--session"), QStringLiteral("--template"),
                         QStringLiteral(DORVELL_WAKEUP_DIR "/systemd_user_manager.py"),
                         QStringLiteral("--parameters"),
                         QStringLiteral("{\"version\": \"%1\"}").arg(systemdVersion)});
    }
    mProvider.setStandardOutputFile(QProcess::nullDevice());
    QVERIFY2(mProvider.waitForStarted(), qPrintable(mProvider.errorString()));
    QTRY_VERIFY_WITH_TIMEOUT(hasOwner(providerName()), deadlineMSecs);
    qInfo("%s is on the bus %lld ms after its start", qPrintable(providerName()), clock.elapsed());
}

void WakeUpTest::stopProvider()
{
    mProvider.kill();
    mProvider.waitForFinished();
    QTRY_VERIFY_WITH_TIMEOUT(!hasOwner(providerName()), deadlineMSecs);
    if (mObserver)
        mObserver->forgetPowerDevil();
}

void WakeUpTest::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "no session bus");
    mProvider.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mObserver.reset(new WakeUpObserver);
    QTRY_VERIFY_WITH_TIMEOUT(mObserver->ready(), deadlineMSecs);
    startProvider();
    if (isPowerDevil()) {
        // It declares the call the program relies on, with the moment as the program sends it.
        QDBusMessage introspect = QDBusMessage::createMethodCall(
            providerName(), QStringLiteral("/org/kde/Solid/PowerManagement"),
            QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
        const QDBusReply<QString> xml = QDBusConnection::sessionBus().call(introspect);
        QVERIFY(xml.isValid());
        QVERIFY(xml.value().contains(QLatin1String("<method name=\"scheduleWakeup\">")));
        QVERIFY(xml.value().contains(QLatin1String("<method name=\"clearWakeup\">")));
    }
}

void WakeUpTest::cleanupTestCase()
{
    mDaemon.reset();
    stopProvider();
    mObserver.reset();
    mLogind.kill();
    mLogind.waitForFinished();
}

void WakeUpTest::makeSettings()
{
    mDir.reset(new QTemporaryDir);
    mSettings.reset(
        new QSettings(mDir->filePath(QStringLiteral("dorvell.ini")), QSettings::IniFormat));
    mBase = nowSecs();
}

void WakeUpTest::startDaemon()
{
    if (!mSettings)
        makeSettings();
    mDaemon.reset(new Daemon(mSettings.get()));
}

bool WakeUpTest::startLogind()
{
    QDBusConnection system = QDBusConnection::systemBus();
    if (!system.isConnected()) {
        qWarning("no private system bus");
        return false;
    }
    const auto up = [&system] {
        return system.interface()
            ->isServiceRegistered(QStringLiteral("org.freedesktop.login1"))
            .value();
    };
    if (mLogind.state() == QProcess::NotRunning) {
        mLogind.setStandardOutputFile(QProcess::nullDevice());
        mLogind.start(QStringLiteral("/usr/bin/python3"),
                      {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                       QStringLiteral("--template"), QStringLiteral("logind")});
        if (!mLogind.waitForStarted())
            return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (!up() && waited.elapsed() < deadlineMSecs)
        QTest::qWait(20);
    return up();
}

bool WakeUpTest::prepareForSleep(bool start)
{
    QDBusMessage signal = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("EmitSignal"));
    signal << QStringLiteral("org.freedesktop.login1.Manager") << QStringLiteral("PrepareForSleep")
           << QStringLiteral("b") << QVariantList{QVariant::fromValue(QDBusVariant(start))};
    return QDBusConnection::systemBus().call(signal).type() == QDBusMessage::ReplyMessage;
}

int WakeUpTest::sleepDelays() const
{
    QDBusMessage list = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("ListInhibitors"));
    const QDBusMessage reply = QDBusConnection::systemBus().call(list);
    if (reply.type() != QDBusMessage::ReplyMessage)
        return -1;
    // a(ssssuu): what, who, why, mode, user, process
    const QDBusArgument inhibitors = reply.arguments().value(0).value<QDBusArgument>();
    int delays = 0;
    inhibitors.beginArray();
    while (!inhibitors.atEnd()) {
        QString what, who, why, mode;
        uint user, process;
        inhibitors.beginStructure();
        inhibitors >> what >> who >> why >> mode >> user >> process;
        inhibitors.endStructure();
        delays += what == QLatin1String("sleep") && who == QLatin1String("dorvell") &&
                  mode == QLatin1String("delay");
    }
    inhibitors.endArray();
    return delays;
}

// Through gdbus, as another program would, in the shape the program gives its timers.
bool WakeUpTest::plantTimer(const QString &stem, qint64 moment)
{
    const QString name = stem + QLatin1Char('-') + QString::number(moment);
    const QString calendar = QDateTime::fromSecsSinceEpoch(moment, Qt::UTC)
                                 .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString timer =
        QStringLiteral("[('TimersCalendar', <[('OnCalendar', '%1 UTC')]>), ('WakeSystem', <true>), "
                       "('AccuracyUSec', <uint64 1000000>), ('RemainAfterElapsed', <false>)]")
            .arg(calendar);
    const QString service =
        QStringLiteral("[('%1.service', [('ExecStart', <[('/bin/true', ['/bin/true'], false)]>)])]")
            .arg(name);
    return QProcess::execute(
               QStringLiteral("gdbus"),
               {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                providerName(), QStringLiteral("--object-path"),
                QStringLiteral("/org/freedesktop/systemd1"), QStringLiteral("--method"),
                QStringLiteral("org.freedesktop.systemd1.Manager.StartTransientUnit"),
                name + QStringLiteral(".timer"), QStringLiteral("replace"), timer, service}) == 0;
}

void WakeUpTest::cleanup()
{
    for (RingWidget *ring : topLevelsOf<RingWidget>())
        delete ring;
    const bool hadDaemon = mDaemon != nullptr;
    mDaemon.reset();
    // A program that goes takes its wake-up with it, whatever the test did.
    const bool cleared = !hadDaemon || expectLive(none, "after the program went");
    // The next test starts on a settings file of its own whatever this one left.
    mSettings.reset();
    mDir.reset();
    qputenv("TZ", "UTC");
    tzset();
    QVERIFY(cleared);
}

AlarmPtr WakeUpTest::addAlarm(const QString &id, AlarmType type, qint64 inSecs, bool enabled)
{
    AlarmPtr alarm = makeAlarm(id, type, QDateTime::fromSecsSinceEpoch(mBase + inSecs));
    alarm->setEnabled(enabled);
    mDaemon->alarmManager()->add(alarm);
    return alarm;
}

QList<qint64> WakeUpTest::live() const
{
    if (isPowerDevil())
        return mObserver->powerDevilMoments();
    QDBusMessage call = QDBusMessage::createMethodCall(
        providerName(), QStringLiteral("/org/freedesktop/systemd1"),
        QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("Timers"));
    const QDBusReply<QStringList> timers = QDBusConnection::sessionBus().call(call);
    QList<qint64> moments;
    const QString stem = WakeUpSystemd::unitStem(mSettings ? mSettings->fileName() : QString());
    for (const QString &timer : timers.value()) {
        // name|OnCalendar|WakeSystem|AccuracyUSec|ExecStart: a timer of this settings file that
        // wakes the system, on the second, for a service that does nothing. Another file's
        // timers are another program's.
        const QStringList f = timer.split(QLatin1Char('|'));
        if (!f.at(0).startsWith(stem + QLatin1Char('-')))
            continue;
        const QDateTime at =
            QDateTime::fromString(f.value(1).chopped(4), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        const bool sound =
            f.size() == 5 && f.at(0).startsWith(stem + QLatin1Char('-')) &&
            f.at(0).endsWith(QLatin1String(".timer")) && f.at(1).endsWith(QLatin1String(" UTC")) &&
            at.isValid() && f.at(2) == QLatin1String("true") &&
            f.at(3) == QLatin1String("1000000") && f.at(4) == QLatin1String("/bin/true");
        moments << (sound ? QDateTime(at.date(), at.time(), Qt::UTC).toSecsSinceEpoch() : 0);
    }
    return moments;
}

bool WakeUpTest::expectLive(qint64 moment, const char *what)
{
    const QList<qint64> expected = moment == none ? QList<qint64>() : QList<qint64>{moment};
    QElapsedTimer waited;
    waited.start();
    QList<qint64> now;
    while ((now = live()) != expected && waited.elapsed() < deadlineMSecs)
        QTest::qWait(20);
    if (now == expected)
        return true;
    QStringList have;
    for (qint64 m : now)
        have << QString::number(m - mBase);
    qWarning("%s: the provider holds [%s] (seconds from the start), not %s", what,
             qPrintable(have.join(QLatin1Char(' '))),
             moment == none ? "nothing" : qPrintable(QString::number(moment - mBase)));
    return false;
}

void WakeUpTest::momentRule_data()
{
    QTest::addColumn<qint64>("soonestMSecs");
    QTest::addColumn<qint64>("nowMSecs");
    QTest::addColumn<qint64>("moment");
    const qint64 t = 1800000000;
    QTest::newRow("no alarm") << std::numeric_limits<qint64>::max() << t * 1000 << qint64(0);
    QTest::newRow("far ahead: the lead time before")
        << (t + 3600) * 1000 << t * 1000 << t + 3600 - wakeUpLeadSecs;
    QTest::newRow("one second past the lead time")
        << (t + wakeUpLeadSecs + 1) * 1000 << t * 1000 + 999 << t + 1;
    QTest::newRow("lead time reached: the alarm's second")
        << (t + wakeUpLeadSecs) * 1000 << t * 1000 << t + wakeUpLeadSecs;
    QTest::newRow("a second ahead") << (t + 1) * 1000 << t * 1000 + 999 << t + 1;
    QTest::newRow("due within this second") << t * 1000 + 500 << t * 1000 << qint64(0);
    QTest::newRow("past") << (t - 10) * 1000 << t * 1000 << qint64(0);
    QTest::newRow("never runs again")
        << Alarm::never().toMSecsSinceEpoch() << t * 1000 << qint64(0);
}

void WakeUpTest::momentRule()
{
    QFETCH(qint64, soonestMSecs);
    QFETCH(qint64, nowMSecs);
    QFETCH(qint64, moment);
    QCOMPARE(wakeUpMoment(soonestMSecs, nowMSecs), moment);
}

// (alarms, switches, ringing, snoozes) -> the one moment the provider holds. An alarm is
// "<type><seconds from now>" with "off:" when switched off, "ring:" while its window is open,
// "snooze<s>:" when snoozed to <s> seconds from now.
void WakeUpTest::scheduledMoment_data()
{
    QTest::addColumn<QString>("alarms");
    QTest::addColumn<qint64>("moment");
    QTest::newRow("none") << "" << none;
    QTest::newRow("one once alarm") << "once600" << qint64(570);
    QTest::newRow("the soonest of three") << "once900 daily600 once1200" << qint64(570);
    QTest::newRow("a switched-off one is skipped") << "off:once300 once600" << qint64(570);
    QTest::newRow("all switched off") << "off:once300 off:daily600" << none;
    QTest::newRow("a ringing one is skipped") << "ring:once300 daily600" << qint64(570);
    QTest::newRow("a snooze before the schedule") << "snooze400:daily7200 once3600" << qint64(370);
    QTest::newRow("inside the lead time: the alarm's own second") << "once20" << qint64(20);
    QTest::newRow("a switched-off snooze") << "off:snooze100:once7200 once900" << qint64(870);
}

void WakeUpTest::scheduledMoment()
{
    QFETCH(QString, alarms);
    QFETCH(qint64, moment);
    startDaemon();
    int n = 0;
    for (QString entry : alarms.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool enabled = true, ringing = false;
        qint64 snooze = 0;
        for (;;) {
            if (entry.startsWith(QLatin1String("off:"))) {
                enabled = false;
            } else if (entry.startsWith(QLatin1String("ring:"))) {
                ringing = true;
            } else if (entry.startsWith(QLatin1String("snooze"))) {
                snooze = entry.mid(6, entry.indexOf(QLatin1Char(':')) - 6).toLongLong();
            } else {
                break;
            }
            entry = entry.mid(entry.indexOf(QLatin1Char(':')) + 1);
        }
        const bool once = entry.startsWith(QLatin1String("once"));
        AlarmPtr alarm = addAlarm(QString::number(++n), once ? ALARM_ONCE : ALARM_DAYLY,
                                  entry.mid(once ? 4 : 5).toLongLong(), enabled);
        if (snooze)
            alarm->setNextRun(QDateTime::fromSecsSinceEpoch(mBase + snooze));
        alarm->setRunning(ringing);
    }
    QVERIFY(expectLive(moment == none ? none : mBase + moment, "the soonest alarm"));
}

// Each change that moves the soonest alarm moves the wake-up, through the program's own
// paths: the editor's fields, the list's switch and delete, the ring window, the zone, the clock.
void WakeUpTest::movesOnEveryChange()
{
    startDaemon();
    AlarmPtr a = addAlarm(QStringLiteral("a"), ALARM_ONCE, 600);
    AlarmPtr b = addAlarm(QStringLiteral("b"), ALARM_ONCE, 900);
    QVERIFY(expectLive(mBase + 570, "two alarms"));

    // Edited as the editor does: new time, next run worked out again.
    a->setTime(QDateTime::fromSecsSinceEpoch(mBase + 1200));
    a->updateNextRun();
    QVERIFY(expectLive(mBase + 870, "the soonest edited to a later time"));

    b->setEnabled(false);
    QVERIFY(expectLive(mBase + 1170, "the soonest switched off"));
    b->setEnabled(true);
    QVERIFY(expectLive(mBase + 870, "switched on again"));

    mDaemon->alarmManager()->remove(b);
    QVERIFY(expectLive(mBase + 1170, "the soonest deleted"));

    // A daily alarm rings (its time is made past as the clock would), and its window closes:
    // while it rings it does not count; closed, it moves on to its next run.
    AlarmPtr c = addAlarm(QStringLiteral("c"), ALARM_DAYLY, 300);
    QVERIFY(expectLive(mBase + 270, "a daily alarm added"));
    c->setNextRun(QDateTime::fromSecsSinceEpoch(nowSecs() - 2));
    QTRY_COMPARE_WITH_TIMEOUT(topLevelsOf<RingWidget>().size(), 1, deadlineMSecs);
    QVERIFY(expectLive(mBase + 1170, "the daily alarm ringing"));
    topLevelsOf<RingWidget>().first()->close();
    QVERIFY(expectLive(mBase + 270, "its window closed"));

    c->setNextRun(QDateTime::fromSecsSinceEpoch(nowSecs() - 2));
    QTRY_COMPARE_WITH_TIMEOUT(topLevelsOf<RingWidget>().size(), 1, deadlineMSecs);
    QPushButton *snooze = topLevelsOf<RingWidget>().first()->findChild<QPushButton *>(
        QStringLiteral("snooze5Button"));
    QVERIFY(snooze);
    const qint64 snoozedAt = nowSecs();
    snooze->click();
    QTRY_VERIFY_WITH_TIMEOUT(topLevelsOf<RingWidget>().isEmpty(), deadlineMSecs);
    const qint64 snoozed = c->nextRun().toSecsSinceEpoch();
    QVERIFY(snoozed >= snoozedAt + 300 && snoozed <= nowSecs() + 300);
    QVERIFY(expectLive(snoozed - 30, "snoozed for five minutes"));

    // The wall times stay; under a zone an hour behind they are an hour later.
    mDaemon->alarmManager()->remove(c);
    QVERIFY(expectLive(mBase + 1170, "the snoozed alarm deleted"));
    qputenv("TZ", "Etc/GMT+1");
    tzset();
    QVERIFY(expectLive(mBase + 1170 + 3600, "the zone an hour behind"));
    qputenv("TZ", "UTC");
    tzset();
    QVERIFY(expectLive(mBase + 1170, "the zone back"));

    // The clock jumps past the soonest: it rings, and the wake-up moves on to the next.
    addAlarm(QStringLiteral("d"), ALARM_ONCE, 1500);
    {
        MockClock clock(QDateTime::fromSecsSinceEpoch(mBase + 1203));
        QTRY_COMPARE_WITH_TIMEOUT(topLevelsOf<RingWidget>().size(), 1, deadlineMSecs);
        QVERIFY(expectLive(mBase + 1470, "the clock jumped past the soonest"));
        for (RingWidget *ring : topLevelsOf<RingWidget>())
            ring->close();
    }
    // A once alarm that rang never runs again: nothing left but d.
    QVERIFY(expectLive(mBase + 1470, "the clock back"));
    mDaemon->alarmManager()->alarm(QStringLiteral("d"))->setEnabled(false);
    QVERIFY(expectLive(none, "every alarm switched off"));
}

// The provider keeps wake-ups in memory only: one that ends and comes back is told again.
void WakeUpTest::restartedProviderIsToldAgain()
{
    startDaemon();
    addAlarm(QStringLiteral("a"), ALARM_DAYLY, 3600);
    QVERIFY(expectLive(mBase + 3570, "before the restart"));
    stopProvider();
    QVERIFY(live().isEmpty() || !isPowerDevil());
    startProvider();
    QVERIFY(expectLive(mBase + 3570, "after the restart"));
}

// The daemon calls back at the second asked for; the program then wakes the computer at the
// alarm's own second, in case it sleeps again. A callback with another cookie changes nothing.
void WakeUpTest::callbackOnTimeAndStaleCookieIgnored()
{
    if (!isPowerDevil())
        QSKIP("systemd starts a service of its own; it does not call back");
    startDaemon();
    const qint64 alarmAt = mBase + wakeUpLeadSecs + 4;
    addAlarm(QStringLiteral("a"), ALARM_ONCE, alarmAt - mBase);
    QVERIFY(expectLive(alarmAt - wakeUpLeadSecs, "the lead time before the alarm"));
    const uint cookie = mObserver->powerDevilWakeUps().firstKey();

    // A stale cookie, sent as the daemon would, from a connection of its own.
    QDBusConnection other =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("stale"));
    QDBusMessage stale = QDBusMessage::createMethodCall(
        QDBusConnection::sessionBus().baseService(), WakeUpPowerDevil::callbackPath(),
        QStringLiteral("org.kde.PowerManagement"), QStringLiteral("wakeupCallback"));
    stale << int(cookie + 1000);
    const int schedulesBefore = mObserver->scheduleCalls();
    QDBusPendingCallWatcher staleCall(other.asyncCall(stale));
    QTRY_VERIFY_WITH_TIMEOUT(staleCall.isFinished(), deadlineMSecs);
    QVERIFY2(!staleCall.isError(), qPrintable(staleCall.error().message()));
    // Whatever the callback sent left before this marker.
    const int markers = mObserver->markers();
    QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(
        providerName(), QStringLiteral("/org/kde/Solid/PowerManagement"),
        QStringLiteral("org.kde.Solid.PowerManagement"), QStringLiteral("testMarker")));
    QTRY_COMPARE_WITH_TIMEOUT(mObserver->markers(), markers + 1, deadlineMSecs);
    QCOMPARE(mObserver->scheduleCalls(), schedulesBefore);
    QCOMPARE(live(), QList<qint64>{alarmAt - wakeUpLeadSecs});
    QDBusConnection::disconnectFromBus(QStringLiteral("stale"));

    QTRY_COMPARE_WITH_TIMEOUT(mObserver->callbacks().size(), 1, deadlineMSecs);
    const WakeUpObserver::Callback callback = mObserver->callbacks().first();
    QCOMPARE(uint(callback.cookie), cookie);
    const double late = callback.time - double(alarmAt - wakeUpLeadSecs);
    qInfo("the daemon called back %.3f ms after the second asked for", late * 1000);
    QVERIFY2(late >= 0 && late < 0.5, qPrintable(QString::number(late)));
    QVERIFY(expectLive(alarmAt, "after the callback: the alarm's own second"));
}

// logind's PrepareForSleep(false) alone rings what fell due during the sleep: the tick is
// stopped here, as the monotonic clock stands still through a real sleep.
void WakeUpTest::resumeChecksAtOnce()
{
    QVERIFY(startLogind());
    startDaemon();
    addAlarm(QStringLiteral("a"), ALARM_ONCE, 600);
    addAlarm(QStringLiteral("b"), ALARM_ONCE, 1200);
    QVERIFY(expectLive(mBase + 570, "before the sleep"));
    for (QTimer *timer : mDaemon->findChildren<QTimer *>())
        timer->stop();
    MockClock clock(QDateTime::fromSecsSinceEpoch(mBase + 900));
    QVERIFY(prepareForSleep(false));
    QTRY_COMPARE_WITH_TIMEOUT(topLevelsOf<RingWidget>().size(), 1, deadlineMSecs);
    QCOMPARE(topLevelsOf<RingWidget>().first()->windowTitle(), QStringLiteral("Name a"));
    // The one that did not fall due is what the computer wakes for now.
    QVERIFY(expectLive(mBase + 1170, "after the resume"));
    QVERIFY(prepareForSleep(false));
    QTest::qWait(1500);
    QCOMPARE(topLevelsOf<RingWidget>().size(), 1);
}

// The lead wake-up passed while the computer was awake, which systemd does not tell, and the
// person puts it to sleep inside the lead time: before it sleeps, the wake-up is set for the
// alarm's own second. The program holds the sleep back until then, and only until then.
void WakeUpTest::sleepInsideLeadTime()
{
    QVERIFY(startLogind());
    startDaemon();
    const qint64 alarmAt = mBase + 100;
    addAlarm(QStringLiteral("a"), ALARM_ONCE, alarmAt - mBase);
    QVERIFY(expectLive(alarmAt - wakeUpLeadSecs, "before the lead time"));
    QTRY_COMPARE_WITH_TIMEOUT(sleepDelays(), 1, deadlineMSecs);
    MockClock clock(QDateTime::fromSecsSinceEpoch(alarmAt - wakeUpLeadSecs + 5));
    QVERIFY(prepareForSleep(true));
    QTRY_COMPARE_WITH_TIMEOUT(sleepDelays(), 0, deadlineMSecs);
    // Let go only once the provider has it.
    QCOMPARE(live(), QList<qint64>{alarmAt});
    // Awake again, the next sleep will wait too.
    QVERIFY(prepareForSleep(false));
    QTRY_COMPARE_WITH_TIMEOUT(sleepDelays(), 1, deadlineMSecs);
}

void WakeUpTest::strayTimersGo_data()
{
    QTest::addColumn<qint64>("alarmIn");
    QTest::addColumn<qint64>("moment");
    QTest::newRow("an alarm to wake for") << qint64(600) << qint64(570);
    QTest::newRow("no alarm") << qint64(0) << none;
}

// Three programs on this settings file were killed, each leaving the timer for its soonest
// alarm; the next start removes them all but the one it wants. A timer of another settings
// file belongs to another program and stays.
void WakeUpTest::strayTimersGo()
{
    if (isPowerDevil())
        QSKIP("timers are systemd's");
    QFETCH(qint64, alarmIn);
    QFETCH(qint64, moment);
    makeSettings();
    const QString ours = WakeUpSystemd::unitStem(mSettings->fileName());
    QTemporaryDir otherDir;
    const QString otherStem =
        WakeUpSystemd::unitStem(otherDir.filePath(QStringLiteral("dorvell.ini")));
    const QString other = otherStem + QStringLiteral("-%1.timer").arg(mBase + 400);
    for (qint64 in : {100, 200, 300})
        QVERIFY(plantTimer(ours, mBase + in));
    QVERIFY(plantTimer(otherStem, mBase + 400));
    QCOMPARE(live().size(), 3);

    startDaemon();
    if (alarmIn != 0)
        addAlarm(QStringLiteral("a"), ALARM_ONCE, alarmIn);
    QVERIFY(expectLive(moment == none ? none : mBase + moment, "the strays removed"));

    QDBusMessage timers = QDBusMessage::createMethodCall(
        providerName(), QStringLiteral("/org/freedesktop/systemd1"),
        QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("Timers"));
    const QDBusReply<QStringList> held = QDBusConnection::sessionBus().call(timers);
    QCOMPARE(held.value().filter(other).size(), 1);
    QDBusMessage stop = QDBusMessage::createMethodCall(
        providerName(), QStringLiteral("/org/freedesktop/systemd1"),
        QStringLiteral("org.freedesktop.systemd1.Manager"), QStringLiteral("StopUnit"));
    stop << other << QStringLiteral("replace");
    QCOMPARE(QDBusConnection::sessionBus().call(stop).type(), QDBusMessage::ReplyMessage);
}

void WakeUpTest::endOfProgramClears_data()
{
    QTest::addColumn<bool>("bySignal");
    QTest::newRow("Quit") << false;
    QTest::newRow("SIGTERM") << true;
}

// Quit and a termination signal end the event loop; the wake-up is cleared before the
// program's connection goes.
void WakeUpTest::endOfProgramClears()
{
    QFETCH(bool, bySignal);
    startDaemon();
    addAlarm(QStringLiteral("a"), ALARM_DAYLY, 7200);
    QVERIFY(expectLive(mBase + 7170, "before the end"));
    SignalWatcher watcher;
    connect(&watcher, &SignalWatcher::signalled, mDaemon.get(), &Daemon::quitOnSignal);
    if (bySignal)
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    else
        QTimer::singleShot(0, mDaemon.get(), &Daemon::quit);
    QCoreApplication::exec();
    QVERIFY(expectLive(none, "the event loop ended"));
}

// Whether the computer can be woken is told once it is known, never guessed before: the first
// thing told is the truth, also where the way that is not there answers sooner. While an alarm
// is set and no way is offered, the tool tip and the list say that the computer will not wake
// up for it, and they follow a provider that goes and comes back.
void WakeUpTest::toldWhetherTheComputerWakes()
{
    const auto firstTold = [](bool expected) {
        QTemporaryDir dir;
        WakeUp wakeUp(dir.filePath(QStringLiteral("dorvell.ini")));
        QVERIFY(!wakeUp.isAvailabilityKnown());
        QSignalSpy told(&wakeUp, &WakeUp::availabilityChanged);
        QTRY_VERIFY_WITH_TIMEOUT(wakeUp.isAvailabilityKnown(), deadlineMSecs);
        QCOMPARE(wakeUp.isAvailable(), expected);
        // Every answer on its way from the bus has come in before the answer to a later call.
        QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(
            QStringLiteral("org.freedesktop.DBus")));
        QCoreApplication::processEvents();
        QCOMPARE(told.count(), 1);
        QCOMPARE(told.first().first().toBool(), expected);
    };
    firstTold(true);
    if (QTest::currentTestFailed())
        return;
    if (!isPowerDevil()) {
        // A user's timer wakes the computer from systemd 254 on.
        stopProvider();
        startProvider(QStringLiteral("253"));
        firstTold(false);
        stopProvider();
        startProvider();
        if (QTest::currentTestFailed())
            return;
    }

    startDaemon();
    AlarmPtr alarm = addAlarm(QStringLiteral("a"), ALARM_DAYLY, 3600);
    QVERIFY(expectLive(mBase + 3570, "an alarm set"));
    const QLabel *warning =
        mDaemon->mainWidget()->findChild<QLabel *>(QStringLiteral("wakeUpWarning"));
    QVERIFY(warning);
    const QString line =
        QStringLiteral("This computer will not wake up for alarms while it sleeps");
    const auto toolTip = [this] { return mDaemon->trayIcon()->toolTip(); };
    const auto wakes = [&] {
        return toolTip().startsWith(QLatin1String("dorvell\nNext: Name a")) &&
               !toolTip().contains(line) && warning->isHidden();
    };
    const auto warns = [&] {
        return toolTip().startsWith(QLatin1String("dorvell\nNext: Name a")) &&
               toolTip().endsWith(QLatin1Char('\n') + line) && !warning->isHidden();
    };
    QTRY_VERIFY2_WITH_TIMEOUT(wakes(), qPrintable(toolTip()), deadlineMSecs);
    stopProvider();
    QTRY_VERIFY2_WITH_TIMEOUT(warns(), qPrintable(toolTip()), deadlineMSecs);
    // Only while an alarm is set.
    alarm->setEnabled(false);
    QTRY_COMPARE_WITH_TIMEOUT(toolTip(), QStringLiteral("dorvell\nNo alarm set"), deadlineMSecs);
    QVERIFY(warning->isHidden());
    alarm->setEnabled(true);
    QTRY_VERIFY2_WITH_TIMEOUT(warns(), qPrintable(toolTip()), deadlineMSecs);
    startProvider();
    QTRY_VERIFY2_WITH_TIMEOUT(wakes(), qPrintable(toolTip()), deadlineMSecs);
    QVERIFY(expectLive(mBase + 3570, "the provider back"));
}

QTEST_MAIN(WakeUpTest)
#include "tst_wakeup.moc"
