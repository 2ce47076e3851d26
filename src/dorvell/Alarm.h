// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_ALARM_H
#define DORVELL_ALARM_H

#include "Utility.h"
#include "time/Clock.h"
#include "time/NextRun.h"
#include "time/Schedule.h"
#include "time/WallClock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <boost/array.hpp>
#include <boost/shared_ptr.hpp>

#include <limits>

namespace dorvell {

enum AlarmType {
    ALARM_COUNTDOWN = 0, // only a way of entering a once alarm in the editor
    ALARM_ONCE = 1,
    ALARM_MINUTELY = 2,
    ALARM_HOURLY = 3,
    ALARM_DAYLY = 4,
    ALARM_WEEKLY = 5,
    ALARM_MONTHLY = 6,
    ALARM_ANNUALLY = 7,
    ALARM_LAST_TYPE = 7 // inclusive upper bound, not a type of its own
};

// Index 0 is Monday, 6 is Sunday (ISO day of the week minus one).
typedef boost::array<bool, 7> WeekMask;

class Alarm
{
    Q_DECLARE_TR_FUNCTIONS(Alarm)

public:
    Alarm(const QString &id, AlarmType type, bool enabled, const QString &name,
          const QString &message, const QDateTime &time, const WeekMask &weekMask,
          const QString &fileName, const QString &commandLine)
        : mId(id), mType(type), mEnabled(enabled), mName(name), mMessage(message), mTime(time),
          mWeekMask(weekMask), mFileName(fileName), mCommandLine(commandLine), mChanged(false),
          mRunning(false)
    {
        updateNextRun();
    }

    static QDateTime never() { return neverDate().startOfDay(); }
    static QDate neverDate() { return Schedule::neverDate(); }

    static QString typeName(int type);

    QString id() const { return mId; }
    AlarmType type() const { return mType; }
    bool isEnabled() const { return mEnabled; }
    QString name() const { return mName; }
    QString message() const { return mMessage; }
    QDateTime time() const { return mTime; }
    bool weekDay(int index) const { return mWeekMask[index]; }
    WeekMask weekMask() const { return mWeekMask; }
    QString fileName() const { return mFileName; }
    QString commandLine() const { return mCommandLine; }
    // How long the sound repeats while the ring goes unanswered, in minutes; 0 plays it once.
    int repeatMinutes() const { return mRepeatMinutes; }
    // How late a ring may come before it is only reported as missed, in minutes; 0 rings
    // however late.
    int lateLimitMinutes() const { return mLateLimitMinutes; }
    bool isChanged() const { return mChanged; }
    bool isRunning() const { return mRunning; }
    // The next run as a local date-time, made only when asked (see NextRun).
    QDateTime nextRun() const { return mNextRun.dateTime(); }
    // The next run's date and time of day on the local clock: what a list shows, without
    // making the local date-time.
    QDate nextRunDate() const { return mNextRun.date(); }
    QTime nextRunTime() const { return mNextRun.time(); }
    // Whether the next run is never().
    bool isNextRunNever() const { return mNextRun.isNever(); }

    void setType(AlarmType type)
    {
        mChanged = true;
        Q_ASSERT(type > ALARM_COUNTDOWN && type <= ALARM_LAST_TYPE);
        mType = type;
    }
    void setEnabled(bool enabled)
    {
        mChanged = true;
        mEnabled = enabled;
        markDueStateChanged();
    }
    void setName(const QString &name)
    {
        mChanged = true;
        mName = name;
    }
    void setMessage(const QString &message)
    {
        mChanged = true;
        mMessage = message;
    }
    void setTime(const QDateTime &time)
    {
        mChanged = true;
        mTime = time;
        mNextRun.forgetTimeMoment();
    }
    void setWeekDay(int index, bool on)
    {
        mChanged = true;
        mWeekMask[index] = on;
    }
    void setFileName(const QString &fileName)
    {
        mChanged = true;
        mFileName = fileName;
    }
    void setCommandLine(const QString &commandLine)
    {
        mChanged = true;
        mCommandLine = commandLine;
    }
    void setRepeatMinutes(int minutes)
    {
        mChanged = true;
        mRepeatMinutes = qBound(0, minutes, 60);
    }
    void setLateLimitMinutes(int minutes)
    {
        mChanged = true;
        mLateLimitMinutes = qMax(0, minutes);
    }

    void setChanged(bool changed) { mChanged = changed; }
    void setRunning(bool running)
    {
        mRunning = running;
        markDueStateChanged();
    }
    void setNextRun(const QDateTime &nextRun);

    // A number that grows whenever anything the tick's due test reads changes, in any alarm or
    // in the list of alarms: the tick can tell that nothing it looked at has moved since.
    static quint64 dueStateGeneration() { return dueStateCounter(); }
    static void markDueStateChanged() { ++dueStateCounter(); }

    // The next run in milliseconds since 1970-01-01T00:00:00Z, worked out under the local time
    // zone of `zoneGeneration` (see TimeZoneWatch, whose generations start at 1) and kept until
    // the next run or the zone changes: the tick asks for it every second, and each conversion
    // of a local time costs a look at the zone file (see NextRun).
    qint64 nextRunMSecsSinceEpoch(quint64 zoneGeneration) const
    {
        return mNextRun.msecsSinceEpoch(zoneGeneration);
    }

    void updateNextRun() { updateNextRunAt(Clock::currentMSecsSinceEpoch()); }

    // The first moment strictly after `currentTime` at which the schedule falls due, or never().
    // Minutely and hourly alarms count in real time, so both passes of an hour the clocks go
    // back over ring; the others ring at the first pass only (see Schedule::next()).
    void updateNextRun(const QDateTime &currentTime)
    {
        updateNextRunAt(wallclock::msecsSinceEpoch(currentTime));
    }

    // The same from `now` in milliseconds since the epoch.
    void updateNextRunAt(qint64 now);

    QString description() const;

    // How often a schedule of `type` repeats; a countdown is entered as a once alarm.
    static Schedule::Repeat repeatOf(AlarmType type);
    // The schedule of the type, time and days set, which updateNextRunAt() reads.
    Schedule schedule() const;

private:
    Schedule scheduleWithoutMoment() const;

    // Formats the set date-time field by field, also when it names a skipped local time.
    QString format(const QString &pattern) const
    {
        return QDateTime(mTime.date(), mTime.time(), Qt::UTC).toString(pattern);
    }

    QString weekDaysText() const;

    static quint64 &dueStateCounter()
    {
        static quint64 counter = 1;
        return counter;
    }

    QString mId;
    AlarmType mType;
    bool mEnabled;
    QString mName;
    QString mMessage;
    QDateTime mTime;
    WeekMask mWeekMask;
    QString mFileName;
    QString mCommandLine;
    int mRepeatMinutes = 0;
    int mLateLimitMinutes = 0;
    bool mChanged;
    bool mRunning;
    NextRun mNextRun;
};

typedef boost::shared_ptr<Alarm> AlarmPtr;

} // namespace dorvell

#endif
