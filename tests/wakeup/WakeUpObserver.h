// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_WAKEUPOBSERVER_H
#define DORVELL_WAKEUPOBSERVER_H

#include <QHash>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QStringList>

namespace dorvell {
namespace test {

// What a wake-up provider on the session bus holds, read from outside the program. KDE's power
// daemon offers no way to list its wake-ups, so they are read off the bus's traffic: dbus-monitor
// shows every scheduleWakeup and clearWakeup with its arguments, the daemon's answers and its
// callbacks. The systemd stand-in lists its timers itself.
class WakeUpObserver : public QObject
{
    Q_OBJECT

public:
    struct Callback
    {
        int cookie;
        double time;
    };

    // Starts dbus-monitor; ready() once it watches.
    explicit WakeUpObserver(QObject *parent = nullptr);
    ~WakeUpObserver() override;
    bool ready() const { return mReady; }

    // The moments of the power daemon's live wake-ups, by cookie.
    QMap<uint, qint64> powerDevilWakeUps() const { return mLive; }
    QList<qint64> powerDevilMoments() const { return mLive.values(); }
    int scheduleCalls() const { return mScheduleCalls; }
    QList<Callback> callbacks() const { return mCallbacks; }
    // The daemon was killed: what it held is gone with it.
    void forgetPowerDevil() { mLive.clear(); }
    // Calls of testMarker on the power daemon's interface seen so far: everything a
    // connection sent before it has been read when it shows.
    int markers() const { return mMarkers; }

private slots:
    void read();

private:
    void finishBlock();

    QProcess mMonitor;
    QByteArray mBuffer;
    bool mReady = false;
    QString mHeader;
    QStringList mArgs;
    // scheduleWakeup calls waiting for their answer: "<caller>/<serial>" -> moment.
    QHash<QString, qint64> mPending;
    QMap<uint, qint64> mLive;
    int mMarkers = 0;
    int mScheduleCalls = 0;
    QList<Callback> mCallbacks;
};

} // namespace test
} // namespace dorvell

#endif
