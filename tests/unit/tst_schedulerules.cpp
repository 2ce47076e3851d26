// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "time/Clock.h"
#include "time/Schedule.h"
#include "time/WallClock.h"

#include "ChildClock.h"
#include "TestSupport.h"

#include <QtTest>

using namespace dorvell;
using namespace dorvell::test;

Q_DECLARE_METATYPE(dorvell::Schedule::Repeat)

namespace {

QString utcText(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).toString("yyyy-MM-dd hh:mm:ss.zzz");
}

QString wallText(qint64 wall)
{
    return utcText(wall);
}

// A time as a row writes it: "yyyy-MM-dd hh:mm:ss" is a local time made from its fields (also
// one the clocks skip or go back over), with " +hh:mm" a time with that offset from UTC, and
// "@yyyy-MM-dd hh:mm:ss" the local time of that moment in UTC, which knows its pass.
QDateTime timeFrom(const QString &text)
{
    if (text.startsWith(QLatin1Char('@')))
        return utc(text.mid(1)).toLocalTime();
    const QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    const QTime time = QTime::fromString(text.mid(11, 8), Qt::ISODate);
    if (text.size() == 19)
        return QDateTime(date, time);
    const int offset = (text.mid(21, 2).toInt() * 3600 + text.mid(24, 2).toInt() * 60) *
                       (text.at(20) == QLatin1Char('-') ? -1 : 1);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

// What a rule gave, all of it: its fields, how it is tied to UTC, and for a local time the
// moment Qt reads it as (the pass), or that it names none.
QString describe(const QDateTime &time)
{
    if (!time.date().isValid() || !time.time().isValid())
        return QStringLiteral("invalid");
    // Field by field: a local time the clocks skip has no text of its own.
    const QString fields = time.date().toString(Qt::ISODate) + QLatin1Char(' ') +
                           time.time().toString(QStringLiteral("hh:mm:ss"));
    switch (time.timeSpec()) {
    case Qt::UTC:
        return fields + QStringLiteral(" UTC");
    case Qt::OffsetFromUTC:
        return fields + QStringLiteral(" %1%2:%3")
                            .arg(time.offsetFromUtc() < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                            .arg(qAbs(time.offsetFromUtc()) / 3600, 2, 10, QLatin1Char('0'))
                            .arg(qAbs(time.offsetFromUtc()) % 3600 / 60, 2, 10, QLatin1Char('0'));
    case Qt::LocalTime:
        if (!time.isValid())
            return fields + QStringLiteral(" local, no moment");
        return fields + QStringLiteral(" local = ") + utcText(time.toMSecsSinceEpoch()).left(19) +
               QStringLiteral(" UTC");
    default:
        return fields + QStringLiteral(" in a zone");
    }
}

} // namespace

// The schedule on its own: the next moment and its wall time for a present moment, in zones
// whose clocks go forward and back by an hour and by half an hour; and the rules by which a
// time is read from the settings file, kept there, entered in the editor and shown in it,
// each under its zone and clock from the start of a child process (see ChildClock.h), since
// which of two passes Qt gives a local time depends on what the process converted before.
class ScheduleRulesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void next_data();
    void next();
    void localTimes_data();
    void localTimes();
};

void ScheduleRulesTest::initTestCase()
{
    if (inChildClock()) {
        QByteArray why;
        QVERIFY2(childClockIsSet(&why), why.constData());
    }
}

void ScheduleRulesTest::next_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<Schedule::Repeat>("repeat");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QDateTime>("onceMoment"); // in UTC; invalid: none
    QTest::addColumn<QDateTime>("now");        // in UTC
    QTest::addColumn<QString>("moment");       // in UTC; empty: never
    QTest::addColumn<QString>("wall");
    QTest::addColumn<bool>("laterPass");

    const auto row = [](const char *name, const QByteArray &zone, Schedule::Repeat repeat,
                        const QDate &date, const QTime &time, const QString &days,
                        const QDateTime &onceMoment, const QDateTime &now, const QString &moment,
                        const QString &wall, bool laterPass) {
        QTest::newRow(name) << zone << repeat << date << time << days << onceMoment << now << moment
                            << wall << laterPass;
    };
    const QDate anyDate(2001, 1, 1);
    const QString none = QStringLiteral("0000000");
    const QDateTime noMoment;
    const QString never;
    const QString neverWall = QStringLiteral("2999-12-31 00:00:00.000");

    // Berlin goes back from 03:00 CEST (+2) to 02:00 CET (+1) at 01:00 UTC on 25 October 2026,
    // and skips 02:00-03:00 at 01:00 UTC on 29 March 2026.
    const QByteArray berlin = "Europe/Berlin";
    row("Berlin daily: the first pass of the repeated hour", berlin, Schedule::Daily, anyDate,
        QTime(2, 40), none, noMoment, utc("2026-10-24 23:00:00"), "2026-10-25 00:40:00.000",
        "2026-10-25 02:40:00.000", false);
    row("Berlin daily: in the second pass, the next day", berlin, Schedule::Daily, anyDate,
        QTime(2, 40), none, noMoment, utc("2026-10-25 01:10:00"), "2026-10-26 01:40:00.000",
        "2026-10-26 02:40:00.000", false);
    row("Berlin hourly: the second pass", berlin, Schedule::Hourly, anyDate, QTime(0, 40), none,
        noMoment, utc("2026-10-25 00:40:00"), "2026-10-25 01:40:00.000", "2026-10-25 02:40:00.000",
        true);
    row("Berlin minutely: in the second pass", berlin, Schedule::Minutely, anyDate, QTime(0, 0, 15),
        none, noMoment, utc("2026-10-25 01:30:20"), "2026-10-25 01:31:15.000",
        "2026-10-25 02:31:15.000", true);
    row("Berlin daily: in the spring gap, an hour on", berlin, Schedule::Daily, anyDate,
        QTime(2, 30), none, noMoment, utc("2026-03-28 23:00:00"), "2026-03-29 01:30:00.000",
        "2026-03-29 03:30:00.000", false);
    row("Berlin once: in the spring gap, by the gap rule", berlin, Schedule::Once,
        QDate(2026, 3, 29), QTime(2, 30), none, noMoment, utc("2026-03-29 00:00:00"),
        "2026-03-29 01:30:00.000", "2026-03-29 03:30:00.000", false);
    row("Berlin once: the second pass it names", berlin, Schedule::Once, QDate(2026, 10, 25),
        QTime(2, 30), none, utc("2026-10-25 01:30:00"), utc("2026-10-25 00:50:00"),
        "2026-10-25 01:30:00.000", "2026-10-25 02:30:00.000", true);
    row("Berlin once: past", berlin, Schedule::Once, QDate(2026, 10, 25), QTime(2, 30), none,
        utc("2026-10-25 00:30:00"), utc("2026-10-25 01:00:00"), never, neverWall, false);
    row("Berlin weekly: the Sunday of the change", berlin, Schedule::Weekly, anyDate, QTime(2, 30),
        "0000001", noMoment, utc("2026-10-24 12:00:00"), "2026-10-25 00:30:00.000",
        "2026-10-25 02:30:00.000", false);
    row("Berlin weekly: Mondays only, past the change", berlin, Schedule::Weekly, anyDate,
        QTime(7, 0), "1000000", noMoment, utc("2026-10-21 12:00:00"), "2026-10-26 06:00:00.000",
        "2026-10-26 07:00:00.000", false);
    row("Berlin weekly: no day", berlin, Schedule::Weekly, anyDate, QTime(7, 0), none, noMoment,
        utc("2026-10-24 12:00:00"), never, neverWall, false);
    row("Berlin monthly: the 31st leaves short months out", berlin, Schedule::Monthly,
        QDate(2001, 1, 31), QTime(9, 0), none, noMoment, utc("2026-04-01 00:00:00"),
        "2026-05-31 07:00:00.000", "2026-05-31 09:00:00.000", false);
    row("Berlin annually: 29 February waits for a leap year", berlin, Schedule::Annually,
        QDate(2000, 2, 29), QTime(8, 0), none, noMoment, utc("2026-03-01 00:00:00"),
        "2028-02-29 07:00:00.000", "2028-02-29 08:00:00.000", false);
    row("Berlin daily: no valid time of day", berlin, Schedule::Daily, anyDate, QTime(), none,
        noMoment, utc("2026-10-24 12:00:00"), never, neverWall, false);

    // New York skips 02:00-03:00 at 07:00 UTC on 8 March 2026.
    row("New York daily: in the spring gap, an hour on", QByteArray("America/New_York"),
        Schedule::Daily, anyDate, QTime(2, 30), none, noMoment, utc("2026-03-08 05:00:00"),
        "2026-03-08 07:30:00.000", "2026-03-08 03:30:00.000", false);
    // Sydney goes back from 03:00 (+11) to 02:00 (+10) at 16:00 UTC on 4 April 2026.
    row("Sydney daily: in the second pass, the next day", QByteArray("Australia/Sydney"),
        Schedule::Daily, anyDate, QTime(2, 40), none, noMoment, utc("2026-04-04 16:10:00"),
        "2026-04-05 16:40:00.000", "2026-04-06 02:40:00.000", false);
    // Lord Howe goes back half an hour, from 02:00 (+11) to 01:30 (+10:30), at 15:00 UTC on
    // 4 April 2026, and skips 02:00-02:30 at 15:30 UTC on 3 October 2026.
    const QByteArray lordHowe = "Australia/Lord_Howe";
    row("Lord Howe hourly: the second pass, half an hour on", lordHowe, Schedule::Hourly, anyDate,
        QTime(0, 40), none, noMoment, utc("2026-04-04 14:40:00"), "2026-04-04 15:10:00.000",
        "2026-04-05 01:40:00.000", true);
    row("Lord Howe daily: in the spring gap, half an hour on", lordHowe, Schedule::Daily, anyDate,
        QTime(2, 15), none, noMoment, utc("2026-10-03 13:00:00"), "2026-10-03 15:45:00.000",
        "2026-10-04 02:45:00.000", false);
}

void ScheduleRulesTest::next()
{
    QFETCH(QByteArray, zone);
    QFETCH(Schedule::Repeat, repeat);
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QString, days);
    QFETCH(QDateTime, onceMoment);
    QFETCH(QDateTime, now);
    QFETCH(QString, moment);
    QFETCH(QString, wall);
    QFETCH(bool, laterPass);

    TimeZoneScope scope(zone);
    Schedule schedule;
    schedule.repeat = repeat;
    schedule.date = date;
    schedule.time = time;
    schedule.weekDays = weekDays(days);
    if (onceMoment.isValid())
        schedule.onceMoment = onceMoment.toMSecsSinceEpoch();

    const ScheduledRun run = schedule.next(now.toMSecsSinceEpoch());
    QCOMPARE(run.isNever(), moment.isEmpty());
    QCOMPARE(run.isNever() ? QString() : utcText(run.moment), moment);
    QCOMPARE(wallText(run.wall), wall);
    QCOMPARE(run.laterPass, laterPass);
    QCOMPARE(schedule.nextMoment(now.toMSecsSinceEpoch()), run.moment);
    // The wall time and pass belong to the moment, whoever found it.
    const ScheduledRun again = Schedule::runAt(run.moment);
    QCOMPARE(wallText(again.wall), wall);
    QCOMPARE(again.laterPass, laterPass);
}

void ScheduleRulesTest::localTimes_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("start"); // in UTC: the child's clock starts there
    // "read" from the settings file, "stored" into it, "entered" into the editor as a once
    // time, "shown" in the editor.
    QTest::addColumn<QString>("rule");
    QTest::addColumn<Schedule::Repeat>("repeat");
    QTest::addColumn<QString>("time"); // see timeFrom()
    QTest::addColumn<QString>("expected");

    const auto row = [](const char *name, const char *zone, const char *start, const char *rule,
                        Schedule::Repeat repeat, const char *time, const char *expected) {
        QTest::newRow(name) << QByteArray(zone) << QString::fromLatin1(start)
                            << QString::fromLatin1(rule) << repeat << QString::fromLatin1(time)
                            << QString::fromLatin1(expected);
    };
    const char *berlin = "Europe/Berlin";
    const char *evening = "2026-10-24 20:00:00";

    // Berlin goes back from 03:00 CEST (+2) to 02:00 CET (+1) at 01:00 UTC on 25 October 2026,
    // and skips 02:00-03:00 at 01:00 UTC on 29 March 2026.
    row("read: a time the clocks go back over is its first pass", berlin, evening, "read",
        Schedule::Daily, "2026-10-25 02:30:00",
        "2026-10-25 02:30:00 local = 2026-10-25 00:30:00 UTC");
    row("read: a once time so, too", berlin, evening, "read", Schedule::Once, "2026-10-25 02:30:00",
        "2026-10-25 02:30:00 local = 2026-10-25 00:30:00 UTC");
    row("read: a once time with its offset is the pass it names", berlin, evening, "read",
        Schedule::Once, "2026-10-25 02:30:00 +01:00",
        "2026-10-25 02:30:00 local = 2026-10-25 01:30:00 UTC");
    row("read: a time the clocks skip keeps its fields", berlin, evening, "read", Schedule::Daily,
        "2026-03-29 02:30:00", "2026-03-29 02:30:00 local, no moment");
    row("read: a plain time as it is", berlin, evening, "read", Schedule::Weekly,
        "2026-07-01 07:00:00", "2026-07-01 07:00:00 local = 2026-07-01 05:00:00 UTC");
    row("read: New York's repeated hour, first pass", "America/New_York", evening, "read",
        Schedule::Monthly, "2026-11-01 01:30:00",
        "2026-11-01 01:30:00 local = 2026-11-01 05:30:00 UTC");

    row("stored: a once time in the second pass with its offset", berlin, evening, "stored",
        Schedule::Once, "@2026-10-25 01:30:00", "2026-10-25 02:30:00 +01:00");
    row("stored: a once time in the first pass with its offset", berlin, evening, "stored",
        Schedule::Once, "@2026-10-25 00:30:00", "2026-10-25 02:30:00 +02:00");
    row("stored: London's second pass in UTC", "Europe/London", evening, "stored", Schedule::Once,
        "@2026-10-25 01:30:00", "2026-10-25 01:30:00 UTC");
    row("stored: a once time of one moment as it is", berlin, evening, "stored", Schedule::Once,
        "@2026-10-25 03:30:00", "2026-10-25 04:30:00 local = 2026-10-25 03:30:00 UTC");
    row("stored: a daily time as it is", berlin, evening, "stored", Schedule::Daily,
        "@2026-10-25 01:30:00", "2026-10-25 02:30:00 local = 2026-10-25 01:30:00 UTC");

    row("entered: before both passes, the first", berlin, evening, "entered", Schedule::Once,
        "2026-10-25 02:30:00", "2026-10-25 02:30:00 local = 2026-10-25 00:30:00 UTC");
    row("entered: in the second pass, the one still to come", berlin, "2026-10-25 01:20:00",
        "entered", Schedule::Once, "2026-10-25 02:50:00",
        "2026-10-25 02:50:00 local = 2026-10-25 01:50:00 UTC");
    row("entered: after both passes, the first", berlin, "2026-10-25 02:30:00", "entered",
        Schedule::Once, "2026-10-25 02:10:00",
        "2026-10-25 02:10:00 local = 2026-10-25 00:10:00 UTC");
    row("entered: in the spring gap, as typed", berlin, "2026-03-29 00:10:00", "entered",
        Schedule::Once, "2026-03-29 02:30:00", "2026-03-29 02:30:00 local, no moment");

    row("shown: a daily time the clocks skip, on the next year that has it", berlin, evening,
        "shown", Schedule::Daily, "2026-03-29 02:30:00", "2027-03-29 02:30:00 UTC");
    row("shown: a once time the clocks skip, as stored", berlin, evening, "shown", Schedule::Once,
        "2026-03-29 02:30:00", "2026-03-29 02:30:00 UTC");
    row("shown: a time with an offset, on the local clock", berlin, evening, "shown",
        Schedule::Once, "2026-07-01 12:00:00 +05:00", "2026-07-01 09:00:00 UTC");
    row("shown: a plain time as it is", berlin, evening, "shown", Schedule::Annually,
        "2026-10-25 02:30:00", "2026-10-25 02:30:00 UTC");
}

void ScheduleRulesTest::localTimes()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, start);
    QFETCH(QString, rule);
    QFETCH(Schedule::Repeat, repeat);
    QFETCH(QString, time);
    QFETCH(QString, expected);

    if (!inChildClock()) {
        QCOMPARE(runInChildClock(zone, start + QStringLiteral(" UTC"),
                                 {QStringLiteral("localTimes:") +
                                  QString::fromLatin1(QTest::currentDataTag())}),
                 0);
        return;
    }

    // Which pass Qt gives a local time depends on the conversion before; the answer must not.
    for (const int month : {1, 7}) {
        QDateTime(QDate(2026, month, 15), QTime(12, 0)).toMSecsSinceEpoch();
        const QDateTime given = timeFrom(time);
        QDateTime result;
        if (rule == QLatin1String("read")) {
            result = Schedule::readTime(repeat, given);
        } else if (rule == QLatin1String("stored")) {
            result = Schedule::storedTime(repeat, given);
        } else if (rule == QLatin1String("entered")) {
            result =
                Schedule::onceTimeAt(given.date(), given.time(), Clock::currentMSecsSinceEpoch());
        } else {
            QCOMPARE(rule, QStringLiteral("shown"));
            result = Schedule::wallTimeOf(repeat, given);
        }
        QCOMPARE(describe(result) + QStringLiteral(" after a conversion in month ") +
                     QString::number(month),
                 expected + QStringLiteral(" after a conversion in month ") +
                     QString::number(month));
    }
}

QTEST_GUILESS_MAIN(ScheduleRulesTest)
#include "tst_schedulerules.moc"
