// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmBus.h"

#include "AlarmManager.h"
#include "Daemon.h"
#include "scripting/AlarmCommands.h"
#include "scripting/AlarmFormat.h"
#include "time/WallClock.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMetaType>
#include <QTimer>

namespace dorvell {

namespace {

// The connection the alarms are registered on: the program's own, apart from the one the
// tray icon and the notifications use.
const QString connectionName = QStringLiteral("dorvell-alarms");

QString errorName(CommandError error)
{
    const QString prefix = AlarmBus::interfaceName() + QStringLiteral(".Error.");
    switch (error) {
    case CommandError::NotFound:
        return prefix + QStringLiteral("NotFound");
    case CommandError::InvalidArgument:
        return prefix + QStringLiteral("InvalidArgument");
    case CommandError::None:
    case CommandError::Failed:
        break;
    }
    return prefix + QStringLiteral("Failed");
}

} // namespace

AlarmBus::AlarmBus(Daemon *daemon, CommandHost *host, const QString &settingsFile)
    : QObject(nullptr), mDaemon(daemon), mHost(host), mSettingsFile(settingsFile)
{
    qDBusRegisterMetaType<QList<QVariantMap>>();
    // What the alarms are now is not news.
    compareAlarms(false);
    connect(daemon, &Daemon::alarmsChanged, this, &AlarmBus::scheduleCompare);
    connect(daemon, &Daemon::ringStarted, this, [this](const QString &id) {
        emit Ringing(id);
        scheduleCompare();
    });
    connect(daemon, &Daemon::soonestNextRunChanged, this, &AlarmBus::scheduleCompare);
}

QString AlarmBus::serviceName(const QString &settingsFile)
{
    const QByteArray hash =
        QCryptographicHash::hash(settingsFile.toUtf8(), QCryptographicHash::Sha256).toHex();
    return defaultServiceName() + QStringLiteral(".File_") + QString::fromLatin1(hash.left(32));
}

bool AlarmBus::registerOnBus(bool defaultFile, QString *problem)
{
    problem->clear();
    QDBusConnection bus =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName);
    if (!bus.isConnected())
        return false;
    if (!bus.registerObject(objectPath(), this,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                QDBusConnection::ExportAllProperties)) {
        *problem = tr("the alarms could not be offered on the session bus");
        return false;
    }
    if (!bus.registerService(serviceName(mSettingsFile))) {
        *problem = tr("the bus name %1 is taken").arg(serviceName(mSettingsFile));
        return false;
    }
    if (defaultFile && !bus.registerService(defaultServiceName())) {
        *problem = tr("the bus name %1 is taken by another program; this one is reached as %2")
                       .arg(defaultServiceName(), serviceName(mSettingsFile));
        return false;
    }
    return true;
}

QVariantMap AlarmBus::alarmMap(const Alarm &alarm)
{
    QVariantMap map = alarmFields(alarm);
    // A variant on the bus cannot be empty: never is an empty text.
    auto nextRun = map.find(QStringLiteral("next_run"));
    if (!nextRun->isValid())
        *nextRun = QString();
    return map;
}

bool AlarmBus::run(const CommandRequest &request, QString *output)
{
    // A script may write the file and call at once: the call sees what it wrote.
    mDaemon->mergeSettingsFile();
    const CommandResult result = runCommand(request, mHost);
    if (result.error != CommandError::None) {
        if (calledFromDBus())
            sendErrorReply(errorName(result.error), result.errorText);
        return false;
    }
    if (output)
        *output = result.output;
    return true;
}

QString AlarmBus::Add(const QVariantMap &fields)
{
    CommandRequest request;
    request.command = QStringLiteral("add");
    request.fields = fields;
    QString output;
    return run(request, &output) ? output.trimmed() : QString();
}

QList<QVariantMap> AlarmBus::List()
{
    mDaemon->mergeSettingsFile();
    // Straight from the alarms: the JSON text of `list --json` would only be read back.
    QList<QVariantMap> alarms;
    const QList<AlarmPtr> all = mDaemon->alarmManager()->alarms();
    // One look at the zone for all of them.
    const wallclock::ZoneReading zone;
    alarms.reserve(all.size());
    for (const AlarmPtr &alarm : all)
        alarms.append(alarmMap(*alarm));
    return alarms;
}

QVariantMap AlarmBus::Get(const QString &id)
{
    CommandRequest request;
    request.command = QStringLiteral("show");
    request.id = id;
    // Through the command for its refusals; an id found is answered from the alarm itself.
    if (!run(request))
        return QVariantMap();
    return alarmMap(*mDaemon->alarmManager()->alarm(id));
}

void AlarmBus::Update(const QString &id, const QVariantMap &fields)
{
    CommandRequest request;
    request.command = QStringLiteral("update");
    request.id = id;
    request.fields = fields;
    run(request);
}

void AlarmBus::Remove(const QString &id)
{
    CommandRequest request;
    request.command = QStringLiteral("remove");
    request.id = id;
    run(request);
}

void AlarmBus::SetEnabled(const QString &id, bool enabled)
{
    CommandRequest request;
    request.command = enabled ? QStringLiteral("enable") : QStringLiteral("disable");
    request.id = id;
    run(request);
}

void AlarmBus::Snooze(const QString &id, uint seconds)
{
    CommandRequest request;
    request.command = QStringLiteral("snooze");
    request.id = id;
    request.fields.insert(QStringLiteral("seconds"), qint64(seconds));
    run(request);
}

void AlarmBus::Dismiss(const QString &id)
{
    CommandRequest request;
    request.command = QStringLiteral("dismiss");
    request.id = id;
    run(request);
}

// Changes come in bursts (a merge, then the list shown again; a ring and the walk after it):
// they are compared once, when the program is back in its event loop.
void AlarmBus::scheduleCompare()
{
    if (mComparePending)
        return;
    mComparePending = true;
    QTimer::singleShot(0, this, [this] { compareAlarms(true); });
}

void AlarmBus::compareAlarms(bool announce)
{
    mComparePending = false;
    QStringList order;
    QHash<QString, QVariantMap> known;
    const QList<AlarmPtr> alarms = mDaemon->alarmManager()->alarms();
    const wallclock::ZoneReading zone;
    order.reserve(alarms.size());
    known.reserve(alarms.size());
    for (const AlarmPtr &alarm : alarms) {
        order.append(alarm->id());
        known.insert(alarm->id(), alarmMap(*alarm));
    }
    const AlarmPtr next = nextAlarm(alarms);
    const QString nextId = next ? next->id() : QString();
    const QString nextRun = next ? isoWithOffset(next->nextRun()) : QString();

    if (announce) {
        for (const QString &id : qAsConst(mKnownOrder)) {
            if (!known.contains(id))
                emit AlarmRemoved(id);
        }
        for (const QString &id : qAsConst(order)) {
            const auto before = mKnown.constFind(id);
            if (before == mKnown.constEnd())
                emit AlarmAdded(id);
            else if (*before != known.value(id))
                emit AlarmChanged(id);
        }
        if (nextId != mNextId || nextRun != mNextRun)
            emit NextAlarmChanged(nextId, nextRun);
    }
    mKnownOrder = order;
    mKnown = known;
    mNextId = nextId;
    mNextRun = nextRun;
}

} // namespace dorvell
