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
    // Rounds up, and a run already past counts as 0: 1 ms left gives 1 minute, 60000 ms gives 1,
    // and 60001 ms gives 2.
    return (left + 59999) / 60000;
}

QString TrayToolTip::durationText(qint64 minutes)
{
    // For example, 1572 minutes splits into 1 d, 2 h and 12 min, and shows as "1 d 2 h". Zero
    // shows as "0 min", so the text is never empty.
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

QString TrayToolTip::noWakeUpLine()
{
    return tr("This computer will not wake up for alarms while it sleeps");
}

bool TrayToolTip::update(bool hasAlarm, const QString &name, qint64 nextRun, quint64 zone,
                         qint64 now, bool noWakeUp)
{
    // With no alarm, the warning line is not added and warnsNoWakeUp() reports false.
    noWakeUp = noWakeUp && hasAlarm;
    const qint64 minutes = hasAlarm ? minutesLeft(nextRun, now) : -1;
    // A day or more ahead, minutes are cut to whole hours (1510 becomes 1500), so the text changes
    // only hourly, as durationText drops the minutes there.
    const qint64 shownMinutes = minutes >= 24 * 60 ? minutes / 60 * 60 : minutes;
    const bool sameAlarm = mShown && hasAlarm == mHasAlarm &&
                           (!hasAlarm || (nextRun == mNextRun && zone == mZone && name == mName));
    // Crossing mWeekdayFrom also counts as a change, so the date turns into the weekday even when
    // nothing else moved.
    if (sameAlarm && shownMinutes == mShownMinutes && noWakeUp == mNoWakeUp &&
        (!hasAlarm || (now >= mWeekdayFrom) == mShowsWeekday))
        return false;
    // A new zone generation also rebuilds the texts, because the same nextRun can fall on another
    // local day and time.
    if (hasAlarm && !sameAlarm)
        makeWhen(nextRun);
    mShown = true;
    mHasAlarm = hasAlarm;
    mName = name;
    mNextRun = nextRun;
    mZone = zone;
    mShownMinutes = shownMinutes;
    mNoWakeUp = noWakeUp;
    // This relies on mWeekdayFrom as makeWhen just set it for this run.
    mShowsWeekday = hasAlarm && now >= mWeekdayFrom;
    if (!hasAlarm) {
        mLines = tr("No alarm set");
        return true;
    }
    mLines = tr("Next: %1 — %2 %3, in %4")
                 .arg(name, mShowsWeekday ? mWeekday : mDate, mTime, durationText(minutes));
    if (noWakeUp)
        mLines += QLatin1Char('\n') + noWakeUpLine();
    return true;
}

void TrayToolTip::makeWhen(qint64 nextRun)
{
    const QLocale locale;
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(nextRun);
    mTime = locale.toString(local.time(), QLocale::ShortFormat);
    mWeekday = locale.toString(local.date(), QStringLiteral("ddd"));
    mDate = locale.toString(local.date(), QLocale::ShortFormat);
    // Six days before, from the start of that day, the alarm falls within the coming week.
    mWeekdayFrom = local.date().addDays(-6).startOfDay().toMSecsSinceEpoch();
}

} // namespace dorvell
