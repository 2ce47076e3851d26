// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "missed/RunState.h"

#include "AlarmManager.h"
#include "desktop/Notice.h"
#include "time/Clock.h"

#include <QDir>
#include <QGuiApplication>
#include <QSessionManager>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace dorvell {

// How long after start-up the state file is first written.
const int startWriteDelayMSecs = 1000;

RunState::RunState(const QString &settingsFilePath, AlarmManager *alarmManager, QObject *parent)
    : QObject(parent), mAlarmManager(alarmManager), mFile(settingsFilePath)
{
    // Quit and a termination signal both end the event loop.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &RunState::save);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &RunState::commitData,
            Qt::DirectConnection);
}

void RunState::start()
{
    const qint64 now = Clock::currentMSecsSinceEpoch();
    if (mFile.load()) {
        const qint64 seen = mFile.seenUntil();
        const QHash<QString, qint64> snoozes = mFile.snoozes();
        QHash<QString, qint64> passed;
        for (auto it = snoozes.cbegin(); it != snoozes.cend(); ++it) {
            const AlarmPtr alarm = mAlarmManager->alarm(it.key());
            // One that rang before the program ended was seen; its window was not answered.
            if (!alarm || !alarm->isEnabled() || it.value() <= seen)
                continue;
            if (it.value() > now) {
                alarm->setNextRun(QDateTime::fromMSecsSinceEpoch(it.value()));
                mSnoozes.insert(it.key(), it.value());
            } else {
                passed.insert(it.key(), it.value());
            }
        }
        const QList<MissedAlarm> missed =
            MissedAlarms::find(mAlarmManager->alarms(), seen, now, passed);
        QStringList lines;
        for (const MissedAlarm &alarm : missed) {
            const QString line = MissedAlarms::line(alarm, now);
            lines.append(line);
            mMissedLines.insert(alarm.id, line);
        }
        if (!lines.isEmpty())
            showNotice(MissedAlarms::summary(), lines.join(QLatin1Char('\n')));
    }
    // Told once: from here on this run sees the alarms. Written once the program is up, not on
    // its way there (the write waits for the disk); a close, a quit or a sleep before then
    // writes it anyway.
    QTimer::singleShot(startWriteDelayMSecs, this, &RunState::save);
}

// An alarm falls due a whole second after its time: one due within the last second has not
// rung yet, and is not counted as seen.
const qint64 unseenMSecs = 1000;

void RunState::save()
{
    const qint64 now = Clock::currentMSecsSinceEpoch();
    // A snooze holds while the alarm waits for it: not once it rings again, nor after an edit
    // gave it a next run of its own, nor when it is switched off or gone.
    const wallclock::ZoneReading zone;
    for (auto it = mSnoozes.begin(); it != mSnoozes.end();) {
        const AlarmPtr alarm = mAlarmManager->alarm(it.key());
        if (alarm && alarm->isEnabled() && !alarm->isRunning() &&
            alarm->nextRunMSecsSinceEpoch(zone.generation()) == it.value())
            ++it;
        else
            it = mSnoozes.erase(it);
    }
    mFile.setSeenUntil(now - unseenMSecs);
    mFile.setSnoozes(mSnoozes);
    // Nothing the person can act on: the worst is a report of missed alarms too many or
    // too few at the next start.
    if (!mFile.save())
        std::fprintf(stderr, "dorvell: the state file \"%s\" could not be written: %s\n",
                     qPrintable(QDir::toNativeSeparators(mFile.path())),
                     qPrintable(mFile.errorString()));
}

void RunState::forgetSnooze(const QString &id)
{
    mMissedLines.remove(id);
    if (mSnoozes.remove(id) > 0)
        save();
}

void RunState::watchRing(QWidget *ringWidget, const AlarmPtr &alarm)
{
    if (mMissedLines.remove(alarm->id()) > 0)
        emit missedSeen(alarm->id());
    // A ring window is deleted once closed. One deleted with the program while it was open was
    // not answered: its alarm still rings, and the end of the program writes the file.
    connect(ringWidget, &QObject::destroyed, this, [this, alarm] {
        if (!alarm->isRunning())
            ringClosed(alarm);
    });
}

// A closed ring moved the alarm on by its schedule, or snoozed it: a next run other than the
// schedule's is the snooze's.
void RunState::ringClosed(const AlarmPtr &alarm)
{
    const wallclock::ZoneReading zone;
    const qint64 nextRun = alarm->nextRunMSecsSinceEpoch(zone.generation());
    Alarm schedule(*alarm);
    schedule.updateNextRunAt(Clock::currentMSecsSinceEpoch());
    if (alarm->isEnabled() && !alarm->isNextRunNever() &&
        (schedule.isNextRunNever() ||
         schedule.nextRunMSecsSinceEpoch(zone.generation()) != nextRun))
        mSnoozes.insert(alarm->id(), nextRun);
    else
        mSnoozes.remove(alarm->id());
    save();
}

void RunState::commitData(QSessionManager &manager)
{
    Q_UNUSED(manager);
    save();
}

} // namespace dorvell
