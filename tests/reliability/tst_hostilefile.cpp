// Settings files that Qt's own settings code cannot read or write back, through the program's
// start-up and save paths. The program must start, and an edit must either be saved or be
// reported as not saved; it must never end on its own.
//
// Serialised values ("@Variant(...)", "@DateTime(...)") that do that to Qt 5.15:
//   - a list that claims more items than can be allocated: reading the group it is in throws
//     std::bad_alloc, and so does every save, which parses the whole file again;
//   - a polygon that claims as many points: reading the group it is in crashes;
//   - a time in a zone that this machine does not know: Qt keeps it with a null zone and
//     crashes when it writes it back, which every save of the file does, wherever it is.
// A row that crashes ends this program; the rows after it then do not run.

#include "AlarmManager.h"
#include "Daemon.h"
#include "MainWidget.h"
#include "TestSupport.h"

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

// Qt throws std::bad_alloc when an allocation fails, as it does in the program; the address
// sanitizer would otherwise end the process first.
extern "C" const char *__asan_default_options()
{
    return "allocator_may_return_null=1";
}

namespace {

// A list of 0x7fffffff items: too long to allocate.
const QByteArray hugeList = "@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)";
// A polygon of 0x7fffffff points.
const QByteArray hugePolygon = "@Variant(\\0\\0\\0G\\x7f\\xff\\xff\\xff)";
// 14 July 2031 06:05:04 in "Europe/Xerlin", a zone that does not exist.
const QByteArray unknownZone =
    "@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0%\\x95V\\x1N:\\x80\\x3\\0\\0\\0\\x1a\\0\\x45\\0u\\0r"
    "\\0o\\0p\\0\\x65\\0/\\0X\\0\\x65\\0r\\0l\\0i\\0n)";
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
    QTest::newRow("id list too long to allocate")
        << "[General]\nalarm_ids=" + hugeList + "\n" + goodAlarm;
    QTest::newRow("week days too long to allocate")
        << "[General]\nalarm_ids=good, bad\n[alarm_bad]\ntype=5\nweek_mask=" + hugeList + "\n" +
               goodAlarm;
    QTest::newRow("window size too long to allocate")
        << "[General]\nalarm_ids=good\n[main_widget]\nsize=" + hugeList + "\n" + goodAlarm;
    QTest::newRow("time that is a polygon too long to allocate")
        << "[General]\nalarm_ids=good, bad\n[alarm_bad]\ntype=4\ntime=" + hugePolygon + "\n" +
               goodAlarm;
    QTest::newRow("unknown zone in a listed alarm")
        << "[General]\nalarm_ids=good, zoned\n[alarm_zoned]\ntype=1\ntime=" + unknownZone + "\n" +
               goodAlarm;
    QTest::newRow("unknown zone in a deleted alarm")
        << "[General]\nalarm_ids=good\n[alarm_deleted]\ntype=1\ntime=" + unknownZone + "\n" +
               goodAlarm;
    QTest::newRow("unknown zone in another program's key")
        << "[General]\nalarm_ids=good\n[other]\nwhen=" + unknownZone + "\n" + goodAlarm;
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
    {
        QFile file(mFile->path());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(ini), qint64(ini.size()));
    }
    const QString path = mFile->path();
    mFile->settings.reset();

    const QString failure = inChildProcess([&](std::function<void(const char *)> step) {
        step("starting");
        QSettings settings(path, QSettings::IniFormat);
        Daemon daemon(&settings);
        step("saving an added alarm");
        const AlarmPtr added = makeAlarm(QStringLiteral("added"));
        daemon.alarmManager()->add(added);
        if (daemon.mainWidget()->saveAlarms()) {
            step("loading what was saved");
            const QString copy = path + QStringLiteral(".copy");
            QFile::copy(path, copy);
            QSettings written(copy, QSettings::IniFormat);
            if (!AlarmManager(&written).alarm(QStringLiteral("added")))
                return QStringLiteral("the save reported success, but the alarm is not there");
        } else {
            // Reported as not saved: what was on disk is still there, and the edit is kept.
            step("checking the file after a failed save");
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly) || file.readAll() != ini)
                return QStringLiteral("a failed save changed the file");
            if (!added->isChanged())
                return QStringLiteral("a failed save dropped the edit");
        }
        step("quitting");
        return QString();
    });
    // Known fault, still open: Qt's INI reader allocates whatever size an encoded value
    // claims and does not survive a time zone it does not know, and it re-reads the whole file
    // on every save. Keeping such values away from QSettings needs a reader of our own.
    QEXPECT_FAIL("", "QSettings dies on these values before the program sees them", Abort);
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
