// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Alarm.h"
#include "time/TimeZoneWatch.h"

#include "MockClock.h"
#include "TestSupport.h"

#include <QtTest>

#include <ctime>

using namespace dorvell;
using namespace dorvell::test;

namespace {

// at(): turns the rows' text into a local QDateTime, so every row time is a Berlin wall time once
// main has set the zone.
QDateTime at(const QString &text)
{
    // The length picks the format. "2024-05-01 10:15:29.999" is longer than 19 characters and is
    // read with milliseconds, while "2024-05-01 10:00:00" is exactly 19 and is read without them.
    const QDateTime result = QDateTime::fromString(
        text, text.length() > 19 ? "yyyy-MM-dd hh:mm:ss.zzz" : "yyyy-MM-dd hh:mm:ss");
    // A malformed row text stops a debug build here instead of passing an invalid time into the
    // comparisons.
    Q_ASSERT(result.isValid());
    return result;
}

// A plain record; its id and texts play no part in the schedule.
Alarm scheduled(AlarmType type, const QDateTime &time, const QString &weekFlags = "0000000")
{
    // The record is built enabled, with the seven-character flag string turned into a mask by
    // weekMask; callers that pass no flags get no weekday set.
    return Alarm("id", type, true, "name", "message", time, weekMask(weekFlags), QString(),
                 QString());
}

} // namespace

// The next run for a given present moment, type by type. This test runs in the
// Europe/Berlin zone so that daylight saving changes are real.
class ScheduleTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs each slot once per row of the table that its same-named _data slot fills.
    void nextRun_data();
    void nextRun();
    void daylightSaving_data();
    void daylightSaving();
    void neverIsTheSentinel();
    void typeNames();
    void settersMarkChangedWithoutRescheduling();
};

void ScheduleTest::nextRun_data()
{
    QTest::addColumn<AlarmType>("type");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("weekFlags");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("expected");

    // Once alarms that have passed and weekly alarms with no day get this sentinel as their next
    // run.
    const QDateTime never = Alarm::never();
    const QString none = "0000000";

    // The next run must lie strictly after the present, so a present equal to the once time
    // already yields never.
    QTest::newRow("once before") << ALARM_ONCE << at("2024-05-01 10:00:00") << none
                                 << at("2024-05-01 09:59:59") << at("2024-05-01 10:00:00");
    QTest::newRow("once at the moment")
        << ALARM_ONCE << at("2024-05-01 10:00:00") << none << at("2024-05-01 10:00:00") << never;
    QTest::newRow("once after") << ALARM_ONCE << at("2024-05-01 10:00:00") << none
                                << at("2024-06-01 00:00:00") << never;
    QTest::newRow("once on the sentinel")
        << ALARM_ONCE << never << none << at("2024-06-01 00:00:00") << never;

    // Minutely alarms take only the seconds of the stored time. 01:02:30 fires at second 30 of
    // every minute, so 10:15:29.999 gives 10:15:30.000 and 10:15:30.000 gives 10:16:30.
    QTest::newRow("minutely before")
        << ALARM_MINUTELY << at("2001-01-01 01:02:30") << none << at("2024-05-01 10:15:29.999")
        << at("2024-05-01 10:15:30.000");
    QTest::newRow("minutely at") << ALARM_MINUTELY << at("2001-01-01 01:02:30") << none
                                 << at("2024-05-01 10:15:30.000") << at("2024-05-01 10:16:30");
    QTest::newRow("minutely midnight") << ALARM_MINUTELY << at("2001-01-01 01:02:30") << none
                                       << at("2024-12-31 23:59:45") << at("2025-01-01 00:00:30");
    // The stored 30.500 still gives 10:15:30.000, because the minutely rule drops milliseconds;
    // the daily rows below keep them.
    QTest::newRow("minutely drops milliseconds")
        << ALARM_MINUTELY << at("2001-01-01 01:02:30.500") << none << at("2024-05-01 10:15:10")
        << at("2024-05-01 10:15:30.000");

    // Hourly alarms keep only minutes and seconds. 05:00:00 seen from 23:59:30 rolls over to
    // 00:00:00 on the next day.
    QTest::newRow("hourly midnight") << ALARM_HOURLY << at("2001-01-01 05:00:00") << none
                                     << at("2024-05-01 23:59:30") << at("2024-05-02 00:00:00");
    QTest::newRow("hourly at") << ALARM_HOURLY << at("2001-01-01 05:00:00") << none
                               << at("2024-05-01 10:00:00") << at("2024-05-01 11:00:00");
    QTest::newRow("hourly later this hour")
        << ALARM_HOURLY << at("2001-01-01 05:45:10") << none << at("2024-05-01 10:45:09")
        << at("2024-05-01 10:45:10");

    QTest::newRow("daily before") << ALARM_DAYLY << at("2001-01-01 07:00:00") << none
                                  << at("2024-05-01 06:59:59") << at("2024-05-01 07:00:00");
    QTest::newRow("daily at") << ALARM_DAYLY << at("2001-01-01 07:00:00") << none
                              << at("2024-05-01 07:00:00") << at("2024-05-02 07:00:00");
    // 07:00:00.250 is still ahead of a present of 07:00:00.100, so the run falls today and
    // milliseconds count in the comparison.
    QTest::newRow("daily keeps milliseconds")
        << ALARM_DAYLY << at("2001-01-01 07:00:00.250") << none << at("2024-05-01 07:00:00.100")
        << at("2024-05-01 07:00:00.250");
    QTest::newRow("daily year end") << ALARM_DAYLY << at("2001-01-01 07:00:00") << none
                                    << at("2024-12-31 08:00:00") << at("2025-01-01 07:00:00");

    // 2024-05-06 is a Monday.
    QTest::newRow("weekly monday morning")
        << ALARM_WEEKLY << at("2001-01-01 07:00:00") << "1000000" << at("2024-05-06 06:00:00")
        << at("2024-05-06 07:00:00");
    // On Monday at 08:00 the Monday 07:00 run has passed, so the next one is a week later, on
    // 2024-05-13.
    QTest::newRow("weekly monday later") << ALARM_WEEKLY << at("2001-01-01 07:00:00") << "1000000"
                                         << at("2024-05-06 08:00:00") << at("2024-05-13 07:00:00");
    QTest::newRow("weekly sunday night") << ALARM_WEEKLY << at("2001-01-01 07:00:00") << "1000000"
                                         << at("2024-05-12 23:00:00") << at("2024-05-13 07:00:00");
    // With only the last flag set, the alarm runs on Sundays; from Monday 2024-05-06 the next run
    // is Sunday 2024-05-12.
    QTest::newRow("weekly sunday only") << ALARM_WEEKLY << at("2001-01-01 07:00:00") << "0000001"
                                        << at("2024-05-06 08:00:00") << at("2024-05-12 07:00:00");
    QTest::newRow("weekly no day")
        << ALARM_WEEKLY << at("2001-01-01 07:00:00") << none << at("2024-05-06 06:00:00") << never;

    // Monthly alarms keep the day of the month of the stored date. The 15th, seen from 31 January,
    // gives 15 February.
    QTest::newRow("monthly next month") << ALARM_MONTHLY << at("2001-01-15 09:00:00") << none
                                        << at("2024-01-31 10:00:00") << at("2024-02-15 09:00:00");
    QTest::newRow("monthly same day before")
        << ALARM_MONTHLY << at("2001-01-15 09:00:00") << none << at("2024-03-15 08:59:00")
        << at("2024-03-15 09:00:00");
    QTest::newRow("monthly same day at") << ALARM_MONTHLY << at("2001-01-15 09:00:00") << none
                                         << at("2024-03-15 09:00:00") << at("2024-04-15 09:00:00");
    QTest::newRow("monthly year roll") << ALARM_MONTHLY << at("2001-01-01 09:00:00") << none
                                       << at("2024-12-31 10:00:00") << at("2025-01-01 09:00:00");
    // From 31 March after 09:00, April has no 31st, so the run moves on to 31 May instead of being
    // clamped to 30 April.
    QTest::newRow("monthly 31st skips short months")
        << ALARM_MONTHLY << at("2001-01-31 09:00:00") << none << at("2024-03-31 10:00:00")
        << at("2024-05-31 09:00:00");
    QTest::newRow("monthly 30th skips february")
        << ALARM_MONTHLY << at("2001-01-30 09:00:00") << none << at("2025-01-30 10:00:00")
        << at("2025-03-30 09:00:00");
    // 2024 is a leap year, so the 29th exists in its February.
    QTest::newRow("monthly 29th in a leap february")
        << ALARM_MONTHLY << at("2001-01-29 09:00:00") << none << at("2024-02-01 10:00:00")
        << at("2024-02-29 09:00:00");

    QTest::newRow("annually before") << ALARM_ANNUALLY << at("2001-01-01 08:00:00") << none
                                     << at("2024-12-31 23:00:00") << at("2025-01-01 08:00:00");
    QTest::newRow("annually at") << ALARM_ANNUALLY << at("2001-01-01 08:00:00") << none
                                 << at("2025-01-01 08:00:00") << at("2026-01-01 08:00:00");
    // Annual alarms keep month and day. 29 February seen from March 2024 waits four years, until
    // 2028.
    QTest::newRow("annually 29 february waits for a leap year")
        << ALARM_ANNUALLY << at("2000-02-29 08:00:00") << none << at("2024-03-01 00:00:00")
        << at("2028-02-29 08:00:00");
    QTest::newRow("annually 29 february this year")
        << ALARM_ANNUALLY << at("2000-02-29 08:00:00") << none << at("2028-01-10 00:00:00")
        << at("2028-02-29 08:00:00");
}

// Checks each row two ways, through the Alarm and through the bare schedule, and both must give
// the row's expected value.
void ScheduleTest::nextRun()
{
    QFETCH(AlarmType, type);
    QFETCH(QDateTime, time);
    QFETCH(QString, weekFlags);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, expected);

    Alarm alarm = scheduled(type, time, weekFlags);
    alarm.updateNextRun(now);
    QCOMPARE(alarm.nextRun(), expected);
    // The millisecond field is compared separately, so rows that hinge on .000 against .250 fail
    // with a plain number.
    QCOMPARE(alarm.nextRun().time().msec(), expected.time().msec());

    // The schedule on its own: the same moment, and its wall time.
    const ScheduledRun run = scheduleOf(type, time, weekFlags).next(now.toMSecsSinceEpoch());
    // A never run has no moment to convert, so it is mapped back to Alarm::never() before
    // comparing.
    QCOMPARE(run.isNever() ? Alarm::never() : QDateTime::fromMSecsSinceEpoch(run.moment), expected);
    // The wall field, split into date and time by the wallclock helpers, must name the same local
    // time. This holds because none of these rows falls on a daylight saving change.
    QCOMPARE(QDateTime(wallclock::wallDate(run.wall), wallclock::wallTime(run.wall)), expected);
    // No row here lies in a repeated hour, so no run is a later pass.
    QVERIFY(!run.laterPass);
}

// Europe/Berlin skips 02:00-03:00 on 2026-03-29 and repeats 02:00-03:00 on 2026-10-25.
void ScheduleTest::daylightSaving_data()
{
    QTest::addColumn<AlarmType>("type");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("expected"); // invalid: only validity and order are checked

    // The spring gap has no 02:30 on 29 March, so a daily 02:30 runs an hour on, at 03:30. The
    // next row shows it back at 02:30 on the following day.
    QTest::newRow("daily in the spring gap")
        << ALARM_DAYLY << at("2001-01-01 02:30:00") << at("2026-03-29 01:00:00")
        << at("2026-03-29 03:30:00");
    QTest::newRow("daily back after the gap")
        << ALARM_DAYLY << at("2001-01-01 02:30:00") << at("2026-03-29 03:30:00")
        << at("2026-03-30 02:30:00");
    QTest::newRow("weekly in the spring gap")
        << ALARM_WEEKLY << at("2001-01-01 02:30:00") << at("2026-03-28 12:00:00")
        << at("2026-03-29 03:30:00");
    QTest::newRow("monthly in the spring gap")
        << ALARM_MONTHLY << at("2001-01-29 02:15:00") << at("2026-03-10 00:00:00")
        << at("2026-03-29 03:15:00");
    QTest::newRow("annually in the spring gap")
        << ALARM_ANNUALLY << at("2001-03-29 02:15:00") << at("2026-03-01 00:00:00")
        << at("2026-03-29 03:15:00");
    // An invalid expected value means no exact answer is checked, only that a run exists, lies
    // after the present and falls within 25 hours.
    QTest::newRow("hourly across the spring gap")
        << ALARM_HOURLY << at("2001-01-01 00:30:00") << at("2026-03-29 01:45:00") << QDateTime();
    // An invalid present makes the test walk the repeated hour of 25 October instead of checking
    // one moment.
    QTest::newRow("minutely inside the repeated hour")
        << ALARM_MINUTELY << at("2001-01-01 00:00:30") << QDateTime() << QDateTime();
    QTest::newRow("hourly inside the repeated hour")
        << ALARM_HOURLY << at("2001-01-01 00:40:00") << QDateTime() << QDateTime();
    QTest::newRow("daily inside the repeated hour")
        << ALARM_DAYLY << at("2001-01-01 02:40:00") << QDateTime() << QDateTime();
}

// For each present moment, the Alarm and the bare schedule must agree on a run that lies after
// that moment.
void ScheduleTest::daylightSaving()
{
    QFETCH(AlarmType, type);
    QFETCH(QDateTime, time);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, expected);

    QList<QDateTime> moments;
    if (now.isValid()) {
        moments << now;
    } else {
        // Every quarter hour through both passes of the repeated hour, which
        // wall-clock times cannot name: walk in real seconds from before it.
        const QDateTime start = at("2026-10-25 01:50:00");
        // addSecs steps in elapsed seconds. Thirty-one moments, 5 minutes apart, run from 01:50
        // CEST to 03:20 CET on the wall clock, after 02:00-03:00 has passed twice.
        for (int minutes = 0; minutes <= 150; minutes += 5)
            moments << start.addSecs(minutes * 60);
    }
    for (const QDateTime &moment : moments) {
        // Every weekday flag is set, so weekly rows may run on any day.
        Alarm alarm = scheduled(type, time, "1111111");
        alarm.updateNextRun(moment);
        // The schedule on its own finds what the alarm shows, past the present moment.
        const ScheduledRun run = scheduleOf(type, time, "1111111").next(moment.toMSecsSinceEpoch());
        QVERIFY2(!run.isNever() && run.moment > moment.toMSecsSinceEpoch(),
                 qPrintable(moment.toString(Qt::ISODateWithMs)));
        // The alarm's moment, read for the current time zone generation, must equal the one the
        // schedule found on its own.
        QCOMPARE(run.moment, alarm.nextRunMSecsSinceEpoch(TimeZoneWatch::generation()));
        if (expected.isValid())
            QCOMPARE(run.moment, expected.toMSecsSinceEpoch());
        QVERIFY2(alarm.nextRun().isValid(), qPrintable(moment.toString(Qt::ISODate)));
        QVERIFY2(alarm.nextRun() > moment, qPrintable(moment.toString(Qt::ISODateWithMs) + " -> " +
                                                      alarm.nextRun().toString(Qt::ISODateWithMs)));
        // Without an exact value, a run up to 25 hours ahead is accepted; that is the length of
        // the day the clocks go back, so a daily alarm seen in the second pass may move to the
        // next day.
        if (expected.isValid())
            QCOMPARE(alarm.nextRun(), expected);
        else
            QVERIFY2(moment.secsTo(alarm.nextRun()) <= 25 * 3600,
                     qPrintable(alarm.nextRun().toString(Qt::ISODate)));
    }
}

// The sentinel is midnight local time on 31 December 2999. A weekly alarm with no day has it from
// construction, with no updateNextRun call.
void ScheduleTest::neverIsTheSentinel()
{
    QCOMPARE(Alarm::never(), QDateTime(QDate(2999, 12, 31), QTime(0, 0), Qt::LocalTime));
    Alarm weekly = scheduled(ALARM_WEEKLY, at("2001-01-01 07:00:00"));
    QCOMPARE(weekly.nextRun(), Alarm::never());
}

// Walks every value from ALARM_COUNTDOWN to ALARM_LAST_TYPE, so the list must hold one name per
// type, in enum order.
void ScheduleTest::typeNames()
{
    const QStringList expected = {"Countdown", "Once",   "Minutely", "Hourly",
                                  "Daily",     "Weekly", "Monthly",  "Annually"};
    QStringList names;
    for (int type = ALARM_COUNTDOWN; type <= ALARM_LAST_TYPE; ++type)
        names << Alarm::typeName(type);
    QCOMPARE(names, expected);
}

void ScheduleTest::settersMarkChangedWithoutRescheduling()
{
    // The mock clock fixes the present used at construction. 05:08:09 has passed by 07:08:09 on 6
    // May, so the first run is on 7 May.
    const MockClock clock(at("2031-05-06 07:08:09.123"));
    Alarm alarm = scheduled(ALARM_DAYLY, at("2031-05-06 05:08:09"));
    QVERIFY(!alarm.isChanged());
    QVERIFY(!alarm.isRunning());
    const QDateTime firstRun = alarm.nextRun();
    QCOMPARE(firstRun, at("2031-05-07 05:08:09"));

    // Each setter is given the current value, so the test shows that a change is marked even when
    // nothing differs.
    const std::function<void()> setters[] = {
        [&] { alarm.setType(alarm.type()); },
        [&] { alarm.setEnabled(alarm.isEnabled()); },
        [&] { alarm.setName(alarm.name()); },
        [&] { alarm.setMessage(alarm.message()); },
        [&] { alarm.setTime(alarm.time()); },
        [&] { alarm.setWeekDay(3, alarm.weekDay(3)); },
        [&] { alarm.setFileName(alarm.fileName()); },
        [&] { alarm.setCommandLine(alarm.commandLine()); },
    };
    for (const auto &set : setters) {
        // The flag is cleared before each setter, so each setter is checked on its own.
        alarm.setChanged(false);
        set();
        QVERIFY(alarm.isChanged());
    }
    // Changing type and time after construction leaves the stored next run as it was; setters do
    // not reschedule.
    alarm.setType(ALARM_WEEKLY);
    alarm.setTime(at("2001-01-01 23:59:59"));
    QCOMPARE(alarm.nextRun(), firstRun);

    alarm.setChanged(false);
    // The next run and the running state are runtime state; setting them does not mark the record
    // changed.
    alarm.setNextRun(at("2030-01-01 00:00:00"));
    alarm.setRunning(true);
    QVERIFY(!alarm.isChanged());
    QVERIFY(alarm.isRunning());
    QCOMPARE(alarm.nextRun(), at("2030-01-01 00:00:00"));
}

// TZ is set and tzset makes the C library re-read it before any test runs, so every local time in
// the rows is a Berlin time, with real daylight saving changes.
int main(int argc, char **argv)
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
    ScheduleTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_schedule.moc"
