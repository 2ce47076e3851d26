// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Alarm.h"

namespace dorvell {

namespace {

// What updateNextRunAt() finds when the schedule never falls due again.
const qint64 noNextRun = -1;

} // namespace

QString Alarm::typeName(int type)
{
    switch (type) {
    case ALARM_COUNTDOWN:
        return tr("Countdown");
    case ALARM_ONCE:
        return tr("Once");
    case ALARM_MINUTELY:
        return tr("Minutely");
    case ALARM_HOURLY:
        return tr("Hourly");
    case ALARM_DAYLY:
        return tr("Daily");
    case ALARM_WEEKLY:
        return tr("Weekly");
    case ALARM_MONTHLY:
        return tr("Monthly");
    case ALARM_ANNUALLY:
        return tr("Annually");
    default:
        Q_ASSERT(!"Unreachable code executed.");
        return QString();
    }
}

QDate Alarm::nextRunDate() const
{
    return mNextRunMade ? mNextRun.date() : wallclock::wallDate(mNextRunWall);
}

QTime Alarm::nextRunTime() const
{
    return mNextRunMade ? mNextRun.time() : wallclock::wallTime(mNextRunWall);
}

bool Alarm::isNextRunNever() const
{
    return mNextRunMade ? mNextRun == never() : mNextRunFrom == noNextRun;
}

void Alarm::setNextRun(const QDateTime &nextRun)
{
    mNextRun = nextRun;
    mNextRunMade = true;
    // Which of two moments a wall time the clocks go back over means, as long as the zone
    // stays: the tick works the moment out again from the wall time.
    mNextRunLaterPass = false;
    const wallclock::ZoneReading zone;
    if (nextRun.isValid() && nextRun.timeSpec() == Qt::LocalTime && nextRun.date() != neverDate()) {
        qint64 moments[2];
        if (wallclock::occurrences(wallclock::wall(nextRun.date(), nextRun.time()), moments) == 2)
            mNextRunLaterPass = nextRun.toMSecsSinceEpoch() == moments[1];
    }
    mNextRunMSecsZone = 0;
    mNextRunFromZone = 0;
    markDueStateChanged();
}

// The next run found by a pass, `next` (or noNextRun) under the zone of `zoneGeneration`: kept
// as its moment and wall time where Qt's local date-time would show the C library's wall time
// (see nextRun()), as that date-time otherwise.
void Alarm::setNextRunFound(qint64 next, quint64 zoneGeneration)
{
    using namespace wallclock;
    if (next != noNextRun && !withinCLibraryRange(next)) {
        setNextRun(toLocal(next));
    } else {
        mNextRun = QDateTime();
        mNextRunMade = false;
        mNextRunLaterPass = false;
        if (next == noNextRun) {
            mNextRunWall = wall(neverDate(), QTime(0, 0));
        } else {
            mNextRunWall = next + offsetAt(next);
            qint64 moments[2];
            if (occurrences(mNextRunWall, moments) == 2)
                mNextRunLaterPass = next == moments[1];
        }
        mNextRunMSecsZone = 0;
        markDueStateChanged();
    }
    mNextRunFrom = next;
    mNextRunFromZone = zoneGeneration;
}

// Under the zone the next run was found in, the date-time Qt makes of its moment, as setNextRun()
// would have been given. After a change of zone the wall time stays (as for a next run that
// was made), and the date-time is the moment the tick rings at for it.
void Alarm::makeNextRun() const
{
    using namespace wallclock;
    const ZoneReading zone;
    if (mNextRunFrom == noNextRun) {
        mNextRun = never();
    } else if (zone.generation() == mNextRunFromZone) {
        mNextRun = toLocal(mNextRunFrom);
    } else {
        const QDateTime atMoment = toLocal(nextRunMSecsSinceEpoch(zone.generation()));
        mNextRun = wall(atMoment.date(), atMoment.time()) == mNextRunWall
                       ? atMoment
                       : QDateTime(wallDate(mNextRunWall), wallTime(mNextRunWall), Qt::LocalTime);
    }
    mNextRunMade = true;
}

qint64 Alarm::nextRunMSecsSinceEpoch(quint64 zoneGeneration) const
{
    if (mNextRunMSecsZone != zoneGeneration) {
        if (!mNextRunMade) {
            const wallclock::ZoneReading zone;
            mNextRunMSecs = wallclock::moment(mNextRunWall, mNextRunLaterPass);
        } else if (!mNextRun.isValid()) {
            mNextRunMSecs = std::numeric_limits<qint64>::max();
        } else if (mNextRun.timeSpec() != Qt::LocalTime) {
            mNextRunMSecs = mNextRun.toMSecsSinceEpoch();
        } else {
            const wallclock::ZoneReading zone;
            mNextRunMSecs = wallclock::moment(wallclock::wall(mNextRun.date(), mNextRun.time()),
                                              mNextRunLaterPass);
        }
        mNextRunMSecsZone = zoneGeneration;
    }
    return mNextRunMSecs;
}

void Alarm::updateNextRunAt(qint64 now)
{
    if (!mTime.date().isValid() || !mTime.time().isValid()) {
        setNextRun(never());
        return;
    }
    using namespace wallclock;
    const ZoneReading zone;
    const qint64 nowWall = now + offsetAt(now);
    const QDate today = wallDate(nowWall);
    const QTime at = mTime.time();
    const qint64 none = noNextRun;
    qint64 next = none;
    // The first of a rising series of moments that lies after now.
    auto take = [&](qint64 moment) {
        if (next == none && moment > now)
            next = moment;
    };

    switch (mType) {
    case ALARM_ONCE:
        // A time the clocks skip is no moment of its own: the gap rule applies.
        take(mTime.isValid() ? timeMSecsSinceEpoch(zone.generation())
                             : moment(wall(mTime.date(), at)));
        break;
    case ALARM_MINUTELY: {
        // The set second of the local minute now is in; clocks change on whole minutes.
        const qint64 inMinute = now - floorMod(nowWall, 60 * 1000) + at.second() * 1000;
        next = inMinute > now ? inMinute : inMinute + 60 * 1000;
        break;
    }
    case ALARM_HOURLY: {
        // Every moment whose local minute and second are the set ones. Hours before the one
        // now is in count too: after clocks go back their second pass may still lie ahead.
        const qint64 hour = nowWall - floorMod(nowWall, msecsPerHour);
        const qint64 into = (at.minute() * 60 + at.second()) * 1000;
        for (int hours = -3; hours <= 3 || (next == none && hours <= 48); ++hours) {
            const qint64 wallTime = hour + hours * msecsPerHour + into;
            qint64 moments[2];
            int count = occurrences(wallTime, moments);
            if (count == 0) {
                moments[0] = moment(wallTime);
                count = 1;
            }
            for (int i = 0; i < count; ++i) {
                if (moments[i] > now && (next == none || moments[i] < next))
                    next = moments[i];
            }
        }
        break;
    }
    case ALARM_DAYLY:
        // From yesterday: the gap rule may move yesterday's time past midnight.
        for (QDate day = today.addDays(-1); next == none; day = day.addDays(1))
            take(moment(wall(day, at)));
        break;
    case ALARM_WEEKLY: {
        bool anyDay = false;
        for (bool on : mWeekMask)
            anyDay = anyDay || on;
        for (QDate day = today.addDays(-1); anyDay && next == none; day = day.addDays(1)) {
            if (mWeekMask[day.dayOfWeek() - 1])
                take(moment(wall(day, at)));
        }
        break;
    }
    case ALARM_MONTHLY: {
        const int dayOfMonth = mTime.date().day();
        // Months without that day are left out, as calendar recurrences do.
        for (QDate month = QDate(today.year(), today.month(), 1).addMonths(-1); next == none;
             month = month.addMonths(1)) {
            const QDate day(month.year(), month.month(), dayOfMonth);
            if (day.isValid())
                take(moment(wall(day, at)));
        }
        break;
    }
    case ALARM_ANNUALLY: {
        const QDate date = mTime.date();
        // 29 February rings only in leap years.
        for (int year = today.year() - 1; next == none; ++year) {
            const QDate day(year, date.month(), date.day());
            if (day.isValid())
                take(moment(wall(day, at)));
        }
        break;
    }
    default:
        Q_ASSERT(!"Unreachable code executed.");
        break;
    }

    // Most passes find the next run they found before (the list after a ring, a second
    // start from the same moment): what was kept then stays.
    if (next == mNextRunFrom && mNextRunFromZone == zone.generation())
        return;
    setNextRunFound(next, zone.generation());
}

QString Alarm::description() const
{
    const QString type = typeName(mType);
    switch (mType) {
    case ALARM_ONCE:
        return tr("%1 on %2 at %3")
            .arg(type)
            .arg(format(tr("dd.MM.yy")))
            .arg(format(tr("hh:mm:ss", "ALARM_ONCE")));
    case ALARM_MINUTELY:
        return tr("%1 at %2 seconds").arg(type).arg(format(tr("ss")));
    case ALARM_HOURLY:
        return tr("%1 at %2", "ALARM_HOURLY").arg(type).arg(format(tr("mm:ss")));
    case ALARM_DAYLY:
        return tr("%1 at %2", "ALARM_DAYLY").arg(type).arg(format(tr("hh:mm:ss", "ALARM_DAYLY")));
    case ALARM_WEEKLY:
        return tr("%1 on %2 at %3")
            .arg(type)
            .arg(weekDaysText())
            .arg(format(tr("hh:mm:ss", "ALARM_WEEKLY")));
    case ALARM_MONTHLY:
        return tr("%1 on %2 day of the month at %3")
            .arg(type)
            .arg(format(tr("dd")))
            .arg(format(tr("hh:mm:ss", "ALARM_MONTHLY")));
    case ALARM_ANNUALLY:
        return tr("%1 on %2 at %3")
            .arg(type)
            .arg(format(tr("dd.MM")))
            .arg(format(tr("hh:mm:ss", "ALARM_ANNUALLY")));
    default:
        // Never stored; the loader drops such entries. Show the bare type name.
        return type;
    }
}

QString Alarm::weekDaysText() const
{
    if (isNextRunNever())
        return tr("<never>");
    QString text;
    for (int i = 0; i < 7; ++i) {
        if (!mWeekMask[i])
            continue;
        if (!text.isEmpty())
            text += QLatin1String(", ");
        text += dayName(i);
    }
    return text;
}

} // namespace dorvell
