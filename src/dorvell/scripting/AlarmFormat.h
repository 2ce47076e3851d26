// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_ALARMFORMAT_H
#define DORVELL_ALARMFORMAT_H

#include "Alarm.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

namespace dorvell {

// An alarm as a script reads it, the same in every language:
//   {"id": "...", "name": "...", "kind": "weekly", "time": "2027-01-05T07:30:00",
//    "weekdays": ["mon", "fri"], "enabled": true, "next_run": "2027-01-08T07:30:00+01:00",
//    "ringing": false, "message": "...", "sound": "/path", "command": "..."}
// "time" is the time as set: a once alarm's with its offset from UTC, every other kind's as the
// clock on the wall shows it. "weekdays" is empty but for a weekly alarm; "next_run" is null
// for an alarm that will not run again.
QJsonObject alarmJson(const Alarm &alarm);
// The same as values, for a front end that carries no JSON: "weekdays" a string list, a
// "next_run" of never a null variant.
QVariantMap alarmFields(const Alarm &alarm);

// A local date-time in ISO 8601 with its offset from UTC: "2027-01-05T07:30:00+01:00".
QString isoWithOffset(const QDateTime &local);

// The alarms as a table with a header line, for people: id, on, kind, next run, name.
QString alarmTable(const QList<AlarmPtr> &alarms);

// One alarm, a field a line.
QString alarmDetails(const Alarm &alarm);

} // namespace dorvell

#endif
