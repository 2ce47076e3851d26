// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripting/AlarmFields.h"

#include "scripting/AlarmFormat.h"
#include "time/WallClock.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <iterator>

namespace dorvell {

namespace {

// Gives tr() with the dorvell::AlarmFields context without making this a QObject.
struct AlarmFieldsText
{
    Q_DECLARE_TR_FUNCTIONS(dorvell::AlarmFields)
};

// A name's position is taken as its AlarmType value in readSchedule(), and kindName() indexes by
// the type. The order therefore follows the enum, with countdown first.
const char *const kindNames[] = {"countdown", "once",   "minutely", "hourly",
                                 "daily",     "weekly", "monthly",  "yearly"};
// The index matches WeekMask: 0 is Monday and 6 is Sunday.
const char *const weekdayNames[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

// A text field, or why it is none.
bool readText(const QVariantMap &fields, const QString &key, QString *text, QString *why)
{
    // An absent field succeeds and leaves *text untouched, so a value already there (an alarm's
    // current one, in an update) stays.
    if (!fields.contains(key))
        return true;
    const QVariant value = fields.value(key);
    // Only real text is accepted; a number is refused rather than converted.
    if (value.userType() != QMetaType::QString) {
        *why = AlarmFieldsText::tr("%1 must be text").arg(key);
        return false;
    }
    *text = value.toString();
    if (text->size() > maxTextLength) {
        *why = AlarmFieldsText::tr("%1 is longer than %2 characters").arg(key).arg(maxTextLength);
        return false;
    }
    return true;
}

// "07:30", "07:30:15", "2027-01-05T07:30" or the same with seconds, an offset ("+01:00") or
// "Z". A time of day falls on `today`. With an offset it names a moment, taken in local time.
bool readTime(const QString &text, const QDate &today, QDateTime *time, bool *hasOffset)
{
    static const QRegularExpression timeOfDay(QStringLiteral("^\\d\\d:\\d\\d(:\\d\\d)?$"));
    static const QRegularExpression dateTime(QStringLiteral(
        "^(\\d{4}-\\d\\d-\\d\\d)[T ](\\d\\d:\\d\\d(?::\\d\\d)?)(Z|[+-]\\d\\d:\\d\\d)?$"));
    *hasOffset = false;
    if (timeOfDay.match(text).hasMatch()) {
        // The pattern allows "25:00" or "07:61"; QTime rejects them here, so the call returns
        // false.
        const QTime clock = QTime::fromString(text, text.size() == 5 ? QStringLiteral("HH:mm")
                                                                     : QStringLiteral("HH:mm:ss"));
        *time = QDateTime(today, clock);
        return clock.isValid();
    }
    const QRegularExpressionMatch match = dateTime.match(text);
    if (!match.hasMatch())
        return false;
    const QDate date = QDate::fromString(match.captured(1), Qt::ISODate);
    const QString clockText = match.captured(2);
    const QTime clock = QTime::fromString(
        clockText, clockText.size() == 5 ? QStringLiteral("HH:mm") : QStringLiteral("HH:mm:ss"));
    if (!date.isValid() || !clock.isValid())
        return false;
    // Without an offset, the date and time are local wall time. With one, Qt parses the whole ISO
    // text, and the moment is converted: "2027-01-05T07:30Z" in a zone at UTC+1 becomes 08:30
    // local.
    if (match.captured(3).isEmpty()) {
        *time = QDateTime(date, clock);
        return true;
    }
    const QDateTime moment = QDateTime::fromString(
        match.captured(1) + QLatin1Char('T') + clockText + match.captured(3), Qt::ISODate);
    if (!moment.isValid())
        return false;
    *hasOffset = true;
    *time = moment.toLocalTime();
    return true;
}

// Takes comma-separated text or a string list, ignoring case and surrounding spaces. Flags are
// only set, never cleared, so the caller clears the mask first. An empty text splits into one
// empty name and is refused. A repeated day is harmless.
bool readWeekdays(const QVariant &value, WeekMask *mask, QString *why)
{
    QStringList names;
    if (value.userType() == QMetaType::QString)
        names = value.toString().split(QLatin1Char(','));
    else if (value.userType() == QMetaType::QStringList)
        names = value.toStringList();
    else {
        *why = AlarmFieldsText::tr("weekdays must be text such as \"mon,wed,fri\"");
        return false;
    }
    for (const QString &name : qAsConst(names)) {
        const QString day = name.trimmed().toLower();
        const auto found = std::find(std::begin(weekdayNames), std::end(weekdayNames), day);
        if (found == std::end(weekdayNames)) {
            *why =
                AlarmFieldsText::tr("\"%1\" is not a weekday (mon, tue, wed, thu, fri, sat, sun)")
                    .arg(name.left(40));
            return false;
        }
        (*mask)[int(found - std::begin(weekdayNames))] = true;
    }
    return true;
}

// A number of minutes out of `choices`, or why it is none.
bool readChoice(const QVariantMap &fields, const QString &key, const QList<int> &choices,
                int *minutes, QString *why)
{
    // An absent field succeeds and leaves *minutes as it was.
    if (!fields.contains(key))
        return true;
    const qint64 count = parseCount(fields.value(key));
    // The range test comes before the int conversion, so a huge count cannot wrap into an offered
    // choice. For example, 20 for repeat_sound_minutes gives "must be one of 0, 1, 5, 10, 15, 30,
    // 60 minutes".
    if (count < 0 || count > 24 * 60 || !choices.contains(int(count))) {
        QStringList offered;
        for (const int choice : choices)
            offered.append(QString::number(choice));
        *why = AlarmFieldsText::tr("%1 must be one of %2 minutes")
                   .arg(key, offered.join(QStringLiteral(", ")));
        return false;
    }
    *minutes = int(count);
    return true;
}

} // namespace

QList<int> repeatChoices()
{
    return {0, 1, 5, 10, 15, 30, 60};
}

QList<int> lateLimitChoices()
{
    return {0, 5, 30, 60, 24 * 60};
}

QString kindName(AlarmType type)
{
    // An out-of-range type is clamped to the first or last name instead of reading past the table.
    return QString::fromLatin1(kindNames[qBound(0, int(type), int(ALARM_LAST_TYPE))]);
}

QString weekdayName(int index)
{
    return QString::fromLatin1(weekdayNames[qBound(0, index, 6)]);
}

// Hours, minutes and seconds are each optional but must come in that order, and units are not
// normalised. "1h30m" gives 3600 + 1800 = 5400, "90m" also gives 5400, and "30m1h" gives -1. The
// empty text matches the pattern, so it is refused separately.
qint64 parseDuration(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(?:(\\d{1,6})h)?(?:(\\d{1,8})m)?(?:(\\d{1,10})s)?$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (text.isEmpty() || !match.hasMatch())
        return -1;
    return match.captured(1).toLongLong() * 3600 + match.captured(2).toLongLong() * 60 +
           match.captured(3).toLongLong();
}

// Text must be 1 to 9 digits, so a sign or spaces are refused. Integer types are taken as they
// are, and a double only when it is whole. Anything else, such as a bool, gives -1, as does a
// negative number. For example "007" gives 7, 2.5 gives -1, and -3 gives -1.
qint64 parseCount(const QVariant &value)
{
    bool ok = false;
    qint64 count = -1;
    if (value.userType() == QMetaType::QString) {
        static const QRegularExpression digits(QStringLiteral("^\\d{1,9}$"));
        if (digits.match(value.toString()).hasMatch())
            count = value.toString().toLongLong(&ok);
    } else if (value.userType() == QMetaType::Int || value.userType() == QMetaType::LongLong ||
               value.userType() == QMetaType::UInt || value.userType() == QMetaType::ULongLong) {
        count = value.toLongLong(&ok);
    } else if (value.userType() == QMetaType::Double) {
        // JSON numbers arrive as doubles: only whole ones count.
        const double number = value.toDouble();
        ok = number == double(qint64(number));
        count = qint64(number);
    }
    return ok && count >= 0 ? count : -1;
}

namespace {

// The schedule's fields: readAlarmChanges() uses them to tell whether an update touches the
// schedule at all.
const QStringList scheduleFields = {QStringLiteral("kind"), QStringLiteral("time"),
                                    QStringLiteral("in"), QStringLiteral("weekdays")};

bool knownFields(const QVariantMap &fields, QString *why)
{
    static const QStringList known =
        scheduleFields + QStringList{QStringLiteral("name"),
                                     QStringLiteral("message"),
                                     QStringLiteral("sound"),
                                     QStringLiteral("command"),
                                     QStringLiteral("enabled"),
                                     QStringLiteral("repeat_sound_minutes"),
                                     QStringLiteral("late_limit_minutes")};
    // QVariantMap iterates in key order, so the alphabetically first unknown key is the one
    // reported.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!known.contains(it.key())) {
            *why = AlarmFieldsText::tr("unknown field \"%1\"").arg(it.key().left(40));
            return false;
        }
    }
    return true;
}

// The fields beside the schedule that `fields` gives, read onto `alarm`.
bool readPlainFields(const QVariantMap &fields, AlarmFields *alarm, QString *why)
{
    // Short-circuits, so the first field that fails supplies the reason. Fields read before it are
    // already written into *alarm.
    if (!readText(fields, QStringLiteral("name"), &alarm->name, why) ||
        !readText(fields, QStringLiteral("message"), &alarm->message, why) ||
        !readText(fields, QStringLiteral("command"), &alarm->commandLine, why) ||
        !readText(fields, QStringLiteral("sound"), &alarm->fileName, why) ||
        !readChoice(fields, QStringLiteral("repeat_sound_minutes"), repeatChoices(),
                    &alarm->repeatMinutes, why) ||
        !readChoice(fields, QStringLiteral("late_limit_minutes"), lateLimitChoices(),
                    &alarm->lateLimitMinutes, why))
        return false;

    if (fields.contains(QStringLiteral("enabled"))) {
        const QVariant enabled = fields.value(QStringLiteral("enabled"));
        // Only a real bool is accepted: the text "true" or the number 1 is refused.
        if (enabled.userType() != QMetaType::Bool) {
            *why = AlarmFieldsText::tr("enabled must be true or false");
            return false;
        }
        alarm->enabled = enabled.toBool();
    }

    // An empty sound clears it and is not checked. Any other sound must name an existing regular
    // file by an absolute path.
    if (fields.contains(QStringLiteral("sound")) && !alarm->fileName.isEmpty()) {
        const QFileInfo sound(alarm->fileName);
        if (sound.isDir() || !sound.isFile() || !sound.isAbsolute()) {
            *why = sound.isDir()
                       ? AlarmFieldsText::tr("the sound \"%1\" is a folder").arg(alarm->fileName)
                       : AlarmFieldsText::tr("the sound \"%1\" is not a file").arg(alarm->fileName);
            return false;
        }
    }
    return true;
}

// The schedule: kind, time or duration, and weekdays, all of it, as of `now`.
bool readSchedule(const QVariantMap &fields, const QDateTime &now, AlarmFields *alarm, QString *why)
{
    QString kind, timeText, duration;
    if (!readText(fields, QStringLiteral("kind"), &kind, why) ||
        !readText(fields, QStringLiteral("time"), &timeText, why) ||
        !readText(fields, QStringLiteral("in"), &duration, why))
        return false;

    // "in" given at all, even empty, means a countdown. Without a kind, an alarm is a countdown
    // when "in" is given and daily otherwise.
    const bool countdown = fields.contains(QStringLiteral("in"));
    if (kind.isEmpty())
        kind = countdown ? QStringLiteral("countdown") : QStringLiteral("daily");
    const auto found = std::find(std::begin(kindNames), std::end(kindNames), kind);
    if (found == std::end(kindNames)) {
        *why = AlarmFieldsText::tr("unknown kind \"%1\" (once, countdown, minutely, hourly, daily, "
                                   "weekly, monthly, yearly)")
                   .arg(kind.left(40));
        return false;
    }
    const AlarmType type = AlarmType(found - std::begin(kindNames));

    // A countdown is stored as a one-time alarm at now plus the duration. For example, "25m" at
    // 07:00:00 rings once at 07:25:00.
    if (type == ALARM_COUNTDOWN) {
        if (!countdown || fields.contains(QStringLiteral("time"))) {
            *why = AlarmFieldsText::tr("a countdown takes --in and no --time");
            return false;
        }
        const qint64 seconds = parseDuration(duration);
        // Within the list's own range: its dates end with the year 2999.
        if (seconds <= 0 || seconds > 9999LL * 3600) {
            *why = AlarmFieldsText::tr("\"%1\" is not a duration such as 90s, 25m or 1h30m, "
                                       "longer than none and at most 9999h")
                       .arg(duration.left(40));
            return false;
        }
        alarm->type = ALARM_ONCE;
        alarm->time = now.addSecs(seconds);
    } else {
        if (countdown) {
            *why = AlarmFieldsText::tr("--in is for a countdown only");
            return false;
        }
        if (timeText.isEmpty()) {
            *why = AlarmFieldsText::tr("a %1 alarm needs --time").arg(kind);
            return false;
        }
        bool hasOffset = false;
        // A date on or after Alarm::neverDate() is refused like an unreadable time.
        if (!readTime(timeText, now.date(), &alarm->time, &hasOffset) ||
            alarm->time.date() >= Alarm::neverDate()) {
            *why = AlarmFieldsText::tr("\"%1\" is not a time such as 07:30 or 2027-01-05T07:30")
                       .arg(timeText.left(40));
            return false;
        }
        // Only a one-time alarm has to name a moment that exists and lies ahead. A local time in a
        // clock skip has no occurrence. A time of day stays on today, so "07:30" asked at 08:00
        // has passed and is not moved to tomorrow.
        if (type == ALARM_ONCE) {
            const wallclock::ZoneReading zone;
            qint64 moments[2];
            if (!hasOffset &&
                wallclock::occurrences(wallclock::wall(alarm->time.date(), alarm->time.time()),
                                       moments) == 0) {
                *why = AlarmFieldsText::tr("%1 does not exist on this computer's clock: the "
                                           "clocks skip it")
                           .arg(timeText);
                return false;
            }
            if (alarm->time <= now) {
                *why = AlarmFieldsText::tr("%1 has passed").arg(timeText);
                return false;
            }
        }
        alarm->type = type;
    }

    // Cleared on every call, so an alarm of any kind but weekly ends with no weekdays, and a
    // weekly one only has the days given to this call.
    alarm->weekMask.fill(false);
    if (fields.contains(QStringLiteral("weekdays"))) {
        if (type != ALARM_WEEKLY) {
            *why = AlarmFieldsText::tr("weekdays are for a weekly alarm only");
            return false;
        }
        if (!readWeekdays(fields.value(QStringLiteral("weekdays")), &alarm->weekMask, why))
            return false;
    }
    // A weekly alarm needs at least one day.
    if (type == ALARM_WEEKLY &&
        std::none_of(alarm->weekMask.begin(), alarm->weekMask.end(), [](bool on) { return on; })) {
        *why = AlarmFieldsText::tr("a weekly alarm needs --weekdays, such as mon,wed,fri");
        return false;
    }
    return true;
}

} // namespace

// The checks run in order: unknown fields, then the plain fields, then the schedule. Unset fields
// keep AlarmFields' defaults, such as enabled and no repeat.
bool readAlarmFields(const QVariantMap &fields, const QDateTime &now, AlarmFields *alarm,
                     QString *why)
{
    return knownFields(fields, why) && readPlainFields(fields, alarm, why) &&
           readSchedule(fields, now, alarm, why);
}

// The alarm's values are copied first, so a field the request leaves out keeps them.
bool readAlarmChanges(const QVariantMap &fields, const QDateTime &now, const Alarm &current,
                      AlarmFields *alarm, QString *why)
{
    alarm->type = current.type();
    alarm->enabled = current.isEnabled();
    alarm->name = current.name();
    alarm->message = current.message();
    alarm->time = current.time();
    alarm->weekMask = current.weekMask();
    alarm->fileName = current.fileName();
    alarm->commandLine = current.commandLine();
    alarm->repeatMinutes = current.repeatMinutes();
    alarm->lateLimitMinutes = current.lateLimitMinutes();
    if (!knownFields(fields, why) || !readPlainFields(fields, alarm, why))
        return false;
    // Without a schedule field, the type, time and weekdays copied from the alarm are kept, and
    // nothing of the schedule is checked again.
    if (std::none_of(scheduleFields.begin(), scheduleFields.end(),
                     [&fields](const QString &key) { return fields.contains(key); }))
        return true;

    // A new schedule is checked whole, as add checks it; the parts it leaves out are the
    // alarm's own where they still fit: its kind, and its time and weekdays for that kind.
    QVariantMap schedule;
    for (const QString &key : scheduleFields) {
        if (fields.contains(key))
            schedule.insert(key, fields.value(key));
    }
    // Given "in", nothing is filled in: readSchedule() then makes a countdown, or refuses a kind
    // other than countdown.
    if (!schedule.contains(QStringLiteral("in"))) {
        if (!schedule.contains(QStringLiteral("kind")))
            schedule.insert(QStringLiteral("kind"), kindName(current.type()));
        const QString kind = schedule.value(QStringLiteral("kind")).toString();
        // The alarm's time is given as alarmJson() writes it and read again by readTime(), so it
        // passes the same checks as a given one. For example, changing the kind of a one-time
        // alarm whose time has passed is refused as passed.
        if (!schedule.contains(QStringLiteral("time")) && kind != QLatin1String("countdown"))
            schedule.insert(QStringLiteral("time"),
                            alarmJson(current).value(QStringLiteral("time")).toString());
        // Weekdays are carried over only from a weekly alarm. Turning a daily alarm weekly without
        // "weekdays" is refused for want of days.
        if (!schedule.contains(QStringLiteral("weekdays")) && kind == QLatin1String("weekly") &&
            current.type() == ALARM_WEEKLY)
            schedule.insert(QStringLiteral("weekdays"),
                            QStringList(alarmJson(current)
                                            .value(QStringLiteral("weekdays"))
                                            .toVariant()
                                            .toStringList()));
    }
    return readSchedule(schedule, now, alarm, why);
}

} // namespace dorvell
