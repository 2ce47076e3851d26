/*
 * Tells whether this process's tray icon is registered on the session bus, by looking for a
 * service name carrying this process's id.
 */
#include "DBusTray.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QStringList>

namespace dorvell {

bool isTrayIconServedOverDBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // No bus, or no answer from it, counts as not served.
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<QStringList> names = bus.interface()->registeredServiceNames();
    if (!names.isValid())
        return false;
    // Qt's name for an item: org.kde.StatusNotifierItem-<process id>-<icon number>.
    const QString ours =
        QStringLiteral("org.kde.StatusNotifierItem-%1-").arg(QCoreApplication::applicationPid());
    // The '-' after the id keeps process 12 from matching an item of process 123.
    for (const QString &name : names.value()) {
        if (name.startsWith(ours))
            return true;
    }
    return false;
}

} // namespace dorvell
