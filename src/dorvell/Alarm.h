#ifndef DORVELL_ALARM_H
#define DORVELL_ALARM_H

#include "Utility.h"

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
          mRunning(false), mNextRunMSecsZone(0), mNextRunMSecs(0)
    {
        updateNextRun();
    }

    static QDateTime never() { return QDate(2999, 12, 31).startOfDay(); }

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
        mNextRunMSecsZone = 0;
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
    qint64 nextRunMSecsSinceEpoch(quint64 zoneGeneration) const
    {
        if (mNextRunMSecsZone != zoneGeneration) {
            mNextRunMSecs = mNextRun.isValid() ? mNextRun.toMSecsSinceEpoch()
                                               : std::numeric_limits<qint64>::max();
            mNextRunMSecsZone = zoneGeneration;
        }
        return mNextRunMSecs;
    }

    void updateNextRun() { updateNextRun(QDateTime::currentDateTime()); }

    // The first moment strictly after `currentTime` at which the schedule falls due, or never().
    void updateNextRun(const QDateTime &currentTime)
    {
        if (!mTime.date().isValid() || !mTime.time().isValid()) {
            setNextRun(never());
            return;
        }
        QDateTime now = currentTime;
        const QTime at = mTime.time();
        const int atMsecs = at.msecsSinceStartOfDay();
        QDateTime next;

        switch (mType) {
        case ALARM_ONCE: {
            const QDateTime when = mTime.isValid() ? mTime : localDateTime(mTime.date(), at);
            next = now < when ? when : never();
            break;
        }
        case ALARM_MINUTELY:
            if (now.time().second() >= at.second())
                now = now.addSecs(60);
            next = localDateTime(now.date(),
                                 QTime(now.time().hour(), now.time().minute(), at.second()));
            break;
        case ALARM_HOURLY:
            if (now.time().minute() * 60 + now.time().second() >= at.minute() * 60 + at.second())
                now = now.addSecs(3600);
            next = localDateTime(now.date(), QTime(now.time().hour(), at.minute(), at.second()));
            break;
        case ALARM_DAYLY:
            if (now.time().msecsSinceStartOfDay() >= atMsecs)
                now = now.addDays(1);
            next = localDateTime(now.date(), at);
            break;
        case ALARM_WEEKLY: {
            bool anyDay = false;
            for (bool on : mWeekMask)
                anyDay = anyDay || on;
            if (!anyDay) {
                next = never();
                break;
            }
            QDate day = now.date();
            if (now.time().msecsSinceStartOfDay() >= atMsecs)
                day = day.addDays(1);
            while (!mWeekMask[day.dayOfWeek() - 1])
                day = day.addDays(1);
            next = localDateTime(day, at);
            break;
        }
        case ALARM_MONTHLY: {
            const int day = mTime.date().day();
            QDate month(now.date().year(), now.date().month(), 1);
            if (now.date().day() > day ||
                (now.date().day() == day && now.time().msecsSinceStartOfDay() >= atMsecs))
                month = month.addMonths(1);
            // Months without that day are left out, as calendar recurrences do.
            while (!QDate(month.year(), month.month(), day).isValid())
                month = month.addMonths(1);
            next = localDateTime(QDate(month.year(), month.month(), day), at);
            break;
        }
        case ALARM_ANNUALLY: {
            const QDate date = mTime.date();
            const int nowKey = now.date().month() * 100 + now.date().day();
            const int atKey = date.month() * 100 + date.day();
            int year = now.date().year();
            if (nowKey > atKey || (nowKey == atKey && now.time().msecsSinceStartOfDay() >= atMsecs))
                ++year;
            // 29 February rings only in leap years.
            while (!QDate(year, date.month(), date.day()).isValid())
                ++year;
            next = localDateTime(QDate(year, date.month(), date.day()), at);
            break;
        }
        default:
            Q_ASSERT(!"Unreachable code executed.");
            next = never();
            break;
        }

        setNextRun(laterOccurrence(next, currentTime));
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
    // A local date-time that exists. A wall-clock time skipped by a daylight saving change
    // moves on by whole hours past the gap, so the alarm rings late rather than never.
    static QDateTime localDateTime(const QDate &date, const QTime &time)
    {
        QDateTime result(date, time, Qt::LocalTime);
        const QDateTime wallClock(date, time, Qt::UTC);
        for (int hours = 1; !result.isValid() && hours <= 24; ++hours) {
            const QDateTime later = wallClock.addSecs(hours * 3600);
            result = QDateTime(later.date(), later.time(), Qt::LocalTime);
        }
        return result;
    }

    // When clocks go back, a wall-clock time happens twice; if Qt picked the occurrence that
    // has already passed, take the second one.
    static QDateTime laterOccurrence(const QDateTime &next, const QDateTime &now)
    {
        if (next > now)
            return next;
        const QDateTime second = next.addSecs(3600);
        if (second.date() == next.date() && second.time() == next.time())
            return second;
        return next;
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
    mutable quint64 mNextRunMSecsZone; // 0: not worked out
    mutable qint64 mNextRunMSecs;
};

typedef boost::shared_ptr<Alarm> AlarmPtr;

} // namespace dorvell

#endif
