// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_NEXTRUN_H
#define DORVELL_NEXTRUN_H

#include "time/Schedule.h"

#include <QDateTime>

namespace dorvell {

// An alarm's next run as it is kept between the pass that finds it and the tick and list that
// read it. A pass keeps the moment it found and its wall time; the local date-time is made only
// when asked (each one made costs a few looks at the zone file, and a load of many alarms or a
// walk of the tick needs none), and the moment in milliseconds the tick compares is kept per
// zone generation. A next run is a wall time: under another zone it is the moment that zone's
// clock shows it.
class NextRun
{
public:
    // The local date-time; never() made from Schedule::neverDate() for none.
    QDateTime dateTime() const
    {
        if (!mMade)
            make();
        return mDateTime;
    }
    // Its date and time of day on the local clock, without making the date-time.
    QDate date() const;
    QTime time() const;
    bool isNever() const;

    // Set to `nextRun` (a snooze, or never) rather than found by a schedule.
    void set(const QDateTime &nextRun);
    // Found by a schedule under the zone of `zoneGeneration`. False when it is the one found
    // last under that zone, which stays as it was (the list after a ring, a second start from
    // the same moment).
    bool setFound(const ScheduledRun &run, quint64 zoneGeneration);

    // In milliseconds since the epoch, under the zone of `zoneGeneration`; an invalid next run
    // lies at the far end. Read as a schedule reads wall times: QDateTime would keep an old
    // zone's daylight saving flag and land an hour off.
    qint64 msecsSinceEpoch(quint64 zoneGeneration) const;

    // The moment a once alarm's local `time` names, kept for the zone generation it was worked
    // out under until forgetTimeMoment(): every pass of a once alarm asks for it.
    qint64 timeMoment(const QDateTime &time, quint64 zoneGeneration);
    void forgetTimeMoment() { mTimeMSecsZone = 0; }

private:
    void make() const;

    mutable QDateTime mDateTime;
    mutable bool mMade = true;
    qint64 mWall = 0;
    bool mLaterPass = false;
    mutable quint64 mMSecsZone = 0; // 0: not worked out
    mutable qint64 mMSecs = 0;
    quint64 mTimeMSecsZone = 0; // 0: not worked out
    qint64 mTimeMSecs = 0;
    // The moment (or Schedule::noMoment) last found by a schedule, and under which zone
    // generation; 0: the next run was set some other way.
    quint64 mFoundZone = 0;
    qint64 mFound = 0;
};

} // namespace dorvell

#endif
