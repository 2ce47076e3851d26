// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_RUNSTATE_H
#define DORVELL_RUNSTATE_H

#include "Alarm.h"
#include "missed/MissedAlarms.h"
#include "missed/StateFile.h"

#include <QHash>
#include <QObject>

class QSessionManager;
class QWidget;

namespace dorvell {

class AlarmManager;

// What carries over from one run of the program to the next besides the settings: the moment
// up to which every alarm was seen, so that a start tells what fell due while the program was
// not running, and the snoozes still pending. Written at the moments after which the program
// may not run on (its end, the end of the session, a sleep) and when a ring window closes,
// which changes the snoozes; never on the tick. After a kill the last of those writes holds.
class RunState : public QObject
{
    Q_OBJECT

public:
    RunState(const QString &settingsFilePath, AlarmManager *alarmManager,
             QObject *parent = nullptr);

    // At start-up, with the alarms loaded: the pending snoozes ring at their times again, and
    // what fell due since the last run is told in one notification. Without a state file of
    // this settings file nothing is told. Writes the file afresh a moment later.
    void start();

    // The alarms found missed at start-up that the list still marks: id → the line that says
    // what was missed.
    QHash<QString, QString> missedLines() const { return mMissedLines; }

    // Follows the ring window of `alarm`: its close may leave a snooze.
    void watchRing(QWidget *ringWidget, const AlarmPtr &alarm);

public slots:
    void save();
    // The alarm was edited or deleted: its snooze, if any, no longer holds.
    void forgetSnooze(const QString &id);

signals:
    // The alarm rang again, or the person has seen the list: no longer to be marked missed.
    void missedSeen(const QString &id);

private:
    void ringClosed(const AlarmPtr &alarm);
    void commitData(QSessionManager &manager);

    AlarmManager *mAlarmManager;
    StateFile mFile;
    QHash<QString, qint64> mSnoozes;
    QHash<QString, QString> mMissedLines;
};

} // namespace dorvell

#endif
