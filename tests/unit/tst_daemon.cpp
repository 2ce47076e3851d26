// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Daemon.h"
#include "MainWidget.h"
#include "MockClock.h"
#include "QuitAnswer.h"
#include "RingWidget.h"
#include "Sound.h"
#include "TestSupport.h"
#include "Version.h"
#include "desktop/Application.h"
#include "desktop/SignalWatcher.h"

#include <QAbstractItemModel>
#include <QDBusConnection>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTreeView>

#include <QRandomGenerator>
#include <QSaveFile>

#include <csignal>
#include <ctime>

using namespace dorvell;
using namespace dorvell::test;

namespace {

// Records the titles of ring windows in the order they are shown.
class ShowRecorder : public QObject
{
public:
    QStringList titles;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (RingWidget *ring = qobject_cast<RingWidget *>(watched))
                titles << ring->windowTitle();
        }
        return false;
    }
};

} // namespace

class DaemonTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithTrayIconAndHiddenList();
    // Before any test that rings: it needs a process whose audio back end is not loaded yet.
    void soundBackendIsLoadedAMinuteAhead();
    void dueAlarmsOpenRingWindowsInListOrder();
    void timerTicksCheckAsOfTheClock();
    void toolTipNamesTheNextAlarm();
    void dueBoundary_data();
    void dueBoundary();
    void dueMeansSecsToIsNegative();
    void lateRings_data();
    void lateRings();
    void dueFollowsAChangeOfTimeZone();
    void ticksAgreeWithTheDueTestThroughEdits();
    void runningAndDisabledAlarmsAreSkipped();
    void alarmsChangedInTheFileElsewhereShowAndKeepRinging();
    void endingTheProgramDeletesOpenRingWindows();
    void doubleClickShowsTheList();
    void quitSavesTheAlarms();
    void failedQuitSaveIsReported();
    void terminationSignalsSave_data();
    void terminationSignalsSave();

private:
    void prepare(const QList<AlarmPtr> &alarms);

    std::unique_ptr<TemporarySettings> mFile;
    std::unique_ptr<Daemon> mDaemon;
};

void DaemonTest::initTestCase()
{
    // No session bus, whatever desktop runs the tests: nothing can wake this computer from
    // sleep, which the program knows at once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/dorvell-tests/bus");
    QVERIFY(!QDBusConnection::sessionBus().isConnected());
    prepareApplication();
}

void DaemonTest::init()
{
    mFile.reset(new TemporarySettings);
}

void DaemonTest::cleanup()
{
    for (RingWidget *ring : topLevelsOf<RingWidget>())
        delete ring;
    mDaemon.reset();
    mFile.reset();
    QCOMPARE(visibleTopLevels(), QList<QWidget *>());
}

void DaemonTest::prepare(const QList<AlarmPtr> &alarms)
{
    {
        AlarmManager manager(mFile->settings.get());
        for (const AlarmPtr &alarm : alarms)
            manager.add(alarm);
        QVERIFY(manager.save());
    }
    mDaemon.reset(new Daemon(mFile->reopen()));
}

void DaemonTest::startsWithTrayIconAndHiddenList()
{
    prepare({makeAlarm("a")});
    QVERIFY(mDaemon->trayIcon()->isVisible());
    QVERIFY(mDaemon->trayIcon()->toolTip().startsWith(QString("dorvell")));
    QVERIFY(!mDaemon->trayIcon()->icon().isNull());
    // The menu is made as soon as the event loop runs, after the icon went up.
    QTRY_VERIFY(mDaemon->trayIcon()->contextMenu());
    QMenu *menu = mDaemon->trayIcon()->contextMenu();
    QCOMPARE(menu->actions().size(), 2);
    QCOMPARE(menu->actions().last()->text(), QString("&Quit"));
    // The list is one entry away on hosts that open the menu on a single click.
    QAction *show = menu->actions().first();
    QCOMPARE(show->text(), QString("&Show alarms"));
    QCOMPARE(menu->defaultAction(), show);
    QVERIFY(!mDaemon->mainWidget()->isVisible());
    show->trigger();
    QVERIFY(mDaemon->mainWidget()->isVisible());
    QCOMPARE(mDaemon->alarmManager()->alarms().size(), 1);
}

static bool gstreamerIsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libgstreamer-1.0");
}

// Loading the sound system makes the first ring window of a run late by a second or more, so
// it is loaded shortly before the first enabled alarm is due, not when the window opens.
void DaemonTest::soundBackendIsLoadedAMinuteAhead()
{
    prepare({makeAlarm("soon"), makeAlarm("off")});
    QVERIFY(!Sound::isBackendPrepared());
    QVERIFY(!gstreamerIsLoaded());
    const QDateTime now = QDateTime::currentDateTime();
    AlarmManager *manager = mDaemon->alarmManager();
    manager->alarm("soon")->setNextRun(now.addSecs(90));
    manager->alarm("off")->setNextRun(now.addSecs(10));
    manager->alarm("off")->setEnabled(false);

    mDaemon->checkAlarms(now);
    mDaemon->checkAlarms(now.addSecs(29));
    QVERIFY(!Sound::isBackendPrepared());
    QVERIFY(!gstreamerIsLoaded());

    mDaemon->checkAlarms(now.addSecs(31));
    // GStreamer is loaded on a thread of its own, then the back end on the GUI thread.
    QTRY_VERIFY(Sound::isBackendPrepared());
    QVERIFY(gstreamerIsLoaded());
    QCOMPARE(topLevelsOf<RingWidget>().size(), 0);
}

void DaemonTest::dueAlarmsOpenRingWindowsInListOrder()
{
    prepare({makeAlarm("first"), makeAlarm("idle"), makeAlarm("second")});
    const QDateTime now = QDateTime::currentDateTime();
    AlarmManager *manager = mDaemon->alarmManager();
    manager->alarm("first")->setNextRun(now.addSecs(-5));
    manager->alarm("second")->setNextRun(now.addSecs(-2));

    QAbstractItemModel *model = mDaemon->mainWidget()->findChild<QTreeView *>("treeView")->model();
    const QString idleText = model->index(1, 3).data().toString();
    ShowRecorder recorder;
    qApp->installEventFilter(&recorder);
    mDaemon->checkAlarms(now);
    qApp->removeEventFilter(&recorder);

    QCOMPARE(recorder.titles, QStringList({"Name first", "Name second"}));
    QVERIFY(manager->alarm("first")->isRunning());
    QVERIFY(!manager->alarm("idle")->isRunning());
    QCOMPARE(model->index(1, 3).data().toString(), idleText);
    QCOMPARE(model->index(0, 3).data().toString(), QString("<running>"));
    QCOMPARE(model->index(2, 3).data().toString(), QString("<running>"));
    // The next run is only moved when the ring window closes.
    QCOMPARE(manager->alarm("first")->nextRun(), now.addSecs(-5));
    for (RingWidget *ring : topLevelsOf<RingWidget>())
        QVERIFY(ring->testAttribute(Qt::WA_DeleteOnClose));
}

// The timer's ticks check the alarms as of the clock's present moment, whatever the real
// time: an alarm years ahead rings at the first tick after the clock has passed it.
void DaemonTest::timerTicksCheckAsOfTheClock()
{
    MockClock clock(QDateTime(QDate(2031, 5, 6), QTime(7, 8, 9, 500)));
    prepare({makeAlarm("due", ALARM_ONCE, clock.time().addSecs(2)),
             makeAlarm("later", ALARM_ONCE, clock.time().addSecs(3600))});
    AlarmManager *manager = mDaemon->alarmManager();
    QCOMPARE(manager->alarm("due")->nextRun(), clock.time().addSecs(2));

    clock.advanceSecs(3);
    QTRY_COMPARE(topLevelsOf<RingWidget>().size(), 1);
    QCOMPARE(topLevelsOf<RingWidget>().first()->windowTitle(), QString("Name due"));
    QVERIFY(manager->alarm("due")->isRunning());
    QVERIFY(!manager->alarm("later")->isRunning());
}

// The tool tip tells whether an alarm is set, which comes next and how far off it is, and
// follows the clock and every change within a tick. With no way to wake the computer (no
// session bus here), the tool tip and the list say so while an alarm is set.
void DaemonTest::toolTipNamesTheNextAlarm()
{
    const QString noWakeUp = "\nThis computer will not wake up for alarms while it sleeps";
    // A Tuesday.
    MockClock clock(QDateTime(QDate(2031, 5, 6), QTime(7, 8, 9, 500)));
    prepare({makeAlarm("later", ALARM_ONCE, QDateTime(QDate(2031, 5, 6), QTime(10, 20))),
             makeAlarm("week", ALARM_ONCE, QDateTime(QDate(2031, 5, 20), QTime(9, 0))),
             makeAlarm("off", ALARM_ONCE, QDateTime(QDate(2031, 5, 6), QTime(8, 0))),
             // Rung already: still switched on, but it will not ring again.
             makeAlarm("rang", ALARM_ONCE, QDateTime(QDate(2031, 5, 1), QTime(9, 0)))});
    AlarmManager *manager = mDaemon->alarmManager();
    QVERIFY(manager->alarm("rang")->isEnabled() && manager->alarm("rang")->isNextRunNever());
    manager->alarm("off")->setEnabled(false);
    QSystemTrayIcon *icon = mDaemon->trayIcon();
    QLabel *warning = mDaemon->mainWidget()->findChild<QLabel *>("wakeUpWarning");
    QVERIFY(warning);
    QCOMPARE(warning->text(), noWakeUp.mid(1));
    QTRY_COMPARE(icon->toolTip(),
                 "dorvell\nNext: Name later — Tue 10:20:00, in 3 h 12 min" + noWakeUp);
    QVERIFY(!warning->isHidden());
    clock.advanceSecs(60);
    QTRY_COMPARE(icon->toolTip(),
                 "dorvell\nNext: Name later — Tue 10:20:00, in 3 h 11 min" + noWakeUp);
    // Edited as the editor does it: the name, then the time with the next run worked out.
    AlarmPtr later = manager->alarm("later");
    later->setName("Dentist");
    QTRY_COMPARE(icon->toolTip(),
                 "dorvell\nNext: Dentist — Tue 10:20:00, in 3 h 11 min" + noWakeUp);
    later->setTime(QDateTime(QDate(2031, 5, 6), QTime(10, 50)));
    later->updateNextRun();
    QTRY_COMPARE(icon->toolTip(),
                 "dorvell\nNext: Dentist — Tue 10:50:00, in 3 h 41 min" + noWakeUp);
    // Further off than a week: the date instead of the weekday.
    later->setEnabled(false);
    QTRY_COMPARE(icon->toolTip(),
                 "dorvell\nNext: Name week — 20 May 2031 09:00:00, in 14 d 1 h" + noWakeUp);
    manager->add(makeAlarm("soon", ALARM_ONCE, QDateTime(QDate(2031, 5, 6), QTime(8, 0))));
    QTRY_COMPARE(icon->toolTip(), "dorvell\nNext: Name soon — Tue 08:00:00, in 51 min" + noWakeUp);
    manager->remove(manager->alarm("soon"));
    QTRY_COMPARE(icon->toolTip(),
                 "dorvell\nNext: Name week — 20 May 2031 09:00:00, in 14 d 1 h" + noWakeUp);
    // From six days before, the weekday, though the hours left stay the same.
    clock.setTime(QDateTime(QDate(2031, 5, 13), QTime(23, 59, 30)));
    QTRY_COMPARE(icon->toolTip(),
                 "dorvell\nNext: Name week — 20 May 2031 09:00:00, in 6 d 9 h" + noWakeUp);
    clock.advanceSecs(60);
    QTRY_COMPARE(icon->toolTip(), "dorvell\nNext: Name week — Tue 09:00:00, in 6 d 9 h" + noWakeUp);
    manager->alarm("week")->setEnabled(false);
    QTRY_COMPARE(icon->toolTip(), QString("dorvell\nNo alarm set"));
    QVERIFY(warning->isHidden());
    manager->alarm("week")->setEnabled(true);
    QTRY_VERIFY(!warning->isHidden());
}

// A ring window left open at quit must go with the program, before the sound system does.
void DaemonTest::endingTheProgramDeletesOpenRingWindows()
{
    prepare({makeAlarm("a"), makeAlarm("b")});
    const QDateTime now = QDateTime::currentDateTime();
    mDaemon->alarmManager()->alarm("a")->setNextRun(now.addSecs(-5));
    mDaemon->alarmManager()->alarm("b")->setNextRun(now.addSecs(-5));
    mDaemon->checkAlarms(now);
    QCOMPARE(topLevelsOf<RingWidget>().size(), 2);
    QPointer<RingWidget> ring = topLevelsOf<RingWidget>().first();
    mDaemon.reset();
    QVERIFY(ring.isNull());
    QCOMPARE(topLevelsOf<RingWidget>().size(), 0);
}

void DaemonTest::dueBoundary_data()
{
    QTest::addColumn<qint64>("offsetMsecs");
    QTest::addColumn<bool>("fires");
    QTest::newRow("at the moment") << qint64(0) << false;
    QTest::newRow("999 ms past") << qint64(-999) << false;
    QTest::newRow("one second past") << qint64(-1000) << true;
    QTest::newRow("an hour past") << qint64(-3600000) << true;
    QTest::newRow("in the future") << qint64(500) << false;
}

void DaemonTest::dueBoundary()
{
    QFETCH(qint64, offsetMsecs);
    QFETCH(bool, fires);
    prepare({makeAlarm("a")});
    const QDateTime now = QDateTime::currentDateTime();
    mDaemon->alarmManager()->alarm("a")->setNextRun(now.addMSecs(offsetMsecs));
    mDaemon->checkAlarms(now);
    QCOMPARE(topLevelsOf<RingWidget>().size(), fires ? 1 : 0);
    QCOMPARE(mDaemon->alarmManager()->alarm("a")->isRunning(), fires);
}

void DaemonTest::lateRings_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("lateSecs"); // how long after its next run the alarm is found due
    QTest::addColumn<int>("limit");    // the late limit in minutes; 0: none
    QTest::addColumn<QString>("late"); // how late the window says; empty: no line; "missed"
    QTest::addColumn<int>("nextSecs"); // its next run once answered or missed, from now; -1: never
    const int once = ALARM_ONCE;
    const int hourly = ALARM_HOURLY;
    const int daily = ALARM_DAYLY;
    const int hour = 3600;
    const int day = 24 * hour;
    QTest::newRow("on time") << once << 2 << 30 << "" << -1;
    QTest::newRow("a minute late") << once << 60 << 0 << "" << -1;
    QTest::newRow("over a minute late") << once << 61 << 0 << "1 min" << -1;
    QTest::newRow("10 min late, 30 min limit") << once << 600 << 30 << "10 min" << -1;
    QTest::newRow("at the limit") << once << 1800 << 30 << "30 min" << -1;
    QTest::newRow("45 min late, 30 min limit") << once << 2700 << 30 << "missed" << -1;
    QTest::newRow("6 h 40 min late")
        << daily << 6 * hour + 2400 << 0 << "6 h 40 min" << day - 6 * hour - 2400;
    QTest::newRow("over a day late") << once << 26 * hour + 300 << 0 << "1 d 2 h" << -1;
    // 10:50, 11:50 and 12:50 passed while the computer slept: one ring, or one miss, and the
    // next run is the first one after now.
    QTest::newRow("three occurrences overdue")
        << hourly << 2 * hour + 3000 << 0 << "2 h 50 min" << 600;
    QTest::newRow("three occurrences overdue, 1 h limit")
        << hourly << 2 * hour + 3000 << 60 << "missed" << 600;
    QTest::newRow("two days late, 1 day limit")
        << daily << 2 * day + 60 << 24 * 60 << "missed" << day - 60;
}

// A ring found due more than a minute after its next run says when it was due; past the
// alarm's late limit no window opens and the alarm moves on as a closed ring window moves it.
void DaemonTest::lateRings()
{
    QFETCH(int, type);
    QFETCH(int, lateSecs);
    QFETCH(int, limit);
    QFETCH(QString, late);
    QFETCH(int, nextSecs);
    const QDateTime now(QDate(2031, 5, 6), QTime(13, 40));
    MockClock clock(now);
    const auto openRings = [] {
        QList<RingWidget *> open;
        for (RingWidget *ring : topLevelsOf<RingWidget>()) {
            if (ring->isVisible())
                open.append(ring);
        }
        return open;
    };
    const QDateTime due = now.addSecs(-lateSecs);
    prepare({makeAlarm("a", AlarmType(type), due)});
    const AlarmPtr alarm = mDaemon->alarmManager()->alarm("a");
    alarm->setNextRun(due);
    alarm->setLateLimitMinutes(limit);

    mDaemon->checkAlarms(now);
    const QList<RingWidget *> rings = openRings();
    QCOMPARE(rings.size(), late == "missed" ? 0 : 1);
    QCOMPARE(alarm->isRunning(), !rings.isEmpty());
    if (!rings.isEmpty()) {
        QLabel *label = rings.first()->findChild<QLabel *>("lateLabel");
        QCOMPARE(label != nullptr, !late.isEmpty());
        if (label) {
            const QString line =
                QString("Due at %1 — %2 late")
                    .arg(QLocale().toString(due.time(), QLocale::ShortFormat), late);
            QCOMPARE(label->text(), line);
            QVERIFY(label->isVisible());
            QCOMPARE(rings.first()->accessibleDescription(), alarm->message() + "\n" + line);
        }
        rings.first()->close();
    }
    QCOMPARE(alarm->nextRun(), nextSecs < 0 ? Alarm::never() : now.addSecs(nextSecs));
    QVERIFY(!alarm->isRunning());

    // Once, and on time next: however many of its times passed, no later tick rings it again
    // before that next run, and that one rings.
    mDaemon->checkAlarms(now.addSecs(1));
    QCOMPARE(openRings().size(), 0);
    if (nextSecs < 0)
        return;
    clock.setTime(now.addSecs(nextSecs + 1));
    mDaemon->checkAlarms(clock.time());
    QCOMPARE(openRings().size(), 1);
    QVERIFY(!openRings().first()->findChild<QLabel *>("lateLabel"));
}

// The tick keeps next runs in milliseconds between ticks; whatever the clock and the next run,
// an alarm fires exactly when QDateTime::secsTo says the next run is a whole second past.
void DaemonTest::dueMeansSecsToIsNegative()
{
    TimeZoneScope zone("Europe/Berlin");
    prepare({makeAlarm("a")});
    const AlarmPtr alarm = mDaemon->alarmManager()->alarm("a");
    // Around midnight, both DST changes of 2026 and a date before 1970, with odd milliseconds.
    const QList<QDateTime> moments = {
        QDateTime(QDate(2026, 6, 30), QTime(23, 59, 59, 700)),
        QDateTime(QDate(2026, 3, 29), QTime(1, 59, 59, 500)),
        QDateTime(QDate(2026, 10, 25), QTime(2, 30, 0, 250)),
        QDateTime(QDate(2026, 10, 25), QTime(2, 30, 0, 250)).addSecs(3600),
        QDateTime(QDate(1969, 12, 31), QTime(23, 0, 0, 1)),
    };
    QRandomGenerator random(20261216);
    int fired = 0;
    for (const QDateTime &moment : moments) {
        for (int i = 0; i < 60; ++i) {
            const QDateTime now = moment.addMSecs(random.bounded(-4000, 4000));
            const QDateTime nextRun = moment.addMSecs(random.bounded(-4000, 4000));
            alarm->setNextRun(nextRun);
            mDaemon->checkAlarms(now);
            const bool due = now.secsTo(nextRun) < 0;
            QVERIFY2(alarm->isRunning() == due, qPrintable(now.toString(Qt::ISODateWithMs) + " / " +
                                                           nextRun.toString(Qt::ISODateWithMs)));
            for (RingWidget *ring : topLevelsOf<RingWidget>())
                delete ring;
            alarm->setRunning(false);
            fired += due ? 1 : 0;
        }
    }
    // Both answers came up often enough for the comparison to mean something.
    QVERIFY(fired > 50 && fired < 250);
}

// A next run is a local time: when the zone changes under the running program, the same wall
// time lies at another moment, and the check must follow.
void DaemonTest::dueFollowsAChangeOfTimeZone()
{
    TimeZoneScope zone("Europe/Berlin");
    prepare({makeAlarm("a")});
    const AlarmPtr alarm = mDaemon->alarmManager()->alarm("a");
    const QDate day(2026, 7, 14);
    alarm->setNextRun(QDateTime(day, QTime(12, 0)));
    mDaemon->checkAlarms(QDateTime(day, QTime(11, 0)));
    QVERIFY(!alarm->isRunning());

    // 12:00 in New York is 18:00 in Berlin: at 11:00 there it is not due yet, at 12:00:01 it is.
    zone.set("America/New_York");
    mDaemon->checkAlarms(QDateTime(day, QTime(11, 0)));
    QVERIFY(!alarm->isRunning());
    mDaemon->checkAlarms(QDateTime(day, QTime(12, 0, 1)));
    QVERIFY(alarm->isRunning());
}

// A tick may skip the walk when nothing has changed since a walk that found nothing due. Through
// a long run of edits, ring windows closing, alarms added and removed and a clock that moves
// both ways, every tick opens exactly the windows the due test names, in list order.
void DaemonTest::ticksAgreeWithTheDueTestThroughEdits()
{
    prepare({makeAlarm("0"), makeAlarm("1"), makeAlarm("2"), makeAlarm("3")});
    AlarmManager *manager = mDaemon->alarmManager();
    QRandomGenerator random(161226);
    QDateTime now = QDateTime::currentDateTime();
    auto around = [&](int secs) { return now.addMSecs(random.bounded(-secs * 1000, secs * 1000)); };
    for (const AlarmPtr &alarm : manager->alarms())
        alarm->setNextRun(around(20));
    // Made ahead, so that only adding them to the list tells the tick about them.
    QList<AlarmPtr> spares;
    for (int i = 4; i < 40; ++i) {
        spares << makeAlarm(QString::number(i));
        spares.last()->setNextRun(around(60));
    }
    int rings = 0;
    for (int step = 0; step < 600; ++step) {
        const QList<AlarmPtr> alarms = manager->alarms();
        const AlarmPtr some =
            alarms.isEmpty() ? AlarmPtr() : alarms.at(random.bounded(alarms.size()));
        switch (random.bounded(8)) {
        case 0:
            if (some)
                some->setNextRun(around(10));
            break;
        case 1:
            if (some)
                some->setEnabled(!some->isEnabled());
            break;
        case 2: {
            const QList<RingWidget *> rings = topLevelsOf<RingWidget>();
            if (!rings.isEmpty())
                rings.at(random.bounded(rings.size()))->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            break;
        }
        case 3:
            if (!spares.isEmpty())
                manager->add(spares.takeFirst());
            break;
        case 4:
            if (some && !some->isRunning() && alarms.size() > 2)
                manager->remove(some);
            break;
        case 5:
            // The clock jumps back a little, as after a time adjustment.
            now = now.addMSecs(-random.bounded(3000));
            break;
        default:
            now = now.addMSecs(random.bounded(1500));
            break;
        }
        QStringList expected;
        for (const AlarmPtr &alarm : manager->alarms()) {
            if (alarm->isEnabled() && !alarm->isRunning() && now.secsTo(alarm->nextRun()) < 0)
                expected << alarm->name();
        }
        ShowRecorder recorder;
        qApp->installEventFilter(&recorder);
        mDaemon->checkAlarms(now);
        qApp->removeEventFilter(&recorder);
        QVERIFY2(recorder.titles == expected,
                 qPrintable(QStringLiteral("step %1: opened [%2], due [%3]")
                                .arg(step)
                                .arg(recorder.titles.join(", "), expected.join(", "))));
        rings += expected.size();
    }
    QVERIFY(rings > 20);
}

void DaemonTest::runningAndDisabledAlarmsAreSkipped()
{
    prepare({makeAlarm("ringing"), makeAlarm("off"), makeAlarm("never", ALARM_WEEKLY)});
    const QDateTime now = QDateTime::currentDateTime();
    AlarmManager *manager = mDaemon->alarmManager();
    QCOMPARE(manager->alarm("never")->nextRun(), Alarm::never());
    manager->alarm("ringing")->setNextRun(now.addSecs(-10));
    manager->alarm("off")->setNextRun(now.addSecs(-10));
    manager->alarm("off")->setEnabled(false);

    mDaemon->checkAlarms(now);
    QCOMPARE(topLevelsOf<RingWidget>().size(), 1);
    // Still due a minute later, but its window is open: no second window.
    mDaemon->checkAlarms(now.addSecs(60));
    QCOMPARE(topLevelsOf<RingWidget>().size(), 1);
    QVERIFY(!manager->alarm("off")->isRunning());

    // Switched on again with its old next run: due at the next check.
    manager->alarm("off")->setEnabled(true);
    mDaemon->checkAlarms(now.addSecs(61));
    QCOMPARE(topLevelsOf<RingWidget>().size(), 2);
    QVERIFY(manager->alarm("off")->isRunning());
}

// Another program renames two alarms in the file, one of them ringing: the list shows both
// names within the 2 s the program promises, and the ringing one is the same record, still
// ringing once.
void DaemonTest::alarmsChangedInTheFileElsewhereShowAndKeepRinging()
{
    prepare({makeAlarm("ring"), makeAlarm("other")});
    const QDateTime now = QDateTime::currentDateTime();
    AlarmManager *manager = mDaemon->alarmManager();
    const AlarmPtr ringing = manager->alarm("ring");
    ringing->setNextRun(now.addSecs(-5));
    mDaemon->checkAlarms(now);
    QCOMPARE(topLevelsOf<RingWidget>().size(), 1);
    QAbstractItemModel *model = mDaemon->mainWidget()->findChild<QTreeView *>("treeView")->model();

    QFile file(mFile->path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    text.replace("name=Name ring", "name=Renamed ring").replace("name=Name other", "name=Renamed");
    QSaveFile elsewhere(mFile->path());
    QVERIFY(elsewhere.open(QIODevice::WriteOnly));
    elsewhere.write(text);
    QVERIFY(elsewhere.commit());

    QTRY_COMPARE_WITH_TIMEOUT(model->index(1, 1).data().toString(), QString("Renamed"), 2000);
    QCOMPARE(model->index(0, 1).data().toString(), QString("Renamed ring"));
    QCOMPARE(model->index(0, 3).data().toString(), QString("<running>"));
    QCOMPARE(manager->alarm("ring").get(), ringing.get());
    QVERIFY(ringing->isRunning());
    mDaemon->checkAlarms(now.addSecs(1));
    QCOMPARE(topLevelsOf<RingWidget>().size(), 1);
}

void DaemonTest::doubleClickShowsTheList()
{
    prepare({});
    MainWidget *list = mDaemon->mainWidget();
    QMetaObject::invokeMethod(mDaemon.get(), "iconActivated",
                              Q_ARG(QSystemTrayIcon::ActivationReason, QSystemTrayIcon::Trigger));
    QVERIFY(!list->isVisible());
    QMetaObject::invokeMethod(
        mDaemon.get(), "iconActivated",
        Q_ARG(QSystemTrayIcon::ActivationReason, QSystemTrayIcon::DoubleClick));
    QVERIFY(list->isVisible());
    QCOMPARE(list->windowTitle(), QStringLiteral("Dorvell v1.1.10"));
    list->showMinimized();
    QMetaObject::invokeMethod(
        mDaemon.get(), "iconActivated",
        Q_ARG(QSystemTrayIcon::ActivationReason, QSystemTrayIcon::DoubleClick));
    QVERIFY(!list->isMinimized());
    QCOMPARE(mDaemon->mainWidget(), list);
    list->hide();
}

void DaemonTest::quitSavesTheAlarms()
{
    prepare({makeAlarm("a")});
    mDaemon->alarmManager()->alarm("a")->setName("renamed before quit");
    mDaemon->alarmManager()->add(makeAlarm("b"));
    QTimer::singleShot(0, mDaemon.get(), &Daemon::quit);
    QCOMPARE(QCoreApplication::exec(), 0);
    QSettings file(mFile->path(), QSettings::IniFormat);
    QCOMPARE(file.value("alarm_a/name").toString(), QString("renamed before quit"));
    QCOMPARE(file.value("alarm_ids").toList(), QVariantList({"a", "b"}));
    // The list window's geometry is stored only when it closes.
    QVERIFY(!file.contains("main_widget/size"));
}

void DaemonTest::failedQuitSaveIsReported()
{
    prepare({makeAlarm("a")});
    mDaemon->alarmManager()->alarm("a")->setName("unsaved");
    QVERIFY(QFile::remove(mFile->path()));
    QVERIFY(QDir(mFile->dir.path()).mkdir("dorvell.ini"));

    const QuitAnswer quit = quitAnsweringMessageBox(mDaemon.get());
    QCOMPARE(quit.exitCode, 0);
    QVERIFY(quit.boxSeen);
    QVERIFY2(quit.boxText.contains(mFile->path()), qPrintable(quit.boxText));
    QVERIFY(mDaemon->alarmManager()->alarm("a")->isChanged());
}

void DaemonTest::terminationSignalsSave_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void DaemonTest::terminationSignalsSave()
{
    QFETCH(int, signalNumber);
    prepare({});
    mDaemon->alarmManager()->add(makeAlarm("added"));
    SignalWatcher watcher;
    connect(&watcher, &SignalWatcher::signalled, mDaemon.get(), &Daemon::quitOnSignal);
    QSignalSpy spy(&watcher, &SignalWatcher::signalled);
    QTimer::singleShot(0, [=] { ::raise(signalNumber); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), signalNumber);
    QCOMPARE(QSettings(mFile->path(), QSettings::IniFormat).value("alarm_ids").toList(),
             QVariantList({"added"}));
}

QTEST_MAIN(DaemonTest)
#include "tst_daemon.moc"
