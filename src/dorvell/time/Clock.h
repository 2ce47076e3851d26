// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_CLOCK_H
#define DORVELL_CLOCK_H

#include <QDateTime>

namespace dorvell {

// The one source of the present moment for scheduling: the tick, snoozes, countdowns and next
// runs all ask it. It reads the system clock; a test puts a clock of its own in its place (see
// tests/support/MockClock.h), so that what an action makes of "now" can be compared exactly
// instead of bracketed between two readings of the real clock.
class Clock
{
public:
    virtual ~Clock() = default;

    // The present local time: QDateTime::currentDateTime(), unless a test clock is in place.
    static QDateTime currentDateTime();
    // The same moment in milliseconds since the epoch, without a look at the time zone.
    static qint64 currentMSecsSinceEpoch();

protected:
    Clock() = default;
    Clock(const Clock &) = delete;
    Clock &operator=(const Clock &) = delete;

    virtual QDateTime now() const = 0;

    // Makes `clock` the source of the present moment until it is taken out again. The caller
    // keeps ownership; only one test clock is in place at a time.
    static void install(Clock *clock);
    static void uninstall(Clock *clock);
};

} // namespace dorvell

#endif
