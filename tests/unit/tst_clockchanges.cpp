// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Alarm.h"
#include "time/TimeZoneWatch.h"
#include "time/WallClock.h"

#include "TestSupport.h"

#include <QtTest>

#include <memory>

using namespace dorvell;
using namespace dorvell::test;

namespace {

QString utcText(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).toString("yyyy-MM-dd hh:mm:ss");
}

} // namespace

// Next runs on the nights the clocks change, in zones north and south, with a change of an
// hour and one of half an hour. A wall time the clocks go back over means its first pass for
// daily, weekly, monthly and annual alarms; minutely and hourly alarms count in real time
// through both passes; a wall time the clocks skip rings as much later as the gap is long.
class ClockChangesTest : public QObject
{
    Q_OBJECT

private slots:
    void nextRun_data();
    void nextRun();
    void movedNextRunKeepsItsPass();
    void nextRunFollowsAChangeOfZone_data();
    void nextRunFollowsAChangeOfZone();
    void nextRunShownAfterAChangeOfZone_data() { nextRunFollowsAChangeOfZone_data(); }
    void nextRunShownAfterAChangeOfZone();
};

void ClockChangesTest::nextRun_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<AlarmType>("type");
    QTest::addColumn<QDate>("date"); // the alarm's date, for monthly and annual alarms
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("expected");

    const QDate anyDate(2001, 1, 1);

    // Berlin goes back from 03:00 CEST (+2) to 02:00 CET (+1) at 01:00 UTC on 25 October 2026,
    // and skips 02:00-03:00 on 29 March 2026.
    const QByteArray berlin = "Europe/Berlin";
    QTest::newRow("Berlin minutely from the end of the first pass")
        << berlin << ALARM_MINUTELY << anyDate << QTime(0, 0, 15) << utc("2026-10-25 00:59:15")
        << utc("2026-10-25 01:00:15");
    QTest::newRow("Berlin minutely in the second pass")
        << berlin << ALARM_MINUTELY << anyDate << QTime(0, 0, 15) << utc("2026-10-25 01:30:20")
        << utc("2026-10-25 01:31:15");
    QTest::newRow("Berlin hourly before the first pass's ring")
        << berlin << ALARM_HOURLY << anyDate << QTime(0, 40) << utc("2026-10-25 00:35:00")
        << utc("2026-10-25 00:40:00");
    QTest::newRow("Berlin hourly from the first pass's ring")
        << berlin << ALARM_HOURLY << anyDate << QTime(0, 40) << utc("2026-10-25 00:40:00")
        << utc("2026-10-25 01:40:00");
    QTest::newRow("Berlin hourly from the second pass's ring")
        << berlin << ALARM_HOURLY << anyDate << QTime(0, 40) << utc("2026-10-25 01:40:00")
        << utc("2026-10-25 02:40:00");
    QTest::newRow("Berlin daily before the first pass")
        << berlin << ALARM_DAYLY << anyDate << QTime(2, 40) << utc("2026-10-24 23:00:00")
        << utc("2026-10-25 00:40:00");
    QTest::newRow("Berlin daily in the first pass after the time")
        << berlin << ALARM_DAYLY << anyDate << QTime(2, 40) << utc("2026-10-25 00:45:00")
        << utc("2026-10-26 01:40:00");
    QTest::newRow("Berlin daily in the second pass before the time")
        << berlin << ALARM_DAYLY << anyDate << QTime(2, 40) << utc("2026-10-25 01:10:00")
        << utc("2026-10-26 01:40:00");
    QTest::newRow("Berlin daily in the second pass after the time")
        << berlin << ALARM_DAYLY << anyDate << QTime(2, 30) << utc("2026-10-25 01:35:00")
        << utc("2026-10-26 01:30:00");
    QTest::newRow("Berlin weekly before the first pass")
        << berlin << ALARM_WEEKLY << anyDate << QTime(2, 30) << utc("2026-10-24 12:00:00")
        << utc("2026-10-25 00:30:00");
    QTest::newRow("Berlin monthly in the second pass")
        << berlin << ALARM_MONTHLY << QDate(2001, 1, 25) << QTime(2, 30)
        << utc("2026-10-25 01:10:00") << utc("2026-11-25 01:30:00");
    QTest::newRow("Berlin annually before the first pass")
        << berlin << ALARM_ANNUALLY << QDate(2001, 10, 25) << QTime(2, 30)
        << utc("2026-10-01 00:00:00") << utc("2026-10-25 00:30:00");
    QTest::newRow("Berlin daily in the spring gap")
        << berlin << ALARM_DAYLY << anyDate << QTime(2, 30) << utc("2026-03-28 23:00:00")
        << utc("2026-03-29 01:30:00");
    QTest::newRow("Berlin daily moved past the spring gap, not yet rung")
        << berlin << ALARM_DAYLY << anyDate << QTime(2, 30) << utc("2026-03-29 01:10:00")
        << utc("2026-03-29 01:30:00");

    // New York goes back from 02:00 EDT (-4) to 01:00 EST (-5) at 06:00 UTC on 1 November
    // 2026, and skips 02:00-03:00 on 8 March 2026.
    const QByteArray newYork = "America/New_York";
    QTest::newRow("New York minutely from the end of the first pass")
        << newYork << ALARM_MINUTELY << anyDate << QTime(0, 0, 15) << utc("2026-11-01 05:59:15")
        << utc("2026-11-01 06:00:15");
    QTest::newRow("New York hourly from the first pass's ring")
        << newYork << ALARM_HOURLY << anyDate << QTime(0, 40) << utc("2026-11-01 05:40:00")
        << utc("2026-11-01 06:40:00");
    QTest::newRow("New York daily before the first pass")
        << newYork << ALARM_DAYLY << anyDate << QTime(1, 40) << utc("2026-11-01 04:00:00")
        << utc("2026-11-01 05:40:00");
    QTest::newRow("New York daily in the first pass after the time")
        << newYork << ALARM_DAYLY << anyDate << QTime(1, 40) << utc("2026-11-01 05:45:00")
        << utc("2026-11-02 06:40:00");
    QTest::newRow("New York daily in the second pass before the time")
        << newYork << ALARM_DAYLY << anyDate << QTime(1, 40) << utc("2026-11-01 06:10:00")
        << utc("2026-11-02 06:40:00");
    QTest::newRow("New York weekly before the first pass")
        << newYork << ALARM_WEEKLY << anyDate << QTime(1, 30) << utc("2026-10-31 12:00:00")
        << utc("2026-11-01 05:30:00");
    QTest::newRow("New York monthly in the second pass")
        << newYork << ALARM_MONTHLY << QDate(2001, 1, 1) << QTime(1, 30)
        << utc("2026-11-01 06:35:00") << utc("2026-12-01 06:30:00");
    QTest::newRow("New York annually before the first pass")
        << newYork << ALARM_ANNUALLY << QDate(2001, 11, 1) << QTime(1, 30)
        << utc("2026-10-01 00:00:00") << utc("2026-11-01 05:30:00");
    QTest::newRow("New York daily in the spring gap")
        << newYork << ALARM_DAYLY << anyDate << QTime(2, 30) << utc("2026-03-08 05:00:00")
        << utc("2026-03-08 07:30:00");
    QTest::newRow("New York once in the spring gap")
        << newYork << ALARM_ONCE << QDate(2026, 3, 8) << QTime(2, 30) << utc("2026-03-08 05:00:00")
        << utc("2026-03-08 07:30:00");

    // Sydney goes back from 03:00 AEDT (+11) to 02:00 AEST (+10) at 16:00 UTC on 4 April 2026,
    // and skips 02:00-03:00 on 4 October 2026.
    const QByteArray sydney = "Australia/Sydney";
    QTest::newRow("Sydney minutely from the end of the first pass")
        << sydney << ALARM_MINUTELY << anyDate << QTime(0, 0, 15) << utc("2026-04-04 15:59:15")
        << utc("2026-04-04 16:00:15");
    QTest::newRow("Sydney hourly from the first pass's ring")
        << sydney << ALARM_HOURLY << anyDate << QTime(0, 40) << utc("2026-04-04 15:40:00")
        << utc("2026-04-04 16:40:00");
    QTest::newRow("Sydney daily before the first pass")
        << sydney << ALARM_DAYLY << anyDate << QTime(2, 40) << utc("2026-04-04 14:00:00")
        << utc("2026-04-04 15:40:00");
    QTest::newRow("Sydney daily in the first pass after the time")
        << sydney << ALARM_DAYLY << anyDate << QTime(2, 40) << utc("2026-04-04 15:45:00")
        << utc("2026-04-05 16:40:00");
    QTest::newRow("Sydney daily in the second pass before the time")
        << sydney << ALARM_DAYLY << anyDate << QTime(2, 40) << utc("2026-04-04 16:10:00")
        << utc("2026-04-05 16:40:00");
    QTest::newRow("Sydney weekly before the first pass")
        << sydney << ALARM_WEEKLY << anyDate << QTime(2, 30) << utc("2026-04-04 00:00:00")
        << utc("2026-04-04 15:30:00");
    QTest::newRow("Sydney monthly in the second pass")
        << sydney << ALARM_MONTHLY << QDate(2001, 1, 5) << QTime(2, 30)
        << utc("2026-04-04 16:35:00") << utc("2026-05-04 16:30:00");
    QTest::newRow("Sydney annually before the first pass")
        << sydney << ALARM_ANNUALLY << QDate(2001, 4, 5) << QTime(2, 30)
        << utc("2026-03-01 00:00:00") << utc("2026-04-04 15:30:00");
    QTest::newRow("Sydney daily in the spring gap")
        << sydney << ALARM_DAYLY << anyDate << QTime(2, 30) << utc("2026-10-03 14:00:00")
        << utc("2026-10-03 16:30:00");

    // Lord Howe Island goes back half an hour, from 02:00 (+11) to 01:30 (+10:30), at 15:00 UTC
    // on 4 April 2026: only 01:30-02:00 repeats. It skips 02:00-02:30 on 4 October 2026.
    const QByteArray lordHowe = "Australia/Lord_Howe";
    QTest::newRow("Lord Howe minutely from the end of the first pass")
        << lordHowe << ALARM_MINUTELY << anyDate << QTime(0, 0, 15) << utc("2026-04-04 14:59:15")
        << utc("2026-04-04 15:00:15");
    QTest::newRow("Lord Howe hourly before the first pass's ring")
        << lordHowe << ALARM_HOURLY << anyDate << QTime(0, 40) << utc("2026-04-04 14:35:00")
        << utc("2026-04-04 14:40:00");
    QTest::newRow("Lord Howe hourly from the first pass's ring, half an hour on")
        << lordHowe << ALARM_HOURLY << anyDate << QTime(0, 40) << utc("2026-04-04 14:40:00")
        << utc("2026-04-04 15:10:00");
    QTest::newRow("Lord Howe hourly from the second pass's ring")
        << lordHowe << ALARM_HOURLY << anyDate << QTime(0, 40) << utc("2026-04-04 15:10:00")
        << utc("2026-04-04 16:10:00");
    QTest::newRow("Lord Howe hourly outside the repeated half hour")
        << lordHowe << ALARM_HOURLY << anyDate << QTime(0, 10) << utc("2026-04-04 14:10:00")
        << utc("2026-04-04 15:40:00");
    QTest::newRow("Lord Howe daily before the first pass")
        << lordHowe << ALARM_DAYLY << anyDate << QTime(1, 40) << utc("2026-04-04 13:00:00")
        << utc("2026-04-04 14:40:00");
    QTest::newRow("Lord Howe daily in the first pass after the time")
        << lordHowe << ALARM_DAYLY << anyDate << QTime(1, 40) << utc("2026-04-04 14:45:00")
        << utc("2026-04-05 15:10:00");
    QTest::newRow("Lord Howe daily in the second pass before the time")
        << lordHowe << ALARM_DAYLY << anyDate << QTime(1, 40) << utc("2026-04-04 15:05:00")
        << utc("2026-04-05 15:10:00");
    QTest::newRow("Lord Howe weekly before the first pass")
        << lordHowe << ALARM_WEEKLY << anyDate << QTime(1, 45) << utc("2026-04-04 00:00:00")
        << utc("2026-04-04 14:45:00");
    QTest::newRow("Lord Howe monthly in the second pass")
        << lordHowe << ALARM_MONTHLY << QDate(2001, 1, 5) << QTime(1, 45)
        << utc("2026-04-04 15:20:00") << utc("2026-05-04 15:15:00");
    QTest::newRow("Lord Howe annually before the first pass")
        << lordHowe << ALARM_ANNUALLY << QDate(2001, 4, 5) << QTime(1, 35)
        << utc("2026-01-01 00:00:00") << utc("2026-04-04 14:35:00");
    QTest::newRow("Lord Howe daily in the spring gap, half an hour on")
        << lordHowe << ALARM_DAYLY << anyDate << QTime(2, 15) << utc("2026-10-03 13:00:00")
        << utc("2026-10-03 15:45:00");
    QTest::newRow("Lord Howe weekly at the gap's last minute, half an hour on")
        << lordHowe << ALARM_WEEKLY << anyDate << QTime(2, 29, 59) << utc("2026-10-03 13:00:00")
        << utc("2026-10-03 15:59:59");
    QTest::newRow("Lord Howe hourly in the spring gap, half an hour on")
        << lordHowe << ALARM_HOURLY << anyDate << QTime(0, 15) << utc("2026-10-03 15:20:00")
        << utc("2026-10-03 15:45:00");
    QTest::newRow("Lord Howe once in the spring gap, half an hour on")
        << lordHowe << ALARM_ONCE << QDate(2026, 10, 4) << QTime(2, 15)
        << utc("2026-10-03 13:00:00") << utc("2026-10-03 15:45:00");
    QTest::newRow("Lord Howe hourly just after the spring gap")
        << lordHowe << ALARM_HOURLY << anyDate << QTime(0, 45) << utc("2026-10-03 15:20:00")
        << utc("2026-10-03 15:45:00");
}

void ClockChangesTest::nextRun()
{
    QFETCH(QByteArray, zone);
    QFETCH(AlarmType, type);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, expected);

    TimeZoneScope scope(zone);
    // Which pass Qt gives a local time depends on the conversion before; the answer must not.
    for (const int month : {1, 7}) {
        QDateTime(QDate(2026, month, 15), QTime(12, 0)).toMSecsSinceEpoch();
        // Sundays only: every weekly row falls on the Sunday of a change.
        Alarm alarm("id", type, true, "name", "message", QDateTime(date, time), weekMask("0000001"),
                    QString(), QString());
        // As the program reads the clock: a local time that knows its pass.
        alarm.updateNextRun(now.toLocalTime());
        const QString context = QString("after a conversion in month %1").arg(month);
        QCOMPARE(utcText(alarm.nextRun().toMSecsSinceEpoch()) + ", " + context,
                 utcText(expected.toMSecsSinceEpoch()) + ", " + context);
        // The tick's copy in milliseconds names the same pass.
        QCOMPARE(utcText(alarm.nextRunMSecsSinceEpoch(TimeZoneWatch::generation())),
                 utcText(expected.toMSecsSinceEpoch()));
        // Shown as the local wall time.
        QCOMPARE(alarm.nextRun().timeSpec(), Qt::LocalTime);
        QCOMPARE(alarm.nextRun().toString(Qt::ISODate),
                 expected.toLocalTime().toString(Qt::ISODate));

        // The schedule on its own: the moment, its wall time and which pass that is.
        const ScheduledRun run =
            scheduleOf(type, QDateTime(date, time), "0000001").next(now.toMSecsSinceEpoch());
        QCOMPARE(utcText(run.moment) + ", " + context,
                 utcText(expected.toMSecsSinceEpoch()) + ", " + context);
        const QDateTime local = expected.toLocalTime();
        QCOMPARE(utcText(run.wall),
                 QDateTime(local.date(), local.time(), Qt::UTC).toString("yyyy-MM-dd hh:mm:ss"));
        // The second pass: the clock showed the same half or whole hour earlier.
        bool shownBefore = false;
        for (const int minutes : {30, 60})
            shownBefore = shownBefore ||
                          expected.addSecs(-minutes * 60).toLocalTime().toString(Qt::ISODate) ==
                              local.toString(Qt::ISODate);
        QCOMPARE(run.laterPass, shownBefore);
    }
}

// A snooze sets the next run to a moment; one in the second pass stays there for the tick.
void ClockChangesTest::movedNextRunKeepsItsPass()
{
    TimeZoneScope scope("Europe/Berlin");
    Alarm alarm("id", ALARM_DAYLY, true, "name", "message",
                QDateTime(QDate(2001, 1, 1), QTime(7, 0)), weekMask(), QString(), QString());
    for (const QDateTime &moment : {utc("2026-10-25 00:10:00"), utc("2026-10-25 01:10:00")}) {
        alarm.setNextRun(moment.toLocalTime());
        QCOMPARE(utcText(alarm.nextRunMSecsSinceEpoch(TimeZoneWatch::generation())),
                 utcText(moment.toMSecsSinceEpoch()));
    }
}

void ClockChangesTest::nextRunFollowsAChangeOfZone_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QByteArray>("newZone");
    QTest::addColumn<QDateTime>("expected");

    // Winter in Berlin is summer in Sydney, and the other way round.
    QTest::newRow("Berlin winter to Sydney summer")
        << utc("2026-11-30 12:00:00") << QByteArray("Australia/Sydney")
        << utc("2026-11-30 20:00:00");
    QTest::newRow("Berlin summer to Sydney winter")
        << utc("2026-06-30 12:00:00") << QByteArray("Australia/Sydney")
        << utc("2026-06-30 21:00:00");
    QTest::newRow("Berlin summer to New York summer")
        << utc("2026-06-30 12:00:00") << QByteArray("America/New_York")
        << utc("2026-07-01 11:00:00");
}

// The daily 07:00 alarm the tests of a change of zone follow, its next run found at `now` in
// the zone of the moment.
static std::unique_ptr<Alarm> dailyAtSevenFoundAt(const QDateTime &now)
{
    auto alarm = std::make_unique<Alarm>("id", ALARM_DAYLY, true, "name", "message",
                                         QDateTime(QDate(2001, 1, 1), QTime(7, 0)), weekMask(),
                                         QString(), QString());
    alarm->updateNextRun(now.toLocalTime());
    return alarm;
}

// A next run is a wall time: when the zone changes, the tick's copy is that wall time in the
// new zone, with the new zone's daylight saving.
void ClockChangesTest::nextRunFollowsAChangeOfZone()
{
    QFETCH(QDateTime, now);
    QFETCH(QByteArray, newZone);
    QFETCH(QDateTime, expected);

    TimeZoneScope scope("Europe/Berlin");
    const std::unique_ptr<Alarm> daily = dailyAtSevenFoundAt(now);
    Alarm &alarm = *daily;
    const quint64 before = TimeZoneWatch::generation();
    QCOMPARE(alarm.nextRunMSecsSinceEpoch(before), alarm.nextRun().toMSecsSinceEpoch());

    scope.set(newZone);
    const quint64 after = TimeZoneWatch::generation();
    QVERIFY(after != before);
    QCOMPARE(utcText(alarm.nextRunMSecsSinceEpoch(after)), utcText(expected.toMSecsSinceEpoch()));
}

// A next run found under one zone and first shown under another (the list is built after the
// zone changed): it shows the wall time found, and stands for the moment the tick rings at.
void ClockChangesTest::nextRunShownAfterAChangeOfZone()
{
    QFETCH(QDateTime, now);
    QFETCH(QByteArray, newZone);
    QFETCH(QDateTime, expected);

    TimeZoneScope scope("Europe/Berlin");
    const std::unique_ptr<Alarm> daily = dailyAtSevenFoundAt(now);
    Alarm &alarm = *daily;
    const QString wallTime =
        QDateTime::fromMSecsSinceEpoch(alarm.nextRunMSecsSinceEpoch(TimeZoneWatch::generation()))
            .toString(Qt::ISODate);

    scope.set(newZone);
    const QDateTime nextRun = alarm.nextRun();
    QCOMPARE(nextRun.timeSpec(), Qt::LocalTime);
    QCOMPARE(nextRun.toString(Qt::ISODate), wallTime);
    QCOMPARE(QDateTime(alarm.nextRunDate(), alarm.nextRunTime()).toString(Qt::ISODate), wallTime);
    QCOMPARE(utcText(nextRun.toMSecsSinceEpoch()), utcText(expected.toMSecsSinceEpoch()));
    QCOMPARE(utcText(alarm.nextRunMSecsSinceEpoch(TimeZoneWatch::generation())),
             utcText(expected.toMSecsSinceEpoch()));
}

QTEST_APPLESS_MAIN(ClockChangesTest)
#include "tst_clockchanges.moc"
