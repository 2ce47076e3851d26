// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_ALARM_H
#define DORVELL_ALARM_H

#include "Utility.h"
#include "time/Clock.h"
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
          mRunning(false), mNextRunLaterPass(false), mNextRunMSecsZone(0), mNextRunMSecs(0),
          mTimeMSecsZone(0), mTimeMSecs(0), mNextRunFromZone(0), mNextRunFrom(0)
    {
        updateNextRun();
    }

    static QDateTime never() { return neverDate().startOfDay(); }
    static QDate neverDate() { return QDate(2999, 12, 31); }

    static QString typeName(int type)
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
    bool isChanged() const { return mChanged; }
    bool isRunning() const { return mRunning; }
    QDateTime nextRun() const { return mNextRun; }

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
        mTimeMSecsZone = 0;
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

    void setChanged(bool changed) { mChanged = changed; }
    void setRunning(bool running)
    {
        mRunning = running;
        markDueStateChanged();
    }
    void setNextRun(const QDateTime &nextRun)
    {
        mNextRun = nextRun;
        // Which of two moments a wall time the clocks go back over means, as long as the zone
        // stays: the tick works the moment out again from the wall time.
        mNextRunLaterPass = false;
        const wallclock::ZoneReading zone;
        if (nextRun.isValid() && nextRun.timeSpec() == Qt::LocalTime &&
            nextRun.date() != neverDate()) {
            qint64 moments[2];
            if (wallclock::occurrences(wallclock::wall(nextRun.date(), nextRun.time()), moments) ==
                2)
                mNextRunLaterPass = nextRun.toMSecsSinceEpoch() == moments[1];
        }
        mNextRunMSecsZone = 0;
        mNextRunFromZone = 0;
        markDueStateChanged();
    }

    // A number that grows whenever anything the tick's due test reads changes, in any alarm or
    // in the list of alarms: the tick can tell that nothing it looked at has moved since.
    static quint64 dueStateGeneration() { return dueStateCounter(); }
    static void markDueStateChanged() { ++dueStateCounter(); }

    // The next run in milliseconds since 1970-01-01T00:00:00Z, worked out under the local time
    // zone of `zoneGeneration` (see TimeZoneWatch, whose generations start at 1) and kept until
    // the next run or the zone changes: the tick asks for it every second, and each conversion
    // of a local time costs a look at the zone file. An invalid next run lies at the far end.
    // A local next run is a wall time: under another zone it is the moment that zone's clock
    // shows it, read as a schedule reads wall times (QDateTime would keep the old zone's
    // daylight saving flag and land an hour off).
    qint64 nextRunMSecsSinceEpoch(quint64 zoneGeneration) const
    {
        if (mNextRunMSecsZone != zoneGeneration) {
            if (!mNextRun.isValid())
                mNextRunMSecs = std::numeric_limits<qint64>::max();
            else if (mNextRun.timeSpec() != Qt::LocalTime)
                mNextRunMSecs = mNextRun.toMSecsSinceEpoch();
            else {
                const wallclock::ZoneReading zone;
                mNextRunMSecs = wallclock::moment(wallclock::wall(mNextRun.date(), mNextRun.time()),
                                                  mNextRunLaterPass);
            }
            mNextRunMSecsZone = zoneGeneration;
        }
        return mNextRunMSecs;
    }

    void updateNextRun() { updateNextRunAt(Clock::currentMSecsSinceEpoch()); }

    // The first moment strictly after `currentTime` at which the schedule falls due, or never().
    // Minutely and hourly alarms count in real time, so both passes of an hour the clocks go
    // back over ring; the others ring at the first pass only (see wallclock::moment).
    void updateNextRun(const QDateTime &currentTime)
    {
        updateNextRunAt(wallclock::msecsSinceEpoch(currentTime));
    }

    // The same from `now` in milliseconds since the epoch.
    void updateNextRunAt(qint64 now)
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
        const qint64 none = -1;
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
        // start from the same moment): the local date-time made then is kept, sparing the
        // conversion and the look at the zone that making it again would cost.
        if (next == mNextRunFrom && mNextRunFromZone == zone.generation())
            return;
        setNextRun(next == none ? never() : toLocal(next));
        mNextRunFrom = next;
        mNextRunFromZone = zone.generation();
    }

    QString description() const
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
            return tr("%1 at %2", "ALARM_DAYLY")
                .arg(type)
                .arg(format(tr("hh:mm:ss", "ALARM_DAYLY")));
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

private:
    // mTime.toMSecsSinceEpoch(), kept for the zone generation it was worked out under.
    qint64 timeMSecsSinceEpoch(quint64 zoneGeneration)
    {
        if (mTimeMSecsZone != zoneGeneration) {
            mTimeMSecs = mTime.toMSecsSinceEpoch();
            mTimeMSecsZone = zoneGeneration;
        }
        return mTimeMSecs;
    }

    // Formats the set date-time field by field, also when it names a skipped local time.
    QString format(const QString &pattern) const
    {
        return QDateTime(mTime.date(), mTime.time(), Qt::UTC).toString(pattern);
    }

    QString weekDaysText() const
    {
        if (mNextRun == never())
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
    bool mChanged;
    bool mRunning;
    QDateTime mNextRun;
    bool mNextRunLaterPass;
    mutable quint64 mNextRunMSecsZone; // 0: not worked out
    mutable qint64 mNextRunMSecs;
    quint64 mTimeMSecsZone; // 0: not worked out
    qint64 mTimeMSecs;
    // The moment (or -1 for never) that mNextRun was last made from by updateNextRunAt(), and
    // under which zone generation; 0: mNextRun was set some other way.
    quint64 mNextRunFromZone;
    qint64 mNextRunFrom;
};

typedef boost::shared_ptr<Alarm> AlarmPtr;

} // namespace dorvell

#endif
