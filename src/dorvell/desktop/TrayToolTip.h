// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_TRAYTOOLTIP_H
#define DORVELL_TRAYTOOLTIP_H

#include <QCoreApplication>
#include <QString>

namespace dorvell {

// The line under the program's name in the tray icon's tool tip: which alarm comes next and
// how far off it is, so that whether an alarm is set shows without opening the list.
class TrayToolTip
{
    Q_DECLARE_TR_FUNCTIONS(dorvell::TrayToolTip)

public:
    // "Next: Dentist — Tue 14:00, in 3 h 12 min" for the alarm `name` due at `nextRun`, seen
    // at `now` (both in milliseconds since the epoch; the time in the local zone and the
    // user's language).
    static QString nextAlarmLine(const QString &name, qint64 nextRun, qint64 now);
    // The line when no enabled alarm will ring.
    static QString noAlarmLine();
    // The line added while an alarm is set and nothing can wake the computer from sleep.
    static QString noWakeUpLine();
    // The whole minutes the line counts down, rounded up: the only part of it that moves with
    // the clock, so the tool tip is rewritten only when this (or the alarm) changes.
    static qint64 minutesLeft(qint64 nextRun, qint64 now);
    // "3 h 12 min", "2 d 5 h", "1 min".
    static QString durationText(qint64 minutes);
};

} // namespace dorvell

#endif
