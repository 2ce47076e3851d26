#include "Application.h"

#include <QApplication>
#include <QIcon>
#include <phonon/phononnamespace.h>

namespace dorvell {

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("dorvell"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon_clock.png")));
    qRegisterMetaType<Phonon::State>();
}

} // namespace dorvell
