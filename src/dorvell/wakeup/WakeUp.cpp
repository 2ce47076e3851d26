// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wakeup/WakeUp.h"

#include "Alarm.h"
#include "time/Clock.h"
#include "wakeup/SleepDelay.h"
#include "wakeup/WakeUpPowerDevil.h"
#include "wakeup/WakeUpProvider.h"
#include "wakeup/WakeUpSystemd.h"

#include <QCoreApplication>
#include <QDBusConnection>

#include <algorithm>
#include <limits>

namespace dorvell {

namespace {

// The ways to wake the computer, the one preferred first: KDE's power daemon where it runs (it
// is the desktop's own), else a systemd user timer.
QList<WakeUpProvider *> makeProviders(const QString &settingsFilePath, QObject *parent)
{
    return {new WakeUpPowerDevil(parent), new WakeUpSystemd(settingsFilePath, parent)};
}

} // namespace

qint64 wakeUpMoment(qint64 soonestMSecs, qint64 nowMSecs)
{
    // An alarm that will not run again sits at the far end (Alarm::never(), in any zone).
    static const qint64 farEnd = Alarm::never().addDays(-2).toMSecsSinceEpoch();
    if (soonestMSecs >= farEnd)
        return 0;
    // Floor division: alarms lie on whole seconds, and a moment before 1970 is never wanted.
    const qint64 due = soonestMSecs >= 0 ? soonestMSecs / 1000 : 0;
    const qint64 now = nowMSecs / 1000;
    if (due - wakeUpLeadSecs > now)
        return due - wakeUpLeadSecs;
    if (due > now)
        return due;
    return 0;
}

WakeUp::WakeUp(const QString &settingsFilePath, QObject *parent)
    : QObject(parent), mSoonest(std::numeric_limits<qint64>::max()),
      mProviders(makeProviders(settingsFilePath, this)), mSleepDelay(new SleepDelay(this))
{
    for (WakeUpProvider *provider : qAsConst(mProviders)) {
        connect(provider, &WakeUpProvider::availabilityChanged, this,
                &WakeUp::onProviderAvailabilityChanged);
        connect(provider, &WakeUpProvider::woken, this, &WakeUp::onWoken);
        connect(provider, &WakeUpProvider::settled, this, &WakeUp::releaseSleepWhenSettled);
    }

    // logind tells every program before and after a sleep. Adding the match rule does not wait
    // for the bus; without a system bus there is simply no signal.
    QDBusConnection::systemBus().connect(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
        SLOT(onPrepareForSleep(bool)));

    // Both Quit and a termination signal end the event loop; the wake-up must not outlive it.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &WakeUp::clearNow);

    // Without a session bus it is known at once; nobody listens yet, so nothing is emitted.
    updateAvailabilityChanged();
}

WakeUp::~WakeUp()
{
    clearNow();
}

void WakeUp::setSoonestNextRun(qint64 msecsSinceEpoch)
{
    mSoonest = msecsSinceEpoch;
    update();
}

// One provider at a time: the first available in the order of preference.
void WakeUp::update()
{
    if (mCleared)
        return;
    const qint64 moment = wakeUpMoment(mSoonest, Clock::currentDateTime().toMSecsSinceEpoch());
    bool chosen = false;
    for (WakeUpProvider *provider : qAsConst(mProviders)) {
        const bool wakes = !chosen && provider->isAvailable();
        chosen = chosen || wakes;
        provider->schedule(wakes ? moment : 0);
    }
}

void WakeUp::onProviderAvailabilityChanged()
{
    update();
    if (updateAvailabilityChanged())
        emit availabilityChanged(mAvailable);
}

// One provider that can wake the computer is enough, and says so as soon as it answers. That
// none can is known only once all have answered: a first "no" from the quicker one would
// flash a warning at start-up on a desktop where another one wakes the computer.
bool WakeUp::updateAvailabilityChanged()
{
    const auto isAvailable = [](const WakeUpProvider *p) { return p->isAvailable(); };
    const auto isKnown = [](const WakeUpProvider *p) { return p->isKnown(); };
    const bool available = std::any_of(mProviders.cbegin(), mProviders.cend(), isAvailable);
    const bool known = available || std::all_of(mProviders.cbegin(), mProviders.cend(), isKnown);
    if (!known || (mAvailabilityKnown && available == mAvailable))
        return false;
    mAvailable = available;
    mAvailabilityKnown = true;
    return true;
}

void WakeUp::clearNow()
{
    mCleared = true;
    for (WakeUpProvider *provider : qAsConst(mProviders))
        provider->clearNow();
}

// The wake-up arrived (the lead time before the alarm): the next one, if the computer sleeps
// again, is the alarm's own second.
void WakeUp::onWoken()
{
    update();
    emit checkRequested();
}

// Before the sleep the wake-up is brought up to date: a lead wake-up that passed while the
// computer was awake left none for the alarm itself (systemd does not call back), and a sleep
// begun inside the lead time would sleep through the alarm. After it, timers on the monotonic
// clock stood still during the sleep; alarms that fell due meanwhile ring now rather than at
// the next tick, and the wake-up moves on from the one just spent.
void WakeUp::onPrepareForSleep(bool start)
{
    mSleeping = start;
    update();
    if (start) {
        emit sleepStarting();
        releaseSleepWhenSettled();
        return;
    }
    mSleepDelay->take();
    emit checkRequested();
}

// The sleep waits until the provider has answered what was asked of it.
void WakeUp::releaseSleepWhenSettled()
{
    const auto isSettled = [](const WakeUpProvider *p) { return p->isSettled(); };
    if (mSleeping && std::all_of(mProviders.cbegin(), mProviders.cend(), isSettled))
        mSleepDelay->release();
}

} // namespace dorvell
