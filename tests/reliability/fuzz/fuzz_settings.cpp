// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any bytes as "dorvell.ini", through the whole program's path. The file is
// opened as the program starts (openSettings(), which takes out values that Qt's INI reader does
// not survive), loaded by the daemon (alarm manager, list window with its rows), the one-second
// tick runs and opens ring windows for what is due, they close, and everything is saved and
// loaded again.
//
// Checked on every input; a violation aborts, which libFuzzer reports as a crash:
//   - a file with nothing unreadable stays as it is, and nothing is put beside it; otherwise
//     the input is kept beside it byte for byte, one line tells so, and what is left holds
//     nothing unreadable;
//   - the repair splits the file into the keys QSettings finds, with the same plain values;
//   - every record has a type from 1 to 7 and an id of its own;
//   - every next run is valid (a date or Alarm::never()) and later than the moment of loading;
//   - the list window shows exactly the records, in order;
//   - the tick rings exactly the enabled alarms that are due, and closing the windows moves
//     them on to a next run that is again later than the load;
//   - the save succeeds in a writable folder, and loading the written file gives the same
//     records: the same ids in the same order with the same fields, with nothing to take out.
//
// A ring window runs the alarm's command through the shell and plays its sound file. Made-up
// commands must not run on the machine, and a made-up path may name a device or a pipe, so
// both are blanked while the windows are open and put back before the save.

#include "AlarmManager.h"
#include "Daemon.h"
#include "IniEntryChecks.h"
#include "MainWidget.h"
#include "RingWidget.h"
#include "desktop/Application.h"
#include "settingsfile/SettingsFile.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QTreeView>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace dorvell;

namespace {

QApplication *application = nullptr;
QTemporaryDir *workDir = nullptr;
quint64 inputNumber = 0;

[[noreturn]] void violated(const char *what, const QString &detail)
{
    std::fprintf(stderr, "fuzz_settings: broken: %s (%s)\n", what, qPrintable(detail.left(2000)));
    std::fflush(stderr);
    std::abort();
}

#define CHECK(condition, detail)                                                                   \
    do {                                                                                           \
        if (!(condition))                                                                          \
            violated(#condition, detail);                                                          \
    } while (0)

QString timeText(const QDateTime &time)
{
    return time.toString(Qt::ISODateWithMs) +
           QStringLiteral(" (day %1 msecs %2 zone kind %3 offset %4)")
               .arg(time.date().toJulianDay())
               .arg(time.time().msecsSinceStartOfDay())
               .arg(int(time.timeSpec()))
               .arg(time.offsetFromUtc());
}

QString recordText(const Alarm &alarm)
{
    QString mask;
    for (int i = 0; i < 7; ++i)
        mask += alarm.weekDay(i) ? QLatin1Char('1') : QLatin1Char('0');
    return QStringLiteral("id=[%1] type=%2 enabled=%3 name=[%4] message=[%5] time=%6 mask=%7 "
                          "file=[%8] command=[%9] next=")
               .arg(alarm.id())
               .arg(int(alarm.type()))
               .arg(alarm.isEnabled())
               .arg(alarm.name().left(80), alarm.message().left(80), timeText(alarm.time()), mask,
                    alarm.fileName().left(80), alarm.commandLine().left(80)) +
           timeText(alarm.nextRun());
}

// The same moment and the same wall-clock reading, and it follows the local zone's daylight
// saving changes in both or in neither. A fixed offset of zero may come back as UTC: Qt makes
// every such time UTC when it builds one.
bool sameTime(const QDateTime &a, const QDateTime &b)
{
    if (a != b || a.date() != b.date() || a.time() != b.time() ||
        a.offsetFromUtc() != b.offsetFromUtc())
        return false;
    if ((a.timeSpec() == Qt::LocalTime) != (b.timeSpec() == Qt::LocalTime))
        return false;
    if (a.timeSpec() == Qt::TimeZone || b.timeSpec() == Qt::TimeZone)
        return a.timeZone() == b.timeZone();
    return true;
}

bool sameRecord(const Alarm &a, const Alarm &b)
{
    return a.id() == b.id() && a.type() == b.type() && a.isEnabled() == b.isEnabled() &&
           a.name() == b.name() && a.message() == b.message() && sameTime(a.time(), b.time()) &&
           a.weekMask() == b.weekMask() && a.fileName() == b.fileName() &&
           a.commandLine() == b.commandLine();
}

QList<RingWidget *> ringWindows()
{
    QList<RingWidget *> result;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (RingWidget *ring = qobject_cast<RingWidget *>(widget))
            result.append(ring);
    }
    return result;
}

void checkLoaded(AlarmManager *manager, const QDateTime &loadTime)
{
    QSet<QString> ids;
    for (const AlarmPtr &alarm : manager->alarms()) {
        const QString text = recordText(*alarm);
        CHECK(alarm->type() >= ALARM_ONCE && alarm->type() <= ALARM_LAST_TYPE, text);
        CHECK(!ids.contains(alarm->id()), text);
        ids.insert(alarm->id());
        CHECK(manager->alarm(alarm->id()) == alarm, text);
        CHECK(alarm->nextRun().isValid(), text);
        CHECK(alarm->nextRun() > loadTime,
              text + QStringLiteral(" loaded at ") + timeText(loadTime));
        CHECK(!alarm->isRunning(), text);
    }
}

void checkList(MainWidget *list, const QList<AlarmPtr> &alarms)
{
    QTreeView *view = list->findChild<QTreeView *>(QStringLiteral("treeView"));
    CHECK(view && view->model(), QString());
    const QAbstractItemModel *model = view->model();
    CHECK(model->rowCount() == alarms.size(), QString::number(model->rowCount()));
    for (int row = 0; row < alarms.size(); ++row) {
        const Alarm &alarm = *alarms.at(row);
        const QString text = recordText(alarm);
        CHECK(model->index(row, 0).data(Qt::UserRole).toString() == alarm.id(), text);
        CHECK(model->index(row, 0).data(Qt::CheckStateRole).toInt() ==
                  (alarm.isEnabled() ? Qt::Checked : Qt::Unchecked),
              text);
        CHECK(model->index(row, 1).data().toString() == alarm.name(), text);
        const QString description = model->index(row, 2).data().toString();
        CHECK(!description.isEmpty() && description == alarm.description(), text);
        CHECK(!model->index(row, 3).data().toString().isEmpty(), text);
    }
}

// One tick a second past the earliest next run: exactly the enabled alarms due by then ring.
void ringDueAlarms(Daemon *daemon, const QDateTime &loadTime)
{
    AlarmManager *manager = daemon->alarmManager();
    const QList<AlarmPtr> alarms = manager->alarms();

    // Nothing is due at the moment the file was read.
    daemon->checkAlarms(loadTime);
    CHECK(ringWindows().isEmpty(), QString::number(ringWindows().size()));

    QDateTime earliest = Alarm::never();
    for (const AlarmPtr &alarm : alarms) {
        if (alarm->isEnabled() && alarm->nextRun() < earliest)
            earliest = alarm->nextRun();
    }
    if (earliest == Alarm::never())
        return;

    struct Saved
    {
        AlarmPtr alarm;
        QString fileName;
        QString commandLine;
        bool changed;
    };
    QList<Saved> saved;
    for (const AlarmPtr &alarm : alarms) {
        saved.append({alarm, alarm->fileName(), alarm->commandLine(), alarm->isChanged()});
        alarm->setFileName(QString());
        alarm->setCommandLine(QString());
        alarm->setChanged(saved.last().changed);
    }

    const QDateTime tick = earliest.addSecs(1);
    daemon->checkAlarms(tick);
    int running = 0;
    for (const AlarmPtr &alarm : alarms) {
        const QString text = recordText(*alarm) + QStringLiteral(" tick ") + timeText(tick);
        if (alarm->isEnabled() && alarm->nextRun() == earliest)
            CHECK(alarm->isRunning(), text);
        if (!alarm->isEnabled() || alarm->nextRun().addSecs(-1) >= earliest)
            CHECK(!alarm->isRunning(), text);
        running += alarm->isRunning() ? 1 : 0;
    }
    const QList<RingWidget *> windows = ringWindows();
    CHECK(windows.size() == running,
          QStringLiteral("%1 windows, %2 running").arg(windows.size()).arg(running));

    for (RingWidget *window : windows) {
        CHECK(window->isVisible() && window->testAttribute(Qt::WA_DeleteOnClose), QString());
        window->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    CHECK(ringWindows().isEmpty(), QString::number(ringWindows().size()));
    for (const AlarmPtr &alarm : alarms) {
        const QString text = recordText(*alarm);
        CHECK(!alarm->isRunning(), text);
        CHECK(alarm->nextRun().isValid() && alarm->nextRun() > loadTime, text);
    }

    for (const Saved &entry : qAsConst(saved)) {
        entry.alarm->setFileName(entry.fileName);
        entry.alarm->setCommandLine(entry.commandLine);
        entry.alarm->setChanged(entry.changed);
    }
}

void saveAndReload(Daemon *daemon, const QString &folder)
{
    AlarmManager *manager = daemon->alarmManager();
    // Every record and the id list are written, as after editing each of them.
    const QList<AlarmPtr> alarms = manager->alarms();
    manager->clear();
    for (const AlarmPtr &alarm : alarms)
        manager->add(alarm);
    CHECK(daemon->mainWidget()->saveAlarms(), daemon->mainWidget()->settingsFilePath());
    for (const AlarmPtr &alarm : alarms)
        CHECK(!alarm->isChanged(), recordText(*alarm));

    // Read what reached the disk through a copy: a settings object on the same path would be
    // served from the cache of the one that wrote it.
    const QString copyFolder = folder + QStringLiteral("/copy");
    const QString copyPath = copyFolder + QStringLiteral("/dorvell.ini");
    CHECK(QDir().mkpath(copyFolder), copyFolder);
    CHECK(QFile::copy(folder + QStringLiteral("/dorvell.ini"), copyPath), copyPath);
    QStringList messages;
    const std::unique_ptr<QSettings> settings = openSettings(copyPath, &messages);
    CHECK(messages.isEmpty(), messages.join(QLatin1Char('\n')));
    AlarmManager reloaded(settings.get());
    const QList<AlarmPtr> again = reloaded.alarms();
    CHECK(again.size() == alarms.size(),
          QStringLiteral("%1 records saved, %2 loaded").arg(alarms.size()).arg(again.size()));
    for (int i = 0; i < alarms.size(); ++i) {
        CHECK(sameRecord(*alarms.at(i), *again.at(i)),
              QStringLiteral("saved ") + recordText(*alarms.at(i)) + QStringLiteral(" loaded ") +
                  recordText(*again.at(i)));
    }
}

quint64 inputsCleaned = 0;

void atExit()
{
    delete workDir;
    std::fprintf(stderr, "fuzz_settings: %llu of %llu inputs had unreadable values taken out\n",
                 static_cast<unsigned long long>(inputsCleaned),
                 static_cast<unsigned long long>(inputNumber));
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    CHECK(file.open(QIODevice::ReadOnly), path);
    return file.readAll();
}

// What the start did to the file, and how the repair's reading of it compares with Qt's.
void checkStart(const QString &folder, const QByteArray &input, const QStringList &messages,
                QSettings *settings)
{
    const QString path = folder + QStringLiteral("/dorvell.ini");
    const QByteArray now = contentsOf(path);
    QStringList beside = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                QDir::NoDotAndDotDot);
    beside.removeOne(QStringLiteral("dorvell.ini"));
    CHECK(QFileInfo(settings->fileName()).absoluteFilePath() == QFileInfo(path).absoluteFilePath(),
          settings->fileName());
    if (messages.isEmpty()) {
        CHECK(now == input, QStringLiteral("a file with nothing unreadable was changed"));
        CHECK(beside.isEmpty(), beside.join(QLatin1Char(' ')));
    } else {
        ++inputsCleaned;
        CHECK(messages.size() == 1, messages.join(QLatin1Char('\n')));
        CHECK(beside.size() == 1 &&
                  beside.first().startsWith(QStringLiteral("dorvell.ini.unreadable-")),
              beside.join(QLatin1Char(' ')));
        CHECK(messages.first().contains(beside.first()), messages.first());
        CHECK(contentsOf(folder + QLatin1Char('/') + beside.first()) == input,
              QStringLiteral("the kept file differs from the input"));
        CHECK(now.size() < input.size(), messages.first());
    }

    QStringList keys;
    QMap<QString, IniEntry> last;
    for (const IniEntry &entry : readIniEntries(now)) {
        for (const QString &value : entry.values)
            CHECK(isReadableIniValue(value), entry.key + QStringLiteral(" is left unreadable"));
        keys.append(entry.key);
        last.insert(entry.key, entry);
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    const QStringList qtKeys = settings->allKeys();
    CHECK(keys == qtKeys,
          QStringLiteral("guard: [%1] QSettings: [%2]")
              .arg(keys.join(QLatin1String("] [")), qtKeys.join(QLatin1String("] ["))));
    // QSettings reads "a//b" as "a/b": such keys cannot be asked for.
    for (const IniEntry &entry : qAsConst(last)) {
        if (!test::readsBackAsText(entry))
            continue;
        const QVariant read = settings->value(entry.key);
        const bool same = entry.isList ? read.toStringList() == entry.values
                                       : read.toString() == entry.values.value(0);
        CHECK(same, entry.key + QStringLiteral(": guard [%1] QSettings [%2]")
                                    .arg(entry.values.join(QLatin1String("] [")),
                                         read.toStringList().join(QLatin1String("] ["))));
    }
}

void runInput(const QString &folder, const QByteArray &input)
{
    const QDateTime loadTime = QDateTime::currentDateTime();
    QStringList messages;
    const std::unique_ptr<QSettings> settings =
        openSettings(folder + QStringLiteral("/dorvell.ini"), &messages);
    checkStart(folder, input, messages, settings.get());
    std::unique_ptr<Daemon> daemon(new Daemon(settings.get()));
    AlarmManager *manager = daemon->alarmManager();

    checkLoaded(manager, loadTime);
    checkList(daemon->mainWidget(), manager->alarms());
    ringDueAlarms(daemon.get(), loadTime);
    checkList(daemon->mainWidget(), manager->alarms());
    saveAndReload(daemon.get(), folder);
    daemon.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Qt's containers throw std::bad_alloc when an allocation fails, as in the program; under the
// sanitizer's default the process would end before that.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1:quarantine_size_mb=16";
}

// Caches that GLib and fontconfig keep for the life of the process.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libglib-2.0.so\nleak:libfontconfig.so\n"
           "leak:QGuiApplicationPrivate::createPlatformIntegration\n";
}

// Qt's warnings about the offscreen platform (no tray, no size hints) would flood the log on
// every input; fatal messages still end the run.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtFatalMsg || qEnvironmentVariableIsSet("FUZZ_SETTINGS_VERBOSE"))
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    static int argc = 1;
    static char name[] = "fuzz_settings";
    static char *argv[] = {name, nullptr};
    application = new QApplication(argc, argv);
    prepareApplication();
    std::atexit(atExit);
    workDir = new QTemporaryDir;
    if (!workDir->isValid()) {
        std::fprintf(stderr, "fuzz_settings: no temporary folder\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // A folder of its own for each input: nothing carries over from the one before.
    const QString folder = workDir->filePath(QString::number(++inputNumber));
    CHECK(QDir().mkpath(folder), folder);
    {
        QFile file(folder + QStringLiteral("/dorvell.ini"));
        CHECK(file.open(QIODevice::WriteOnly), file.fileName());
        CHECK(file.write(reinterpret_cast<const char *>(data), qint64(size)) == qint64(size),
              file.fileName());
    }
    runInput(folder, QByteArray(reinterpret_cast<const char *>(data), int(size)));
    QDir(folder).removeRecursively();
    return 0;
}
