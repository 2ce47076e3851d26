// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_WAKEUP_H
#define DORVELL_WAKEUP_H

#include <QList>
#include <QObject>

namespace dorvell {

class SleepDelay;
class WakeUpProvider;

// How long before an alarm the computer is woken: time enough for the kernel, the desktop and
// the sound server to come back before the alarm is due.
const qint64 wakeUpLeadSecs = 30;

// The moment, in seconds since the epoch, to wake the computer for an alarm whose next run is
// `soonestMSecs` (milliseconds since the epoch), as of `nowMSecs`: the lead time before it while
// that lies ahead, the alarm's own second once inside the lead time (should the computer go back
// to sleep), and 0 — no wake-up — when there is no alarm, it never runs again, or it is due
// within this second.
qint64 wakeUpMoment(qint64 soonestMSecs, qint64 nowMSecs);

// Keeps one wake-up from sleep scheduled for the soonest alarm, through the first way the
// desktop offers (a WakeUpProvider; the list in WakeUp.cpp): KDE's power daemon, else a systemd
// user timer that wakes the system. Where none is offered nothing happens. It also asks for a check
// at once when the computer comes back from sleep, or when a wake-up it scheduled arrives. Before a
// sleep it brings the wake-up up to date, holding the sleep back (logind's delay lock) until the
// provider has answered. It tells whether any way to wake the computer is offered at all, for the
// person to know that an alarm will not wake a sleeping computer. Every call is asynchronous and
// nothing is polled: it acts on changes of the soonest alarm, services coming and going, and the
// signals it listens to; only on the way out does it wait (briefly) for its clearing.
class WakeUp : public QObject
{
    Q_OBJECT

public:
    // Unit names of the systemd timer are made from `settingsFilePath`: one program a file.
    explicit WakeUp(const QString &settingsFilePath, QObject *parent = nullptr);
    ~WakeUp() override;

    // Some way to wake the computer is offered. Known only once the session bus has answered
    // (at once without a bus): until then it is false and isAvailabilityKnown() is too.
    bool isAvailable() const { return mAvailable; }
    bool isAvailabilityKnown() const { return mAvailabilityKnown; }

public slots:
    // The soonest next run among enabled alarms that are not ringing, in milliseconds since
    // the epoch; the largest qint64 when there is none.
    void setSoonestNextRun(qint64 msecsSinceEpoch);
    // Removes any wake-up scheduled, waiting for the answers at most about a second: for the
    // end of the program, when no event loop will deliver them.
    void clearNow();

signals:
    // Every alarm should be checked now: the computer has just woken up.
    void checkRequested();
    // The computer is about to sleep (and may not wake again before it is switched off).
    void sleepStarting();
    // Whether the computer can be woken is known for the first time, or has changed: a
    // provider came or went.
    void availabilityChanged(bool available);

private slots:
    void update();
    void onProviderAvailabilityChanged();
    void onWoken();
    void onPrepareForSleep(bool start);
    void releaseSleepWhenSettled();

private:
    // Takes in what the providers know now; true when that changed what isAvailable() or
    // isAvailabilityKnown() says.
    bool updateAvailabilityChanged();

    qint64 mSoonest;
    bool mAvailable = false;
    bool mAvailabilityKnown = false;
    bool mCleared = false;
    // Between logind's PrepareForSleep(true) and (false).
    bool mSleeping = false;
    // The ways to wake the computer, the one preferred first.
    const QList<WakeUpProvider *> mProviders;
    SleepDelay *mSleepDelay;
};

} // namespace dorvell

#endif
