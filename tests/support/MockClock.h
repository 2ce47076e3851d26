// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_MOCKCLOCK_H
#define DORVELL_MOCKCLOCK_H

#include "time/Clock.h"

namespace dorvell {
namespace test {

// A clock that stands still at a time the test chose, and moves only when told. While it exists
// it is what Clock::currentDateTime() reads, so an action's idea of "now" is known exactly.
class MockClock : public Clock
{
public:
    explicit MockClock(const QDateTime &time) : mTime(time) { install(this); }
    ~MockClock() override { uninstall(this); }

    QDateTime time() const { return mTime; }
    void setTime(const QDateTime &time) { mTime = time; }
    void advanceSecs(qint64 seconds) { mTime = mTime.addSecs(seconds); }
    void advanceMSecs(qint64 milliseconds) { mTime = mTime.addMSecs(milliseconds); }

protected:
    QDateTime now() const override { return mTime; }

private:
    QDateTime mTime;
};

} // namespace test
} // namespace dorvell

#endif
