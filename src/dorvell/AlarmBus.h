// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_ALARMBUS_H
#define DORVELL_ALARMBUS_H

#include "Alarm.h"

#include <QDBusContext>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace dorvell {

class CommandHost;
class Daemon;
struct CommandRequest;

// The alarms of the running program on the session bus, as the interface
// io.github.dorvell.Alarms1 (scripting/io.github.dorvell.Alarms1.xml) at objectPath(). Calls run
// the same commands as the command line, on the same host, so they are checked, saved and shown
// in the list the same way; a refusal is a named error with the reason as its message. The
// signals tell of every change, whatever made it: a call, a command line, the list window, a
// ring or another program writing the file.
class AlarmBus : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "io.github.dorvell.Alarms1")
    Q_PROPERTY(QString SettingsFile READ settingsFile)

public:
    // `settingsFile` is the absolute path the program serves, symbolic links resolved.
    AlarmBus(Daemon *daemon, CommandHost *host, const QString &settingsFile);

    static QString interfaceName() { return QStringLiteral("io.github.dorvell.Alarms1"); }
    static QString objectPath() { return QStringLiteral("/io/github/dorvell/Alarms"); }
    // The name owned by the program for the default settings file, the app id.
    static QString defaultServiceName() { return QStringLiteral("io.github.dorvell.Dorvell"); }
    // The name every program owns: derived from its settings file, so that each running program
    // can be reached, and a script that knows the file knows the name.
    static QString serviceName(const QString &settingsFile);

    // Registers on a session bus connection of its own; with `defaultFile` also under
    // defaultServiceName(). False with the reason in `problem` when that failed; without any
    // session bus, false with `problem` empty: the program runs without.
    bool registerOnBus(bool defaultFile, QString *problem);

    QString settingsFile() const { return mSettingsFile; }

    // An alarm as the bus carries it: the fields of the JSON shape, next_run "" for never.
    static QVariantMap alarmMap(const Alarm &alarm);

public slots:
    QString Add(const QVariantMap &fields);
    QList<QVariantMap> List();
    QVariantMap Get(const QString &id);
    void Update(const QString &id, const QVariantMap &fields);
    void Remove(const QString &id);
    void SetEnabled(const QString &id, bool enabled);
    void Snooze(const QString &id, uint seconds);
    void Dismiss(const QString &id);

signals:
    void AlarmAdded(const QString &id);
    void AlarmChanged(const QString &id);
    void AlarmRemoved(const QString &id);
    void Ringing(const QString &id);
    void NextAlarmChanged(const QString &id, const QString &nextRun);

private:
    // Runs `request` as a command; on a refusal the caller gets the named error and false.
    bool run(const CommandRequest &request, QString *output = nullptr);
    void scheduleCompare();
    void compareAlarms(bool announce);

    Daemon *mDaemon;
    CommandHost *mHost;
    QString mSettingsFile;
    // The alarms as last announced, to tell which were added, changed and removed since.
    QStringList mKnownOrder;
    QHash<QString, QVariantMap> mKnown;
    QString mNextId;
    QString mNextRun;
    bool mComparePending = false;
};

} // namespace dorvell

#endif
