// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's save path in a loop, for crash_save.sh, which kills it with SIGKILL at random
// moments. Like the program it keeps its alarms in "dorvell.ini" in the working folder, through
// QSettings and the AlarmManager. Every save writes the whole list as the next generation: each
// field of every alarm and the order of the ids depend on the generation, so a file that mixes
// two saves, or lost its end, is told apart from a complete one.
//
//   crash_saver save <count>    load the list (a fresh one has no alarms), then save generation
//                               after generation of <count> alarms for good; prints "loaded N"
//                               once and "saved N" after each save that returned
//   crash_saver once <count>    one such save, then exit
//   crash_saver check <count>   load the file and check that it holds one complete generation;
//                               prints "generation N", or what is wrong and exits 1

#include "AlarmManager.h"
#include "settingsfile/SettingsFile.h"

#include <QCoreApplication>
#include <QSettings>

#include <cstdio>

using namespace dorvell;

namespace {

QString idOf(int index)
{
    return QStringLiteral("a%1").arg(index, 5, 10, QLatin1Char('0'));
}

AlarmPtr alarmOf(int generation, int index)
{
    WeekMask days;
    for (int day = 0; day < 7; ++day)
        days[day] = ((generation + index) >> day) & 1;
    const QDateTime time =
        QDateTime(QDate(2030, 1, 1), QTime(0, 0)).addSecs(qint64(generation) * 61 + index);
    return AlarmPtr(new Alarm(
        idOf(index), AlarmType(ALARM_ONCE + (generation + index) % 7), (generation + index) % 2,
        QStringLiteral("g%1 alarm %2").arg(generation).arg(index),
        QStringLiteral("Message of alarm %1 in generation %2, long enough to make the file big")
            .arg(index)
            .arg(generation),
        time, days, QStringLiteral("/sounds/g%1/%2.ogg").arg(generation).arg(index),
        QStringLiteral("echo %1 %2").arg(generation).arg(index)));
}

// Ids ascending in even generations, descending in odd ones.
QList<int> orderOf(int generation, int count)
{
    QList<int> order;
    for (int i = 0; i < count; ++i)
        order.append(generation % 2 ? count - 1 - i : i);
    return order;
}

bool sameFields(const Alarm &a, const Alarm &b)
{
    return a.id() == b.id() && a.type() == b.type() && a.isEnabled() == b.isEnabled() &&
           a.name() == b.name() && a.message() == b.message() && a.time() == b.time() &&
           a.weekMask() == b.weekMask() && a.fileName() == b.fileName() &&
           a.commandLine() == b.commandLine();
}

// The generation of a loaded list: that of its first alarm's name, or 0 for an empty list.
int generationOf(const AlarmManager &manager)
{
    if (manager.alarms().isEmpty())
        return 0;
    const QString name = manager.alarms().first()->name();
    bool ok = false;
    const int generation = name.section(QLatin1Char(' '), 0, 0).mid(1).toInt(&ok);
    return ok ? generation : -1;
}

int check(AlarmManager &manager, int count)
{
    const QList<AlarmPtr> alarms = manager.alarms();
    const int generation = generationOf(manager);
    if (generation <= 0) {
        std::printf("no generation: %d alarms, the first named \"%s\"\n", int(alarms.size()),
                    alarms.isEmpty() ? "" : qPrintable(alarms.first()->name()));
        return 1;
    }
    if (alarms.size() != count) {
        std::printf("generation %d has %d alarms, not %d\n", generation, int(alarms.size()), count);
        return 1;
    }
    const QList<int> order = orderOf(generation, count);
    for (int i = 0; i < count; ++i) {
        const AlarmPtr expected = alarmOf(generation, order.at(i));
        if (!sameFields(*alarms.at(i), *expected)) {
            std::printf("generation %d: alarm %d is \"%s\" (%s), not \"%s\" (%s)\n", generation, i,
                        qPrintable(alarms.at(i)->name()), qPrintable(alarms.at(i)->id()),
                        qPrintable(expected->name()), qPrintable(expected->id()));
            return 1;
        }
    }
    std::printf("generation %d\n", generation);
    return 0;
}

bool save(AlarmManager &manager, int generation, int count)
{
    manager.clear();
    for (int index : orderOf(generation, count))
        manager.add(alarmOf(generation, index));
    return manager.save();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int count = arguments.value(2).toInt();
    const QString mode = arguments.value(1);
    if (count <= 0 || (mode != QLatin1String("save") && mode != QLatin1String("once") &&
                       mode != QLatin1String("check"))) {
        std::fprintf(stderr, "usage: crash_saver save|once|check <count>\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    const std::unique_ptr<QSettings> settings = openSettings(QStringLiteral("dorvell.ini"));
    AlarmManager manager(settings.get());
    if (mode == QLatin1String("check"))
        return check(manager, count);

    int generation = generationOf(manager);
    if (generation < 0) {
        std::printf("the file holds no generation\n");
        return 1;
    }
    std::printf("loaded %d\n", generation);
    do {
        ++generation;
        if (!save(manager, generation, count)) {
            std::printf("save of generation %d failed\n", generation);
            return 1;
        }
        std::printf("saved %d\n", generation);
    } while (mode == QLatin1String("save"));
    return 0;
}
