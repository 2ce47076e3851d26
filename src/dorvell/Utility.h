// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_UTILITY_H
#define DORVELL_UTILITY_H

#include <QCoreApplication>
#include <QString>
#include <QTime>

namespace dorvell {

// Short weekday name; 0 is Monday and 6 is Sunday, as in an alarm's week mask.
inline QString dayName(int dayOfTheWeek)
{
    static const char *const names[] = {
        QT_TRANSLATE_NOOP("DayNames", "Mon"), QT_TRANSLATE_NOOP("DayNames", "Tue"),
        QT_TRANSLATE_NOOP("DayNames", "Wed"), QT_TRANSLATE_NOOP("DayNames", "Thu"),
        QT_TRANSLATE_NOOP("DayNames", "Fri"), QT_TRANSLATE_NOOP("DayNames", "Sat"),
        QT_TRANSLATE_NOOP("DayNames", "Sun")};
    Q_ASSERT(dayOfTheWeek >= 0 && dayOfTheWeek < 7);
    return QCoreApplication::translate("DayNames", names[dayOfTheWeek]);
}

// The length a time field holds when it is used for a duration (a countdown, a snooze):
// 01:30:00 is 5400 seconds.
inline int durationSecs(const QTime &duration)
{
    return duration.hour() * 3600 + duration.minute() * 60 + duration.second();
}

} // namespace dorvell

#endif
