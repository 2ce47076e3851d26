// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_SCHEDULE_H
#define DORVELL_SCHEDULE_H

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <optional>

namespace dorvell {

// The moment a schedule falls due next, and what the local clock shows then.
struct ScheduledRun
{
    // Milliseconds since the epoch; Schedule::noMoment when the schedule never falls due again.
    qint64 moment;
    // The wall time of that moment (see WallClock.h); neverDate() at midnight for none.
    qint64 wall;
    // The wall time is one the clocks go back over, and the moment is its second pass.
    bool laterPass;

    bool isNever() const;
};

// When an alarm falls due, read on the local clock: how often, at which wall date and time of
// day, on which days of the week. Everything here works on wall times and moments under the
// zone in force (one ZoneReading a computation), and nothing is kept between calls: what is
// worth keeping (a next run, the moment a once alarm names) the caller keeps for the zone
// generation it was found in.
struct Schedule
{
    enum Repeat { Once, Minutely, Hourly, Daily, Weekly, Monthly, Annually };

    // What next() finds when the schedule never falls due again.
    static const qint64 noMoment = -1;
    // The wall date that stands for "never" wherever a date is shown or kept.
    static QDate neverDate() { return QDate(2999, 12, 31); }

    Repeat repeat = Once;
    // The wall date and time of day set. The time of day counts for every repeat (minutely only
    // its second, hourly its minute and second); of the date, monthly reads the day, annually
    // the day and month, once the whole date.
    QDate date;
    QTime time;
    // Weekly: bit 0 is Monday, bit 6 Sunday.
    quint8 weekDays = 0;
    // Once: the moment the date and time name when they name one on the local clock (the pass
    // chosen, as a local QDateTime knows it). Without it they are read by the gap rule.
    std::optional<qint64> onceMoment;

    // The first moment strictly after `now` at which the schedule falls due. Minutely and hourly
    // schedules count in real time, so both passes of an hour the clocks go back over ring; the
    // others ring at the first pass only, and a wall time the clocks skip rings as much later as
    // the gap is long (wallclock::moment). No valid date and time: never.
    ScheduledRun next(qint64 now) const;

    // The same without the wall time, for callers that step through many occurrences.
    qint64 nextMoment(qint64 now) const;

    // The wall time and pass of `moment` (noMoment: never), as next() gives them.
    static ScheduledRun runAt(qint64 moment);

    // A time as the settings file held it, read as the schedule reads it. A once time written
    // with its offset (see storedTime()) is the local time of the moment it names, in its pass.
    // A local time the clocks skip here keeps its date and time of day (Qt 5 calls it invalid):
    // it rings by the gap rule on that day and at its time on every other, and is written back
    // unchanged. A local time the clocks go back over means its first pass, whatever
    // occurrence Qt would pick.
    static QDateTime readTime(Repeat repeat, const QDateTime &stored);
    // A time as the settings file keeps it: a once time inside an hour the clocks go back over
    // names one of two moments, which a local time in the file does not tell apart, and is
    // given its offset from UTC, which does (UTC itself where that is the offset). Every other
    // time is kept as it is.
    static QDateTime storedTime(Repeat repeat, const QDateTime &time);

    // The local time of a once alarm entered as `date` and `time` at the moment `now`: where the
    // clocks go back over that wall time, its first pass still to come (the first when both are
    // gone); any other wall time as entered, also one the clocks skip, which rings by the gap
    // rule.
    static QDateTime onceTimeAt(const QDate &date, const QTime &time, qint64 now);
    // A local time of the day and month given, on the first year from `date`'s on where that
    // time exists: for the repeats that do not read the year, or not the date at all.
    static QDateTime onAYearThatHasIt(const QDate &date, const QTime &time);
    // The wall date and time of day a time stands for in the schedule, as its fields in UTC
    // (which has every time of day on every day): a time with a zone or offset of its own as
    // the local clock reads it; a once time the clocks skip as it is (it rings by the gap
    // rule); any other repeat's skipped time on the next year that has it, as
    // onAYearThatHasIt() keeps it, since the date underneath is not part of its schedule.
    // Invalid when the date or time of day is.
    static QDateTime wallTimeOf(Repeat repeat, const QDateTime &time);
};

} // namespace dorvell

#endif
