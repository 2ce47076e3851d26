// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Daemon.h"

#include "MainWidget.h"
#include "RingWidget.h"
#include "Sound.h"
#include "desktop/Application.h"
#include "desktop/DBusTray.h"
#include "desktop/Notice.h"
#include "desktop/SettingsFileWatch.h"
#include "desktop/TrayToolTip.h"
#include "missed/RunState.h"
#include "time/Clock.h"
#include "time/TimeZoneWatch.h"
#include "time/WallClock.h"
#include "wakeup/WakeUp.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPixmap>
#include <QSessionManager>
#include <QTimer>
#include <QWidget>

#include <limits>

namespace dorvell {

// How long after start-up the list is made ready to be shown.
const int listPreparationDelayMSecs = 1000;

Daemon::Daemon(QSettings *settings)
    : QObject(nullptr), mTimer(nullptr), mSettings(settings), mTrayIcon(nullptr),
      mMainWidget(nullptr), mTrayMenu(nullptr), mAlarmManager(settings)
{
    Q_ASSERT(settings != nullptr);

    mTrayIcon = new QSystemTrayIcon(QApplication::windowIcon(), this);
    mTrayIcon->setToolTip(tr("dorvell"));
    mTrayIcon->setVisible(true);
    checkTrayIcon(false);

    mTimer = new QTimer(this);
    mTimer->setTimerType(Qt::PreciseTimer);
    connect(mTimer, &QTimer::timeout, this, &Daemon::timeout);
    mTimer->start(1000);

    // The tray menu and the list window are made once the event loop runs: they are the first
    // widgets of the process, and the first widget loads the fonts (fontconfig) and the style;
    // with the list's rows that is most of start-up, and the tray host can embed the icon
    // meanwhile. Whatever needs the list sooner makes it (mainWidget()).
    QTimer::singleShot(0, this, &Daemon::finishStartUp);
    // Once the program is up, not on its way there: start-up stays as quick as it was.
    QTimer::singleShot(listPreparationDelayMSecs, this, &Daemon::prepareListAhead);

    connect(mTrayIcon, &QSystemTrayIcon::activated, this, &Daemon::iconActivated);

    connect(qApp, &QGuiApplication::commitDataRequest, this, &Daemon::commitData,
            Qt::DirectConnection);

    // The computer is woken from sleep for the soonest alarm where the desktop allows it.
    WakeUp *wakeUp = new WakeUp(settings->fileName(), this);
    connect(this, &Daemon::soonestNextRunChanged, wakeUp, &WakeUp::setSoonestNextRun);
    connect(wakeUp, &WakeUp::checkRequested, this, &Daemon::timeout);
    connect(wakeUp, &WakeUp::availabilityChanged, this, &Daemon::setWakeUpAvailable);
    mWakeUpMissing = wakeUp->isAvailabilityKnown() && !wakeUp->isAvailable();

    // Snoozes kept from the last run ring again; what fell due meanwhile is told.
    mRunState = new RunState(settings->fileName(), &mAlarmManager, this);
    connect(wakeUp, &WakeUp::sleepStarting, mRunState, &RunState::save);
    mRunState->start();

    // People keep the file in a synced folder or edit it by hand while the program runs.
    SettingsFileWatch *fileWatch = new SettingsFileWatch(settings->fileName(), this);
    connect(fileWatch, &SettingsFileWatch::changed, this, &Daemon::mergeSettingsFile);
}

// What another program changed in the settings file is taken in, and shown in the list.
void Daemon::mergeSettingsFile()
{
    const AlarmMergeResult merged = mAlarmManager.merge();
    if (merged.isEmpty())
        return;
    if (mMainWidget)
        mMainWidget->refreshAlarms();
    emit alarmsChanged();
}

void Daemon::finishStartUp()
{
    if (!mTrayMenu) {
        // Without a parent: the list window may come later. ~Daemon deletes it.
        mTrayMenu = new QMenu;
        // Some tray hosts open the menu on a single click (GNOME's AppIndicator extension):
        // the list is one entry away there too, and the default entry where the host has one.
        QAction *showAction = new QAction(tr("&Show alarms"), this);
        connect(showAction, &QAction::triggered, this, &Daemon::showMainWidget);
        mTrayMenu->addAction(showAction);
        mTrayMenu->setDefaultAction(showAction);
        QAction *quitAction = new QAction(tr("&Quit"), this);
        connect(quitAction, &QAction::triggered, this, &Daemon::quit);
        mTrayMenu->addAction(quitAction);
        mTrayIcon->setContextMenu(mTrayMenu);
    }
    mainWidget();
}

MainWidget *Daemon::mainWidget()
{
    if (mMainWidget)
        return mMainWidget;
    mMainWidget = new MainWidget(mSettings, &mAlarmManager, nullptr);
    mMainWidget->markMissed(mRunState->missedLines());
    connect(mRunState, &RunState::missedSeen, mMainWidget, &MainWidget::unmarkMissed);
    connect(mMainWidget, &MainWidget::alarmEdited, mRunState, &RunState::forgetSnooze);
    connect(mMainWidget, &MainWidget::alarmsChanged, this, &Daemon::alarmsChanged);
    mMainWidget->setWakeUpWarningShown(mToolTip.warnsNoWakeUp());
    return mMainWidget;
}

Daemon::~Daemon()
{
    // Ring windows have no parent and delete themselves only when closed. Those still open
    // go now, while the sound system can still stop their players in order; left to the end
    // of the process they are torn down after the audio server's connection.
    QList<RingWidget *> ringWidgets;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (RingWidget *ringWidget = qobject_cast<RingWidget *>(widget))
            ringWidgets.append(ringWidget);
    }
    qDeleteAll(ringWidgets);
    delete mTrayMenu;
    delete mMainWidget;
}

void Daemon::timeout()
{
    // In milliseconds since the epoch: a local date-time would cost a look at the zone file
    // each second. Zones are whole seconds apart from UTC, so the milliseconds are the same.
    const qint64 now = Clock::currentMSecsSinceEpoch();
    checkAlarmsAt(now);
    keepTicksAfterWholeSeconds(int(wallclock::floorMod(now, 1000)));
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

// How long before an alarm's time the first ring is prepared (the audio back end loaded, the
// window system warmed up): soon enough for the first ring window to open on time, late enough
// that a program whose alarms are far off does not carry the back end's memory all day.
const qint64 firstRingPreparationMSecs = 60 * 1000;

// How long after a ring window closed its sound's threads are surely gone.
const int ringTeardownMSecs = 2000;

void Daemon::checkAlarms(const QDateTime &now)
{
    checkAlarmsAt(now.toMSecsSinceEpoch());
}

void Daemon::checkAlarmsAt(qint64 now)
{
    bool fired = false;
    // An alarm is due when now.secsTo(nextRun) < 0, that is when the clock is at least one whole
    // second past its next run. The same test on the next runs kept in milliseconds spares a
    // conversion of each local time on every tick.
    const qint64 dueBefore = now - 999;
    const quint64 zone = TimeZoneWatch::generation();
    // When no alarm, no flag, no next run and not the zone changed since the last walk, that
    // walk's soonest next run tells whether anything is due; a walk would find the same.
    if (zone == mLastWalk.zone && Alarm::dueStateGeneration() == mLastWalk.dueState &&
        mLastWalk.soonest >= dueBefore) {
        prepareFirstRingAhead(mLastWalk.soonest, dueBefore);
        updateToolTip(now);
        return;
    }
    // A const copy shares the list: walking the temporary that alarms() returns would copy
    // every entry on each tick. The cheap tests come before the date arithmetic.
    const QList<AlarmPtr> alarms = mAlarmManager.alarms();
    // One look at the zone for the walk, whatever next runs it has to work out again.
    const wallclock::ZoneReading zoneReading;
    qint64 soonest = std::numeric_limits<qint64>::max();
    AlarmPtr soonestAlarm;
    bool moved = false;
    for (const AlarmPtr &alarm : alarms) {
        if (alarm->isRunning() || !alarm->isEnabled())
            continue;
        qint64 nextRun = alarm->nextRunMSecsSinceEpoch(zone);
        if (nextRun < dueBefore && skipPastLateLimit(alarm, nextRun, now)) {
            nextRun = alarm->nextRunMSecsSinceEpoch(zone);
            moved = true;
        }
        if (nextRun >= dueBefore) {
            if (nextRun < soonest) {
                soonest = nextRun;
                soonestAlarm = alarm;
            }
            continue;
        }
        alarm->setRunning(true);
        RingWidget *ringWidget = new RingWidget(mSettings, alarm, mainWidget(), nullptr);
        ringWidget->setDueAt(QDateTime::fromMSecsSinceEpoch(nextRun));
        ringWidget->setAttribute(Qt::WA_DeleteOnClose);
        // Once its sound pipeline has wound down, what it freed goes back to the system.
        connect(ringWidget, &QObject::destroyed, this, [this] {
            // The ring is over: the alarm was snoozed or moved on.
            emit alarmsChanged();
            QTimer::singleShot(ringTeardownMSecs, this, &releaseFreeMemory);
        });
        mRunState->watchRing(ringWidget, alarm);
        ringWidget->show();
        emit ringStarted(alarm->id());
        fired = true;
    }
    if (fired || moved) {
        mainWidget()->refreshNextRun();
        emit alarmsChanged();
    }
    mLastWalk.zone = zone;
    mLastWalk.dueState = Alarm::dueStateGeneration();
    if (soonest != mLastWalk.soonest)
        emit soonestNextRunChanged(soonest);
    mLastWalk.soonest = soonest;
    // A once alarm that has rung stays enabled with no next run (it lies at the far end):
    // it is not set.
    static const qint64 farEnd = Alarm::never().addDays(-2).toMSecsSinceEpoch();
    mLastWalk.soonestAlarm = soonest < farEnd ? soonestAlarm : AlarmPtr();
    prepareFirstRingAhead(soonest, dueBefore);
    updateToolTip(now);
}

// Past its late limit a ring would only startle (a reminder of a bus that left an hour ago):
// no window, no sound, no command. The alarm is reported as missed, once, and moves on to its
// next run from now as a closed ring window moves it, past every occurrence it slept through.
bool Daemon::skipPastLateLimit(const AlarmPtr &alarm, qint64 nextRun, qint64 now)
{
    const qint64 limit = alarm->lateLimitMinutes();
    if (limit <= 0 || now - nextRun <= limit * 60 * 1000)
        return false;
    showNotice(tr("Missed: %1").arg(alarm->name()),
               RingWidget::dueLine(QDateTime::fromMSecsSinceEpoch(nextRun),
                                   QDateTime::fromMSecsSinceEpoch(now)));
    alarm->updateNextRunAt(now);
    return true;
}

// The tool tip names the next alarm and counts the minutes to it; it is rewritten only when
// that text changes (a tray host on D-Bus is told of every change). While an alarm is set on
// a computer that nothing can wake from sleep, it says so, and so does the list.
void Daemon::updateToolTip(qint64 now)
{
    const AlarmPtr &alarm = mLastWalk.soonestAlarm;
    const bool warned = mToolTip.warnsNoWakeUp();
    if (!mToolTip.update(bool(alarm), alarm ? alarm->name() : QString(), mLastWalk.soonest,
                         mLastWalk.zone, now, mWakeUpMissing))
        return;
    if (mMainWidget && mToolTip.warnsNoWakeUp() != warned)
        mMainWidget->setWakeUpWarningShown(mToolTip.warnsNoWakeUp());
    mTrayIcon->setToolTip(tr("dorvell") + QLatin1Char('\n') + mToolTip.lines());
}

// A provider of wake-ups came or went, or the first answers came in.
void Daemon::setWakeUpAvailable(bool available)
{
    mWakeUpMissing = !available;
    // Before the first walk the tool tip does not know of any alarm yet.
    if (mLastWalk.zone != 0)
        updateToolTip(Clock::currentMSecsSinceEpoch());
}

// The first time the list is shown, every child is polished, laid out and drawn, with fonts and
// glyphs loaded for it: most of the time between a click (or a later start of the program) and
// the list on the screen. Drawn once ahead into an image that is thrown away, the list comes
// up about as fast as at any later time. Its native window is not made ahead: that would load
// the window system's graphics libraries into a program that may never show a window.
void Daemon::prepareListAhead()
{
    MainWidget *list = mainWidget();
    if (list->isVisible())
        return;
    list->ensurePolished();
    QPixmap canvas(list->size());
    list->render(&canvas);
}

void Daemon::prepareFirstRingAhead(qint64 soonestNextRun, qint64 dueBefore)
{
    if (mFirstRingPrepared || soonestNextRun >= dueBefore + firstRingPreparationMSecs)
        return;
    Sound::prepareBackend();
    // The first native top-level window of a process takes about 0.1 s longer to make than the
    // ones after it; one made and dropped here, never shown, takes that out of the first ring.
    QWidget window;
    window.winId();
    mFirstRingPrepared = true;
}

// An XEmbed tray reports both clicks of a double-click as well; there only the double-click
// opens the list. A StatusNotifierItem host reports its primary activation (a click) as a
// trigger and never a double-click. Plasma's own tray integration registers the item only after
// start-up, so an icon not yet known to be on D-Bus is asked after again on a click, and that
// click opens the list once the bus says yes.
void Daemon::iconActivated(QSystemTrayIcon::ActivationReason reason)
{
    if (reason == QSystemTrayIcon::Trigger && !mTrayIconOnDBus) {
        checkTrayIcon(true);
        return;
    }
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        showMainWidget();
}

// Asked without waiting: the bus (or a tray host busy starting up) must not hold up start-up
// or a click.
void Daemon::checkTrayIcon(bool openListIfOnDBus)
{
    checkTrayIconServedOverDBus(this, [this, openListIfOnDBus](bool onDBus) {
        if (!onDBus)
            return;
        mTrayIconOnDBus = true;
        if (openListIfOnDBus)
            showMainWidget();
    });
}

void Daemon::showMainWidget()
{
    MainWidget *list = mainWidget();
    list->show();
    list->raise();
    list->showNormal();
    list->activateWindow();
}

void Daemon::quit()
{
    if (!mainWidget()->saveAlarms())
        mainWidget()->reportFailedSave(SaveOccasion::ProgramEnds);
    QCoreApplication::quit();
}

void Daemon::quitOnSignal(int signalNumber)
{
    if (!mainWidget()->saveAlarms())
        mainWidget()->reportFailedSave(SaveOccasion::Unattended,
                                       QStringLiteral("signal %1").arg(signalNumber));
    QCoreApplication::quit();
}

// The session is ending (or taking a checkpoint). A failed save is told like Quit's where the
// session manager lets the program ask the user, and on the standard error where it does not.
void Daemon::commitData(QSessionManager &manager)
{
    if (mainWidget()->saveAlarms())
        return;
    if (manager.allowsInteraction()) {
        mainWidget()->reportFailedSave(SaveOccasion::ProgramEnds);
        manager.release();
    } else {
        mainWidget()->reportFailedSave(SaveOccasion::Unattended,
                                       QStringLiteral("end of the session"));
    }
}

} // namespace dorvell
