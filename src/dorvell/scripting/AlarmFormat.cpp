// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripting/AlarmFormat.h"

#include "scripting/AlarmFields.h"
#include "time/WallClock.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace dorvell {

namespace {

// Gives the helpers below tr() under the context dorvell::AlarmFormat, so every word shown to
// people here is translated in that one context.
struct AlarmFormatText
{
    Q_DECLARE_TR_FUNCTIONS(dorvell::AlarmFormat)
};

// The date and time of day as set, also when they name a time the clocks skip.
QString wallText(const QDateTime &time)
{
    // A UTC date-time has no skipped or doubled hours, so the stored date and clock fields print
    // exactly as they are: an alarm set for 02:30 on a night the clocks jump from 02:00 to 03:00
    // still reads 02:30.
    return QDateTime(time.date(), time.time(), Qt::UTC)
        .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
}

QString setTimeText(const Alarm &alarm)
{
    // Only a valid once alarm carries an offset; repeating kinds, and a time that is not valid,
    // fall through to the bare wall-clock text.
    if (alarm.type() == ALARM_ONCE && alarm.time().isValid())
        return isoWithOffset(alarm.time());
    return wallText(alarm.time());
}

QStringList weekdays(const Alarm &alarm)
{
    QStringList days;
    // Any other kind gives an empty list, which alarmJson writes as an empty array.
    if (alarm.type() != ALARM_WEEKLY)
        return days;
    for (int i = 0; i < 7; ++i) {
        if (alarm.weekDay(i))
            days.append(weekdayName(i));
    }
    return days;
}

QString nextRunText(const Alarm &alarm)
{
    // Ringing is tested first, so an alarm that is ringing now but will not run again reads
    // "ringing", not "never".
    if (alarm.isRunning())
        return AlarmFormatText::tr("ringing");
    if (alarm.isNextRunNever())
        return AlarmFormatText::tr("never");
    // Index 10 is the 'T' after the ten characters of yyyy-MM-dd, so "2027-01-08T07:30:00+01:00"
    // becomes "2027-01-08 07:30:00+01:00" for people.
    return isoWithOffset(alarm.nextRun()).replace(10, 1, QLatin1Char(' '));
}

// The next run as isoWithOffset() writes it, made from its moment and the wall clock's offset
// then (kept hour by hour) instead of a local date-time, each of which costs looks at the zone
// file: a list of ten thousand alarms is answered in a fraction of the time. Beyond the C
// library's range, where Qt may read the zone otherwise, from the local date-time.
QString nextRunIso(const Alarm &alarm)
{
    const wallclock::ZoneReading zone;
    const qint64 moment = alarm.nextRunMSecsSinceEpoch(zone.generation());
    if (!wallclock::withinCLibraryRange(moment))
        return isoWithOffset(alarm.nextRun());
    // The offset is in milliseconds: +01:00 is 3600000, so the moment plus the offset, printed as
    // UTC, is the wall time, and 3600000 / 60000 = 60 minutes writes "+01:00"; -16200000 gives 270
    // minutes and "-04:30".
    const qint64 offset = wallclock::offsetAt(moment);
    const int minutes = int(qAbs(offset) / 60000);
    return QDateTime::fromMSecsSinceEpoch(moment + offset, Qt::UTC)
               .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString yesNo(bool value)
{
    return value ? AlarmFormatText::tr("yes") : AlarmFormatText::tr("no");
}

} // namespace

QString isoWithOffset(const QDateTime &local)
{
    // offsetFromUtc counts seconds east of UTC: 19800 gives 330 minutes and "+05:30", -12600 gives
    // "-03:30", and 0 gives "+00:00", never "Z".
    const int offset = local.offsetFromUtc();
    const int minutes = qAbs(offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QVariantMap alarmFields(const Alarm &alarm)
{
    // next_run uses nextRunIso, not nextRunText, so a ringing alarm still reports its next time
    // here and shows its ringing in its own key.
    return {
        {QStringLiteral("id"), alarm.id()},
        {QStringLiteral("name"), alarm.name()},
        {QStringLiteral("kind"), kindName(alarm.type())},
        {QStringLiteral("time"), setTimeText(alarm)},
        {QStringLiteral("weekdays"), weekdays(alarm)},
        {QStringLiteral("enabled"), alarm.isEnabled()},
        {QStringLiteral("next_run"),
         alarm.isNextRunNever() ? QVariant() : QVariant(nextRunIso(alarm))},
        {QStringLiteral("ringing"), alarm.isRunning()},
        {QStringLiteral("message"), alarm.message()},
        {QStringLiteral("sound"), alarm.fileName()},
        {QStringLiteral("command"), alarm.commandLine()},
        {QStringLiteral("repeat_sound_minutes"), alarm.repeatMinutes()},
        {QStringLiteral("late_limit_minutes"), alarm.lateLimitMinutes()},
    };
}

QJsonObject alarmJson(const Alarm &alarm)
{
    // The never of next_run, a null variant, is JSON's null.
    return QJsonObject::fromVariantMap(alarmFields(alarm));
}

QString alarmTable(const QList<AlarmPtr> &alarms)
{
    QList<QStringList> rows;
    // The header is a row like the others, so its labels count toward the column widths.
    rows.append({AlarmFormatText::tr("ID"), AlarmFormatText::tr("ON"), AlarmFormatText::tr("KIND"),
                 AlarmFormatText::tr("NEXT RUN"), AlarmFormatText::tr("NAME")});
    for (const AlarmPtr &alarm : alarms) {
        // One line a row, whatever the name holds.
        QString name = alarm->name();
        name.replace(QLatin1Char('\n'), QLatin1Char(' '))
            .replace(QLatin1Char('\t'), QLatin1Char(' '));
        rows.append({alarm->id(), yesNo(alarm->isEnabled()), kindName(alarm->type()),
                     nextRunText(*alarm), name});
    }
    QVector<int> widths(5, 0);
    // Only the first four columns are measured; the name is last and left unpadded, so no line
    // ends in spaces. Ids of 2 and 26 characters under "ID" give a width of 26.
    for (const QStringList &row : qAsConst(rows)) {
        for (int column = 0; column < 4; ++column)
            widths[column] = qMax(widths[column], row.at(column).size());
    }
    QString table;
    for (const QStringList &row : qAsConst(rows)) {
        QString line;
        for (int column = 0; column < 4; ++column)
            line += row.at(column).leftJustified(widths[column] + 2);
        // Every row, the header too, ends in a newline; an empty list gives the header line alone.
        table += line + row.at(4) + QLatin1Char('\n');
    }
    return table;
}

QString alarmDetails(const Alarm &alarm)
{
    // One text value per label in a fixed order; weekdays are joined with commas, so a weekly
    // alarm on mon and fri shows "mon,fri" and any other kind an empty value.
    const QList<QPair<QString, QString>> lines = {
        {AlarmFormatText::tr("id"), alarm.id()},
        {AlarmFormatText::tr("name"), alarm.name()},
        {AlarmFormatText::tr("kind"), kindName(alarm.type())},
        {AlarmFormatText::tr("time"), setTimeText(alarm)},
        {AlarmFormatText::tr("weekdays"), weekdays(alarm).join(QLatin1Char(','))},
        {AlarmFormatText::tr("enabled"), yesNo(alarm.isEnabled())},
        {AlarmFormatText::tr("next run"), nextRunText(alarm)},
        {AlarmFormatText::tr("message"), alarm.message()},
        {AlarmFormatText::tr("sound"), alarm.fileName()},
        {AlarmFormatText::tr("command"), alarm.commandLine()},
        {AlarmFormatText::tr("repeat sound minutes"), QString::number(alarm.repeatMinutes())},
        {AlarmFormatText::tr("late limit minutes"), QString::number(alarm.lateLimitMinutes())},
    };
    QString text;
    for (const auto &line : lines)
        text += line.first + QStringLiteral(": ") + line.second + QLatin1Char('\n');
    return text;
}

} // namespace dorvell
