// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/TrayToolTip.h"

#include <QDateTime>
#include <QLocale>

namespace dorvell {

qint64 TrayToolTip::minutesLeft(qint64 nextRun, qint64 now)
{
    const qint64 left = qMax<qint64>(0, nextRun - now);
    return (left + 59999) / 60000;
}

QString TrayToolTip::durationText(qint64 minutes)
{
    const int days = int(minutes / (24 * 60));
    const int hours = int(minutes / 60 % 24);
    const int rest = int(minutes % 60);
    QStringList parts;
    if (days > 0)
        parts << tr("%n d", "days", days);
    if (hours > 0)
        parts << tr("%n h", "hours", hours);
    // A day or more away, the minutes would only be noise.
    if (days == 0 && (rest > 0 || hours == 0))
        parts << tr("%n min", "minutes", rest);
    return parts.join(QLatin1Char(' '));
}

QString TrayToolTip::nextAlarmLine(const QString &name, qint64 nextRun, qint64 now)
{
    const QLocale locale;
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(nextRun);
    const QString time = locale.toString(local.time(), QLocale::ShortFormat);
    // Within the coming week the weekday names the day; further off, the date does.
    const bool thisWeek = QDateTime::fromMSecsSinceEpoch(now).date().daysTo(local.date()) < 7;
    const QString day = thisWeek ? locale.toString(local.date(), QStringLiteral("ddd"))
                                 : locale.toString(local.date(), QLocale::ShortFormat);
    return tr("Next: %1 — %2 %3, in %4")
        .arg(name, day, time, durationText(minutesLeft(nextRun, now)));
}

QString TrayToolTip::noAlarmLine()
{
    return tr("No alarm set");
}

QString TrayToolTip::noWakeUpLine()
{
    return tr("This computer will not wake up for alarms while it sleeps");
}

} // namespace dorvell
