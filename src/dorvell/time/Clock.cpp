// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "time/Clock.h"

namespace dorvell {

namespace {

// Only tests ever set it, from the thread that runs them.
Clock *installedClock = nullptr;

} // namespace

QDateTime Clock::currentDateTime()
{
    return installedClock ? installedClock->now() : QDateTime::currentDateTime();
}

qint64 Clock::currentMSecsSinceEpoch()
{
    return installedClock ? installedClock->now().toMSecsSinceEpoch()
                          : QDateTime::currentMSecsSinceEpoch();
}

void Clock::install(Clock *clock)
{
    Q_ASSERT(!installedClock);
    installedClock = clock;
}

void Clock::uninstall(Clock *clock)
{
    Q_ASSERT(installedClock == clock);
    if (installedClock == clock)
        installedClock = nullptr;
}

} // namespace dorvell
