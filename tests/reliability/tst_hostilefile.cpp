// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Settings files that Qt's own settings code cannot read or write back, through the program's
// start-up and save paths. The program must start with every alarm that is still whole, keep
// the file as it was beside it, and save; it must never end on its own.
//
// Serialised values ("@Variant(...)", "@DateTime(...)") that Qt 5.15 does not survive:
//   - a list that claims more items than can be allocated: reading the group it is in throws
//     std::bad_alloc, and so does every save, which parses the whole file again;
//   - a polygon that claims as many points: reading the group it is in crashes;
//   - a time in a zone that this machine does not know: Qt keeps it with a null zone and
//     crashes when it writes it back, which every save of the file does, wherever it is.
// openSettings() takes their lines out of the file before QSettings reads it. Each row runs in
// a child process, so that a crash fails that row only.

#include "AlarmManager.h"
#include "Daemon.h"
#include "MainWidget.h"
#include "SettingsFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <new>
#include <sys/wait.h>
#include <unistd.h>

using namespace dorvell;
using namespace dorvell::test;
using namespace dorvell::test::hostile;

// Qt throws std::bad_alloc when an allocation fails, as it does in the program; the address
// sanitizer would otherwise end the process first.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace {

const QByteArray goodAlarm = "\n[alarm_good]\ntype=4\nname=Good\ntime=2031-07-14T06:05:04\n";

} // namespace

class HostileFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { mFile.reset(new SettingsFile); }
    void cleanup() { mFile.reset(); }

    void startsAndSaves_data();
    void startsAndSaves();
    void idsThatNameOneGroup();

private:
    std::unique_ptr<SettingsFile> mFile;
};

void HostileFileTest::startsAndSaves_data()
{
    QTest::addColumn<QByteArray>("ini");
    // The alarms that must be loaded, in order: those listed whose record keeps a type.
    QTest::addColumn<QStringList>("loaded");
    const QStringList good{QStringLiteral("good")};
    // The id list itself is lost; the records stay in the file.
    QTest::newRow("id list too long to allocate")
        << "[General]\nalarm_ids=" + hugeList + "\n" + goodAlarm << QStringList();
    QTest::newRow("id list given twice, the second too long to allocate")
        << "[General]\nalarm_ids=good\nalarm_ids=" + hugeList + "\n" + goodAlarm << good;
    QTest::newRow("week days too long to allocate")
        << "[General]\nalarm_ids=good, bad\n[alarm_bad]\ntype=5\nweek_mask=" + hugeList + "\n" +
               goodAlarm
        << QStringList({QStringLiteral("good"), QStringLiteral("bad")});
    QTest::newRow("window size too long to allocate")
        << "[General]\nalarm_ids=good\n[main_widget]\nsize=" + hugeList + "\n" + goodAlarm << good;
    QTest::newRow("time that is a polygon too long to allocate")
        << "[General]\nalarm_ids=good, bad\n[alarm_bad]\ntype=4\ntime=" + hugePolygon + "\n" +
               goodAlarm
        << QStringList({QStringLiteral("good"), QStringLiteral("bad")});
    QTest::newRow("unknown zone in a listed alarm")
        << "[General]\nalarm_ids=good, zoned\n[alarm_zoned]\ntype=1\ntime=" + unknownZone + "\n" +
               goodAlarm
        << QStringList({QStringLiteral("good"), QStringLiteral("zoned")});
    QTest::newRow("unknown zone in a deleted alarm")
        << "[General]\nalarm_ids=good\n[alarm_deleted]\ntype=1\ntime=" + unknownZone + "\n" +
               goodAlarm
        << good;
    QTest::newRow("unknown zone in another program's key")
        << "[General]\nalarm_ids=good\n[other]\nwhen=" + unknownZone + "\n" + goodAlarm << good;
    QTest::newRow("all three in one file")
        << "[General]\nalarm_ids=good\n[other]\nwhen=" + unknownZone + "\nlist=" + hugeList +
               "\n[main_widget]\npos=" + hugePolygon + "\n" + goodAlarm
        << good;
}

// Runs `steps` in a child process, so that a crash fails the one row: each step is named on
// a pipe before it runs, and the parent tells the step the child died in. Returns what went
// wrong, or an empty text.
static QString
inChildProcess(const std::function<QString(std::function<void(const char *)>)> &steps)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return QStringLiteral("no pipe");
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    if (child < 0)
        return QStringLiteral("no child process");
    if (child == 0) {
        ::close(fds[0]);
        // Die plainly, without the test library's report of a crash, and quietly.
        for (int signalNumber : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL})
            std::signal(signalNumber, SIG_DFL);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        auto step = [&](const char *name) {
            const QByteArray line = QByteArray("step ") + name + '\n';
            (void)!::write(fds[1], line.constData(), size_t(line.size()));
        };
        QString failure;
        try {
            failure = steps(step);
        } catch (const std::bad_alloc &) {
            failure = QStringLiteral("std::bad_alloc was thrown");
        }
        const QByteArray line = "result " + failure.toUtf8() + '\n';
        (void)!::write(fds[1], line.constData(), size_t(line.size()));
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray report;
    char buffer[4096];
    for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) != 0;) {
        if (got > 0)
            report.append(buffer, int(got));
        else if (errno != EINTR)
            break;
    }
    ::close(fds[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const QList<QByteArray> lines = report.split('\n');
    QByteArray lastStep = "(before the first step)";
    for (const QByteArray &line : lines) {
        if (line.startsWith("step "))
            lastStep = line.mid(5);
        else if (line.startsWith("result "))
            return QString::fromUtf8(line.mid(7)).isEmpty()
                       ? QString()
                       : QString::fromUtf8(line.mid(7)) + QStringLiteral(" while ") +
                             QString::fromUtf8(lastStep);
    }
    if (WIFSIGNALED(status))
        return QStringLiteral("the program died of signal %1 (%2) while %3")
            .arg(WTERMSIG(status))
            .arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status))))
            .arg(QString::fromUtf8(lastStep));
    return QStringLiteral("the program ended with status %1 while %2")
        .arg(WEXITSTATUS(status))
        .arg(QString::fromUtf8(lastStep));
}

void HostileFileTest::startsAndSaves()
{
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, loaded);
    {
        QFile file(mFile->path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(ini), qint64(ini.size()));
    }
    const QString path = mFile->path();
    mFile->settings.reset();

    const QString failure = inChildProcess([&](std::function<void(const char *)> step) {
        step("starting");
        QStringList messages;
        const std::unique_ptr<QSettings> settings = openSettings(path, &messages);
        Daemon daemon(settings.get());
        step("checking what was loaded");
        QStringList ids;
        for (const AlarmPtr &alarm : daemon.alarmManager()->alarms())
            ids << alarm->id();
        if (ids != loaded)
            return QStringLiteral("loaded [%1]").arg(ids.join(QStringLiteral(", ")));
        if (!loaded.isEmpty() &&
            daemon.alarmManager()->alarm(QStringLiteral("good"))->name() != QLatin1String("Good"))
            return QStringLiteral("the alarm \"good\" lost its name");

        step("checking the file kept aside");
        const QStringList kept = QDir(QFileInfo(path).absolutePath())
                                     .entryList({QStringLiteral("dorvell.ini.unreadable-*")});
        if (kept.size() != 1 || messages.size() != 1 || !messages.first().contains(kept.first()))
            return QStringLiteral("kept: [%1], told: [%2]")
                .arg(kept.join(QStringLiteral(", ")), messages.join(QStringLiteral(", ")));
        QFile keptFile(QFileInfo(path).absolutePath() + QLatin1Char('/') + kept.first());
        if (!keptFile.open(QIODevice::ReadOnly) || keptFile.readAll() != ini)
            return QStringLiteral("the file kept aside is not the original");

        step("saving an added alarm");
        const AlarmPtr added = makeAlarm(QStringLiteral("added"));
        daemon.alarmManager()->add(added);
        if (!daemon.mainWidget()->saveAlarms())
            return QStringLiteral("the save failed");
        step("loading what was saved");
        const QString copy = path + QStringLiteral(".copy");
        QFile::copy(path, copy);
        QStringList again;
        const std::unique_ptr<QSettings> written = openSettings(copy, &again);
        if (!again.isEmpty())
            return QStringLiteral("the saved file had to be cleaned again: ") + again.join(' ');
        AlarmManager reloaded(written.get());
        for (const QString &id : loaded + QStringList{QStringLiteral("added")}) {
            if (!reloaded.alarm(id))
                return QStringLiteral("the save reported success, but %1 is not there").arg(id);
        }
        step("quitting");
        return QString();
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// QSettings reads "a//b" and "a/b/" as "a/b": such ids would share one record, and saving them
// would write one over the other. The first of them wins, as for an id listed twice.
void HostileFileTest::idsThatNameOneGroup()
{
    {
        QFile file(mFile->path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[General]\nalarm_ids=a/b, a//b, c, a/b/\n"
                   "[alarm_a]\nb\\type=4\n[alarm_c]\ntype=2\n");
    }
    QStringList ids;
    {
        AlarmManager manager(mFile->reopen());
        for (const AlarmPtr &alarm : manager.alarms())
            ids << alarm->id();
        QCOMPARE(ids, QStringList({"a/b", "c"}));
        manager.alarm("a/b")->setName("renamed");
        manager.alarm("c")->setName("c renamed");
        QVERIFY(manager.save());
    }
    AlarmManager reloaded(mFile->reopen());
    ids.clear();
    for (const AlarmPtr &alarm : reloaded.alarms())
        ids << alarm->id();
    QCOMPARE(ids, QStringList({"a/b", "c"}));
    QCOMPARE(reloaded.alarm("a/b")->name(), QString("renamed"));
    QCOMPARE(reloaded.alarm("c")->name(), QString("c renamed"));
}

QTEST_MAIN(HostileFileTest)
#include "tst_hostilefile.moc"
