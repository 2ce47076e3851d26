// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_MISSEDALARMS_H
#define DORVELL_MISSEDALARMS_H

#include "Alarm.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QString>

namespace dorvell {

// What one alarm missed while the program was not running.
struct MissedAlarm
{
    QString id;
    QString name;
    // How many times it fell due, counted up to MissedAlarms::countLimit; `more` when it fell
    // due more often than that.
    int count = 0;
    bool more = false;
    // When it last fell due, in milliseconds since the epoch.
    qint64 last = 0;
    // The one thing missed was a snooze's ring.
    bool snoozeOnly = false;
};

// Works out which alarms fell due between two moments, and says so.
class MissedAlarms
{
    Q_DECLARE_TR_FUNCTIONS(MissedAlarms)

public:
    // Beyond this many occurrences (a minutely alarm for a week is 10,080) the count stops and
    // the text says "more than": the counting steps through every one of them.
    static const int countLimit = 10000;

    // The occurrences of `alarm`'s schedule strictly after `from` and up to `to` (inclusive,
    // milliseconds since the epoch), stepped through as the schedule falls due, and `snooze`
    // (a snoozed next run; 0 for none) when it lies in that span too. A count of 0: none.
    static MissedAlarm find(const Alarm &alarm, qint64 from, qint64 to, qint64 snooze = 0);

    // Every enabled alarm's, in the list's order; each counted up to `to` but never at or
    // past its present next run, which is still to ring.
    static QList<MissedAlarm> find(const QList<AlarmPtr> &alarms, qint64 from, qint64 to,
                                   const QHash<QString, qint64> &snoozes);

    // The notification's summary, and its one line for `missed` as of `now`.
    static QString summary();
    static QString line(const MissedAlarm &missed, qint64 now);
    // A moment as the lines say it: the time alone today, with the day of the week in the
    // past week, with the date before that.
    static QString when(qint64 moment, qint64 now);

private:
    static qint64 lastOccurrence(const Alarm &alarm, qint64 from, qint64 to);
};

} // namespace dorvell

#endif
