#include "Application.h"
#include "CommandLine.h"
#include "Daemon.h"
#include "SettingsFile.h"
#include "SignalWatcher.h"
#include "SingleInstance.h"
#include "Translations.h"

#include <QApplication>
#include <QSettings>

#include <cstdio>

int main(int argc, char **argv)
{
    dorvell::prepareHighDpi();
    dorvell::prepareWindowSystem();
    QApplication application(argc, argv);
    // First, so that --help and every later message speak the user's language.
    dorvell::installTranslations();
    const dorvell::CommandLine commandLine =
        dorvell::parseCommandLine(QCoreApplication::arguments());

    // Before the settings file is touched: a program already running for it keeps it.
    const QString settingsFile = QStringLiteral("dorvell.ini");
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

    dorvell::prepareApplication();
    const std::unique_ptr<QSettings> settings = dorvell::openSettings(settingsFile);
    dorvell::Daemon daemon(settings.get());

    dorvell::SignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &dorvell::SignalWatcher::signalled, &daemon,
                     &dorvell::Daemon::quitOnSignal);

    QObject::connect(&instance, &dorvell::SingleInstance::showRequested, &daemon,
                     &dorvell::Daemon::showMainWidget);
    if (role == dorvell::SingleInstance::First && !instance.listen())
        std::fprintf(stderr, "dorvell: %s\n", qPrintable(instance.problem()));
    if (commandLine.showList)
        daemon.showMainWidget();

    return application.exec();
}
