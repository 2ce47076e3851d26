// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_PROGRAMCOMMANDS_H
#define DORVELL_PROGRAMCOMMANDS_H

#include "scripting/AlarmCommands.h"

#include <QByteArray>

namespace dorvell {

class Daemon;
class RingWidget;

// The running program carries out the commands later starts hand over: on its own alarms, its
// ring windows answer snooze and dismiss, the open list shows every change at once, and the
// change is saved at once.
class ProgramCommands : public CommandHost
{
public:
    explicit ProgramCommands(Daemon *daemon) : mDaemon(daemon) {}

    // One request line in (scripting/CommandProtocol.h), its answer out.
    QByteArray answer(const QByteArray &request);

    AlarmManager *alarmManager() override;
    bool snooze(const AlarmPtr &alarm, int seconds) override;
    bool dismiss(const AlarmPtr &alarm) override;
    void alarmsChanged(const QString &id) override;
    bool save() override;

private:
    static RingWidget *ringWidgetOf(const AlarmPtr &alarm);

    Daemon *mDaemon;
};

} // namespace dorvell

#endif
