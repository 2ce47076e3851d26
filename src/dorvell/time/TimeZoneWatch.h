// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_TIMEZONEWATCH_H
#define DORVELL_TIMEZONEWATCH_H

#include <QtGlobal>

namespace dorvell {

// Tells when the rules of local time may have changed: the TZ variable, or the zone file
// that /etc/localtime names (a new link target, or the file replaced by a tzdata update).
// Values worked out from a local time under one generation stay right until the next.
class TimeZoneWatch
{
public:
    // Looks at the zone once and returns its generation, a number from 1 up that grows with
    // every change seen. One count for the whole process.
    static quint64 generation();

    // The same for callers that ask thousands of times a second (every conversion of a local
    // time): the TZ variable is compared on each call, but the zone file, whose look costs a
    // system call, only once 100 ms have passed since the last look. A new zone file is seen
    // at most that much later; the one-second tick looks every time (generation()).
    static quint64 recentGeneration();
};

} // namespace dorvell

#endif
