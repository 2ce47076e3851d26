// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The alarms' List over D-Bus, beside its floor: QSettings reading the same keys of the same
// file, parsed afresh each time.
//
//   bench_buslist make <file> <count>       writes <count> alarms as the program saves them
//   bench_buslist measure <bus name> <file> <repetitions>
//       times List on the running program serving <file> (the answer read into values, as a
//       client reads it) and the floor on a copy of <file>, each <repetitions> times in turn;
//       prints "list <median ms>", "floor <median ms>" and "count <alarms listed>".

#include "AlarmManager.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

using namespace dorvell;

namespace {

// As bench_core.cpp makes them: every kind, with texts, a sound and some command lines; but
// switched off, so that none of them rings in the program that lists them.
AlarmPtr makeAlarm(int i)
{
    const AlarmType kind = AlarmType(ALARM_ONCE + i % 7);
    WeekMask days;
    days.fill(false);
    days[i % 7] = true;
    days[(i + 3) % 7] = true;
    const QTime at = QTime(0, 0).addSecs((i * 7919) % 86400);
    const QDate on = kind == ALARM_ONCE ? QDate(2030, 1, 1).addDays(i % 1000)
                                        : QDate(2025, 1, 1).addDays(i % 365);
    return AlarmPtr(
        new Alarm(QStringLiteral("bench_%1").arg(i), kind, false, QStringLiteral("Alarm %1").arg(i),
                  QStringLiteral("Time to stand up and stretch (%1)").arg(i),
                  QDateTime(on, at, Qt::LocalTime), days,
                  QStringLiteral("/usr/share/sounds/alsa/Front_Center.wav"),
                  i % 5 == 0 ? QStringLiteral("notify-send 'Alarm %1'").arg(i) : QString()));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The same keys AlarmManager reads, read with QSettings alone.
int readKeys(const QString &path)
{
    static const QStringList keys = {"/type", "/enabled",   "/name",      "/message",
                                     "/time", "/week_mask", "/file_name", "/command_line"};
    QSettings settings(path, QSettings::IniFormat);
    const QVariantList ids = settings.value(QStringLiteral("alarm_ids")).toList();
    int read = 0;
    for (const QVariant &id : ids) {
        const QString group = QStringLiteral("alarm_") + id.toString();
        for (const QString &key : keys)
            read += settings.value(group + key).isValid();
    }
    return read > 0 ? ids.size() : 0;
}

// A new modification time: QSettings parses the file again instead of taking its cache.
void touch(const QString &path)
{
    static time_t stamp = 1700000000;
    ++stamp;
    const struct timespec times[2] = {{stamp, 0}, {stamp, 0}};
    utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("make")) {
        QSettings settings(args.at(2), QSettings::IniFormat);
        AlarmManager manager(&settings);
        for (int i = 0; i < args.at(3).toInt(); ++i)
            manager.add(makeAlarm(i));
        return manager.save() ? 0 : 1;
    }
    if (args.size() != 5 || args.at(1) != QLatin1String("measure")) {
        std::fprintf(stderr, "usage: bench_buslist make FILE COUNT | measure NAME FILE REPS\n");
        return 2;
    }
    qDBusRegisterMetaType<QList<QVariantMap>>();
    const QString copy = args.at(3) + QStringLiteral(".floor");
    QFile::remove(copy);
    QFile::copy(args.at(3), copy);
    QDBusConnection bus = QDBusConnection::sessionBus();
    std::vector<double> lists, floors;
    int count = 0;
    for (int i = 0; i < args.at(4).toInt(); ++i) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            args.at(2), QStringLiteral("/io/github/dorvell/Alarms"),
            QStringLiteral("io.github.dorvell.Alarms1"), QStringLiteral("List"));
        QElapsedTimer timer;
        timer.start();
        const QDBusMessage reply = bus.call(call, QDBus::Block, 120000);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            std::fprintf(stderr, "List: %s\n", qPrintable(reply.errorMessage()));
            return 1;
        }
        const QList<QVariantMap> alarms =
            qdbus_cast<QList<QVariantMap>>(reply.arguments().value(0).value<QDBusArgument>());
        lists.push_back(timer.nsecsElapsed() / 1e6);
        count = alarms.size();

        touch(copy);
        timer.start();
        const int read = readKeys(copy);
        floors.push_back(timer.nsecsElapsed() / 1e6);
        if (read != count) {
            std::fprintf(stderr, "the floor read %d alarms, List %d\n", read, count);
            return 1;
        }
    }
    QFile::remove(copy);
    std::printf("list %.1f\nfloor %.1f\ncount %d\n", median(lists), median(floors), count);
    return 0;
}
