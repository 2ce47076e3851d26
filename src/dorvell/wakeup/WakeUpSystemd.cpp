// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wakeup/WakeUpSystemd.h"

#include <QCryptographicHash>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QDateTime>
#include <QFileInfo>

#include <tuple>

namespace dorvell {

namespace {

const char service[] = "org.freedesktop.systemd1";
const char path[] = "/org/freedesktop/systemd1";
const char managerInterface[] = "org.freedesktop.systemd1.Manager";
// The first release whose user managers may set WakeSystem on their timers.
const int firstVersionWakingSystem = 254;
const int callTimeoutMSecs = 2000;
const int exitTimeoutMSecs = 1000;

// The shapes StartTransientUnit takes: properties a(sv), auxiliary units a(sa(sv)), and the
// command line of a service, a(sasb). Each is a D-Bus structure of its fields in order.
struct Property
{
    QString name;
    QDBusVariant value;
    auto fields() { return std::tie(name, value); }
    auto fields() const { return std::tie(name, value); }
};
struct AuxUnit
{
    QString name;
    QList<Property> properties;
    auto fields() { return std::tie(name, properties); }
    auto fields() const { return std::tie(name, properties); }
};
struct ExecCommand
{
    QString path;
    QStringList argv;
    bool ignoreFailure;
    auto fields() { return std::tie(path, argv, ignoreFailure); }
    auto fields() const { return std::tie(path, argv, ignoreFailure); }
};
struct CalendarTimer
{
    QString base;
    QString calendar;
    auto fields() { return std::tie(base, calendar); }
    auto fields() const { return std::tie(base, calendar); }
};
// One unit as ListUnitsByPatterns lists it, a(ssssssouso); only its name is read here.
struct UnitInfo
{
    QString name, description, loadState, activeState, subState, following;
    QDBusObjectPath path;
    uint jobId = 0;
    QString jobType;
    QDBusObjectPath jobPath;
    auto fields()
    {
        return std::tie(name, description, loadState, activeState, subState, following, path, jobId,
                        jobType, jobPath);
    }
    auto fields() const
    {
        return std::tie(name, description, loadState, activeState, subState, following, path, jobId,
                        jobType, jobPath);
    }
};

template <typename Structure>
auto operator<<(QDBusArgument &a, const Structure &s) -> decltype(s.fields(), a)
{
    a.beginStructure();
    std::apply([&a](const auto &...field) { (a << ... << field); }, s.fields());
    a.endStructure();
    return a;
}
template <typename Structure>
auto operator>>(const QDBusArgument &a, Structure &s) -> decltype(s.fields(), a)
{
    a.beginStructure();
    std::apply([&a](auto &...field) { (a >> ... >> field); }, s.fields());
    a.endStructure();
    return a;
}

} // namespace

} // namespace dorvell

Q_DECLARE_METATYPE(dorvell::Property)
Q_DECLARE_METATYPE(dorvell::AuxUnit)
Q_DECLARE_METATYPE(dorvell::ExecCommand)
Q_DECLARE_METATYPE(dorvell::CalendarTimer)
Q_DECLARE_METATYPE(dorvell::UnitInfo)

namespace dorvell {

namespace {

void registerTypes()
{
    static bool registered = false;
    if (registered)
        return;
    qDBusRegisterMetaType<Property>();
    qDBusRegisterMetaType<QList<Property>>();
    qDBusRegisterMetaType<AuxUnit>();
    qDBusRegisterMetaType<QList<AuxUnit>>();
    qDBusRegisterMetaType<ExecCommand>();
    qDBusRegisterMetaType<QList<ExecCommand>>();
    qDBusRegisterMetaType<CalendarTimer>();
    qDBusRegisterMetaType<QList<CalendarTimer>>();
    qDBusRegisterMetaType<UnitInfo>();
    qDBusRegisterMetaType<QList<UnitInfo>>();
    registered = true;
}

template <typename T> Property unitProperty(const char *name, const T &value)
{
    return Property{QLatin1String(name), QDBusVariant(QVariant::fromValue(value))};
}

QDBusMessage managerCall(const char *method)
{
    return QDBusMessage::createMethodCall(QLatin1String(service), QLatin1String(path),
                                          QLatin1String(managerInterface), QLatin1String(method));
}

} // namespace

int WakeUpSystemd::majorVersion(const QString &version)
{
    int digits = 0;
    while (digits < version.size() && version.at(digits).isDigit())
        ++digits;
    return digits == 0 || digits > 6 ? 0 : version.left(digits).toInt();
}

QString WakeUpSystemd::unitStem(const QString &settingsFilePath)
{
    const QByteArray hash = QCryptographicHash::hash(
        QFileInfo(settingsFilePath).absoluteFilePath().toUtf8(), QCryptographicHash::Sha1);
    return QStringLiteral("dorvell-wake-") + QString::fromLatin1(hash.toHex().left(12));
}

WakeUpSystemd::WakeUpSystemd(const QString &settingsFilePath, QObject *parent)
    : WakeUpProvider(parent), mWatcher(new QDBusServiceWatcher(this)),
      mStem(unitStem(settingsFilePath))
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        mKnown = true;
        return;
    }
    registerTypes();
    mWatcher->setConnection(bus);
    mWatcher->addWatchedService(QLatin1String(service));
    connect(mWatcher, &QDBusServiceWatcher::serviceRegistered, this, &WakeUpSystemd::probe);
    connect(mWatcher, &QDBusServiceWatcher::serviceUnregistered, this,
            &WakeUpSystemd::onServiceUnregistered);
    probe();
}

void WakeUpSystemd::probe()
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        QLatin1String(service), QLatin1String(path),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    message << QLatin1String(managerInterface) << QStringLiteral("Version");
    message.setAutoStartService(false);
    QDBusPendingCallWatcher *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(message, callTimeoutMSecs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &WakeUpSystemd::onVersion);
}

void WakeUpSystemd::onVersion(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const QDBusPendingReply<QDBusVariant> reply = *call;
    setAvailable(!reply.isError() &&
                 majorVersion(reply.value().variant().toString()) >= firstVersionWakingSystem);
    // Scheduling removes the strays as it goes; with nothing to schedule it is done here.
    if (mAvailable && mScheduled == 0)
        removeStrays();
}

void WakeUpSystemd::onServiceUnregistered()
{
    // A manager that ends takes its transient units with it.
    mUnit.clear();
    mScheduled = 0;
    setAvailable(false);
}

void WakeUpSystemd::setAvailable(bool available)
{
    if (available == mAvailable && mKnown)
        return;
    mAvailable = available;
    mKnown = true;
    emit availabilityChanged();
}

void WakeUpSystemd::schedule(qint64 secsSinceEpoch)
{
    if (!mAvailable || secsSinceEpoch == mScheduled)
        return;
    stopUnit(false);
    mScheduled = secsSinceEpoch;
    removeStrays();
    if (secsSinceEpoch == 0)
        return;

    const QString stem = mStem + QLatin1Char('-') + QString::number(secsSinceEpoch);
    // A calendar event in UTC is one moment whatever the zone does meanwhile. The default
    // accuracy of a minute would let the timer fire late.
    const QString calendar = QDateTime::fromSecsSinceEpoch(secsSinceEpoch, Qt::UTC)
                                 .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) +
                             QStringLiteral(" UTC");
    const QList<Property> timer = {
        unitProperty("Description", QStringLiteral("Wake the computer for an alarm of dorvell")),
        unitProperty("TimersCalendar",
                     QList<CalendarTimer>{{QStringLiteral("OnCalendar"), calendar}}),
        unitProperty("WakeSystem", true),
        unitProperty("AccuracyUSec", qulonglong(1000000)),
        unitProperty("RemainAfterElapsed", false),
    };
    const QList<AuxUnit> aux = {
        {stem + QStringLiteral(".service"),
         {unitProperty("Description", QStringLiteral("Wake-up of dorvell")),
          unitProperty("ExecStart",
                       QList<ExecCommand>{
                           {QStringLiteral("/bin/true"), {QStringLiteral("/bin/true")}, false}})}}};
    mUnit = stem + QStringLiteral(".timer");
    QDBusMessage message = managerCall("StartTransientUnit");
    message << mUnit << QStringLiteral("replace") << QVariant::fromValue(timer)
            << QVariant::fromValue(aux);
    ++mStarting;
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(message, callTimeoutMSecs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &WakeUpSystemd::onStarted);
}

// Whether the manager took the timer or not, it has answered: nothing more will come of it.
void WakeUpSystemd::onStarted(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    if (--mStarting == 0)
        emit settled();
}

// A program that was killed could not stop its timer, and the manager keeps it until it fires:
// each would wake the computer once for nothing. Every timer of this settings file but the one
// wanted now goes; those of other settings files belong to other programs and stay.
void WakeUpSystemd::removeStrays()
{
    QDBusMessage message = managerCall("ListUnitsByPatterns");
    message << QStringList() << QStringList{mStem + QStringLiteral("-*.timer")};
    auto *watcher = new QDBusPendingCallWatcher(
        QDBusConnection::sessionBus().asyncCall(message, callTimeoutMSecs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &WakeUpSystemd::onUnitsListed);
}

void WakeUpSystemd::onUnitsListed(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    const QDBusPendingReply<QList<UnitInfo>> reply = *call;
    if (reply.isError() || !mAvailable)
        return;
    // The list may be older than the timer started last, which is the one kept; a timer
    // started after it is not in it.
    for (const UnitInfo &unit : reply.value()) {
        if (unit.name == mUnit || !unit.name.startsWith(mStem + QLatin1Char('-')))
            continue;
        QDBusMessage message = managerCall("StopUnit");
        message << unit.name << QStringLiteral("replace");
        QDBusConnection::sessionBus().asyncCall(message, callTimeoutMSecs);
    }
}

void WakeUpSystemd::stopUnit(bool wait)
{
    if (mUnit.isEmpty())
        return;
    QDBusMessage message = managerCall("StopUnit");
    message << mUnit << QStringLiteral("replace");
    if (wait)
        QDBusConnection::sessionBus().call(message, QDBus::Block, exitTimeoutMSecs);
    else
        QDBusConnection::sessionBus().asyncCall(message, callTimeoutMSecs);
    mUnit.clear();
}

void WakeUpSystemd::clearNow()
{
    stopUnit(true);
    mScheduled = 0;
}

} // namespace dorvell
