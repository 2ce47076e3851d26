// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Notice.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace dorvell {

namespace {

// Sends a one-off desktop notification in two steps: showNotice asks the notification server for
// its capabilities without waiting, and once that answer arrives on the event loop, notify sends
// the message, with the body HTML-escaped only if the server lists body-markup.
QDBusMessage notificationsCall(const QString &method)
{
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.Notifications"),
                                          QStringLiteral("/org/freedesktop/Notifications"),
                                          QStringLiteral("org.freedesktop.Notifications"), method);
}

void notify(const QString &summary, const QString &body)
{
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("dorvell"));
    hints.insert(QStringLiteral("category"), QStringLiteral("alarm"));
    // Kept by servers that keep notifications: a missed alarm is news a while later too.
    hints.insert(QStringLiteral("resident"), true);
    QDBusMessage message = notificationsCall(QStringLiteral("Notify"));
    // Notify's arguments in order: app name, replaces-id 0 for a new notification, icon name,
    // summary, body, no actions, hints, and timeout -1, which leaves expiry to the server.
    message << QStringLiteral("Dorvell") << 0u << QStringLiteral("dorvell") << summary << body
            << QStringList() << hints << -1;
    QDBusConnection::sessionBus().send(message);
}

} // namespace

void showNotice(const QString &summary, const QString &body)
{
    // Alarm names are plain text; a server that reads the body as markup is given it escaped.
    auto *watcher =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(
                                        notificationsCall(QStringLiteral("GetCapabilities"))),
                                    qApp);
    // The watcher's parent is qApp, so the question outlives the caller; deleteLater frees it
    // after this handler.
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, qApp,
                     [summary, body](QDBusPendingCallWatcher *call) {
                         call->deleteLater();
                         const QDBusPendingReply<QStringList> reply = *call;
                         // An error reply, as when no server answers, ends the notice here with
                         // nothing sent.
                         if (reply.isError())
                             return;
                         const bool markup = reply.value().contains(QStringLiteral("body-markup"));
                         notify(summary, markup ? body.toHtmlEscaped() : body);
                     });
}

} // namespace dorvell
