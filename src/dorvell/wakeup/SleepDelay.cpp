// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wakeup/SleepDelay.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace dorvell {

namespace {

const char service[] = "org.freedesktop.login1";
const int callTimeoutMSecs = 2000;

} // namespace

SleepDelay::SleepDelay(QObject *parent) : QObject(parent), mWatcher(new QDBusServiceWatcher(this))
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    mWatcher->setConnection(bus);
    mWatcher->addWatchedService(QLatin1String(service));
    connect(mWatcher, &QDBusServiceWatcher::serviceRegistered, this, &SleepDelay::take);
    // The lock goes with the logind that gave it.
    connect(mWatcher, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { mLock = QDBusUnixFileDescriptor(); });
    take();
}

void SleepDelay::take()
{
    mWanted = true;
    if (mPending || isHeld())
        return;
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return;
    QDBusMessage message = QDBusMessage::createMethodCall(
        QLatin1String(service), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    // Shown by systemd-inhibit, as the descriptions of the wake-up timers are by systemctl.
    message << QStringLiteral("sleep") << QStringLiteral("dorvell")
            << QStringLiteral("Setting the wake-up for the next alarm") << QStringLiteral("delay");
    message.setAutoStartService(false);
    mPending = true;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(message, callTimeoutMSecs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &SleepDelay::onTaken);
}

void SleepDelay::onTaken(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    mPending = false;
    const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *call;
    // A lock that comes once the sleep has been let go would hold up that sleep for nothing.
    if (!reply.isError() && mWanted)
        mLock = reply.value();
}

void SleepDelay::release()
{
    mWanted = false;
    mLock = QDBusUnixFileDescriptor();
}

} // namespace dorvell
