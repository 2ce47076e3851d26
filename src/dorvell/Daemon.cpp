#include "Daemon.h"

#include "MainWidget.h"
#include "RingWidget.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>

namespace dorvell {

Daemon::Daemon(QSettings *settings)
    : QObject(nullptr), mTimer(nullptr), mSettings(settings), mTrayIcon(nullptr),
      mMainWidget(nullptr), mTrayMenu(nullptr), mAlarmManager(settings)
{
    Q_ASSERT(settings != NULL);

    mTrayIcon = new QSystemTrayIcon(QApplication::windowIcon(), this);
    mTrayIcon->setToolTip(tr("dorvell"));
    mTrayIcon->setVisible(true);

    mTimer = new QTimer(this);
    mTimer->setTimerType(Qt::PreciseTimer);
    connect(mTimer, SIGNAL(timeout()), this, SLOT(timeout()));
    mTimer->start(1000);

    mMainWidget = new MainWidget(mSettings, &mAlarmManager, nullptr);

    connect(mTrayIcon, SIGNAL(activated(QSystemTrayIcon::ActivationReason)), this,
            SLOT(iconActivated(QSystemTrayIcon::ActivationReason)));

    mTrayMenu = new QMenu(mMainWidget);
    QAction *quitAction = new QAction(tr("&Quit"), this);
    connect(quitAction, SIGNAL(triggered()), this, SLOT(quit()));
    mTrayMenu->addAction(quitAction);
    mTrayIcon->setContextMenu(mTrayMenu);

    connect(qApp, SIGNAL(commitDataRequest(QSessionManager &)), this,
            SLOT(commitData(QSessionManager &)), Qt::DirectConnection);
}

Daemon::~Daemon()
{
    delete mMainWidget;
}

void Daemon::timeout()
{
    const QDateTime now = QDateTime::currentDateTime();
    checkAlarms(now);
    keepTicksAfterWholeSeconds(now.time().msec());
}

// An alarm is due once its time is a whole second past, so a tick just after each whole second
// of the wall clock rings it as soon as it may ring. The first tick, and any tick pushed off by
// a busy moment or a clock change, moves the next one back into place; the interval stays
// 1000 ms otherwise.
void Daemon::keepTicksAfterWholeSeconds(int msec)
{
    const int tickOffset = 20; // ms after the whole second
    const int late = msec - tickOffset;
    if (late >= 0 && late < 100) {
        if (mTimer->interval() != 1000)
            mTimer->start(1000);
        return;
    }
    mTimer->start(1000 - msec + tickOffset);
}

void Daemon::checkAlarms(const QDateTime &now)
{
    bool fired = false;
    // A const copy shares the list: walking the temporary that alarms() returns would copy
    // every entry on each tick. The cheap tests come before the date arithmetic.
    const QList<AlarmPtr> alarms = mAlarmManager.alarms();
    for (const AlarmPtr &alarm : alarms) {
        if (alarm->isRunning() || !alarm->isEnabled() || now.secsTo(alarm->nextRun()) >= 0)
            continue;
        alarm->setRunning(true);
        RingWidget *ringWidget = new RingWidget(mSettings, alarm, mMainWidget, nullptr);
        ringWidget->setAttribute(Qt::WA_DeleteOnClose);
        ringWidget->show();
        fired = true;
    }
    if (fired)
        mMainWidget->refreshNextRun();
}

void Daemon::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason != QSystemTrayIcon::DoubleClick)
        return;
    mMainWidget->show();
    mMainWidget->raise();
    mMainWidget->showNormal();
    mMainWidget->activateWindow();
}

void Daemon::quit()
{
    if (!mMainWidget->saveAlarms()) {
        QMessageBox::warning(
            nullptr, tr("Alarms not saved"),
            tr("The alarms could not be written to \"%1\". Changes made since the last "
               "successful save are lost when the program ends.")
                .arg(mMainWidget->settingsFilePath()));
    }
    QCoreApplication::quit();
}

void Daemon::quitOnSignal(int signalNumber)
{
    if (!mMainWidget->saveAlarms()) {
        std::fprintf(stderr, "dorvell: signal %d: the alarms could not be written to \"%s\"\n",
                     signalNumber, qPrintable(mMainWidget->settingsFilePath()));
    }
    QCoreApplication::quit();
}

void Daemon::commitData(QSessionManager &)
{
    mMainWidget->saveAlarms();
}

} // namespace dorvell
