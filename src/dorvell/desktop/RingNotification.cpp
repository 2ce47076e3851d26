// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/RingNotification.h"

#include "windows/ButtonText.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QIcon>
#include <QImage>
#include <QWidget>

namespace dorvell {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");
const QString interface = QStringLiteral("org.freedesktop.Notifications");

const QString defaultAction = QStringLiteral("default");
const QString snoozeAction = QStringLiteral("snooze5");
const QString closeAction = QStringLiteral("close");

// Many desktops (XFCE, sway with mako, most window managers) start their notification
// server only when the first notification is sent, so asking for one may start it. Withdrawing
// never does: a server that is not running shows nothing that could be withdrawn. Once a
// server has answered, calls go to it by its unique name: an id means something to that
// server only.
QDBusMessage call(const QString &method, const QString &destination = service,
                  bool startServer = true)
{
    QDBusMessage message = QDBusMessage::createMethodCall(destination, path, interface, method);
    message.setAutoStartService(startServer);
    return message;
}

// The program's icon as the image the notification shows: an icon name means nothing to
// the server while the program is not installed.
QVariant iconImage()
{
    const QImage image = QApplication::windowIcon().pixmap(64, 64).toImage().convertToFormat(
        QImage::Format_RGBA8888);
    if (image.isNull())
        return QVariant();
    QDBusArgument argument;
    argument.beginStructure();
    argument << image.width() << image.height() << int(image.bytesPerLine()) << true << 8 << 4
             << QByteArray(reinterpret_cast<const char *>(image.constBits()),
                           int(image.sizeInBytes()));
    argument.endStructure();
    return QVariant::fromValue(argument);
}

void closeNotification(const QString &server, uint id)
{
    QDBusMessage message = call(QStringLiteral("CloseNotification"), server, false);
    message << id;
    QDBusConnection::sessionBus().send(message);
}

} // namespace

RingNotification::RingNotification(QWidget *window, const QString &summary, const QString &body,
                                   const QString &snoozeButton)
    : QObject(window), mWindow(window), mSummary(summary), mBody(body),
      mSnoozeText(actionName(snoozeButton))
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    bus.connect(service, path, interface, QStringLiteral("ActionInvoked"), this,
                SLOT(actionInvoked(uint, QString, QDBusMessage)));
    bus.connect(service, path, interface, QStringLiteral("NotificationClosed"), this,
                SLOT(notificationClosed(uint, uint, QDBusMessage)));
    mServerWatcher =
        new QDBusServiceWatcher(service, bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(mServerWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            &RingNotification::serverChanged);
    askCapabilities(service, true);
}

RingNotification::~RingNotification()
{
    withdraw();
}

void RingNotification::askCapabilities(const QString &destination, bool startServer)
{
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(
            call(QStringLiteral("GetCapabilities"), destination, startServer)),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            &RingNotification::capabilitiesReceived);
}

void RingNotification::capabilitiesReceived(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    const QDBusPendingReply<QStringList> reply = *watcher;
    if (reply.isError() || mWithdrawn)
        return;
    const QString server = reply.reply().service();
    // The first answer names the server, unless the bus told of it first.
    if (mServer.isEmpty())
        mServer = server;
    // A server that has gone since, or a second answer of this one (the first question may
    // have started it, and its arrival asked again).
    if (server != mServer || server == mCapabilitiesServer)
        return;
    mCapabilitiesServer = server;
    mCapabilities = reply.value();
    notify();
}

// Another server took the name, or the one there left: what the old one was told is gone with
// it, and its ids may be given again by the next one to other notifications. The next server
// shows this notification anew, also where the old one had closed it.
void RingNotification::serverChanged(const QString &, const QString &, const QString &newOwner)
{
    if (newOwner == mServer)
        return;
    if (mId != 0 && !mClosedByServer)
        closeNotification(mIdServer, mId); // in case the old server stays on, without the name
    mServer = newOwner;
    mCapabilitiesServer.clear();
    mIdServer.clear();
    mId = 0;
    mClosedByServer = false;
    if (!newOwner.isEmpty() && !mWithdrawn)
        askCapabilities(newOwner, false);
}

void RingNotification::notify()
{
    if (mCapabilitiesServer.isEmpty() || mCapabilitiesServer != mServer || mWithdrawn ||
        mClosedByServer)
        return;
    if (mNotifyPending) {
        mBodyChanged = true;
        return;
    }
    QStringList actions;
    if (mCapabilities.contains(QStringLiteral("actions"))) {
        actions << defaultAction << tr("Show the alarm") << snoozeAction << mSnoozeText
                << closeAction << tr("Close");
    }
    // The body is marked up on servers that say so: the alarm's message is plain text. Line
    // breaks stay as they are; the markup has no tag for them.
    const QString body =
        mCapabilities.contains(QStringLiteral("body-markup")) ? mBody.toHtmlEscaped() : mBody;
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2)));
    hints.insert(QStringLiteral("resident"), true);
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("dorvell"));
    hints.insert(QStringLiteral("category"), QStringLiteral("alarm"));
    const QVariant image = iconImage();
    if (image.isValid())
        hints.insert(QStringLiteral("image-data"), image);

    QDBusMessage message = call(QStringLiteral("Notify"), mServer);
    message << QStringLiteral("Dorvell") << (mIdServer == mServer ? mId : 0u)
            << QStringLiteral("dorvell") << mSummary << body << actions << hints
            << 0; // shown until it is withdrawn or closed
    mNotifyPending = true;
    mBodyChanged = false;
    mPendingNotify = QDBusConnection::sessionBus().asyncCall(message);
    auto *watcher = new QDBusPendingCallWatcher(mPendingNotify, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &RingNotification::notifyReplied);
}

void RingNotification::notifyReplied(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    mNotifyPending = false;
    const QDBusPendingReply<uint> reply = *watcher;
    if (mWithdrawn)
        return;
    if (!reply.isError() && reply.reply().service() == mServer) {
        mId = reply.value();
        mIdServer = mServer;
    }
    // Also where the server went meanwhile: the one there now was asked for while this call
    // was under way, or will be once its capabilities are known.
    if (mBodyChanged)
        notify();
}

void RingNotification::setBody(const QString &body)
{
    if (body == mBody)
        return;
    mBody = body;
    notify();
}

void RingNotification::withdraw()
{
    if (mWithdrawn)
        return;
    mWithdrawn = true;
    if (mNotifyPending) {
        // The server has not answered yet: the notification is closed once its id is known,
        // by a watcher that outlives this object (the window may be on its way out).
        auto *watcher = new QDBusPendingCallWatcher(mPendingNotify, qApp);
        connect(watcher, &QDBusPendingCallWatcher::finished, qApp,
                [](QDBusPendingCallWatcher *answered) {
                    answered->deleteLater();
                    const QDBusPendingReply<uint> reply = *answered;
                    if (!reply.isError())
                        closeNotification(reply.reply().service(), reply.value());
                });
        return;
    }
    if (mId != 0 && !mClosedByServer)
        closeNotification(mIdServer, mId);
    mId = 0;
}

// The signals are those of the name's owner now; one from the server that gave the id is
// about this notification, another server's same number is another notification.
void RingNotification::actionInvoked(uint id, const QString &key, const QDBusMessage &message)
{
    if (id == 0 || id != mId || message.service() != mIdServer || mWithdrawn)
        return;
    if (key == defaultAction)
        raiseWindow();
    else if (key == snoozeAction)
        emit snoozeRequested();
    else if (key == closeAction)
        emit closeRequested();
}

// Closed on the server's side (the person dismissed it, or it expired): the ring window stays
// as it is, and this server does not show the notification again.
void RingNotification::notificationClosed(uint id, uint, const QDBusMessage &message)
{
    if (id == 0 || id != mId || message.service() != mIdServer)
        return;
    mId = 0;
    mClosedByServer = true;
}

// Qt 5's Wayland client cannot take the activation token a server may hand over with the
// action, so the window asks to be raised and activated as on any platform.
void RingNotification::raiseWindow()
{
    if (!mWindow)
        return;
    mWindow->showNormal();
    mWindow->raise();
    mWindow->activateWindow();
}

} // namespace dorvell
