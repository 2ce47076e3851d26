// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmBus.h"
#include "Daemon.h"
#include "MainWidget.h"
#include "ProgramCommands.h"
#include "RingWidget.h"
#include "TestSupport.h"
#include "desktop/Application.h"
#include "scripting/AlarmFormat.h"
#include "scripting/CommandProtocol.h"

#include <QSignalSpy>
#include <QTreeView>

using namespace dorvell;
using namespace dorvell::test;

// The bus object's signals tell of every change to the alarms, whatever made it: a call, a
// command line, the list window, another program writing the file, a ring. What a signal
// carries is the id; a walk that changes nothing tells nothing.
class AlarmBusTest : public QObject
{
    Q_OBJECT

private slots:
    // Once before every case. Each case then gets a fresh file, daemon and bus from init().
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void changeFromEverySource_data();
    void changeFromEverySource();
    void nextAlarm();
    void alarmMapHasTheJsonShape();

private:
    // Every signal of the bus object so far, as "Name(arguments)".
    QStringList told() const;
    // The list window's tree view, found by its object name inside the daemon's main widget.
    QTreeView *view() const
    {
        return mDaemon->mainWidget()->findChild<QTreeView *>(QStringLiteral("treeView"));
    }

    // Made in this order in init() and reset in reverse in cleanup(), since the bus is built on
    // the daemon and on the commands, and they in turn on the file.
    std::unique_ptr<TemporarySettings> mFile;
    std::unique_ptr<Daemon> mDaemon;
    std::unique_ptr<ProgramCommands> mCommands;
    std::unique_ptr<AlarmBus> mBus;
    // Each signal as "Name(id)", in the order it arrived; cleared once init() has settled.
    QStringList mTold;
};

void AlarmBusTest::init()
{
    mFile.reset(new TemporarySettings);
    {
        // A manager of its own writes alarm "a" and is destroyed at the end of the block, before
        // the daemon opens the file, so the daemon starts from what was saved.
        AlarmManager manager(mFile->settings.get());
        manager.add(makeAlarm(QStringLiteral("a"), ALARM_DAYLY));
        QVERIFY(manager.save());
    }
    mDaemon.reset(new Daemon(mFile->reopen()));
    mCommands.reset(new ProgramCommands(mDaemon.get()));
    mBus.reset(new AlarmBus(mDaemon.get(), mCommands.get(), mFile->path()));
    mTold.clear();
    // Builds one slot for each signal name. For example, AlarmChanged with id "a" appends
    // "AlarmChanged(a)".
    auto record = [this](const QString &name) {
        return [this, name](const QString &id) { mTold << name + '(' + id + ')'; };
    };
    connect(mBus.get(), &AlarmBus::AlarmAdded, this, record("AlarmAdded"));
    connect(mBus.get(), &AlarmBus::AlarmChanged, this, record("AlarmChanged"));
    connect(mBus.get(), &AlarmBus::AlarmRemoved, this, record("AlarmRemoved"));
    connect(mBus.get(), &AlarmBus::Ringing, this, record("Ringing"));
    // The walks of the first ticks settle first: they are no change.
    mDaemon->checkAlarms(QDateTime::currentDateTime());
    // Lets queued work from that first walk be delivered before the list is cleared, so none of it
    // is counted against a case.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    mTold.clear();
}

void AlarmBusTest::cleanup()
{
    // Ring windows are top-level and not owned by the test; they are deleted before the daemon
    // they came from.
    for (RingWidget *ring : topLevelsOf<RingWidget>())
        delete ring;
    mBus.reset();
    mCommands.reset();
    mDaemon.reset();
    mFile.reset();
}

QStringList AlarmBusTest::told() const
{
    return mTold;
}

void AlarmBusTest::changeFromEverySource_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("a call") << "call" << QStringList({"AlarmChanged(a)"});
    QTest::newRow("a command line") << "command" << QStringList({"AlarmChanged(a)"});
    QTest::newRow("switched off in the list") << "list toggle" << QStringList({"AlarmChanged(a)"});
    QTest::newRow("deleted in the list") << "list delete" << QStringList({"AlarmRemoved(a)"});
    QTest::newRow("added in the file elsewhere") << "file add" << QStringList({"AlarmAdded(x)"});
    QTest::newRow("removed in the file elsewhere")
        << "file remove" << QStringList({"AlarmRemoved(a)"});
    QTest::newRow("a ring") << "ring" << QStringList({"Ringing(a)", "AlarmChanged(a)"});
    QTest::newRow("a look changes nothing") << "look" << QStringList();
}

void AlarmBusTest::changeFromEverySource()
{
    QFETCH(QString, source);
    QFETCH(QStringList, expected);

    MainWidget *list = mDaemon->mainWidget();
    // Each branch makes one change through a different path; all must reach the same signals.
    if (source == "call") {
        mBus->Update(QStringLiteral("a"), {{"name", "Renamed"}});
    } else if (source == "command") {
        CommandRequest request;
        request.command = QStringLiteral("disable");
        request.id = QStringLiteral("a");
        mCommands->answer(encodeRequest(request));
    } else if (source == "list toggle") {
        // A click on the first column of the only row is the list's enabled switch. The slot is
        // called directly, with that row made current.
        view()->setCurrentIndex(view()->model()->index(0, 0));
        QMetaObject::invokeMethod(list, "on_treeView_clicked",
                                  Q_ARG(QModelIndex, view()->model()->index(0, 0)));
        QVERIFY(!mDaemon->alarmManager()->alarm("a")->isEnabled());
    } else if (source == "list delete") {
        // The row is selected on its name column before the delete slot runs on the current row.
        view()->setCurrentIndex(view()->model()->index(0, 1));
        QMetaObject::invokeMethod(list, "on_deleteButton_clicked");
        QVERIFY(!mDaemon->alarmManager()->alarm("a"));
    } else if (source.startsWith("file")) {
        // A second settings object and manager on the same path stand for another program writing
        // the file; mergeSettingsFile() makes the daemon read that change.
        QSettings other(mFile->path(), QSettings::IniFormat);
        AlarmManager elsewhere(&other);
        if (source == "file add")
            elsewhere.add(makeAlarm(QStringLiteral("x"), ALARM_DAYLY));
        else
            elsewhere.remove(elsewhere.alarm(QStringLiteral("a")));
        QVERIFY(elsewhere.save());
        mDaemon->mergeSettingsFile();
    } else if (source == "ring") {
        const QDateTime now = QDateTime::currentDateTime();
        // Due one second before the check, so checkAlarms(now) rings it. Ringing is told first and
        // then the change that the ring made.
        mDaemon->alarmManager()->alarm("a")->setNextRun(now.addSecs(-1));
        mDaemon->checkAlarms(now);
    } else {
        // Reading one alarm, listing them all, re-reading the file and a walk with nothing due
        // must tell nothing.
        QVERIFY(!mBus->Get(QStringLiteral("a")).isEmpty());
        QCOMPARE(mBus->List().size(), 1);
        mDaemon->mergeSettingsFile();
        mDaemon->checkAlarms(QDateTime::currentDateTime());
    }
    // Waits up to a second for exactly the expected list, and prints what was told if it never
    // matches.
    QTRY_VERIFY2_WITH_TIMEOUT(told() == expected, qPrintable(told().join(' ')), 1000);
    // Once each.
    QTest::qWait(50);
    // After the extra wait, any signal told twice would make the list longer than expected.
    QCOMPARE(told(), expected);
    if (source == "call") {
        // Like a command's, a call's change is in the open list and in the file at once.
        QCOMPARE(view()->model()->index(0, 1).data().toString(), QStringLiteral("Renamed"));
        // Read from the file through a fresh settings object, not from the daemon's copy.
        QCOMPARE(QSettings(mFile->path(), QSettings::IniFormat).value("alarm_a/name").toString(),
                 QStringLiteral("Renamed"));
    }
}

// NextAlarmChanged names the alarm that rings next and when, or '' and '' when none will.
void AlarmBusTest::nextAlarm()
{
    // Each signal as an [id, time] pair, in order.
    QList<QStringList> told;
    connect(mBus.get(), &AlarmBus::NextAlarmChanged, this,
            [&told](const QString &id, const QString &at) {
                told.append({id, at});
            });
    // A countdown one minute ahead becomes the next alarm, so the first signal names it and its
    // next run.
    const QString tea = mBus->Add({{"name", "Tea"}, {"in", "1m"}});
    QVERIFY(!tea.isEmpty());
    QTRY_COMPARE(told.size(), 1);
    QCOMPARE(told.last().first(), tea);
    QCOMPARE(told.last().last(), isoWithOffset(mDaemon->alarmManager()->alarm(tea)->nextRun()));
    // With both alarms switched off none will ring, and the last signal carries two empty strings.
    mBus->SetEnabled(tea, false);
    mBus->SetEnabled(QStringLiteral("a"), false);
    QTRY_COMPARE(told.last(), QStringList({"", ""}));
}

void AlarmBusTest::alarmMapHasTheJsonShape()
{
    const QVariantMap map = mBus->Get(QStringLiteral("a"));
    // A QVariantMap keeps its keys sorted, so the key list is compared in alphabetical order.
    QCOMPARE(
        QStringList(map.keys()),
        QStringList({"command", "enabled", "id", "kind", "late_limit_minutes", "message", "name",
                     "next_run", "repeat_sound_minutes", "ringing", "sound", "time", "weekdays"}));
    // The types are checked as well as the keys: minutes as an int, weekdays as a list of text,
    // enabled as a bool.
    QCOMPARE(map.value("repeat_sound_minutes").userType(), int(QMetaType::Int));
    QCOMPARE(map.value("weekdays").userType(), int(QMetaType::QStringList));
    QCOMPARE(map.value("enabled").userType(), int(QMetaType::Bool));
    QCOMPARE(map.value("kind").toString(), QStringLiteral("daily"));
    // Never is an empty text: a variant on the bus cannot be empty.
    mBus->Update(QStringLiteral("a"), {{"kind", "once"}, {"in", "1m"}});
    QVERIFY(!mBus->Get(QStringLiteral("a")).value("next_run").toString().isEmpty());
}

QTEST_MAIN(AlarmBusTest)
#include "tst_alarmbus.moc"
