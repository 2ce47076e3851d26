#include "Daemon.h"
#include "SignalWatcher.h"

#include <QApplication>
#include <QIcon>
#include <QSettings>
#include <phonon/phononnamespace.h>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dorvell"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon_clock.png")));
    qRegisterMetaType<Phonon::State>();

    QSettings settings(QStringLiteral("dorvell.ini"), QSettings::IniFormat);
    dorvell::Daemon daemon(&settings);

    dorvell::SignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &dorvell::SignalWatcher::signalled, &daemon,
                     &dorvell::Daemon::quitOnSignal);

    return application.exec();
}
