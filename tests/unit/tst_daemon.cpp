#include "Application.h"
#include "Daemon.h"
#include "MainWidget.h"
#include "RingWidget.h"
#include "SignalWatcher.h"
#include "TestSupport.h"

#include <QAbstractItemModel>
#include <QMenu>
#include <QMessageBox>
#include <QTreeView>

#include <csignal>

using namespace dorvell;
using namespace dorvell::test;

namespace {

// Records the titles of ring windows in the order they are shown.
class ShowRecorder : public QObject
{
public:
    QStringList titles;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (RingWidget *ring = qobject_cast<RingWidget *>(watched))
                titles << ring->windowTitle();
        }
        return false;
    }
};

} // namespace

class DaemonTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void startsWithTrayIconAndHiddenList();
    void dueAlarmsOpenRingWindowsInListOrder();
    void dueBoundary_data();
    void dueBoundary();
    void runningAndDisabledAlarmsAreSkipped();
    void doubleClickShowsTheList();
    void quitSavesTheAlarms();
    void failedQuitSaveIsReported();
    void terminationSignalsSave_data();
    void terminationSignalsSave();

private:
    void prepare(const QList<AlarmPtr> &alarms);

    std::unique_ptr<SettingsFile> mFile;
    std::unique_ptr<Daemon> mDaemon;
};

void DaemonTest::init()
{
    mFile.reset(new SettingsFile);
}

void DaemonTest::cleanup()
{
    for (RingWidget *ring : topLevelsOf<RingWidget>())
        delete ring;
    mDaemon.reset();
    mFile.reset();
    QCOMPARE(visibleTopLevels(), QList<QWidget *>());
}

void DaemonTest::prepare(const QList<AlarmPtr> &alarms)
{
    {
        AlarmManager manager(mFile->settings.get());
        for (const AlarmPtr &alarm : alarms)
            manager.add(alarm);
        QVERIFY(manager.save());
    }
    mDaemon.reset(new Daemon(mFile->reopen()));
}

void DaemonTest::startsWithTrayIconAndHiddenList()
{
    prepare({makeAlarm("a")});
    QVERIFY(mDaemon->trayIcon()->isVisible());
    QCOMPARE(mDaemon->trayIcon()->toolTip(), QString("dorvell"));
    QVERIFY(!mDaemon->trayIcon()->icon().isNull());
    QMenu *menu = mDaemon->trayIcon()->contextMenu();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QString("&Quit"));
    QVERIFY(!mDaemon->mainWidget()->isVisible());
    QCOMPARE(mDaemon->alarmManager()->alarms().size(), 1);
}

void DaemonTest::dueAlarmsOpenRingWindowsInListOrder()
{
    prepare({makeAlarm("first"), makeAlarm("idle"), makeAlarm("second")});
    const QDateTime now = QDateTime::currentDateTime();
    AlarmManager *manager = mDaemon->alarmManager();
    manager->alarm("first")->setNextRun(now.addSecs(-5));
    manager->alarm("second")->setNextRun(now.addSecs(-2));

    QAbstractItemModel *model = mDaemon->mainWidget()->findChild<QTreeView *>("treeView")->model();
    const QString idleText = model->index(1, 3).data().toString();
    ShowRecorder recorder;
    qApp->installEventFilter(&recorder);
    mDaemon->checkAlarms(now);
    qApp->removeEventFilter(&recorder);

    QCOMPARE(recorder.titles, QStringList({"Name first", "Name second"}));
    QVERIFY(manager->alarm("first")->isRunning());
    QVERIFY(!manager->alarm("idle")->isRunning());
    QCOMPARE(model->index(1, 3).data().toString(), idleText);
    QCOMPARE(model->index(0, 3).data().toString(), QString("<running>"));
    QCOMPARE(model->index(2, 3).data().toString(), QString("<running>"));
    // The next run is only moved when the ring window closes.
    QCOMPARE(manager->alarm("first")->nextRun(), now.addSecs(-5));
    for (RingWidget *ring : topLevelsOf<RingWidget>())
        QVERIFY(ring->testAttribute(Qt::WA_DeleteOnClose));
}

void DaemonTest::dueBoundary_data()
{
    QTest::addColumn<qint64>("offsetMsecs");
    QTest::addColumn<bool>("fires");
    QTest::newRow("at the moment") << qint64(0) << false;
    QTest::newRow("999 ms past") << qint64(-999) << false;
    QTest::newRow("one second past") << qint64(-1000) << true;
    QTest::newRow("an hour past") << qint64(-3600000) << true;
    QTest::newRow("in the future") << qint64(500) << false;
}

void DaemonTest::dueBoundary()
{
    QFETCH(qint64, offsetMsecs);
    QFETCH(bool, fires);
    prepare({makeAlarm("a")});
    const QDateTime now = QDateTime::currentDateTime();
    mDaemon->alarmManager()->alarm("a")->setNextRun(now.addMSecs(offsetMsecs));
    mDaemon->checkAlarms(now);
    QCOMPARE(topLevelsOf<RingWidget>().size(), fires ? 1 : 0);
    QCOMPARE(mDaemon->alarmManager()->alarm("a")->isRunning(), fires);
}

void DaemonTest::runningAndDisabledAlarmsAreSkipped()
{
    prepare({makeAlarm("ringing"), makeAlarm("off"), makeAlarm("never", ALARM_WEEKLY)});
    const QDateTime now = QDateTime::currentDateTime();
    AlarmManager *manager = mDaemon->alarmManager();
    QCOMPARE(manager->alarm("never")->nextRun(), Alarm::never());
    manager->alarm("ringing")->setNextRun(now.addSecs(-10));
    manager->alarm("off")->setNextRun(now.addSecs(-10));
    manager->alarm("off")->setEnabled(false);

    mDaemon->checkAlarms(now);
    QCOMPARE(topLevelsOf<RingWidget>().size(), 1);
    // Still due a minute later, but its window is open: no second window.
    mDaemon->checkAlarms(now.addSecs(60));
    QCOMPARE(topLevelsOf<RingWidget>().size(), 1);
    QVERIFY(!manager->alarm("off")->isRunning());

    // Switched on again with its old next run: due at the next check.
    manager->alarm("off")->setEnabled(true);
    mDaemon->checkAlarms(now.addSecs(61));
    QCOMPARE(topLevelsOf<RingWidget>().size(), 2);
    QVERIFY(manager->alarm("off")->isRunning());
}

void DaemonTest::doubleClickShowsTheList()
{
    prepare({});
    MainWidget *list = mDaemon->mainWidget();
    QMetaObject::invokeMethod(mDaemon.get(), "iconActivated",
                              Q_ARG(QSystemTrayIcon::ActivationReason, QSystemTrayIcon::Trigger));
    QVERIFY(!list->isVisible());
    QMetaObject::invokeMethod(
        mDaemon.get(), "iconActivated",
        Q_ARG(QSystemTrayIcon::ActivationReason, QSystemTrayIcon::DoubleClick));
    QVERIFY(list->isVisible());
    QCOMPARE(list->windowTitle(), QString("Dorvell v1.1.10"));
    list->showMinimized();
    QMetaObject::invokeMethod(
        mDaemon.get(), "iconActivated",
        Q_ARG(QSystemTrayIcon::ActivationReason, QSystemTrayIcon::DoubleClick));
    QVERIFY(!list->isMinimized());
    QCOMPARE(mDaemon->mainWidget(), list);
    list->hide();
}

void DaemonTest::quitSavesTheAlarms()
{
    prepare({makeAlarm("a")});
    mDaemon->alarmManager()->alarm("a")->setName("renamed before quit");
    mDaemon->alarmManager()->add(makeAlarm("b"));
    QTimer::singleShot(0, mDaemon.get(), &Daemon::quit);
    QCOMPARE(QCoreApplication::exec(), 0);
    QSettings file(mFile->path(), QSettings::IniFormat);
    QCOMPARE(file.value("alarm_a/name").toString(), QString("renamed before quit"));
    QCOMPARE(file.value("alarm_ids").toList(), QVariantList({"a", "b"}));
    // The list window's geometry is stored only when it closes.
    QVERIFY(!file.contains("main_widget/size"));
}

void DaemonTest::failedQuitSaveIsReported()
{
    prepare({makeAlarm("a")});
    mDaemon->alarmManager()->alarm("a")->setName("unsaved");
    QVERIFY(QFile::remove(mFile->path()));
    QVERIFY(QDir(mFile->dir.path()).mkdir("dorvell.ini"));

    QString text;
    auto seen = answerModal<QMessageBox>([&](QMessageBox *box) {
        text = box->text();
        box->accept();
    });
    QTimer::singleShot(0, mDaemon.get(), &Daemon::quit);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(*seen);
    QVERIFY2(text.contains(mFile->path()), qPrintable(text));
    QVERIFY(mDaemon->alarmManager()->alarm("a")->isChanged());
}

void DaemonTest::terminationSignalsSave_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void DaemonTest::terminationSignalsSave()
{
    QFETCH(int, signalNumber);
    prepare({});
    mDaemon->alarmManager()->add(makeAlarm("added"));
    SignalWatcher watcher;
    connect(&watcher, &SignalWatcher::signalled, mDaemon.get(), &Daemon::quitOnSignal);
    QSignalSpy spy(&watcher, &SignalWatcher::signalled);
    QTimer::singleShot(0, [=] { ::raise(signalNumber); });
    QCOMPARE(QCoreApplication::exec(), 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().first().toInt(), signalNumber);
    QCOMPARE(QSettings(mFile->path(), QSettings::IniFormat).value("alarm_ids").toList(),
             QVariantList({"added"}));
}

QTEST_MAIN(DaemonTest)
#include "tst_daemon.moc"
