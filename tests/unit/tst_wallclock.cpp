// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Alarm.h"
#include "time/TimeZoneWatch.h"
#include "time/WallClock.h"

#include "TestSupport.h"

#include <QRandomGenerator>
#include <QtTest>

#include <ctime>

using namespace dorvell;
using namespace dorvell::test;

namespace {

// What the C library says, asked afresh: the answer the kept offsets must give.
qint64 libraryOffset(qint64 moment)
{
    ::tzset();
    const time_t seconds = time_t(moment / 1000);
    struct tm local;
    if (!::localtime_r(&seconds, &local))
        return std::numeric_limits<qint64>::min();
    return qint64(local.tm_gmtoff) * 1000;
}

// Before 1970 the offsets are Qt's.
qint64 qtOffset(qint64 moment)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(moment, Qt::LocalTime);
    return wallclock::wall(local.date(), local.time()) - moment;
}

qint64 utcMSecs(int year)
{
    return QDateTime(QDate(year, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
}

QString describe(qint64 moment)
{
    return QDateTime::fromMSecsSinceEpoch(moment, Qt::UTC).toString(Qt::ISODateWithMs);
}

// Why WallClock's offset at `moment` is not `expected`. Made only for a moment that fails: a
// text for each of the near million that agree took most of this test's time under the
// sanitizers, which take the stack of every allocation.
QByteArray offsetMismatch(qint64 moment, qint64 expected)
{
    return QStringLiteral("%1: offset %2 ms, expected %3 ms")
        .arg(describe(moment))
        .arg(wallclock::offsetAt(moment))
        .arg(expected)
        .toUtf8();
}

// The moments at which the C library's offset changes between `from` and `to`, to the second:
// a look every six hours (no zone changes its clocks twice within that), then a bisection.
QVector<qint64> libraryChanges(qint64 from, qint64 to)
{
    QVector<qint64> changes;
    const qint64 step = 6 * wallclock::msecsPerHour;
    qint64 offset = libraryOffset(from);
    for (qint64 at = from + step; at <= to; at += step) {
        const qint64 next = libraryOffset(at);
        if (next == offset)
            continue;
        qint64 low = at - step, high = at; // offset(low) == offset, offset(high) != offset
        while (high - low > 1000) {
            const qint64 middle = low + wallclock::floorDiv(high - low, 2000) * 1000;
            (libraryOffset(middle) == offset ? low : high) = middle;
        }
        changes.append(high);
        offset = next;
    }
    return changes;
}

} // namespace

// The offsets WallClock keeps per zone generation against the C library asked afresh each
// time, in zones with every kind of change: summer time north and south, half-hour and
// 45-minute offsets, a half-hour summer change, summer time in winter (Dublin), summer time
// suspended for Ramadan (Casablanca), a whole day skipped (Apia), two hours of summer time
// (Troll), summer time abolished (Sao Paulo), rules given as a POSIX TZ string, and far
// beyond the zone file's last change, where the C library follows the file's closing rule
// and Qt would not.
class WallClockTest : public QObject
{
    Q_OBJECT

private slots:
    void offsetsAreTheLibrarys_data();
    void offsetsAreTheLibrarys();
    void followsAChangeOfZone();
    void localTimeInMSecs();
};

void WallClockTest::offsetsAreTheLibrarys_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<int>("leastChanges"); // from 1970 to 2060: the scan must find them
    const QList<QPair<const char *, int>> zones = {{"Europe/Berlin", 150},
                                                   {"America/New_York", 150},
                                                   {"Australia/Sydney", 150},
                                                   {"Australia/Lord_Howe", 150},
                                                   {"Asia/Kolkata", 0},
                                                   {"Pacific/Chatham", 150},
                                                   {"America/St_Johns", 150},
                                                   {"Europe/Dublin", 150},
                                                   {"Africa/Casablanca", 100},
                                                   {"Pacific/Apia", 10},
                                                   {"Antarctica/Troll", 100},
                                                   {"America/Sao_Paulo", 40},
                                                   {"Asia/Kathmandu", 1},
                                                   {"UTC", 0},
                                                   {"EST5EDT,M3.2.0,M11.1.0", 150},
                                                   {"<+0330>-3:30", 0}};
    for (const auto &zone : zones)
        QTest::newRow(zone.first) << QByteArray(zone.first) << zone.second;
}

void WallClockTest::offsetsAreTheLibrarys()
{
    QFETCH(QByteArray, zone);
    QFETCH(int, leastChanges);
    TimeZoneScope scope(zone);
    QRandomGenerator random(qHash(zone) ^ 20260509u);

    // Every change of the clocks from 1970 to 2060, and the moments just around it.
    const QVector<qint64> changes = libraryChanges(utcMSecs(1970), utcMSecs(2060));
    QVERIFY2(changes.size() >= leastChanges, qPrintable(QString::number(changes.size())));
    for (const qint64 change : changes) {
        for (const qint64 delta : {-wallclock::msecsPerHour, qint64(-1001), qint64(-1000),
                                   qint64(-1), qint64(0), qint64(1), qint64(999), qint64(1000),
                                   wallclock::msecsPerHour - 1, wallclock::msecsPerHour}) {
            const qint64 moment = change + delta;
            const qint64 expected = libraryOffset(moment);
            if (wallclock::offsetAt(moment) != expected)
                QFAIL(offsetMismatch(moment, expected).constData());
        }
    }

    // Random moments over 1970-2200, and a second moment in the same hour as each, asked in an
    // order that meets kept hours as well as new ones.
    const qint64 from = utcMSecs(1970), to = utcMSecs(2200);
    for (int i = 0; i < 20000; ++i) {
        const qint64 moment = from + qint64(random.bounded(double(to - from)));
        const qint64 hour = moment - wallclock::floorMod(moment, wallclock::msecsPerHour);
        const qint64 sameHour = hour + qint64(random.bounded(double(wallclock::msecsPerHour)));
        for (const qint64 at : {moment, sameHour, moment}) {
            const qint64 expected = libraryOffset(at);
            if (wallclock::offsetAt(at) != expected)
                QFAIL(offsetMismatch(at, expected).constData());
        }
    }

    // Before 1970 the offsets follow Qt, as QDateTime reads those times.
    for (int i = 0; i < 500; ++i) {
        const qint64 moment = utcMSecs(1900) + qint64(random.bounded(double(-utcMSecs(1900))));
        const qint64 expected = qtOffset(moment);
        if (wallclock::offsetAt(moment) != expected)
            QFAIL(offsetMismatch(moment, expected).constData());
    }
}

// A new TZ is followed at once, also back to a zone seen before: nothing kept under one zone
// is read under another.
void WallClockTest::followsAChangeOfZone()
{
    const qint64 summer = QDateTime(QDate(2026, 7, 1), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch();
    TimeZoneScope scope("Europe/Berlin");
    QCOMPARE(wallclock::offsetAt(summer), 2 * wallclock::msecsPerHour);
    const quint64 berlin = wallclock::zoneGeneration();
    scope.set("America/New_York");
    QCOMPARE(wallclock::offsetAt(summer), -4 * wallclock::msecsPerHour);
    QVERIFY(wallclock::zoneGeneration() != berlin);
    scope.set("Europe/Berlin");
    QCOMPARE(wallclock::offsetAt(summer), 2 * wallclock::msecsPerHour);
    scope.set("");
    QCOMPARE(wallclock::offsetAt(summer), qint64(0)); // TZ set but empty: UTC

    // Within a reading the zone is the one it began with, as one computation must see one.
    scope.set("Europe/Berlin");
    {
        const wallclock::ZoneReading reading;
        QCOMPARE(wallclock::offsetAt(summer), 2 * wallclock::msecsPerHour);
        scope.set("Asia/Tokyo");
        QCOMPARE(reading.generation(), wallclock::zoneGeneration());
    }
    QCOMPARE(wallclock::offsetAt(summer), 9 * wallclock::msecsPerHour);
}

// The remembered conversion of a local "now" gives what QDateTime gives, for each pass of an
// hour the clocks go back over, and again after a change of zone.
void WallClockTest::localTimeInMSecs()
{
    TimeZoneScope scope("Europe/Berlin");
    const QDateTime firstPass = utc("2026-10-25 00:30:00").toLocalTime();
    const QDateTime secondPass = utc("2026-10-25 01:30:00").toLocalTime();
    QCOMPARE(firstPass.time(), secondPass.time());
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(wallclock::msecsSinceEpoch(firstPass),
                 utc("2026-10-25 00:30:00").toMSecsSinceEpoch());
        QCOMPARE(wallclock::msecsSinceEpoch(secondPass),
                 utc("2026-10-25 01:30:00").toMSecsSinceEpoch());
    }
    const QDateTime noon(QDate(2026, 7, 1), QTime(12, 0), Qt::LocalTime);
    QCOMPARE(wallclock::msecsSinceEpoch(noon), utc("2026-07-01 10:00:00").toMSecsSinceEpoch());
    scope.set("Asia/Tokyo");
    const QDateTime tokyoNoon(QDate(2026, 7, 1), QTime(12, 0), Qt::LocalTime);
    QCOMPARE(wallclock::msecsSinceEpoch(tokyoNoon), utc("2026-07-01 03:00:00").toMSecsSinceEpoch());
}

QTEST_GUILESS_MAIN(WallClockTest)
#include "tst_wallclock.moc"
