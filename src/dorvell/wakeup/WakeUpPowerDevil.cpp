// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wakeup/WakeUpPowerDevil.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QXmlStreamReader>

namespace dorvell {

namespace {

const char service[] = "org.kde.Solid.PowerManagement";
const char path[] = "/org/kde/Solid/PowerManagement";
const char interface[] = "org.kde.Solid.PowerManagement";
// Answers come from a local daemon at once; a daemon that hangs must not hold a wake-up back
// for the usual 25 s, nor the end of the program.
const int callTimeoutMSecs = 2000;
const int exitTimeoutMSecs = 1000;

QDBusMessage call(const char *method)
{
    return QDBusMessage::createMethodCall(QLatin1String(service), QLatin1String(path),
                                          QLatin1String(interface), QLatin1String(method));
}

// The type of scheduleWakeup's moment argument, when the daemon's interface has the method
// and the clearWakeup that goes with it; empty otherwise. Plasma 5.27 declares it signed,
// later releases may not.
QString momentTypeOf(const QString &introspection)
{
    QXmlStreamReader xml(introspection);
    bool inInterface = false;
    QString method;
    QStringList scheduleArgs;
    bool hasClear = false;
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringRef name = xml.name();
        if (xml.isStartElement()) {
            if (name == QLatin1String("interface"))
                inInterface =
                    xml.attributes().value(QLatin1String("name")) == QLatin1String(interface);
            else if (inInterface && name == QLatin1String("method"))
                method = xml.attributes().value(QLatin1String("name")).toString();
            else if (inInterface && name == QLatin1String("arg") &&
                     method == QLatin1String("scheduleWakeup") &&
                     xml.attributes().value(QLatin1String("direction")) != QLatin1String("out"))
                scheduleArgs << xml.attributes().value(QLatin1String("type")).toString();
            if (inInterface && method == QLatin1String("clearWakeup"))
                hasClear = true;
        } else if (xml.isEndElement()) {
            if (name == QLatin1String("interface"))
                inInterface = false;
            else if (name == QLatin1String("method"))
                method.clear();
        }
    }
    if (!hasClear || scheduleArgs.size() != 3 || scheduleArgs.at(0) != QLatin1String("s") ||
        scheduleArgs.at(1) != QLatin1String("o"))
        return QString();
    const QString type = scheduleArgs.at(2);
    return type == QLatin1String("t") || type == QLatin1String("x") ? type : QString();
}

} // namespace

WakeUpPowerDevil::WakeUpPowerDevil(QObject *parent)
    : WakeUpProvider(parent), mWatcher(new QDBusServiceWatcher(this))
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        mKnown = true;
        return;
    }
    WakeUpCallback *callback = new WakeUpCallback(this);
    connect(callback, &WakeUpCallback::called, this, &WakeUpPowerDevil::onCallback);
    bus.registerObject(callbackPath(), callback, QDBusConnection::ExportScriptableSlots);

    mWatcher->setConnection(bus);
    mWatcher->addWatchedService(QLatin1String(service));
    connect(mWatcher, &QDBusServiceWatcher::serviceRegistered, this, &WakeUpPowerDevil::probe);
    connect(mWatcher, &QDBusServiceWatcher::serviceUnregistered, this,
            &WakeUpPowerDevil::onServiceUnregistered);
    // Only a daemon that runs is asked: a call to an activatable name would start one on a
    // desktop that has its own power management.
    QDBusPendingCallWatcher *owner = new QDBusPendingCallWatcher(
        bus.interface()->asyncCall(QStringLiteral("NameHasOwner"), QLatin1String(service)), this);
    connect(owner, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<bool> reply = *w;
        if (!reply.isError() && reply.value())
            probe();
        else
            setAvailable(false);
    });
}

void WakeUpPowerDevil::probe()
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        QLatin1String(service), QLatin1String(path),
        QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    message.setAutoStartService(false);
    QDBusPendingCallWatcher *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(message, callTimeoutMSecs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &WakeUpPowerDevil::onIntrospected);
}

void WakeUpPowerDevil::onIntrospected(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const QDBusPendingReply<QString> reply = *call;
    mMomentType = reply.isError() ? QString() : momentTypeOf(reply.value());
    setAvailable(!mMomentType.isEmpty());
}

void WakeUpPowerDevil::onServiceUnregistered()
{
    mScheduled = 0;
    mCookie = 0;
    mPending = nullptr;
    setAvailable(false);
    emit settled();
}

void WakeUpPowerDevil::setAvailable(bool available)
{
    const bool changed = available != mAvailable || !mKnown;
    mAvailable = available;
    mKnown = true;
    if (changed)
        emit availabilityChanged();
    sync();
}

void WakeUpPowerDevil::schedule(qint64 secsSinceEpoch)
{
    mWanted = secsSinceEpoch;
    sync();
}

// One request at a time: while a scheduleWakeup is on its way its cookie is not known, and
// only with the cookie can it be cleared.
void WakeUpPowerDevil::sync()
{
    if (!mAvailable || mPending || mScheduled == mWanted)
        return;
    clearScheduled();
    if (mWanted == 0)
        return;
    QDBusMessage message = call("scheduleWakeup");
    const QVariant moment = mMomentType == QLatin1String("t")
                                ? QVariant::fromValue(qulonglong(mWanted))
                                : QVariant::fromValue(qlonglong(mWanted));
    QDBusConnection bus = QDBusConnection::sessionBus();
    message << bus.baseService() << QVariant::fromValue(QDBusObjectPath(callbackPath())) << moment;
    mPending = new QDBusPendingCallWatcher(bus.asyncCall(message, callTimeoutMSecs), this);
    mPendingMoment = mWanted;
    connect(mPending, &QDBusPendingCallWatcher::finished, this, &WakeUpPowerDevil::onScheduled);
}

void WakeUpPowerDevil::onScheduled(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    // An answer from a daemon that has gone since, or one waited for already.
    if (call != mPending)
        return;
    mPending = nullptr;
    const QDBusPendingReply<uint> reply = *call;
    // A refused moment (the daemon's clock already past it) is not asked for again.
    mScheduled = mPendingMoment;
    mCookie = reply.isError() ? 0 : reply.value();
    sync();
    if (!mPending)
        emit settled();
}

void WakeUpPowerDevil::clearScheduled()
{
    if (mCookie != 0) {
        QDBusMessage message = call("clearWakeup");
        message << int(mCookie);
        QDBusConnection::sessionBus().asyncCall(message, callTimeoutMSecs);
    }
    mCookie = 0;
    mScheduled = 0;
}

void WakeUpPowerDevil::onCallback(int cookie)
{
    // A cookie of an earlier wake-up, or of a daemon since restarted, is none of ours now.
    if (cookie == 0 || uint(cookie) != mCookie)
        return;
    mCookie = 0;
    mScheduled = 0;
    emit woken();
}

void WakeUpPowerDevil::clearNow()
{
    mWanted = 0;
    if (!mAvailable)
        return;
    if (mPending) {
        // Waiting delivers the watcher's finished signal at once; with mPending cleared first,
        // onScheduled leaves the answer to this function.
        QDBusPendingCallWatcher *pending = mPending;
        mPending = nullptr;
        pending->waitForFinished();
        const QDBusPendingReply<uint> reply = *pending;
        mCookie = reply.isError() ? 0 : reply.value();
    }
    if (mCookie == 0)
        return;
    QDBusMessage message = call("clearWakeup");
    message << int(mCookie);
    QDBusConnection::sessionBus().call(message, QDBus::Block, exitTimeoutMSecs);
    mCookie = 0;
    mScheduled = 0;
}

} // namespace dorvell
