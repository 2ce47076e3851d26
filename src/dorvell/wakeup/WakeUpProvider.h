// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_WAKEUPPROVIDER_H
#define DORVELL_WAKEUPPROVIDER_H

#include <QObject>

namespace dorvell {

// One way to wake the computer from sleep at a moment. WakeUp keeps a list of them in order of
// preference (in WakeUp.cpp) and hands the wake-up to the first that is
// available; every other one is told to schedule none. All of them answer asynchronously.
class WakeUpProvider : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // This way to wake the computer is offered here now.
    virtual bool isAvailable() const = 0;
    // Whether it is offered has been found out (it may be found out again later).
    virtual bool isKnown() const = 0;
    // The moment to wake at, in seconds since the epoch; 0 for none.
    virtual void schedule(qint64 secsSinceEpoch) = 0;
    // Clears the scheduled wake-up and waits for the answer, at most about a second: for the
    // end of the program, when no event loop will deliver it.
    virtual void clearNow() = 0;
    // Nothing asked for is on its way: a sleep may go on.
    virtual bool isSettled() const = 0;

signals:
    // Whether it is offered changed, or was found out for the first time (also when the first
    // answer is no).
    void availabilityChanged();
    // The wake-up scheduled last arrived.
    void woken();
    // What was asked for last has been answered (or never will be).
    void settled();
};

} // namespace dorvell

#endif
