// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_WAKEUPSYSTEMD_H
#define DORVELL_WAKEUPSYSTEMD_H

#include "wakeup/WakeUpProvider.h"

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace dorvell {

// One wake-up kept as a transient timer of the user's systemd manager with WakeSystem=true,
// which systemd 254 and later allow a user's own timers. The timer starts a service that does
// nothing: waking the computer is all it is for.
class WakeUpSystemd : public WakeUpProvider
{
    Q_OBJECT

public:
    explicit WakeUpSystemd(const QString &settingsFilePath, QObject *parent = nullptr);

    // The user's manager runs on the session bus and is version 254 or later.
    bool isAvailable() const override { return mAvailable; }
    // The manager has answered for its version, or is known not to run.
    bool isKnown() const override { return mKnown; }
    // The moment to wake at, in seconds since the epoch; 0 for none.
    void schedule(qint64 secsSinceEpoch) override;
    // Stops the timer and waits for the answer, at most about a second.
    void clearNow() override;
    // No timer is being started.
    bool isSettled() const override { return mStarting == 0; }

    // The version the manager reports ("254", "255.4-1-arch", "252 (252.22-1~deb12u1)") as a
    // number; 0 when it does not start with one.
    static int majorVersion(const QString &version);
    // The timer's name for a moment: one stem a settings file, so that programs on two files
    // keep a timer each, and the moment, so that a new timer never waits for the old one to go.
    static QString unitStem(const QString &settingsFilePath);

private slots:
    void probe();
    void onVersion(QDBusPendingCallWatcher *call);
    void onServiceUnregistered();
    void onUnitsListed(QDBusPendingCallWatcher *call);
    void onStarted(QDBusPendingCallWatcher *call);

private:
    void setAvailable(bool available);
    void stopUnit(bool wait);
    void removeStrays();

    QDBusServiceWatcher *mWatcher;
    QString mStem;
    bool mAvailable = false;
    bool mKnown = false;
    qint64 mScheduled = 0;
    // The timer started last, until it is stopped.
    QString mUnit;
    // StartTransientUnit calls not answered yet.
    int mStarting = 0;
};

} // namespace dorvell

#endif
