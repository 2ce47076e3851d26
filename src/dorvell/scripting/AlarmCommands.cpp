// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripting/AlarmCommands.h"

#include "AlarmManager.h"
#include "scripting/AlarmFields.h"
#include "scripting/AlarmFormat.h"
#include "time/Clock.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cstdlib>

namespace dorvell {

namespace {

// Gives tr() with the dorvell::AlarmCommands context, so the messages below are looked up under
// that name in the translations.
struct AlarmCommandsText
{
    Q_DECLARE_TR_FUNCTIONS(dorvell::AlarmCommands)
};

// Commands that act on one alarm; checkRequest() demands an id for these and refuses one for those
// in withoutId. A command in neither list is unknown.
const QStringList withId = {QStringLiteral("show"),   QStringLiteral("remove"),
                            QStringLiteral("enable"), QStringLiteral("disable"),
                            QStringLiteral("snooze"), QStringLiteral("dismiss"),
                            QStringLiteral("update")};
const QStringList withoutId = {QStringLiteral("add"), QStringLiteral("list"),
                               QStringLiteral("next")};

// The longest snooze: a day, as the snooze dialog allows.
const qint64 maxSnoozeMinutes = 24 * 60;

// Qt's toJson() writes the value inside a wrapper array, so its text lies between the wrapper's
// first line and the last ']', indented four spaces too far. The regular expression then rewrites
// any bracket pair that holds only white space as "[]". The result always ends in a newline, as a
// table does.
QString jsonText(const QJsonValue &value)
{
    QJsonArray wrapped({value});
    // A lone value cannot be a document in Qt 5: it is written inside an array and unwrapped.
    const QByteArray text = QJsonDocument(wrapped).toJson(QJsonDocument::Indented);
    // The wrapper's own "[" fills the first line, and its closing bracket is the last ']' in the
    // text.
    const int begin = text.indexOf('\n') + 1;
    const int end = text.lastIndexOf(']');
    QByteArray inner = text.mid(begin, end - begin).trimmed();
    // Indented one level too deep: moved back; an empty list on one line.
    inner.replace("\n    ", "\n");
    QString json = QString::fromUtf8(inner);
    json.replace(QRegularExpression(QStringLiteral("\\[\\s*\\]")), QStringLiteral("[]"));
    return json + QLatin1Char('\n');
}

// A successful result: error stays None and errorText stays empty.
CommandResult done(const QString &output = QString())
{
    CommandResult result;
    result.output = output;
    return result;
}

// The length of a snooze in seconds, from "minutes" or "seconds"; -1 when it is none.
qint64 snoozeSeconds(const QVariantMap &fields)
{
    // Needs exactly one field. A lone field that is neither "seconds" nor "minutes" reads
    // "minutes" as an invalid QVariant, so parseCount() gives -1. For example {"minutes": 10}
    // gives 600, {"seconds": 86400} gives 86400, and {"seconds": 86401} or {"minutes": 0} gives
    // -1.
    if (fields.size() != 1)
        return -1;
    const bool inSeconds = fields.contains(QStringLiteral("seconds"));
    const qint64 count =
        parseCount(fields.value(inSeconds ? QStringLiteral("seconds") : QStringLiteral("minutes")));
    const qint64 seconds = inSeconds ? count : count * 60;
    return count >= 1 && seconds <= maxSnoozeMinutes * 60 ? seconds : -1;
}

} // namespace

// Skips disabled and ringing alarms and those that will never run. The strict < keeps the earliest
// alarm in list order when two next runs are equal.
AlarmPtr nextAlarm(const QList<AlarmPtr> &alarms)
{
    AlarmPtr soonest;
    for (const AlarmPtr &alarm : alarms) {
        if (!alarm->isEnabled() || alarm->isRunning() || alarm->isNextRunNever())
            continue;
        if (!soonest || alarm->nextRun() < soonest->nextRun())
            soonest = alarm;
    }
    return soonest;
}

namespace {

// The change is already in the manager when this runs, so the shown lists are refreshed even if
// writing fails; only the result reports the failure.
CommandResult saved(CommandHost *host, const QString &id, const QString &output = QString())
{
    host->alarmsChanged(id);
    if (!host->save())
        return CommandResult::failure(
            CommandError::Failed,
            AlarmCommandsText::tr("the alarms could not be written to the settings file"));
    return done(output);
}

} // namespace

CommandResult CommandResult::failure(CommandError error, const QString &why)
{
    CommandResult result;
    result.error = error;
    result.errorText = why;
    return result;
}

// By default the host has no ring windows: snooze and dismiss then fail as "not ringing".
bool CommandHost::snooze(const AlarmPtr &, int)
{
    return false;
}

bool CommandHost::dismiss(const AlarmPtr &)
{
    return false;
}

void CommandHost::alarmsChanged(const QString &)
{
}

// Loops until the manager has no alarm with the id. For example, 07:30:15.042 on 2027-01-05 gives
// "27_01_05_07_30_15_042_" followed by a number from 0 to RAND_MAX - 1.
QString makeAlarmId(const AlarmManager &manager, const QDateTime &now)
{
    QString id;
    do { // ids carry milliseconds and a random number; a repeat would need both to repeat
        id = now.toString(QStringLiteral("yy_MM_dd_hh_mm_ss_zzz")) + QLatin1Char('_') +
             QString::number(QRandomGenerator::global()->bounded(RAND_MAX));
    } while (manager.alarm(id));
    return id;
}

// Needs no alarms. The checks run in order (a known command, an id given or not as the command
// needs, then its fields), and the first failure is returned.
CommandResult checkRequest(const CommandRequest &request)
{
    if (!withId.contains(request.command) && !withoutId.contains(request.command))
        return CommandResult::failure(
            CommandError::InvalidArgument,
            AlarmCommandsText::tr("unknown command \"%1\"").arg(request.command.left(40)));
    if (withId.contains(request.command) && request.id.isEmpty())
        return CommandResult::failure(
            CommandError::InvalidArgument,
            AlarmCommandsText::tr("%1 needs the id of an alarm").arg(request.command));
    if (withoutId.contains(request.command) && !request.id.isEmpty())
        return CommandResult::failure(CommandError::InvalidArgument,
                                      AlarmCommandsText::tr("%1 takes no id").arg(request.command));
    // The fields are read as they will be read by add, and the result is thrown away; only the
    // verdict counts.
    if (request.command == QLatin1String("add")) {
        AlarmFields fields;
        QString why;
        if (!readAlarmFields(request.fields, Clock::currentDateTime(), &fields, &why))
            return CommandResult::failure(CommandError::InvalidArgument, why);
    } else if (request.command == QLatin1String("snooze")) {
        if (snoozeSeconds(request.fields) < 0)
            return CommandResult::failure(
                CommandError::InvalidArgument,
                request.fields.contains(QStringLiteral("seconds"))
                    ? AlarmCommandsText::tr("snooze needs a number of seconds from 1 to %1")
                          .arg(maxSnoozeMinutes * 60)
                    : AlarmCommandsText::tr("snooze needs a number of minutes from 1 to %1")
                          .arg(maxSnoozeMinutes));
    } else if (request.command == QLatin1String("update")) {
        // Checked against the alarm itself once it is found (runCommand()).
    } else if (!request.fields.isEmpty()) {
        return CommandResult::failure(
            CommandError::InvalidArgument,
            AlarmCommandsText::tr("%1 takes no alarm fields").arg(request.command));
    }
    return done();
}

// add, list and next need no existing alarm. Every other command looks its alarm up first, so an
// unknown id ends in NotFound before any change.
CommandResult runCommand(const CommandRequest &request, CommandHost *host)
{
    const CommandResult checked = checkRequest(request);
    if (checked.error != CommandError::None)
        return checked;
    AlarmManager *manager = host->alarmManager();
    const QString &command = request.command;

    if (command == QLatin1String("add")) {
        const QDateTime now = Clock::currentDateTime();
        AlarmFields fields;
        QString why;
        // The same `now` serves the countdown's end and the id's timestamp.
        if (!readAlarmFields(request.fields, now, &fields, &why))
            return CommandResult::failure(CommandError::InvalidArgument, why);
        const QString id = makeAlarmId(*manager, now);
        const AlarmPtr alarm(new Alarm(id, fields.type, fields.enabled, fields.name, fields.message,
                                       fields.time, fields.weekMask, fields.fileName,
                                       fields.commandLine));
        // The repeat and late limit are not constructor arguments, so they are set before the
        // alarm is added.
        alarm->setRepeatMinutes(fields.repeatMinutes);
        alarm->setLateLimitMinutes(fields.lateLimitMinutes);
        manager->add(alarm);
        // The new id is the output, one line, so a script can capture it.
        return saved(host, id, id + QLatin1Char('\n'));
    }
    if (command == QLatin1String("list")) {
        const QList<AlarmPtr> alarms = manager->alarms();
        if (!request.json)
            return done(alarmTable(alarms));
        QJsonArray array;
        for (const AlarmPtr &alarm : alarms)
            array.append(alarmJson(*alarm));
        return done(jsonText(array));
    }
    if (command == QLatin1String("next")) {
        const AlarmPtr alarm = nextAlarm(manager->alarms());
        // With no alarm to ring, the JSON answer is "null" on a line of its own.
        if (request.json)
            return done(
                jsonText(alarm ? QJsonValue(alarmJson(*alarm)) : QJsonValue(QJsonValue::Null)));
        if (!alarm)
            return done(AlarmCommandsText::tr("No alarm will ring.") + QLatin1Char('\n'));
        return done(alarmTable({alarm}));
    }

    const AlarmPtr alarm = manager->alarm(request.id);
    if (!alarm)
        return CommandResult::failure(
            CommandError::NotFound,
            AlarmCommandsText::tr("no alarm has the id \"%1\"").arg(request.id.left(200)));
    if (command == QLatin1String("show"))
        return done(request.json ? jsonText(alarmJson(*alarm)) : alarmDetails(*alarm));
    if (command == QLatin1String("remove")) {
        manager->remove(alarm);
        return saved(host, alarm->id());
    }
    if (command == QLatin1String("update")) {
        AlarmFields fields;
        QString why;
        // The fields are read onto a copy of the alarm's own values, so nothing is set unless
        // every field passes.
        if (!readAlarmChanges(request.fields, Clock::currentDateTime(), *alarm, &fields, &why))
            return CommandResult::failure(CommandError::InvalidArgument, why);
        // As the editor takes its changes, and only once all of them were found right. A
        // schedule left alone keeps its next run, a snooze included.
        const bool newSchedule = request.fields.contains(QStringLiteral("kind")) ||
                                 request.fields.contains(QStringLiteral("time")) ||
                                 request.fields.contains(QStringLiteral("in")) ||
                                 request.fields.contains(QStringLiteral("weekdays"));
        // Every plain field is written back; those the request left out get the values they
        // already had.
        alarm->setName(fields.name);
        alarm->setMessage(fields.message);
        alarm->setFileName(fields.fileName);
        alarm->setCommandLine(fields.commandLine);
        alarm->setEnabled(fields.enabled);
        alarm->setRepeatMinutes(fields.repeatMinutes);
        alarm->setLateLimitMinutes(fields.lateLimitMinutes);
        if (newSchedule) {
            alarm->setType(fields.type);
            alarm->setTime(fields.time);
            // One flag per weekday, index 0 Monday.
            for (int i = 0; i < 7; ++i)
                alarm->setWeekDay(i, fields.weekMask[i]);
            // The next run is recomputed only for a new schedule; otherwise a pending snooze
            // stays.
            alarm->updateNextRun();
        }
        return saved(host, alarm->id());
    }
    // Saves even when the alarm was already in that state.
    if (command == QLatin1String("enable") || command == QLatin1String("disable")) {
        alarm->setEnabled(command == QLatin1String("enable"));
        return saved(host, alarm->id());
    }
    // snooze and dismiss answer a ring.
    const bool answered =
        alarm->isRunning() && (command == QLatin1String("snooze")
                                   ? host->snooze(alarm, int(snoozeSeconds(request.fields)))
                                   : host->dismiss(alarm));
    if (!answered)
        return CommandResult::failure(
            CommandError::Failed,
            AlarmCommandsText::tr("the alarm \"%1\" is not ringing").arg(alarm->id()));
    // Nothing is saved here: answering a ring goes through the host, not the alarm list.
    return done();
}

} // namespace dorvell
