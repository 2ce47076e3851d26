// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "time/WallClock.h"

#include "time/TimeZoneWatch.h"

#include <ctime>
#include <limits>
#include <unordered_map>

namespace dorvell {
namespace wallclock {

namespace {

// The offset at `moment` straight from the zone rules in force (tzset() was called when
// the generation began).
qint64 readOffset(qint64 moment)
{
    if (moment >= 0) {
        const time_t seconds = time_t(moment / 1000);
        struct tm local;
        if (::localtime_r(&seconds, &local))
            return qint64(local.tm_gmtoff) * 1000;
    }
    // Qt gives times before 1970 the standard offset; follow it there.
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(moment, Qt::LocalTime);
    return wall(local.date(), local.time()) - moment;
}

// An hour whose first and last millisecond have different offsets: the clocks change in it,
// and each moment in it is asked about afresh.
const qint64 changingHour = std::numeric_limits<qint64>::min();

// Far more hours than a pass over the alarms meets (each looks at a few days around its
// next run); a pass that meets more starts the memo afresh rather than grow it without end.
const size_t maxHours = 1 << 16;

struct Memo
{
    quint64 generation = 0;
    int readings = 0; // open ZoneReadings
    // Hour (from the epoch, floored) -> the offset through the whole hour, or changingHour.
    // No zone changes its clocks twice within an hour, so equal offsets at both ends of an
    // hour hold for all of it.
    std::unordered_map<qint64, qint64> hours;
    bool lastTimeKept = false;
    QDateTime lastTime;
    qint64 lastTimeMSecs = 0;
};

Memo &memo()
{
    static Memo state;
    return state;
}

void lookAtZone(Memo &state)
{
    const quint64 generation = TimeZoneWatch::recentGeneration();
    if (generation == state.generation)
        return;
    // localtime_r() reads the zone only when it has not been read yet; tzset() reads it anew.
    ::tzset();
    state.hours.clear();
    state.lastTimeKept = false;
    state.generation = generation;
}

Memo &currentMemo()
{
    Memo &state = memo();
    if (state.readings == 0)
        lookAtZone(state);
    return state;
}

} // namespace

ZoneReading::ZoneReading()
{
    Memo &state = memo();
    if (state.readings++ == 0)
        lookAtZone(state);
}

ZoneReading::~ZoneReading()
{
    --memo().readings;
}

quint64 zoneGeneration()
{
    return currentMemo().generation;
}

qint64 offsetAt(qint64 moment)
{
    Memo &state = currentMemo();
    const qint64 hour = floorDiv(moment, msecsPerHour);
    auto known = state.hours.find(hour);
    if (known == state.hours.end()) {
        if (state.hours.size() >= maxHours)
            state.hours.clear();
        const qint64 first = readOffset(hour * msecsPerHour);
        const qint64 last = readOffset(hour * msecsPerHour + msecsPerHour - 1);
        known = state.hours.emplace(hour, first == last ? first : changingHour).first;
    }
    return known->second != changingHour ? known->second : readOffset(moment);
}

qint64 msecsSinceEpoch(const QDateTime &time)
{
    if (time.timeSpec() != Qt::LocalTime)
        return time.toMSecsSinceEpoch();
    Memo &state = currentMemo();
    // Two local times with the same fields and the same daylight-saving flag compare equal
    // without a conversion.
    if (!state.lastTimeKept || time != state.lastTime) {
        state.lastTime = time;
        state.lastTimeMSecs = time.toMSecsSinceEpoch();
        state.lastTimeKept = true;
    }
    return state.lastTimeMSecs;
}

} // namespace wallclock
} // namespace dorvell
