// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "missed/MissedAlarms.h"

#include "time/NextRun.h"

#include <QLocale>

namespace dorvell {

namespace {

// The first occurrence of `schedule` strictly after `after`, at the moment the tick would ring
// it (a next run kept as the alarm keeps one); 0 when there is none.
qint64 nextAfter(const Schedule &schedule, qint64 after, const wallclock::ZoneReading &zone)
{
    NextRun run;
    run.setFound(schedule.next(after), zone.generation());
    if (run.isNever())
        return 0;
    const qint64 next = run.msecsSinceEpoch(zone.generation());
    return next > after ? next : 0;
}

} // namespace

const int MissedAlarms::countLimit;

MissedAlarm MissedAlarms::find(const Alarm &alarm, qint64 from, qint64 to, qint64 snooze)
{
    MissedAlarm missed;
    missed.id = alarm.id();
    missed.name = alarm.name();
    const wallclock::ZoneReading zone;
    const Schedule schedule = alarm.schedule();
    for (qint64 after = from;;) {
        const qint64 next = nextAfter(schedule, after, zone);
        if (next == 0 || next > to)
            break;
        if (missed.count == countLimit) {
            missed.more = true;
            missed.last = lastOccurrence(alarm, after, to);
            break;
        }
        ++missed.count;
        missed.last = next;
        after = next;
    }
    if (snooze > from && snooze <= to) {
        missed.snoozeOnly = missed.count == 0;
        if (!missed.more)
            ++missed.count;
        missed.last = qMax(missed.last, snooze);
    }
    return missed;
}

// The last occurrence up to `to`, knowing that one lies after `from`: looked for in the last
// hour, then in twice as long a span, and so on, so that a minutely alarm missed for a year
// is not stepped through minute by minute once more.
qint64 MissedAlarms::lastOccurrence(const Alarm &alarm, qint64 from, qint64 to)
{
    const wallclock::ZoneReading zone;
    const Schedule schedule = alarm.schedule();
    for (qint64 span = wallclock::msecsPerHour;; span *= 2) {
        const qint64 start = qMax(from, to - span);
        qint64 last = 0;
        for (qint64 after = start;;) {
            const qint64 next = nextAfter(schedule, after, zone);
            if (next == 0 || next > to)
                break;
            last = next;
            after = next;
        }
        if (last != 0 || start == from)
            return last;
    }
}

QList<MissedAlarm> MissedAlarms::find(const QList<AlarmPtr> &alarms, qint64 from, qint64 to,
                                      const QHash<QString, qint64> &snoozes)
{
    QList<MissedAlarm> found;
    const wallclock::ZoneReading zone;
    for (const AlarmPtr &alarm : alarms) {
        if (!alarm->isEnabled())
            continue;
        // What the program is about to ring was not missed.
        const qint64 until = qMin(to, alarm->nextRunMSecsSinceEpoch(zone.generation()) - 1);
        const MissedAlarm missed = find(*alarm, from, until, snoozes.value(alarm->id()));
        if (missed.count > 0)
            found.append(missed);
    }
    return found;
}

QString MissedAlarms::summary()
{
    return tr("Missed while Dorvell was not running");
}

QString MissedAlarms::line(const MissedAlarm &missed, qint64 now)
{
    const QString last = when(missed.last, now);
    if (missed.more)
        return tr("%1, more than %n times, last %2", "", countLimit).arg(missed.name, last);
    if (missed.count > 1)
        return tr("%1, %n times, last %2", "", missed.count).arg(missed.name, last);
    if (missed.snoozeOnly)
        return tr("%1, snoozed until %2").arg(missed.name, last);
    return tr("%1, due %2").arg(missed.name, last);
}

QString MissedAlarms::when(qint64 moment, qint64 now)
{
    const QLocale locale;
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(moment);
    const QDate today = QDateTime::fromMSecsSinceEpoch(now).date();
    const QString time = locale.toString(at.time(), QLocale::ShortFormat);
    const qint64 daysAgo = at.date().daysTo(today);
    if (daysAgo == 0)
        return time;
    if (daysAgo > 0 && daysAgo < 7)
        return tr("%1 %2", "day of the week, time")
            .arg(locale.dayName(at.date().dayOfWeek(), QLocale::ShortFormat), time);
    return tr("%1 %2", "date, time").arg(locale.toString(at.date(), QLocale::ShortFormat), time);
}

} // namespace dorvell
