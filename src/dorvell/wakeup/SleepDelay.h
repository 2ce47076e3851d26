// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_SLEEPDELAY_H
#define DORVELL_SLEEPDELAY_H

#include <QDBusUnixFileDescriptor>
#include <QObject>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace dorvell {

// logind's delay lock on sleep: while a program holds one, logind waits for it (a few seconds
// at most) after announcing a sleep, so that what must be in place before the computer sleeps
// can be set. Asked for at once and whenever logind appears; without logind nothing happens.
class SleepDelay : public QObject
{
    Q_OBJECT

public:
    explicit SleepDelay(QObject *parent = nullptr);

    // Asks for the lock again, after a sleep.
    void take();
    // Lets the announced sleep go on.
    void release();
    bool isHeld() const { return mLock.isValid(); }

private slots:
    void onTaken(QDBusPendingCallWatcher *call);

private:
    QDBusServiceWatcher *mWatcher;
    QDBusUnixFileDescriptor mLock;
    bool mWanted = false;
    bool mPending = false;
};

} // namespace dorvell

#endif
