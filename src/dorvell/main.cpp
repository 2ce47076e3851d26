// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmBus.h"
#include "Daemon.h"
#include "ProgramCommands.h"
#include "desktop/Application.h"
#include "desktop/CommandLine.h"
#include "desktop/SignalWatcher.h"
#include "desktop/SingleInstance.h"
#include "desktop/Translations.h"
#include "scripting/CommandClient.h"
#include "settingsfile/SettingsFile.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    dorvell::prepareMemory();
    dorvell::prepareHighDpi();
    dorvell::prepareWindowSystem();
    // The options and a later start's hand-over need neither the display nor the GUI: they are
    // answered under a core application, so that they work from a terminal without a display
    // and a hand-over costs a fraction of a start.
    auto core = std::make_unique<QCoreApplication>(argc, argv);
    // First, so that --help and every later message speak the user's language.
    dorvell::installTranslations();
    dorvell::CommandLine commandLine = dorvell::parseCommandLine(QCoreApplication::arguments());
    if (commandLine.guiHelp) {
        // Only a GUI application can list its own options; the minimal platform needs no
        // display for that.
        core.reset();
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "minimal");
        QGuiApplication helpOnly(argc, argv);
        dorvell::installTranslations();
        dorvell::parseCommandLine(QCoreApplication::arguments());
        return 0;
    }

    if (!commandLine.usageError.isEmpty()) {
        std::fprintf(stderr, "dorvell: %s\n%s\n", qPrintable(commandLine.usageError),
                     qPrintable(QCoreApplication::translate("dorvell::CommandLine",
                                                            "Try 'dorvell --help'.")));
        return 2;
    }
    const QString settingsFile = commandLine.settingsFile;
    // A command from a script needs neither the display nor a program of its own.
    if (commandLine.hasCommand)
        return dorvell::runCommandLine(commandLine.request, settingsFile);
    // A named pipe would hold the start in QSettings' first read; a device or a folder could
    // never keep an alarm.
    const QString settingsProblem = dorvell::settingsFileProblem(settingsFile);
    if (!settingsProblem.isEmpty()) {
        std::fprintf(stderr, "dorvell: %s\n", qPrintable(settingsProblem));
        return 1;
    }

    // Before the settings file is touched: a program already running for it keeps it.
    dorvell::SingleInstance instance(settingsFile);
    const dorvell::SingleInstance::Role role = instance.claim();
    switch (role) {
    case dorvell::SingleInstance::First:
        break;
    case dorvell::SingleInstance::HandedOver:
        std::printf("%s\n",
                    qPrintable(QCoreApplication::translate(
                                   "dorvell::SingleInstance",
                                   "dorvell: already running for \"%1\"; its alarm list is shown.")
                                   .arg(instance.settingsFilePath())));
        return 0;
    case dorvell::SingleInstance::Failed:
        std::fprintf(stderr, "dorvell: %s\n", qPrintable(instance.problem()));
        return 1;
    case dorvell::SingleInstance::Unguarded:
        std::fprintf(stderr, "dorvell: %s\n",
                     qPrintable(QCoreApplication::translate(
                                    "dorvell::SingleInstance",
                                    "cannot guard against a second program on this settings "
                                    "file: %1")
                                    .arg(instance.problem())));
        break;
    }

    // This start is the program: only now the display. One application object at a time, so
    // the core one goes first, and its translators with it.
    core.reset();
    QApplication application(argc, argv);
    dorvell::installTranslations();
    dorvell::prepareApplication();
    const std::unique_ptr<QSettings> settings = dorvell::openSettings(settingsFile);
    dorvell::Daemon daemon(settings.get());

    dorvell::SignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &dorvell::SignalWatcher::signalled, &daemon,
                     &dorvell::Daemon::quitOnSignal);

    QObject::connect(&instance, &dorvell::SingleInstance::showRequested, &daemon,
                     &dorvell::Daemon::showMainWidget);
    dorvell::ProgramCommands commands(&daemon);
    instance.setCommandHandler(
        [&commands](const QByteArray &request) { return commands.answer(request); });
    if (role == dorvell::SingleInstance::First && !instance.listen())
        std::fprintf(stderr, "dorvell: %s\n", qPrintable(instance.problem()));

    // Scripts reach the alarms on the session bus too; without a bus the program runs as it is.
    const QString servedFile = instance.settingsFilePath().isEmpty()
                                   ? QFileInfo(settings->fileName()).absoluteFilePath()
                                   : instance.settingsFilePath();
    dorvell::AlarmBus alarmBus(&daemon, &commands, servedFile);
    const bool defaultFile =
        QDir::cleanPath(QFileInfo(settingsFile).absoluteFilePath()) ==
        QDir::cleanPath(QDir::current().absoluteFilePath(QStringLiteral("dorvell.ini")));
    QString busProblem;
    if (!alarmBus.registerOnBus(defaultFile, &busProblem) && !busProblem.isEmpty())
        std::fprintf(stderr, "dorvell: %s\n", qPrintable(busProblem));
    if (commandLine.showList)
        daemon.showMainWidget();

    return application.exec();
}
