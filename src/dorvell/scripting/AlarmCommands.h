// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_ALARMCOMMANDS_H
#define DORVELL_ALARMCOMMANDS_H

#include "Alarm.h"

#include <QString>
#include <QVariantMap>

namespace dorvell {

class AlarmManager;

// What a script asks of the alarms: one command, the alarm it names and the fields it gives.
// The same request comes from the command line, from a later start over the hand-over socket,
// or from any other front end; each of them only translates into it and out of the result.
struct CommandRequest
{
    // add, list, show, update, remove, enable, disable, next, snooze, dismiss
    QString command;
    // The alarm for show, update, remove, enable, disable, snooze and dismiss.
    QString id;
    // add: name, kind, time, in, weekdays, message, sound, command (text each), enabled
    // (true or false), repeat_sound_minutes and late_limit_minutes (a number, or its digits as
    // text); update: any of them, the rest of the alarm stays; snooze: minutes or seconds. Every
    // value is checked (see AlarmFields.h).
    QVariantMap fields;
    // list, show and next answer in JSON instead of a table.
    bool json = false;
};

// How a command ended. Each kind of error stays apart, so that every front end can name it:
// the command line as its exit status, a bus as a named error.
enum class CommandError {
    None,            // done: exit status 0
    Failed,          // could not be done (the file cannot be written, not ringing): 1
    InvalidArgument, // a request that cannot be right, whatever the alarms are: 2
    NotFound,        // no alarm has that id: 3
};

struct CommandResult
{
    CommandError error = CommandError::None;
    // What the command answers (standard output), and why it failed (standard error).
    QString output;
    QString errorText;

    int exitCode() const { return int(error); }
    static CommandResult failure(CommandError error, const QString &why);
};

// Where a command is carried out: the alarms, the ring windows when they can be there, the
// file the alarms are kept in and the windows that show them.
class CommandHost
{
public:
    virtual ~CommandHost() = default;
    virtual AlarmManager *alarmManager() = 0;
    // Snoozes or ends the ring of an alarm that rings; false when nothing rings for it.
    virtual bool snooze(const AlarmPtr &alarm, int seconds);
    virtual bool dismiss(const AlarmPtr &alarm);
    // The alarms changed (the alarm `id` was added, changed or removed): whatever shows them
    // shows them again.
    virtual void alarmsChanged(const QString &id);
    // Writes the alarms at once (a script has no window to close); false when they did not
    // reach the file.
    virtual bool save() = 0;
};

// Carries out `request` on `host`. A request is checked whole before anything changes, so an
// error leaves the alarms and the file as they were.
CommandResult runCommand(const CommandRequest &request, CommandHost *host);

// Whether `request` can be right at all, before it is handed to the program that serves the
// file: the error and its reason, or CommandError::None.
CommandResult checkRequest(const CommandRequest &request);

// The alarm that rings next: the soonest next run of an enabled alarm that is not ringing;
// null when none will run.
AlarmPtr nextAlarm(const QList<AlarmPtr> &alarms);

// A new alarm's id, as the list window makes it: the moment in milliseconds and a random
// number, unused in `manager`.
QString makeAlarmId(const AlarmManager &manager, const QDateTime &now);

} // namespace dorvell

#endif
