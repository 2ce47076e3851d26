// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_WAKEUPPOWERDEVIL_H
#define DORVELL_WAKEUPPOWERDEVIL_H

#include "wakeup/WakeUpProvider.h"

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace dorvell {

// What KDE's power daemon calls back on when a wake-up is due: the object path handed to it,
// under the interface it calls.
class WakeUpCallback : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.PowerManagement")

public:
    using QObject::QObject;

signals:
    void called(int cookie);

public slots:
    Q_SCRIPTABLE void wakeupCallback(int cookie) { emit called(cookie); }
};

// One wake-up scheduled with KDE's power daemon (PowerDevil, Plasma 5.20 and later), which
// may set the real-time clock's alarm where a user's program may not. It keeps wake-ups in
// memory only, so a daemon that comes back is told again.
class WakeUpPowerDevil : public WakeUpProvider
{
    Q_OBJECT

public:
    explicit WakeUpPowerDevil(QObject *parent = nullptr);

    // The daemon runs and offers scheduleWakeup.
    bool isAvailable() const override { return mAvailable; }
    // The bus has answered whether the daemon runs (and, if it does, what it offers).
    bool isKnown() const override { return mKnown; }
    // The moment to wake at, in seconds since the epoch; 0 for none.
    void schedule(qint64 secsSinceEpoch) override;
    // Clears the scheduled wake-up and waits for the answer, at most about a second.
    void clearNow() override;
    // No scheduleWakeup is on its way.
    bool isSettled() const override { return mPending == nullptr; }

    static QString callbackPath() { return QStringLiteral("/io/github/dorvell/WakeUp"); }

private slots:
    void probe();
    void onIntrospected(QDBusPendingCallWatcher *call);
    void onScheduled(QDBusPendingCallWatcher *call);
    void onServiceUnregistered();
    void onCallback(int cookie);

private:
    void setAvailable(bool available);
    void sync();
    void clearScheduled();

    QDBusServiceWatcher *mWatcher;
    bool mAvailable = false;
    bool mKnown = false;
    // The daemon's type for the moment: "t" (unsigned) or "x" (signed), as it declares it.
    QString mMomentType;
    qint64 mWanted = 0;
    // What the daemon holds: the moment and its cookie (0: none known).
    qint64 mScheduled = 0;
    uint mCookie = 0;
    // A scheduleWakeup on its way, for mPendingMoment.
    QDBusPendingCallWatcher *mPending = nullptr;
    qint64 mPendingMoment = 0;
};

} // namespace dorvell

#endif
