// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/DBusTray.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QStringList>

#include <memory>

namespace dorvell {

namespace {

const QString busService = QStringLiteral("org.freedesktop.DBus");
const QString busPath = QStringLiteral("/org/freedesktop/DBus");
const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

// One question on its way: the answer is given once, the first true or the last false.
struct TrayCheck
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    QObject *context = nullptr;
    std::function<void(bool)> answer;
    int waiting = 0;
    bool answered = false;

    void give(bool onDBus)
    {
        if (answered)
            return;
        answered = true;
        answer(onDBus);
    }
};

using Check = std::shared_ptr<TrayCheck>;

// Calls `then` with the reply once it arrives, from the event loop. The watcher belongs to the
// check's context: when that goes, the question is dropped.
template <typename Then> void ask(const Check &check, const QDBusMessage &message, Then then)
{
    auto *watcher = new QDBusPendingCallWatcher(check->bus.asyncCall(message), check->context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, check->context, [watcher, then] {
        watcher->deleteLater();
        then(*watcher);
    });
}

QDBusMessage busCall(const QString &method)
{
    return QDBusMessage::createMethodCall(busService, busPath, busService, method);
}

// Whether one of the items the session's watcher lists is served by this process. Watchers
// list an item by the bus name it registered with, or as "<unique name>/<object path>" (KDE's).
void askWatcher(const Check &check)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        watcherService, QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << watcherService << QStringLiteral("RegisteredStatusNotifierItems");
    ask(check, get, [check](const QDBusPendingCall &call) {
        const QDBusPendingReply<QDBusVariant> reply = call;
        QStringList names;
        if (reply.isValid()) {
            for (const QString &item : reply.value().variant().toStringList()) {
                const QString name = item.section(QLatin1Char('/'), 0, 0);
                if (!name.isEmpty())
                    names.append(name);
            }
        }
        if (names.isEmpty()) {
            check->give(false);
            return;
        }
        const uint ourPid = uint(QCoreApplication::applicationPid());
        check->waiting = names.size();
        for (const QString &name : names) {
            ask(check, busCall(QStringLiteral("GetConnectionUnixProcessID")) << name,
                [check, ourPid](const QDBusPendingCall &call) {
                    const QDBusPendingReply<uint> pid = call;
                    if (pid.isValid() && pid.value() == ourPid)
                        check->give(true);
                    else if (--check->waiting == 0)
                        check->give(false);
                });
        }
    });
}

} // namespace

void checkTrayIconServedOverDBus(QObject *context, const std::function<void(bool)> &answer)
{
    Check check = std::make_shared<TrayCheck>();
    check->context = context;
    check->answer = answer;
    if (!check->bus.isConnected()) {
        QMetaObject::invokeMethod(
            context, [check] { check->give(false); }, Qt::QueuedConnection);
        return;
    }
    ask(check, busCall(QStringLiteral("ListNames")), [check](const QDBusPendingCall &call) {
        const QDBusPendingReply<QStringList> names = call;
        if (!names.isValid()) {
            check->give(false);
            return;
        }
        // Qt's name for an item: org.kde.StatusNotifierItem-<process id>-<icon number>.
        const QString ours = QStringLiteral("org.kde.StatusNotifierItem-%1-")
                                 .arg(QCoreApplication::applicationPid());
        for (const QString &name : names.value()) {
            if (name.startsWith(ours)) {
                check->give(true);
                return;
            }
        }
        // On KDE Plasma the icon is served by Plasma's own Qt integration (KStatusNotifierItem)
        // under the connection's unique name, and registered with the watcher a moment later.
        askWatcher(check);
    });
}

} // namespace dorvell
