#include "Application.h"
#include "Daemon.h"
#include "SignalWatcher.h"

#include <QApplication>
#include <QSettings>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    dorvell::prepareApplication();

    QSettings settings(QStringLiteral("dorvell.ini"), QSettings::IniFormat);
    dorvell::Daemon daemon(&settings);

    dorvell::SignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &dorvell::SignalWatcher::signalled, &daemon,
                     &dorvell::Daemon::quitOnSignal);

    return application.exec();
}
