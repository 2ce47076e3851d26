// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmManager.h"
#include "MainWidget.h"
#include "missed/MissedAlarms.h"
#include "missed/StateFile.h"

#include "TestSupport.h"

#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <ctime>

using namespace dorvell;
using namespace dorvell::test;

namespace {

// A wall time of the test's zone, Europe/Berlin, as milliseconds since the epoch.
qint64 at(const QString &text)
{
    // The text is read as local time, which main sets to Europe/Berlin through TZ. Q_ASSERT checks
    // the format only in debug builds.
    const QDateTime time = QDateTime::fromString(text, "yyyy-MM-dd hh:mm:ss");
    Q_ASSERT(time.isValid());
    return time.toMSecsSinceEpoch();
}

// An enabled alarm with id "id" and name "Stretch". In the table's data, "1010000" is Monday and
// Wednesday, so the first flag is Monday; the default "0000000" sets no day.
Alarm scheduled(AlarmType type, const QString &time, const QString &weekFlags = "0000000")
{
    return Alarm("id", type, true, "Stretch", "message",
                 QDateTime::fromString(time, "yyyy-MM-dd hh:mm:ss"), weekMask(weekFlags), QString(),
                 QString());
}

} // namespace

// What fell due while the program was not running, counted on each kind of schedule in the
// Europe/Berlin zone (whose clocks change), and the state file that keeps when that was.
class MissedTest : public QObject
{
    Q_OBJECT

private slots:
    void count_data();
    void count();
    void enabledAlarmsUpToTheirNextRun();
    void lines_data();
    void lines();
    void stateFileRoundTrip();
    void stateFileFromElsewhere_data();
    void stateFileFromElsewhere();
    void stateFileName();
    void listMarksUntilSeen();
};

void MissedTest::count_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("weekFlags");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("snooze");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("more");
    QTest::addColumn<QString>("last"); // empty: none
    QTest::addColumn<bool>("snoozeOnly");

    const QString none;
    // The span excludes its start and includes its end: 14:00 counts when it is the end of the
    // span, and not when it is the start.
    QTest::newRow("once inside") << int(ALARM_ONCE) << "2027-01-05 14:00:00"
                                 << "0000000"
                                 << "2027-01-04 06:00:00"
                                 << "2027-01-05 15:00:00" << none << 1 << false
                                 << "2027-01-05 14:00:00" << false;
    QTest::newRow("once at the start is not missed")
        << int(ALARM_ONCE) << "2027-01-05 14:00:00"
        << "0000000"
        << "2027-01-05 14:00:00"
        << "2027-01-05 15:00:00" << none << 0 << false << none << false;
    QTest::newRow("once at the end is missed")
        << int(ALARM_ONCE) << "2027-01-05 14:00:00"
        << "0000000"
        << "2027-01-05 13:00:00"
        << "2027-01-05 14:00:00" << none << 1 << false << "2027-01-05 14:00:00" << false;
    QTest::newRow("once before") << int(ALARM_ONCE) << "2027-01-03 14:00:00"
                                 << "0000000"
                                 << "2027-01-04 06:00:00"
                                 << "2027-01-05 15:00:00" << none << 0 << false << none << false;
    // Daily at 07:00 from 4 January 06:00 to 6 January 15:00 rings on the 4th, 5th and 6th: 3
    // times, the last on the 6th at 07:00.
    QTest::newRow("daily, three days")
        << int(ALARM_DAYLY) << "2027-01-01 07:00:00"
        << "0000000"
        << "2027-01-04 06:00:00"
        << "2027-01-06 15:00:00" << none << 3 << false << "2027-01-06 07:00:00" << false;
    // 3 January 2027 is a Sunday; Mondays 4 and 11 and Wednesdays 6 and 13 fall in the span, so 4
    // times, the last on the 13th at 18:00.
    QTest::newRow("weekly, Monday and Wednesday over two weeks")
        << int(ALARM_WEEKLY) << "2027-01-01 18:00:00"
        << "1010000"
        << "2027-01-03 12:00:00"
        << "2027-01-17 12:00:00" << none << 4 << false << "2027-01-13 18:00:00" << false;
    // With no day set a weekly alarm never rings, so nothing is missed.
    QTest::newRow("weekly, no day") << int(ALARM_WEEKLY) << "2027-01-01 18:00:00"
                                    << "0000000"
                                    << "2027-01-03 12:00:00"
                                    << "2027-01-17 12:00:00" << none << 0 << false << none << false;
    // Each minute at :00 from 04:20:00 to 09:59:00 is 339 minutes apart plus the first, so 340
    // times.
    QTest::newRow("minutely, 340 times")
        << int(ALARM_MINUTELY) << "2027-01-01 00:00:00"
        << "0000000"
        << "2027-01-05 04:19:30"
        << "2027-01-05 09:59:30" << none << 340 << false << "2027-01-05 09:59:00" << false;
    // A month of minutes exceeds the limit, so counting stops at countLimit with more set, yet
    // last is still the final run before the span's end, 11:59:15.
    QTest::newRow("minutely, a month away")
        << int(ALARM_MINUTELY) << "2027-01-01 00:00:15"
        << "0000000"
        << "2027-01-01 12:00:00"
        << "2027-02-01 12:00:00" << none << MissedAlarms::countLimit << true
        << "2027-02-01 11:59:15" << false;
    // 2027-10-31: 03:00 summer time is 02:00 winter time; 02:30 comes twice.
    QTest::newRow("hourly, clocks go back")
        << int(ALARM_HOURLY) << "2027-01-01 00:30:00"
        << "0000000"
        << "2027-10-31 00:00:00"
        << "2027-10-31 05:00:00" << none << 6 << false << "2027-10-31 04:30:00" << false;
    // Months without a 31st are skipped, not moved to their last day: only 31 January and 31 March
    // fall in the span.
    QTest::newRow("monthly, the 31st")
        << int(ALARM_MONTHLY) << "2027-01-31 08:00:00"
        << "0000000"
        << "2027-01-15 00:00:00"
        << "2027-04-15 00:00:00" << none << 2 << false << "2027-03-31 08:00:00" << false;
    // Only leap years ring on 29 February, so 2028 and 2032 give 2; runs before the alarm's own
    // 2028 start are not counted.
    QTest::newRow("annually, 29 February")
        << int(ALARM_ANNUALLY) << "2028-02-29 09:00:00"
        << "0000000"
        << "2027-01-01 00:00:00"
        << "2033-01-01 00:00:00" << none << 2 << false << "2032-02-29 09:00:00" << false;
    // The alarm rang just before the span, and only its snooze at 14:05:02 falls inside, so
    // snoozeOnly is set and last is the snooze time.
    QTest::newRow("a snooze alone")
        << int(ALARM_ONCE) << "2027-01-05 14:00:00"
        << "0000000"
        << "2027-01-05 14:00:02"
        << "2027-01-05 15:00:00"
        << "2027-01-05 14:05:02" << 1 << false << "2027-01-05 14:05:02" << true;
    // The snooze plus the next day's 07:00 run make 2; with a scheduled run among them snoozeOnly
    // is false.
    QTest::newRow("a snooze and the next day's")
        << int(ALARM_DAYLY) << "2027-01-01 07:00:00"
        << "0000000"
        << "2027-01-05 07:00:02"
        << "2027-01-06 08:00:00"
        << "2027-01-05 07:05:02" << 2 << false << "2027-01-06 07:00:00" << false;
    // A snooze falling after the span's end is not missed.
    QTest::newRow("a snooze after the span")
        << int(ALARM_ONCE) << "2027-01-05 14:00:00"
        << "0000000"
        << "2027-01-05 14:00:02"
        << "2027-01-05 14:03:00"
        << "2027-01-05 14:05:02" << 0 << false << none << false;
}

void MissedTest::count()
{
    QFETCH(int, type);
    QFETCH(QString, time);
    QFETCH(QString, weekFlags);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, snooze);
    QFETCH(int, count);
    QFETCH(bool, more);
    QFETCH(QString, last);
    QFETCH(bool, snoozeOnly);

    const Alarm alarm = scheduled(AlarmType(type), time, weekFlags);
    const QDateTime nextRun = alarm.nextRun();
    const MissedAlarm missed =
        MissedAlarms::find(alarm, at(from), at(to), snooze.isEmpty() ? 0 : at(snooze));
    QCOMPARE(missed.count, count);
    QCOMPARE(missed.more, more);
    QCOMPARE(missed.snoozeOnly, snoozeOnly);
    if (!last.isEmpty())
        QCOMPARE(QDateTime::fromMSecsSinceEpoch(missed.last),
                 QDateTime::fromMSecsSinceEpoch(at(last)));
    QCOMPARE(missed.id, QString("id"));
    QCOMPARE(missed.name, QString("Stretch"));
    // Counting leaves the alarm's own next run as it was.
    QCOMPARE(alarm.nextRun(), nextRun);
}

// Switched-off alarms are not told; one counts only up to its present next run, which is yet
// to ring.
void MissedTest::enabledAlarmsUpToTheirNextRun()
{
    const AlarmPtr on(
        new Alarm("on", ALARM_DAYLY, true, "On", "", QDateTime(), weekMask(), "", ""));
    on->setTime(QDateTime::fromString("2027-01-01 07:00:00", "yyyy-MM-dd hh:mm:ss"));
    // The next run is set from 6 January 06:00, which makes it that day's 07:00.
    on->updateNextRunAt(at("2027-01-06 06:00:00"));
    const AlarmPtr off(new Alarm(*on));
    off->setEnabled(false);
    const AlarmPtr pending(new Alarm(*on));
    // Its next run, 5 January 07:00, ends its counting early, so only the 4th is missed.
    pending->setNextRun(QDateTime::fromMSecsSinceEpoch(at("2027-01-05 07:00:00")));
    const QList<MissedAlarm> missed = MissedAlarms::find(
        {on, off, pending}, at("2027-01-04 06:00:00"), at("2027-01-06 15:00:00"), {});
    // The switched-off copy gives no entry, leaving two, in the order the alarms were passed.
    QCOMPARE(missed.size(), 2);
    QCOMPARE(missed.at(0).count, 2); // 4 and 5 January; the 6th is its next run
    QCOMPARE(missed.at(1).count, 1);
    QCOMPARE(QDateTime::fromMSecsSinceEpoch(missed.at(1).last),
             QDateTime::fromMSecsSinceEpoch(at("2027-01-04 07:00:00")));
}

void MissedTest::lines_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("more");
    QTest::addColumn<bool>("snoozeOnly");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("expected");

    // "now" is Wednesday 2027-01-13 at 12:00; the C locale's short time has seconds.
    QTest::newRow("once today") << 1 << false << false << "2027-01-13 09:59:00"
                                << "Stretch, due 09:59:00";
    // Runs earlier in the week show the weekday before the time.
    QTest::newRow("once this week") << 1 << false << false << "2027-01-12 14:00:00"
                                    << "Stretch, due Tue 14:00:00";
    // Older runs show the full date.
    QTest::newRow("once long ago") << 1 << false << false << "2027-01-06 14:00:00"
                                   << "Stretch, due 6 Jan 2027 14:00:00";
    QTest::newRow("many") << 340 << false << false << "2027-01-13 09:59:00"
                          << "Stretch, 340 times, last 09:59:00";
    QTest::newRow("past counting")
        << MissedAlarms::countLimit << true << false << "2027-01-13 11:59:00"
        << "Stretch, more than 10000 times, last 11:59:00";
    QTest::newRow("a snooze") << 1 << false << true << "2027-01-13 07:05:02"
                              << "Stretch, snoozed until 07:05:02";
}

void MissedTest::lines()
{
    QFETCH(int, count);
    QFETCH(bool, more);
    QFETCH(bool, snoozeOnly);
    QFETCH(QString, last);
    QFETCH(QString, expected);
    MissedAlarm missed;
    missed.name = "Stretch";
    missed.count = count;
    missed.more = more;
    missed.snoozeOnly = snoozeOnly;
    missed.last = at(last);
    // "Now" is passed in, so the wording does not depend on the real clock.
    QCOMPARE(MissedAlarms::line(missed, at("2027-01-13 12:00:00")), expected);
}

void MissedTest::stateFileRoundTrip()
{
    QTemporaryDir home;
    // The state home is a temporary folder, so nothing in the real home is touched; the settings
    // file need not exist.
    StateFile written("/home/someone/alarms/dorvell.ini", home.path());
    written.setSeenUntil(at("2027-01-05 07:00:01"));
    // Snoozes map alarm ids to times; an id containing a slash and a space, and a time of 1, must
    // survive the round trip unchanged.
    written.setSnoozes({{"wake", at("2027-01-05 07:05:02")}, {"a/b c", 1}});
    QVERIFY2(written.save(), qPrintable(written.errorString()));
    // Written as a whole: no temporary file is left beside it.
    QCOMPARE(QDir(home.path() + "/dorvell").entryList(QDir::Files),
             QStringList{QFileInfo(written.path()).fileName()});

    // A second object built from the same two paths finds the same file.
    StateFile read("/home/someone/alarms/dorvell.ini", home.path());
    QVERIFY(read.load());
    QCOMPARE(read.seenUntil(), at("2027-01-05 07:00:01"));
    QCOMPARE(read.snoozes(), written.snoozes());

    // Written again over it.
    written.setSnoozes({});
    QVERIFY(written.save());
    QVERIFY(read.load());
    QVERIFY(read.snoozes().isEmpty());
}

// Nothing is known from a file that is missing, broken, or another settings file's.
void MissedTest::stateFileFromElsewhere_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file

    QTest::newRow("none") << QByteArray();
    // Not JSON, so it cannot be read.
    QTest::newRow("garbage") << QByteArray("seen_until=12\n");
    // Valid JSON that names a different settings file is rejected.
    QTest::newRow("another settings file")
        << QByteArray("{\"settings_file\": \"/elsewhere/dorvell.ini\", \"seen_until\": 1.8e12, "
                      "\"snoozes\": {}}");
    // A file with no seen_until moment is rejected too.
    QTest::newRow("no moment") << QByteArray(
        "{\"settings_file\": \"/home/someone/dorvell.ini\", \"snoozes\": {}}");
}

void MissedTest::stateFileFromElsewhere()
{
    QFETCH(QByteArray, content);
    QTemporaryDir home;
    StateFile state("/home/someone/dorvell.ini", home.path());
    // The "none" row writes nothing, so load meets a missing file.
    if (!content.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(state.path()).absolutePath()));
        // The QFile is closed, and its data flushed, when it leaves this block, before load reads
        // it.
        QFile file(state.path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    // A failed load leaves seenUntil at 0 and the snoozes empty.
    QVERIFY(!state.load());
    QCOMPARE(state.seenUntil(), qint64(0));
    QVERIFY(state.snoozes().isEmpty());
}

// In $XDG_STATE_HOME/dorvell (else ~/.local/state/dorvell), named for the settings file and
// told apart by its folder.
void MissedTest::stateFileName()
{
    const QString one = StateFile::pathFor("/home/a/dorvell.ini", "/state");
    // Named after the settings file's base name, then a dash and 16 hex digits, under dorvell in
    // the given base folder.
    QVERIFY2(
        QRegularExpression("^/state/dorvell/dorvell-[0-9a-f]{16}\\.json$").match(one).hasMatch(),
        qPrintable(one));
    // The same settings path always gives the same name.
    QCOMPARE(StateFile::pathFor("/home/a/dorvell.ini", "/state"), one);
    // Settings files with the same name in different folders get different state files.
    QVERIFY(StateFile::pathFor("/home/b/dorvell.ini", "/state") != one);
    // The space and the question mark in "my alarms?" each become an underscore.
    QVERIFY(StateFile::pathFor("/home/a/my alarms?.ini", "/state")
                .startsWith("/state/dorvell/my_alarms_-"));
    // A relative path is the one in the present folder.
    QCOMPARE(StateFile::pathFor("dorvell.ini", "/state"),
             StateFile::pathFor(QDir::current().absoluteFilePath("dorvell.ini"), "/state"));

    // Saved so the variable can be set back after the checks.
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", "/xdg/state");
    QVERIFY(StateFile::pathFor("/home/a/dorvell.ini").startsWith("/xdg/state/dorvell/dorvell-"));
    // A relative XDG_STATE_HOME is ignored and the home-folder default is used instead.
    qputenv("XDG_STATE_HOME", "relative/state");
    QVERIFY(StateFile::pathFor("/home/a/dorvell.ini")
                .startsWith(QDir::homePath() + "/.local/state/dorvell/dorvell-"));
    qunsetenv("XDG_STATE_HOME");
    QVERIFY(StateFile::pathFor("/home/a/dorvell.ini")
                .startsWith(QDir::homePath() + "/.local/state/dorvell/dorvell-"));
    qputenv("XDG_STATE_HOME", oldState);
}

// The list marks the rows of missed alarms, on the name, until the person has seen them: the
// alarm rang again, the list was closed, the alarm was edited or deleted (which also ends a
// pending snooze).
void MissedTest::listMarksUntilSeen()
{
    TemporarySettings file;
    AlarmManager manager(file.settings.get());
    for (const char *id : {"a", "b", "c"})
        manager.add(makeAlarm(id));
    // Built directly from a temporary settings file and a local manager, without the list fixture.
    MainWidget list(file.settings.get(), &manager);
    list.show();
    QTreeView *view = list.findChild<QTreeView *>("treeView");
    const QAbstractItemModel *model = view->model();
    // Returns the tooltip only when the marks agree: bold exactly when there is an icon, tooltip
    // equal to the accessible description, and the tooltip empty exactly when the text is not
    // bold. Any mismatch yields "half marked", so an empty result means fully unmarked.
    auto marked = [&](int row) {
        const QModelIndex name = model->index(row, 1);
        const bool bold = name.data(Qt::FontRole).value<QFont>().bold();
        const bool icon = !name.data(Qt::DecorationRole).isNull();
        const QString tip = name.data(Qt::ToolTipRole).toString();
        if (bold != icon || tip != name.data(Qt::AccessibleDescriptionRole).toString() ||
            tip.isEmpty() == bold)
            return QStringLiteral("half marked");
        return tip;
    };

    // Takes pairs of alarm id and line; each mark shows its line after "Missed: ".
    list.markMissed({{"a", "Name a, due 07:00:00"}, {"c", "Name c, 3 times, last 09:00:00"}});
    QCOMPARE(marked(0), QString("Missed: Name a, due 07:00:00"));
    QCOMPARE(marked(1), QString());
    QCOMPARE(marked(2), QString("Missed: Name c, 3 times, last 09:00:00"));
    // The alarm rang again.
    list.unmarkMissed("a");
    QCOMPARE(marked(0), QString());
    QCOMPARE(marked(2), QString("Missed: Name c, 3 times, last 09:00:00"));

    QSignalSpy edited(&list, &MainWidget::alarmEdited);
    view->setCurrentIndex(model->index(1, 1));
    // Deleting "b" emits alarmEdited with its id, and "c" moves up to row 1 keeping its mark, so
    // marks follow alarms rather than rows.
    QTest::keyClick(view, Qt::Key_Delete);
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).toString(), QString("b"));
    QCOMPARE(marked(1), QString("Missed: Name c, 3 times, last 09:00:00"));

    // Closing the list counts as seeing the marks, so every row is unmarked afterwards.
    list.findChild<QPushButton *>("closeButton")->click();
    QCOMPARE(marked(0), QString());
    QCOMPARE(marked(1), QString());
}

int main(int argc, char **argv)
{
    // TZ is set before the application and any date handling exist; tzset makes the C runtime take
    // it in, so local times are Berlin times throughout.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    // A QApplication rather than a core application, because the list test builds widgets.
    QApplication application(argc, argv);
    MissedTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_missed.moc"
