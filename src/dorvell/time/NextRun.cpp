// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "time/NextRun.h"

#include "time/WallClock.h"

#include <limits>

namespace dorvell {

using namespace wallclock;

namespace {

QDateTime never()
{
    return Schedule::neverDate().startOfDay();
}

} // namespace

QDate NextRun::date() const
{
    return mMade ? mDateTime.date() : wallDate(mWall);
}

QTime NextRun::time() const
{
    return mMade ? mDateTime.time() : wallTime(mWall);
}

bool NextRun::isNever() const
{
    return mMade ? mDateTime == never() : mFound == Schedule::noMoment;
}

void NextRun::set(const QDateTime &nextRun)
{
    mDateTime = nextRun;
    mMade = true;
    // Which of two moments a wall time the clocks go back over means, as long as the zone
    // stays: the tick works the moment out again from the wall time.
    mLaterPass = false;
    const ZoneReading zone;
    if (nextRun.isValid() && nextRun.timeSpec() == Qt::LocalTime &&
        nextRun.date() != Schedule::neverDate()) {
        qint64 moments[2];
        if (occurrences(wall(nextRun.date(), nextRun.time()), moments) == 2)
            mLaterPass = nextRun.toMSecsSinceEpoch() == moments[1];
    }
    mMSecsZone = 0;
    mFoundZone = 0;
}

// Kept as its moment and wall time where Qt's local date-time would show the C library's wall
// time (see dateTime()), as that date-time otherwise.
bool NextRun::setFound(const ScheduledRun &run, quint64 zoneGeneration)
{
    if (run.moment == mFound && mFoundZone == zoneGeneration)
        return false;
    if (!run.isNever() && !withinCLibraryRange(run.moment)) {
        set(toLocal(run.moment));
    } else {
        mDateTime = QDateTime();
        mMade = false;
        mWall = run.wall;
        mLaterPass = run.laterPass;
        mMSecsZone = 0;
    }
    mFound = run.moment;
    mFoundZone = zoneGeneration;
    return true;
}

// Under the zone the next run was found in, the date-time Qt makes of its moment, as set()
// would have been given. After a change of zone the wall time stays (as for a next run that
// was set), and the date-time is the moment the tick rings at for it.
void NextRun::make() const
{
    const ZoneReading zone;
    if (mFound == Schedule::noMoment) {
        mDateTime = never();
    } else if (zone.generation() == mFoundZone) {
        mDateTime = toLocal(mFound);
    } else {
        const QDateTime atMoment = toLocal(msecsSinceEpoch(zone.generation()));
        mDateTime = wall(atMoment.date(), atMoment.time()) == mWall
                        ? atMoment
                        : QDateTime(wallDate(mWall), wallTime(mWall), Qt::LocalTime);
    }
    mMade = true;
}

qint64 NextRun::msecsSinceEpoch(quint64 zoneGeneration) const
{
    if (mMSecsZone != zoneGeneration) {
        if (!mMade) {
            const ZoneReading zone;
            mMSecs = moment(mWall, mLaterPass);
        } else if (!mDateTime.isValid()) {
            mMSecs = std::numeric_limits<qint64>::max();
        } else if (mDateTime.timeSpec() != Qt::LocalTime) {
            mMSecs = mDateTime.toMSecsSinceEpoch();
        } else {
            const ZoneReading zone;
            mMSecs = moment(wall(mDateTime.date(), mDateTime.time()), mLaterPass);
        }
        mMSecsZone = zoneGeneration;
    }
    return mMSecs;
}

qint64 NextRun::timeMoment(const QDateTime &time, quint64 zoneGeneration)
{
    if (mTimeMSecsZone != zoneGeneration) {
        mTimeMSecs = time.toMSecsSinceEpoch();
        mTimeMSecsZone = zoneGeneration;
    }
    return mTimeMSecs;
}

} // namespace dorvell
