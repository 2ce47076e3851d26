// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_WALLCLOCK_H
#define DORVELL_WALLCLOCK_H

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <utility>

namespace dorvell {

// Wall-clock times of the local time zone and the moments they stand for. A wall time is
// kept as the milliseconds since 1970-01-01T00:00:00 that its fields would give in UTC, so
// that days and hours can be counted on it without the zone; a moment is milliseconds since
// the epoch. Where the clocks go back, one wall time names two moments, and Qt picks one of
// them by what earlier conversions in the process left behind: the moments are worked out
// here from the zone's offsets instead, and the choice is made explicitly.
namespace wallclock {

const qint64 msecsPerHour = 3600 * 1000;
const qint64 msecsPerDay = 24 * msecsPerHour;

inline qint64 floorDiv(qint64 value, qint64 divisor)
{
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

inline qint64 floorMod(qint64 value, qint64 divisor)
{
    return value - floorDiv(value, divisor) * divisor;
}

inline qint64 epochJulianDay()
{
    return QDate(1970, 1, 1).toJulianDay();
}

inline qint64 wall(const QDate &date, const QTime &time)
{
    return (date.toJulianDay() - epochJulianDay()) * msecsPerDay + time.msecsSinceStartOfDay();
}

inline QDate wallDate(qint64 wall)
{
    return QDate::fromJulianDay(epochJulianDay() + floorDiv(wall, msecsPerDay));
}

inline QTime wallTime(qint64 wall)
{
    return QTime::fromMSecsSinceStartOfDay(int(floorMod(wall, msecsPerDay)));
}

// Whether Qt's local date-time at the moment `msecs` (or showing that wall time) is the C
// library's: Qt 5 gives times before 1970 the standard offset and times after 2037 the rules
// of 2037. Two days' margin at either end.
inline bool withinCLibraryRange(qint64 msecs)
{
    return msecs >= 2 * msecsPerDay && msecs < qint64(2145916800 - 2 * 86400) * 1000;
}

// How far the local clock is ahead of UTC at `moment`, in milliseconds: the C library's
// answer (localtime_r()'s tm_gmtoff) for the zone in force, so that it agrees with
// QDateTime::toMSecsSinceEpoch of the present moment; before 1970 Qt's, which gives those
// times the standard offset. Asking the C library afresh costs a look at the zone file each
// time, so the answers are kept, hour by hour, for as long as the zone stays the same
// (TimeZoneWatch::recentGeneration()). See WallClock.cpp.
qint64 offsetAt(qint64 moment);

// The zone generation the offsets are kept for (TimeZoneWatch's numbers), looked at now
// unless a ZoneReading is open.
quint64 zoneGeneration();

// `time` in milliseconds since the epoch, as time.toMSecsSinceEpoch() gives it. The last
// local time asked for is remembered for its zone generation: a pass over many alarms that
// all start from the same "now" converts it once.
qint64 msecsSinceEpoch(const QDateTime &time);

// While one exists, every conversion here reads the zone generation it saw when it was made:
// one look at the zone for a whole computation (a next run, a walk over the alarms) instead
// of one for each offset, and one zone throughout it. They nest.
class ZoneReading
{
public:
    ZoneReading();
    ~ZoneReading();
    ZoneReading(const ZoneReading &) = delete;
    ZoneReading &operator=(const ZoneReading &) = delete;

    quint64 generation() const { return zoneGeneration(); }
};

// The moments at which the local clock shows `wallTime`, earliest first: none when clocks
// skip it, two when they go back over it. Looks at the offsets a day before and a day after,
// which lie beyond any zone's distance from UTC: one change of the clocks at most between.
inline int occurrences(qint64 wallTime, qint64 (&moments)[2])
{
    const qint64 before = offsetAt(wallTime - msecsPerDay);
    const qint64 after = offsetAt(wallTime + msecsPerDay);
    int count = 0;
    for (const qint64 offset : {before, after}) {
        const qint64 moment = wallTime - offset;
        if ((count == 0 || moments[0] != moment) && offsetAt(moment) == offset)
            moments[count++] = moment;
        if (after == before)
            break;
    }
    if (count == 2 && moments[1] < moments[0])
        std::swap(moments[0], moments[1]);
    return count;
}

// The moment a wall time of a schedule stands for: the first of two, as calendar recurrences
// (RFC 5545) read a time the clocks go back over; a wall time the clocks skip moves on by the
// length of the gap (an hour in most zones, half an hour on Lord Howe Island), so that the
// alarm rings late rather than never: read with the offset in force before the gap, it is the
// moment that lies as far into the new offset as the wall time lies into the gap.
// `laterPass` takes the second of two instead.
inline qint64 moment(qint64 wallTime, bool laterPass = false)
{
    qint64 moments[2];
    const int count = occurrences(wallTime, moments);
    if (count > 0)
        return moments[laterPass ? count - 1 : 0];
    return wallTime - offsetAt(wallTime - msecsPerDay);
}

inline QDateTime toLocal(qint64 moment)
{
    return QDateTime::fromMSecsSinceEpoch(moment);
}

} // namespace wallclock
} // namespace dorvell

#endif
