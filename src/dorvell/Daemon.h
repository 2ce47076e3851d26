#ifndef DORVELL_DAEMON_H
#define DORVELL_DAEMON_H

#include "AlarmManager.h"

#include <QObject>
#include <QSystemTrayIcon>

class QMenu;
class QSessionManager;
class QSettings;
class QTimer;

namespace dorvell {

class MainWidget;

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

    AlarmManager *alarmManager() { return &mAlarmManager; }
    MainWidget *mainWidget() const { return mMainWidget; }
    QSystemTrayIcon *trayIcon() const { return mTrayIcon; }

public slots:
    // Saves the alarms, telling the user when that fails, and ends the program.
    void quit();
    // The same for a termination signal: nobody may be there to answer a question.
    void quitOnSignal(int signalNumber);

private slots:
    void iconActivated(QSystemTrayIcon::ActivationReason reason);
    void timeout();
    void commitData(QSessionManager &manager);

private:
    void keepTicksAfterWholeSeconds(int msec);

    QTimer *mTimer;
    QSettings *mSettings;
    QSystemTrayIcon *mTrayIcon;
    MainWidget *mMainWidget;
    QMenu *mTrayMenu;
    AlarmManager mAlarmManager;
};

} // namespace dorvell

#endif
