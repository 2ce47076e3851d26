// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_ALARMFIELDS_H
#define DORVELL_ALARMFIELDS_H

#include "Alarm.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

namespace dorvell {

// The fields of an alarm as a script gives them, checked: what a new alarm is made of.
struct AlarmFields
{
    AlarmType type = ALARM_DAYLY;
    bool enabled = true;
    QString name;
    QString message;
    QDateTime time;
    WeekMask weekMask = {{false, false, false, false, false, false, false}};
    QString fileName;
    QString commandLine;
    // How long the sound repeats until the ring is answered, and how late a ring may still
    // come, in minutes; 0 (play once, ring however late) as the editor's default.
    int repeatMinutes = 0;
    int lateLimitMinutes = 0;
};

// The longest name, message or command line a script may set: a list row or a ring window
// with more says nothing more, and a runaway script must not fill the settings file.
const int maxTextLength = 10000;

// Reads the fields of an add request (see CommandRequest) as of `now`. False with the reason
// in `why` for anything that cannot be right: an unknown field or kind, a value of the wrong
// type, a time that does not exist, weekdays for anything but a weekly alarm, a duration that
// is not positive, a text over maxTextLength, a sound file that is not a file, a repeat or late
// limit the editor does not offer (repeatChoices(), lateLimitChoices()).
bool readAlarmFields(const QVariantMap &fields, const QDateTime &now, AlarmFields *alarm,
                     QString *why);

// Reads the fields of an update request onto those of `current`: the fields given replace the
// alarm's, the others stay. Any part of the schedule (kind, time, in, weekdays) makes the whole
// schedule checked as add checks it, with the parts left out taken from the alarm where they
// still fit its kind. The same refusals as readAlarmFields().
bool readAlarmChanges(const QVariantMap &fields, const QDateTime &now, const Alarm &current,
                      AlarmFields *alarm, QString *why);

// The names a script uses, the same in every language: once, countdown, minutely, hourly,
// daily, weekly, monthly, yearly; and mon ... sun for the weekdays (index 0 is Monday).
QString kindName(AlarmType type);
QString weekdayName(int index);

// The minutes the editor offers for repeating the sound until the ring is answered
// (repeat_sound_minutes) and for the latest a ring may come (late_limit_minutes); 0 first.
QList<int> repeatChoices();
QList<int> lateLimitChoices();

// A duration such as "90s", "25m", "1h30m" or "2h5m10s" in seconds; -1 when it is none.
qint64 parseDuration(const QString &text);

// A number of whole minutes from text or a number; -1 when it is none.
qint64 parseCount(const QVariant &value);

} // namespace dorvell

#endif
