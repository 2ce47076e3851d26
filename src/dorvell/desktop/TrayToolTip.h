// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_TRAYTOOLTIP_H
#define DORVELL_TRAYTOOLTIP_H

#include <QCoreApplication>
#include <QString>

namespace dorvell {

// The lines under the program's name in the tray icon's tool tip: which alarm comes next and
// how far off it is, so that whether an alarm is set shows without opening the list, and
// whether the computer will wake up for it. Kept up to date by the tick: on most ticks
// nothing it shows has changed, and update() then only compares numbers.
class TrayToolTip
{
    Q_DECLARE_TR_FUNCTIONS(dorvell::TrayToolTip)

public:
    // Brings the lines up to date for the alarm `name` due at `nextRun` (`hasAlarm` false:
    // none is set), seen at `now` (both in milliseconds since the epoch; the time is shown in
    // the local zone of generation `zone`, see TimeZoneWatch, and the user's language), with
    // the line saying that the computer will not wake up when `noWakeUp` and an alarm is set.
    // True when the lines changed.
    bool update(bool hasAlarm, const QString &name, qint64 nextRun, quint64 zone, qint64 now,
                bool noWakeUp);
    // "Next: Dentist — Tue 14:00, in 3 h 12 min" or "No alarm set", and the line about the
    // wake-up where there is one.
    QString lines() const { return mLines; }
    // The lines say that the computer will not wake up for the alarm.
    bool warnsNoWakeUp() const { return mNoWakeUp; }

    // The line added while an alarm is set and nothing can wake the computer from sleep.
    static QString noWakeUpLine();
    // The whole minutes the line counts down, rounded up: the only part of it that moves with
    // the clock.
    static qint64 minutesLeft(qint64 nextRun, qint64 now);
    // "3 h 12 min", "2 d 5 h", "1 min".
    static QString durationText(qint64 minutes);

private:
    void makeWhen(qint64 nextRun);

    bool mShown = false;
    bool mHasAlarm = false;
    QString mName;
    qint64 mNextRun = 0;
    quint64 mZone = 0;
    // The minutes left as the line shows them: whole hours a day or more ahead.
    qint64 mShownMinutes = -1;
    bool mNoWakeUp = false;
    // The alarm's day and time of day: looking them up in the local zone is the costly part,
    // done once for each next run. Within the coming week the weekday names the day, further
    // off the date does; the weekday from mWeekdayFrom on.
    QString mWeekday;
    QString mDate;
    QString mTime;
    qint64 mWeekdayFrom = 0;
    bool mShowsWeekday = false;
    QString mLines;
};

} // namespace dorvell

#endif
