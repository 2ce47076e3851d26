// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramCommands.h"

#include "Daemon.h"
#include "MainWidget.h"
#include "RingWidget.h"
#include "scripting/CommandProtocol.h"

#include <QApplication>

namespace dorvell {

QByteArray ProgramCommands::answer(const QByteArray &request)
{
    CommandRequest command;
    QString why;
    if (!decodeRequest(request, &command, &why))
        return encodeResult(CommandResult::failure(CommandError::InvalidArgument, why));
    // A script may write the file and then ask for it at once: the command sees what it wrote.
    mDaemon->mergeSettingsFile();
    return encodeResult(runCommand(command, this));
}

AlarmManager *ProgramCommands::alarmManager()
{
    return mDaemon->alarmManager();
}

RingWidget *ProgramCommands::ringWidgetOf(const AlarmPtr &alarm)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        RingWidget *ringWidget = qobject_cast<RingWidget *>(widget);
        if (ringWidget && ringWidget->alarm() == alarm && ringWidget->isVisible())
            return ringWidget;
    }
    return nullptr;
}

bool ProgramCommands::snooze(const AlarmPtr &alarm, int seconds)
{
    RingWidget *ringWidget = ringWidgetOf(alarm);
    if (ringWidget)
        ringWidget->snoozeFor(seconds);
    return ringWidget != nullptr;
}

bool ProgramCommands::dismiss(const AlarmPtr &alarm)
{
    RingWidget *ringWidget = ringWidgetOf(alarm);
    if (ringWidget)
        ringWidget->dismiss();
    return ringWidget != nullptr;
}

void ProgramCommands::alarmsChanged(const QString &id)
{
    MainWidget *list = mDaemon->mainWidget();
    list->refreshAlarms();
    // Gone as if deleted in the list: a snooze kept for it goes too.
    if (!alarmManager()->alarm(id))
        emit list->alarmEdited(id);
    emit mDaemon->alarmsChanged();
}

bool ProgramCommands::save()
{
    return mDaemon->mainWidget()->saveAlarms();
}

} // namespace dorvell
