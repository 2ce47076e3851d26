// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// In-process costs of dorvell for 100, 10,000 and 100,000 alarms, each beside the floor of
// doing the same work with nothing but Qt or a plain loop:
//   - Alarm::updateNextRun(now) for each kind of alarm, from one moment and from a moving one;
//   - the one-second tick over N alarms of which none is due (Daemon::checkAlarms), beside a
//     loop comparing N precomputed UTC millisecond values with now, and its CPU time as the
//     clock runs on;
//   - loading and saving N alarms through a real INI file (AlarmManager), beside reading and
//     writing the same keys with QSettings alone;
//   - building the list window (MainWidget) over N alarms, and its refreshNextRun().
// Runs on Qt's offscreen platform. The alarm files are written by the program's own code, so
// they look like the files it keeps. Each case repeats for --benchmark_min_time; a 100,000-alarm
// pass that takes longer than that runs once per repetition, which keeps those cases affordable.
#include "AlarmManager.h"
#include "Daemon.h"
#include "MainWidget.h"
#include "desktop/Application.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using namespace dorvell;

namespace {

const int sizes[] = {100, 10000, 100000};

QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

// The moment every benchmark runs "at": a Saturday noon.
QDateTime benchNow()
{
    return QDateTime(QDate(2026, 5, 9), QTime(12, 0, 0), Qt::LocalTime);
}

QString alarmId(int i)
{
    return QStringLiteral("26_05_09_12_00_00_000_%1").arg(1000000 + i);
}

// One alarm as a user makes it. `type` 0 takes the seven kinds in turn.
AlarmPtr makeAlarm(int i, int type = 0)
{
    const AlarmType kind = AlarmType(type != 0 ? type : ALARM_ONCE + i % 7);
    WeekMask days;
    days.fill(false);
    days[i % 7] = true;
    days[(i + 3) % 7] = true;
    const QTime at = QTime(0, 0).addSecs((i * 7919) % 86400);
    // Once alarms lie ahead; the others were set on some day of the past year.
    const QDate on = kind == ALARM_ONCE ? QDate(2030, 1, 1).addDays(i % 1000)
                                        : QDate(2025, 1, 1).addDays(i % 365);
    return AlarmPtr(
        new Alarm(alarmId(i), kind, true, QStringLiteral("Alarm %1").arg(i),
                  QStringLiteral("Time to stand up and stretch (%1)").arg(i),
                  QDateTime(on, at, Qt::LocalTime), days,
                  QStringLiteral("/usr/share/sounds/alsa/Front_Center.wav"),
                  i % 5 == 0 ? QStringLiteral("notify-send 'Alarm %1'").arg(i) : QString()));
}

// An INI file of n alarms written by AlarmManager itself; made once per n.
QString iniFile(int n)
{
    static std::map<int, QString> made;
    auto it = made.find(n);
    if (it != made.end())
        return it->second;
    const QString path = workDir().filePath(QStringLiteral("alarms_%1.ini").arg(n));
    {
        QSettings settings(path, QSettings::IniFormat);
        AlarmManager manager(&settings);
        for (int i = 0; i < n; ++i)
            manager.add(makeAlarm(i));
        if (!manager.save())
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    }
    made[n] = path;
    return path;
}

// A private copy of the file, for readers that may write to it.
QString iniCopy(int n, const QString &use)
{
    const QString path = workDir().filePath(QStringLiteral("%1_%2.ini").arg(use).arg(n));
    QFile::remove(path);
    QFile::copy(iniFile(n), path);
    return path;
}

// QSettings keeps a parsed file and skips reading it again while its size and time stay the
// same; a new modification time makes every load below read and parse the file for real.
void touch(const QString &path)
{
    static time_t stamp = 1700000000;
    ++stamp;
    const struct timespec times[2] = {{stamp, 0}, {stamp, 0}};
    utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0);
}

QStringList recordKeys()
{
    return {QStringLiteral("/type"),      QStringLiteral("/enabled"),
            QStringLiteral("/name"),      QStringLiteral("/message"),
            QStringLiteral("/time"),      QStringLiteral("/week_mask"),
            QStringLiteral("/file_name"), QStringLiteral("/command_line")};
}

// ------------------------------------------------------------------ next run

void BM_UpdateNextRun(benchmark::State &state)
{
    const int type = int(state.range(0));
    const int n = int(state.range(1));
    std::vector<AlarmPtr> alarms;
    alarms.reserve(n);
    for (int i = 0; i < n; ++i)
        alarms.push_back(makeAlarm(i, type));
    const QDateTime now = benchNow();
    // The alarms were made at the real present; one pass from `now` first, so that every
    // timed pass, whatever their number, is the same: again from the same moment, as after a
    // ring or a second look at the list. BM_UpdateNextRunMoving has passes that move on.
    for (const AlarmPtr &alarm : alarms)
        alarm->updateNextRun(now);
    for (auto _ : state) {
        for (const AlarmPtr &alarm : alarms)
            alarm->updateNextRun(now);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.SetLabel(Alarm::typeName(type).toStdString());
}

void updateNextRunArgs(benchmark::internal::Benchmark *b)
{
    for (int type = ALARM_ONCE; type <= ALARM_LAST_TYPE; ++type)
        for (int n : sizes)
            b->Args({type, n});
}
BENCHMARK(BM_UpdateNextRun)->Apply(updateNextRunArgs)->Unit(benchmark::kMicrosecond);

// The same over 10,000 alarms when every pass finds a new next run (now a day later each
// time, for all but once alarms): what it costs to make the new local date-time.
void BM_UpdateNextRunMoving(benchmark::State &state)
{
    const int type = int(state.range(0));
    const int n = 10000;
    std::vector<AlarmPtr> alarms;
    alarms.reserve(n);
    for (int i = 0; i < n; ++i)
        alarms.push_back(makeAlarm(i, type));
    const qint64 start = benchNow().toMSecsSinceEpoch();
    qint64 day = 0;
    for (auto _ : state) {
        const qint64 now = start + (++day % 3650) * 24 * 3600 * 1000;
        for (const AlarmPtr &alarm : alarms)
            alarm->updateNextRunAt(now);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.SetLabel(Alarm::typeName(type).toStdString());
}
BENCHMARK(BM_UpdateNextRunMoving)
    ->DenseRange(ALARM_ONCE, ALARM_LAST_TYPE)
    ->Unit(benchmark::kMillisecond);

// ------------------------------------------------------------------ the tick

// A daemon over a file of n alarms, and the moment it was made: nothing is due then.
struct TickSetup
{
    explicit TickSetup(int n)
        : now(QDateTime::currentDateTime()),
          settings(iniCopy(n, QStringLiteral("daemon")), QSettings::IniFormat), daemon(&settings)
    {
    }
    QDateTime now;
    QSettings settings;
    Daemon daemon;
};

std::map<int, std::unique_ptr<TickSetup>> &tickSetups()
{
    static std::map<int, std::unique_ptr<TickSetup>> setups;
    return setups;
}

TickSetup &tickSetup(int n)
{
    std::unique_ptr<TickSetup> &setup = tickSetups()[n];
    if (!setup)
        setup.reset(new TickSetup(n));
    return *setup;
}

int openTopLevels()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += widget->isVisible();
    return count;
}

void BM_Tick(benchmark::State &state)
{
    const int n = int(state.range(0));
    TickSetup &setup = tickSetup(n);
    if (setup.daemon.alarmManager()->alarms().size() != n) {
        state.SkipWithError("the daemon did not load every alarm");
        return;
    }
    for (auto _ : state)
        setup.daemon.checkAlarms(setup.now);
    if (openTopLevels() != 0)
        state.SkipWithError("an alarm was due: a ring window opened");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Tick)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The tick after an edit anywhere in the list: it has to walk every alarm again.
void BM_TickAfterEdit(benchmark::State &state)
{
    const int n = int(state.range(0));
    TickSetup &setup = tickSetup(n);
    for (auto _ : state) {
        Alarm::markDueStateChanged();
        setup.daemon.checkAlarms(setup.now);
    }
    if (openTopLevels() != 0)
        state.SkipWithError("an alarm was due: a ring window opened");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TickAfterEdit)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// The tick as the program runs it, by CPU time: the clock a second further on each tick, none
// due, the next alarm hours away, so that whatever the tick keeps up to date with the clock
// (the tool tip's countdown) changes once a minute, as it does in the program. The clock goes
// round one hour of seconds; the first tick walks the alarms, the others do not.
void BM_TickClockRunning(benchmark::State &state)
{
    const int n = int(state.range(0));
    QSettings settings(workDir().filePath(QStringLiteral("running_%1.ini").arg(n)),
                       QSettings::IniFormat);
    Daemon daemon(&settings);
    const qint64 base = QDateTime::currentSecsSinceEpoch() * 1000;
    WeekMask days;
    days.fill(false);
    for (int i = 0; i < n; ++i) {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(base + (3 * 3600 + i * 60) * 1000);
        daemon.alarmManager()->add(AlarmPtr(new Alarm(
            alarmId(i), ALARM_ONCE, true, QStringLiteral("Alarm %1").arg(i), QString(), at, days,
            QStringLiteral("/usr/share/sounds/alsa/Front_Center.wav"), QString())));
    }
    qint64 second = 0;
    for (auto _ : state) {
        daemon.checkAlarmsAt(base + second * 1000 + 20);
        second = (second + 1) % 3600;
    }
    if (openTopLevels() != 0)
        state.SkipWithError("an alarm was due: a ring window opened");
}
BENCHMARK(BM_TickClockRunning)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The floor of a tick: N precomputed UTC millisecond values compared with now.
void BM_TickFloor(benchmark::State &state)
{
    const int n = int(state.range(0));
    TickSetup &setup = tickSetup(n);
    std::vector<qint64> nextRuns;
    for (const AlarmPtr &alarm : setup.daemon.alarmManager()->alarms())
        nextRuns.push_back(alarm->nextRun().toMSecsSinceEpoch());
    const qint64 now = setup.now.toMSecsSinceEpoch();
    int due = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nextRuns.data());
        for (qint64 nextRun : nextRuns)
            due += (nextRun - now) / 1000 < 0;
        benchmark::DoNotOptimize(due);
    }
    if (due != 0)
        state.SkipWithError("an alarm was due");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TickFloor)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// ------------------------------------------------------------------ storage

void BM_Load(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QString path = iniCopy(n, QStringLiteral("load"));
    for (auto _ : state) {
        state.PauseTiming();
        touch(path);
        state.ResumeTiming();
        std::unique_ptr<QSettings> settings(new QSettings(path, QSettings::IniFormat));
        std::unique_ptr<AlarmManager> manager(new AlarmManager(settings.get()));
        state.PauseTiming();
        if (manager->alarms().size() != n)
            state.SkipWithError("not every alarm was loaded");
        manager.reset();
        settings.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Load)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The floor of loading: the same file's id list and the same eight keys of every record read
// with QSettings alone. Not inlined, so that a profile can single it out.
__attribute__((noinline)) int readKeys(QSettings *settings, const QStringList &keys)
{
    const QVariantList ids = settings->value(QStringLiteral("alarm_ids")).toList();
    for (const QVariant &id : ids) {
        const QString group = QStringLiteral("alarm_") + id.toString();
        for (const QString &key : keys) {
            const QVariant value = settings->value(group + key);
            benchmark::DoNotOptimize(value.constData());
        }
    }
    return ids.size();
}

void BM_LoadFloor(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QString path = iniCopy(n, QStringLiteral("loadfloor"));
    const QStringList keys = recordKeys();
    for (auto _ : state) {
        state.PauseTiming();
        touch(path);
        state.ResumeTiming();
        std::unique_ptr<QSettings> settings(new QSettings(path, QSettings::IniFormat));
        const int read = readKeys(settings.get(), keys);
        state.PauseTiming();
        if (read != n)
            state.SkipWithError("not every id was read");
        settings.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_LoadFloor)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Saving every one of n alarms, as after adding them: records and id list to a new file.
void BM_SaveAll(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QString path = workDir().filePath(QStringLiteral("saveall_%1.ini").arg(n));
    std::vector<AlarmPtr> alarms;
    for (int i = 0; i < n; ++i)
        alarms.push_back(makeAlarm(i));
    bool saved = true;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        std::unique_ptr<QSettings> settings(new QSettings(path, QSettings::IniFormat));
        std::unique_ptr<AlarmManager> manager(new AlarmManager(settings.get()));
        for (const AlarmPtr &alarm : alarms)
            manager->add(alarm);
        state.ResumeTiming();
        saved = manager->save() && saved;
        state.PauseTiming();
        manager.reset();
        settings.reset();
        state.ResumeTiming();
    }
    if (!saved)
        state.SkipWithError("a save failed");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SaveAll)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The floor of that save: the same keys and values set with QSettings alone, then synced.
void BM_SaveAllFloor(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QString path = workDir().filePath(QStringLiteral("saveallfloor_%1.ini").arg(n));
    std::vector<QPair<QString, QVariant>> values;
    QVariantList ids;
    for (int i = 0; i < n; ++i) {
        const AlarmPtr alarm = makeAlarm(i);
        const QString group = QStringLiteral("alarm_") + alarm->id();
        QVariantList days;
        for (int d = 0; d < 7; ++d)
            days.append(alarm->weekDay(d));
        values.push_back({group + QLatin1String("/type"), int(alarm->type())});
        values.push_back({group + QLatin1String("/enabled"), alarm->isEnabled()});
        values.push_back({group + QLatin1String("/name"), alarm->name()});
        values.push_back({group + QLatin1String("/message"), alarm->message()});
        values.push_back({group + QLatin1String("/time"), alarm->time()});
        values.push_back({group + QLatin1String("/week_mask"), days});
        values.push_back({group + QLatin1String("/file_name"), alarm->fileName()});
        values.push_back({group + QLatin1String("/command_line"), alarm->commandLine()});
        ids.append(alarm->id());
    }
    values.push_back({QStringLiteral("alarm_ids"), ids});
    bool saved = true;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        std::unique_ptr<QSettings> settings(new QSettings(path, QSettings::IniFormat));
        state.ResumeTiming();
        for (const auto &value : values)
            settings->setValue(value.first, value.second);
        settings->sync();
        saved = settings->status() == QSettings::NoError && saved;
        state.PauseTiming();
        settings.reset();
        state.ResumeTiming();
    }
    if (!saved)
        state.SkipWithError("a save failed");
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_SaveAllFloor)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Saving after one alarm of n was switched, as when the list is closed after a click.
void BM_SaveOne(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QString path = iniCopy(n, QStringLiteral("saveone"));
    QSettings settings(path, QSettings::IniFormat);
    AlarmManager manager(&settings);
    const AlarmPtr alarm = manager.alarms().value(n / 2);
    bool saved = true;
    for (auto _ : state) {
        alarm->setEnabled(!alarm->isEnabled());
        saved = manager.save() && saved;
    }
    if (!saved)
        state.SkipWithError("a save failed");
}
BENCHMARK(BM_SaveOne)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// Its floor: the same eight keys of one record set with QSettings alone, then synced.
void BM_SaveOneFloor(benchmark::State &state)
{
    const int n = int(state.range(0));
    const QString path = iniCopy(n, QStringLiteral("saveonefloor"));
    QSettings settings(path, QSettings::IniFormat);
    const QString group = QStringLiteral("alarm_") + alarmId(n / 2);
    const QStringList keys = recordKeys();
    std::vector<QPair<QString, QVariant>> values;
    for (const QString &key : keys)
        values.push_back({group + key, settings.value(group + key)});
    bool on = true, saved = true;
    for (auto _ : state) {
        on = !on;
        values[1].second = on;
        for (const auto &value : values)
            settings.setValue(value.first, value.second);
        settings.sync();
        saved = settings.status() == QSettings::NoError && saved;
    }
    if (!saved)
        state.SkipWithError("a save failed");
}
BENCHMARK(BM_SaveOneFloor)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// ------------------------------------------------------------------ the list window

struct ListSetup
{
    explicit ListSetup(int n)
        : settings(iniCopy(n, QStringLiteral("list")), QSettings::IniFormat), manager(&settings)
    {
    }
    QSettings settings;
    AlarmManager manager;
};

std::map<int, std::unique_ptr<ListSetup>> &listSetups()
{
    static std::map<int, std::unique_ptr<ListSetup>> setups;
    return setups;
}

ListSetup &listSetup(int n)
{
    std::unique_ptr<ListSetup> &setup = listSetups()[n];
    if (!setup)
        setup.reset(new ListSetup(n));
    return *setup;
}

// Building the (hidden) list window, as the daemon does at start-up.
void BM_ListWindow(benchmark::State &state)
{
    const int n = int(state.range(0));
    ListSetup &setup = listSetup(n);
    for (auto _ : state) {
        std::unique_ptr<MainWidget> widget(new MainWidget(&setup.settings, &setup.manager));
        state.PauseTiming();
        widget.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ListWindow)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The list's next-run column brought up to date, as after every ring.
void BM_RefreshNextRun(benchmark::State &state)
{
    const int n = int(state.range(0));
    ListSetup &setup = listSetup(n);
    MainWidget widget(&setup.settings, &setup.manager);
    for (auto _ : state)
        widget.refreshNextRun();
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RefreshNextRun)->Arg(100)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    prepareApplication();
    benchmark::RunSpecifiedBenchmarks();
    // Widgets must go before the application object.
    tickSetups().clear();
    listSetups().clear();
    benchmark::Shutdown();
    return 0;
}
