// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_DAEMON_H
#define DORVELL_DAEMON_H

#include "AlarmManager.h"
#include "desktop/TrayToolTip.h"

#include <QObject>
#include <QSystemTrayIcon>

class QMenu;
class QSessionManager;
class QSettings;
class QTimer;

namespace dorvell {

class MainWidget;
class RunState;

// The running program: the alarms, the tray icon with its menu, the list window and the
// one-second check that opens a ring window for every due alarm.
class Daemon : public QObject
{
    Q_OBJECT

public:
    explicit Daemon(QSettings *settings);
    ~Daemon() override;

    // One check of every alarm as of `now`: what each tick of the timer does.
    void checkAlarms(const QDateTime &now);
    // The same with `now` in milliseconds since the epoch.
    void checkAlarmsAt(qint64 now);

    AlarmManager *alarmManager() { return &mAlarmManager; }
    // The list window, made on first need (see the constructor).
    MainWidget *mainWidget();
    QSystemTrayIcon *trayIcon() const { return mTrayIcon; }

    // Whether a click on the tray icon opens the list: on a host that reports single clicks
    // only (a StatusNotifierItem host on D-Bus). Known a moment after start-up: the bus is
    // asked without waiting for it.
    bool opensListOnClick() const { return mTrayIconOnDBus; }

    // Takes in what another program changed in the settings file, and shows it in the list:
    // when the file's watch tells of a change, and before a command from a script, which may
    // come before the watch does.
    void mergeSettingsFile();

public slots:
    // Shows the list window, restored, on top and active: what a double-click on the tray icon
    // does, and a later start of the program for the same settings file.
    void showMainWidget();
    // Saves the alarms, telling the user when that fails, and ends the program.
    void quit();
    // The same for a termination signal: nobody may be there to answer a question.
    void quitOnSignal(int signalNumber);

signals:
    // A walk over the alarms found the soonest next run of an enabled alarm that is not
    // ringing changed (milliseconds since the epoch; the largest qint64 when there is none).
    void soonestNextRunChanged(qint64 msecsSinceEpoch);
    // The alarms may have changed: a command, the list window, the file changed elsewhere, a
    // ring that began or ended. Whoever tells of changes compares them with what it last saw.
    void alarmsChanged();
    // The alarm began to ring (its ring window is open).
    void ringStarted(const QString &id);

private slots:
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void timeout();
    void setWakeUpAvailable(bool available);
    void commitData(QSessionManager &manager);

private:
    void checkTrayIcon(bool openListIfOnDBus);
    void keepTicksAfterWholeSeconds(int msec);
    void prepareFirstRingAhead(qint64 soonestNextRun, qint64 dueBefore);
    bool skipPastLateLimit(const AlarmPtr &alarm, qint64 nextRun, qint64 now);
    void prepareListAhead();
    void finishStartUp();
    void updateToolTip(qint64 now);

    // What the last walk over the alarms saw: the zone and due-state generations it ran
    // under (0: no walk yet) and the soonest next run of an enabled alarm that was not ringing.
    struct Walk
    {
        quint64 zone = 0;
        quint64 dueState = 0;
        qint64 soonest = 0;
        AlarmPtr soonestAlarm;
    };

    QTimer *mTimer;
    QSettings *mSettings;
    QSystemTrayIcon *mTrayIcon;
    MainWidget *mMainWidget;
    QMenu *mTrayMenu;
    AlarmManager mAlarmManager;
    RunState *mRunState = nullptr;
    Walk mLastWalk;
    TrayToolTip mToolTip;
    bool mFirstRingPrepared = false;
    bool mTrayIconOnDBus = false;
    // No way to wake the computer from sleep is offered (false until that is known).
    bool mWakeUpMissing = false;
};

} // namespace dorvell

#endif
