// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "time/Schedule.h"

#include "time/WallClock.h"

namespace dorvell {

using namespace wallclock;

const qint64 Schedule::noMoment;

bool ScheduledRun::isNever() const
{
    return moment == Schedule::noMoment;
}

ScheduledRun Schedule::next(qint64 now) const
{
    const ZoneReading zone;
    return runAt(nextMoment(now));
}

ScheduledRun Schedule::runAt(qint64 moment)
{
    if (moment == noMoment)
        return {noMoment, wall(neverDate(), QTime(0, 0)), false};
    const ZoneReading zone;
    const qint64 wallTime = moment + offsetAt(moment);
    qint64 moments[2];
    const bool laterPass = occurrences(wallTime, moments) == 2 && moment == moments[1];
    return {moment, wallTime, laterPass};
}

qint64 Schedule::nextMoment(qint64 now) const
{
    if (!date.isValid() || !time.isValid())
        return noMoment;
    const ZoneReading zone;
    const qint64 nowWall = now + offsetAt(now);
    const QDate today = wallDate(nowWall);
    qint64 next = noMoment;
    // The first of a rising series of moments that lies after now.
    auto take = [&](qint64 candidate) {
        if (next == noMoment && candidate > now)
            next = candidate;
    };

    switch (repeat) {
    case Once:
        // A time the clocks skip is no moment of its own: the gap rule applies.
        take(onceMoment ? *onceMoment : moment(wall(date, time)));
        break;
    case Minutely: {
        // The set second of the local minute now is in; clocks change on whole minutes.
        const qint64 inMinute = now - floorMod(nowWall, 60 * 1000) + time.second() * 1000;
        next = inMinute > now ? inMinute : inMinute + 60 * 1000;
        break;
    }
    case Hourly: {
        // Every moment whose local minute and second are the set ones. Hours before the one
        // now is in count too: after clocks go back their second pass may still lie ahead.
        const qint64 hour = nowWall - floorMod(nowWall, msecsPerHour);
        const qint64 into = (time.minute() * 60 + time.second()) * 1000;
        for (int hours = -3; hours <= 3 || (next == noMoment && hours <= 48); ++hours) {
            const qint64 wallTime = hour + hours * msecsPerHour + into;
            qint64 moments[2];
            int count = occurrences(wallTime, moments);
            if (count == 0) {
                moments[0] = moment(wallTime);
                count = 1;
            }
            for (int i = 0; i < count; ++i) {
                if (moments[i] > now && (next == noMoment || moments[i] < next))
                    next = moments[i];
            }
        }
        break;
    }
    case Daily:
        // From yesterday: the gap rule may move yesterday's time past midnight.
        for (QDate day = today.addDays(-1); next == noMoment; day = day.addDays(1))
            take(moment(wall(day, time)));
        break;
    case Weekly:
        for (QDate day = today.addDays(-1); weekDays != 0 && next == noMoment;
             day = day.addDays(1)) {
            if (weekDays & (1 << (day.dayOfWeek() - 1)))
                take(moment(wall(day, time)));
        }
        break;
    case Monthly:
        // Months without that day are left out, as calendar recurrences do.
        for (QDate month = QDate(today.year(), today.month(), 1).addMonths(-1); next == noMoment;
             month = month.addMonths(1)) {
            const QDate day(month.year(), month.month(), date.day());
            if (day.isValid())
                take(moment(wall(day, time)));
        }
        break;
    case Annually:
        // 29 February rings only in leap years.
        for (int year = today.year() - 1; next == noMoment; ++year) {
            const QDate day(year, date.month(), date.day());
            if (day.isValid())
                take(moment(wall(day, time)));
        }
        break;
    }
    return next;
}

QDateTime Schedule::readTime(Repeat repeat, const QDateTime &stored)
{
    if (repeat == Once && stored.isValid() && stored.timeSpec() != Qt::LocalTime)
        return stored.toLocalTime();
    if (stored.timeSpec() != Qt::LocalTime || !stored.date().isValid() || !stored.time().isValid())
        return stored;
    const ZoneReading zone;
    const qint64 storedWall = wall(stored.date(), stored.time());
    qint64 moments[2];
    const int count = occurrences(storedWall, moments);
    // A wall time with one moment, where Qt's local times are the C library's, is that moment
    // already: making it again would cost three looks at the zone file an alarm.
    if (count == 0 || (count == 1 && withinCLibraryRange(storedWall)))
        return stored;
    // Far beyond the zone's known rules Qt and the C library may give one wall time different
    // offsets; the wall time is what the user chose, so it is never moved.
    const QDateTime first = toLocal(moments[0]);
    if (first.date() != stored.date() || first.time() != stored.time())
        return stored;
    return first;
}

QDateTime Schedule::storedTime(Repeat repeat, const QDateTime &time)
{
    if (repeat != Once || time.timeSpec() != Qt::LocalTime || !time.isValid())
        return time;
    const ZoneReading zone;
    const qint64 storedWall = wall(time.date(), time.time());
    qint64 moments[2];
    if (occurrences(storedWall, moments) != 2)
        return time;
    const qint64 moment = time.toMSecsSinceEpoch();
    // Far beyond the zone's known rules Qt may read the wall time otherwise, or show the moment
    // as another one when it is loaded: kept as it is.
    const QDateTime loaded = toLocal(moment);
    if ((moment != moments[0] && moment != moments[1]) || loaded.date() != time.date() ||
        loaded.time() != time.time())
        return time;
    return QDateTime(time.date(), time.time(), Qt::OffsetFromUTC,
                     int((storedWall - moment) / 1000));
}

QDateTime Schedule::onceTimeAt(const QDate &date, const QTime &time, qint64 now)
{
    const ZoneReading zone;
    qint64 moments[2];
    if (occurrences(wall(date, time), moments) == 2) {
        const QDateTime pass =
            toLocal(moments[0] > now || moments[1] <= now ? moments[0] : moments[1]);
        // Far beyond the zone's known rules Qt may show that moment as another wall time.
        if (pass.date() == date && pass.time() == time)
            return pass;
    }
    return QDateTime(date, time);
}

QDateTime Schedule::onAYearThatHasIt(const QDate &date, const QTime &time)
{
    for (int years = 0; years <= 28; ++years) {
        const QDateTime candidate(QDate(date.year() + years, date.month(), date.day()), time);
        if (candidate.isValid())
            return candidate;
    }
    return QDateTime(date, time);
}

QDateTime Schedule::wallTimeOf(Repeat repeat, const QDateTime &time)
{
    const QDateTime local = time.timeSpec() == Qt::LocalTime ? time : time.toLocalTime();
    if (!local.date().isValid() || !local.time().isValid())
        return QDateTime();
    const QDateTime kept =
        local.isValid() || repeat == Once ? local : onAYearThatHasIt(local.date(), local.time());
    return QDateTime(kept.date(), kept.time(), Qt::UTC);
}

} // namespace dorvell
