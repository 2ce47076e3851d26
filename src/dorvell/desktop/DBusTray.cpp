// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/DBusTray.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QStringList>

namespace dorvell {

namespace {

// Whether one of the items the session's watcher lists is served by this process. Watchers
// list an item by the bus name it registered with, or as "<unique name>/<object path>" (KDE's).
bool watcherListsOurItem(QDBusConnectionInterface *bus)
{
    QDBusInterface watcher(QStringLiteral("org.kde.StatusNotifierWatcher"),
                           QStringLiteral("/StatusNotifierWatcher"),
                           QStringLiteral("org.kde.StatusNotifierWatcher"), bus->connection());
    if (!watcher.isValid())
        return false;
    const QStringList items = watcher.property("RegisteredStatusNotifierItems").toStringList();
    const uint ourPid = uint(QCoreApplication::applicationPid());
    for (const QString &item : items) {
        const QString name = item.section(QLatin1Char('/'), 0, 0);
        if (name.isEmpty())
            continue;
        const QDBusReply<uint> pid = bus->servicePid(name);
        if (pid.isValid() && pid.value() == ourPid)
            return true;
    }
    return false;
}

} // namespace

bool isTrayIconServedOverDBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    const QDBusReply<QStringList> names = bus.interface()->registeredServiceNames();
    if (!names.isValid())
        return false;
    // Qt's name for an item: org.kde.StatusNotifierItem-<process id>-<icon number>.
    const QString ours =
        QStringLiteral("org.kde.StatusNotifierItem-%1-").arg(QCoreApplication::applicationPid());
    for (const QString &name : names.value()) {
        if (name.startsWith(ours))
            return true;
    }
    // On KDE Plasma the icon is served by Plasma's own Qt integration (KStatusNotifierItem)
    // under the connection's unique name, and registered with the watcher a moment later.
    return watcherListsOurItem(bus.interface());
}

} // namespace dorvell
