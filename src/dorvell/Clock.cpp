#include "Clock.h"

namespace dorvell {

namespace {

// Only tests ever set it, from the thread that runs them.
Clock *installedClock = nullptr;

} // namespace

QDateTime Clock::currentDateTime()
{
    return installedClock ? installedClock->now() : QDateTime::currentDateTime();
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
