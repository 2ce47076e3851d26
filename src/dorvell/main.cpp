#include "Application.h"
#include "Daemon.h"
#include "SignalWatcher.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char **argv)
{
    dorvell::prepareHighDpi();
    QApplication application(argc, argv);
    dorvell::prepareApplication();

    const std::unique_ptr<QSettings> settings =
        dorvell::openSettings(QStringLiteral("dorvell.ini"));
    dorvell::Daemon daemon(settings.get());

    dorvell::SignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &dorvell::SignalWatcher::signalled, &daemon,
                     &dorvell::Daemon::quitOnSignal);

    return application.exec();
}
