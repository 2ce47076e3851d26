// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Alarm.h"

namespace dorvell {

// Gives the translated name of a type number; a number outside the enum asserts in debug builds
// and yields an empty string otherwise.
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

// Every new next run bumps the due-state generation, so the tick does not skip its due test on a
// stale value.
void Alarm::setNextRun(const QDateTime &nextRun)
{
    mNextRun.set(nextRun);
    markDueStateChanged();
}

// Countdown and once both map to Schedule::Once, so a countdown entered in the editor repeats like
// a once alarm.
Schedule::Repeat Alarm::repeatOf(AlarmType type)
{
    // By the type's number, as the settings file keeps it.
    static const Schedule::Repeat repeats[] = {
        Schedule::Once,  Schedule::Once,   Schedule::Minutely, Schedule::Hourly,
        Schedule::Daily, Schedule::Weekly, Schedule::Monthly,  Schedule::Annually};
    // The table has 8 entries, one per type number from 0 through ALARM_LAST_TYPE (7), so a new
    // type cannot be added without extending it.
    static_assert(sizeof repeats / sizeof *repeats == ALARM_LAST_TYPE + 1, "one for each type");
    Q_ASSERT(type >= ALARM_COUNTDOWN && type <= ALARM_LAST_TYPE);
    // In release builds an out-of-range type is clamped instead of read past the table: a 9 reads
    // index 7, Annually.
    return repeats[qBound(int(ALARM_COUNTDOWN), int(type), int(ALARM_LAST_TYPE))];
}

// Everything but a once alarm's moment, which names the pass of a local time the clocks go
// back over: worked out by the caller, afresh or kept.
Schedule Alarm::scheduleWithoutMoment() const
{
    Schedule schedule;
    schedule.repeat = repeatOf(mType);
    schedule.date = mTime.date();
    schedule.time = mTime.time();
    // Mask index i becomes bit i, so Monday and Wednesday set give weekDays 0b101, which is 5.
    for (int i = 0; i < 7; ++i)
        schedule.weekDays |= quint8(mWeekMask[i] ? 1 << i : 0);
    return schedule;
}

Schedule Alarm::schedule() const
{
    Schedule schedule = scheduleWithoutMoment();
    // A countdown maps to Once too and gets the moment; a time the clocks skip is not valid and
    // gets none.
    if (schedule.repeat == Schedule::Once && mTime.isValid())
        schedule.onceMoment = mTime.toMSecsSinceEpoch();
    return schedule;
}

void Alarm::updateNextRunAt(qint64 now)
{
    // Either field unusable means the schedule can never fall due.
    if (!mTime.date().isValid() || !mTime.time().isValid()) {
        setNextRun(never());
        return;
    }
    // One zone reading serves the whole update, and its generation keys both the kept once moment
    // and the found run.
    const wallclock::ZoneReading zone;
    Schedule schedule = scheduleWithoutMoment();
    // The same conversion as schedule()'s, kept while the zone stays.
    if (schedule.repeat == Schedule::Once && mTime.isValid())
        schedule.onceMoment = mNextRun.timeMoment(mTime, zone.generation());
    // Unlike setNextRun(), this marks the due state only when setFound() returns true.
    if (mNextRun.setFound(schedule.next(now), zone.generation()))
        markDueStateChanged();
}

QString Alarm::description() const
{
    const QString type = typeName(mType);
    switch (mType) {
    case ALARM_ONCE:
        // Each time pattern carries its type as translation context, so one pattern can be
        // translated differently per type.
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
    // A never-running alarm shows "<never>" even if days are set.
    if (isNextRunNever())
        return tr("<never>");
    QString text;
    // Days are joined Monday first, in mask order; an empty mask gives empty text.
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
