// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmManager.h"
#include "ListWindowFixture.h"
#include "MainWidget.h"
#include "MockClock.h"
#include "NonRegularFiles.h"
#include "RingWidget.h"
#include "SnoozeDialog.h"
#include "Sound.h"
#include "TestSupport.h"
#include "desktop/Application.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimeEdit>
#include <QTreeView>

#include <unistd.h>

using namespace dorvell;
using namespace dorvell::test;

namespace {

// Zombie children of this process, from /proc.
int zombieChildren()
{
    int zombies = 0;
    const QString self = QString::number(::getpid());
    for (const QString &pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile status("/proc/" + pid + "/status");
        if (!status.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromLatin1(status.readAll());
        if (text.contains(QRegularExpression("\\nPPid:\\s*" + self + "\\n")) &&
            text.contains(QRegularExpression("\\nState:\\s*Z")))
            ++zombies;
    }
    return zombies;
}

// The present moment of the tests that look at when a closed window runs its alarm next.
const QDateTime testNow(QDate(2031, 5, 6), QTime(7, 8, 9, 123));

} // namespace

class RingWidgetTest : public QObject, protected ListWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void showsTheAlarm();
    void soundFailureIsSaid_data();
    void soundFailureIsSaid();
    void snoozeLengths_data();
    void snoozeLengths();
    void plainCloseFollowsTheSchedule_data();
    void plainCloseFollowsTheSchedule();
    void repeatStopsAtItsLimit();
    void snoozeDialog_data();
    void snoozeDialog();
    void snoozeDialogCancelKeepsRinging_data();
    void snoozeDialogCancelKeepsRinging();
    void alarmDeletedWhileRinging_data();
    void alarmDeletedWhileRinging();
    void geometry();
    void ringsOfOneMomentStayInSight_data();
    void ringsOfOneMomentStayInSight();
    void moreMenuOnTheScreen_data();
    void moreMenuOnTheScreen();
    void commandRunsInTheShellWithoutWaiting();

private:
    RingWidget *ring(AlarmPtr alarm, bool addToList = true);
};

void RingWidgetTest::init()
{
    setUpList();
}

void RingWidgetTest::cleanup()
{
    for (RingWidget *window : topLevelsOf<RingWidget>())
        delete window;
    tearDownList();
    QCOMPARE(visibleTopLevels(), QList<QWidget *>());
}

// As the daemon opens it: running, deleted on close, shown.
RingWidget *RingWidgetTest::ring(AlarmPtr alarm, bool addToList)
{
    if (addToList)
        mManager->add(alarm);
    alarm->setRunning(true);
    RingWidget *window = new RingWidget(mFile->settings.get(), alarm, mList.get(), nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void RingWidgetTest::showsTheAlarm()
{
    const QString message = "<b>Tea</b> & biscuits\nsecond line";
    RingWidget *window = ring(makeAlarm("a", ALARM_DAYLY, QDateTime::currentDateTime(), message));
    QCOMPARE(window->windowTitle(), QString("Name a"));
    QTextEdit *text = window->findChild<QTextEdit *>("textEdit");
    QCOMPARE(text->toPlainText(), message);
    QVERIFY(text->isReadOnly());
    QCOMPARE(window->findChild<QPushButton *>("snooze5Button")->text(),
             QString("&Snooze 5 mins..."));
    QCOMPARE(window->findChild<QPushButton *>("moreButton")->text(), QString("&More..."));
    // The sound plays even without a file: it is simply silent.
    QCOMPARE(window->findChildren<Sound *>().size(), 1);
    QStringList menu;
    for (QAction *action : window->findChild<QMenu *>()->actions())
        menu << action->text();
    QCOMPARE(menu, QStringList({"Snooze 10 minutes...", "Snooze 15 minutes...",
                                "Snooze 30 minutes...", "Snooze 60 minutes...", "More..."}));
}

void RingWidgetTest::soundFailureIsSaid_data()
{
    QTest::addColumn<QString>("kind"); // what the sound file's name names; empty: no sound file
    QTest::addColumn<QString>("line"); // %1: the file's path; empty: no line
    const QString failed = "The sound file \"%1\" could not be played: ";
    const QString noRegularFile = failed + "it is a named pipe, a device or a socket, not a "
                                           "regular file";
    QTest::newRow("no sound file") << ""
                                   << "";
    QTest::newRow("moved away") << "missing" << failed + "the file does not exist";
    QTest::newRow("a folder") << "folder" << failed + "it is a folder, not a file";
    // Opening a named pipe waits for a writer that never comes, a device never ends, a socket
    // cannot be opened at all: none of them may hold up the window or the command.
    QTest::newRow("a named pipe") << "fifo" << noRegularFile;
    QTest::newRow("a device") << "device" << noRegularFile;
    QTest::newRow("a socket") << "socket" << noRegularFile;
}

// The line under the message; the rest of the window is as for any ring, and the command runs.
void RingWidgetTest::soundFailureIsSaid()
{
    QFETCH(QString, kind);
    QFETCH(QString, line);
    const GuiThreadWatchdog watchdog(QTest::currentDataTag());
    const QString path = kind.isEmpty() ? QString() : mFile->dir.filePath("alarm.ogg");
    if (kind == "folder")
        QVERIFY(QDir().mkpath(path));
    else if (kind != "missing" && !kind.isEmpty())
        QVERIFY(makeSpecialFile(kind, path));
    const QString ran = mFile->dir.filePath("ran");
    RingWidget *window = ring(makeAlarm("a", ALARM_DAYLY, QDateTime::currentDateTime(), "Tea", path,
                                        QString("touch '%1'").arg(ran)));
    QVERIFY(window->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ran), 20000);
    QTRY_COMPARE(window->soundFailure(), line.isEmpty() ? QString() : line.arg(path));
    QLabel *label = window->findChild<QLabel *>("soundFailureLabel");
    QCOMPARE(label != nullptr, !line.isEmpty());
    if (label) {
        QVERIFY(label->isVisible());
        QCOMPARE(label->text(), window->soundFailure());
        QVERIFY(window->accessibleDescription().endsWith(label->text()));
    }
    QCOMPARE(window->findChild<QTextEdit *>("textEdit")->toPlainText(), QString("Tea"));
    QVERIFY(window->findChild<QPushButton *>("snooze5Button")->isVisible());
}

void RingWidgetTest::snoozeLengths_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<int>("seconds");
    QTest::newRow("button") << "snooze5Button" << 300;
    QTest::newRow("10") << "Snooze 10 minutes..." << 600;
    QTest::newRow("15") << "Snooze 15 minutes..." << 900;
    QTest::newRow("30") << "Snooze 30 minutes..." << 1800;
    QTest::newRow("60") << "Snooze 60 minutes..." << 3600;
}

void RingWidgetTest::snoozeLengths()
{
    QFETCH(QString, choice);
    QFETCH(int, seconds);
    MockClock clock(testNow);
    const AlarmPtr alarm = makeAlarm("a", ALARM_ONCE, clock.time().addSecs(-3));
    QPointer<RingWidget> window = ring(alarm);
    alarm->setChanged(false);

    clock.advanceSecs(42); // the snooze runs from the choice, not from the ring
    if (choice == "snooze5Button") {
        QTest::mouseClick(window->findChild<QPushButton *>(choice), Qt::LeftButton);
    } else {
        for (QAction *action : window->findChild<QMenu *>()->actions()) {
            if (action->text() == choice)
                action->trigger();
        }
    }

    QCOMPARE(alarm->nextRun(), testNow.addSecs(42 + seconds));
    QVERIFY(!alarm->isRunning());
    QVERIFY(!alarm->isChanged()); // a snooze lives in memory only
    QTRY_VERIFY(window.isNull());
}

void RingWidgetTest::plainCloseFollowsTheSchedule_data()
{
    QTest::addColumn<bool>("button"); // the window's Close button, or closing the window
    QTest::newRow("window closed") << false;
    QTest::newRow("Close button") << true;
}

void RingWidgetTest::plainCloseFollowsTheSchedule()
{
    QFETCH(bool, button);
    MockClock clock(testNow);
    const AlarmPtr once = makeAlarm("once", ALARM_ONCE, testNow.addSecs(-3));
    const AlarmPtr daily = makeAlarm("daily", ALARM_DAYLY, testNow.addSecs(-3));
    mManager->add(once);
    mManager->add(daily);
    openList();
    QPointer<RingWidget> onceWindow = ring(once, false);
    QPointer<RingWidget> dailyWindow = ring(daily, false);
    clock.advanceSecs(42);
    for (RingWidget *window : {onceWindow.data(), dailyWindow.data()}) {
        QPushButton *close = window->findChild<QPushButton *>("closeButton");
        QVERIFY(close && close->isVisible());
        QCOMPARE(close->text(), QString("&Close"));
        if (button)
            QTest::mouseClick(close, Qt::LeftButton);
        else
            window->close();
        // Silent at once, before the window is deleted.
        QCOMPARE(window->findChildren<Sound *>().size(), 0);
    }

    QCOMPARE(once->nextRun(), Alarm::never());
    QCOMPARE(daily->nextRun(), testNow.addSecs(-3).addDays(1));
    QVERIFY(!once->isRunning());
    QTreeView *view = mList->findChild<QTreeView *>("treeView");
    QCOMPARE(view->model()->index(0, 3).data().toString(), QString("<never>"));
    QTRY_VERIFY(onceWindow.isNull() && dailyWindow.isNull());
}

// A sound that repeats until answered stops when its limit passes on the wall clock; the
// window stays open, ringing, and says since when nobody answered.
void RingWidgetTest::repeatStopsAtItsLimit()
{
    MockClock clock(testNow);
    const AlarmPtr alarm = makeAlarm("a", ALARM_DAYLY, testNow.addSecs(-1), "Tea");
    alarm->setRepeatMinutes(5);
    QPointer<RingWidget> window = ring(alarm);
    QCOMPARE(window->findChildren<Sound *>().size(), 1);

    clock.advanceSecs(5 * 60 - 2);
    QTest::qWait(1500);
    QCOMPARE(window->findChildren<Sound *>().size(), 1);
    QVERIFY(!window->findChild<QLabel *>("notAnsweredLabel"));

    clock.advanceSecs(3);
    QTRY_VERIFY(window->findChild<QLabel *>("notAnsweredLabel"));
    QLabel *label = window->findChild<QLabel *>("notAnsweredLabel");
    const QString since = QLocale().toString(testNow.time(), QLocale::ShortFormat);
    QCOMPARE(label->text(), QString("Not answered since %1").arg(since));
    QVERIFY(label->isVisible());
    QCOMPARE(window->findChildren<Sound *>().size(), 0);
    QVERIFY(window->isVisible());
    QVERIFY(alarm->isRunning());
    QVERIFY(window->accessibleDescription().endsWith(label->text()));
}

void RingWidgetTest::snoozeDialog_data()
{
    QTest::addColumn<QTime>("length");
    QTest::addColumn<int>("seconds"); // 0: back to the schedule
    QTest::newRow("zero is no snooze") << QTime(0, 0, 0) << 0;
    QTest::newRow("hms") << QTime(1, 2, 3) << 3723;
    QTest::newRow("longest") << QTime(23, 59, 59) << 86399;
}

void RingWidgetTest::snoozeDialog()
{
    QFETCH(QTime, length);
    QFETCH(int, seconds);
    MockClock clock(testNow);
    const AlarmPtr alarm = makeAlarm("a", ALARM_ONCE, testNow.addSecs(-3));
    QPointer<RingWidget> window = ring(alarm);

    QTime shown;
    QString title;
    auto seen = answerModal<SnoozeDialog>([&](SnoozeDialog *dialog) {
        QTimeEdit *edit = dialog->findChild<QTimeEdit *>("timeEdit");
        shown = edit->time();
        title = dialog->windowTitle();
        edit->setTime(length);
        // The snooze runs from the moment of OK, not from when the dialog opened.
        clock.advanceSecs(42);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    window->findChild<QMenu *>()->actions().last()->trigger();

    QVERIFY(*seen);
    QCOMPARE(shown, QTime(0, 0, 0));
    QCOMPARE(title, QString("Dialog"));
    if (seconds == 0) {
        QCOMPARE(alarm->nextRun(), Alarm::never());
    } else {
        QCOMPARE(alarm->nextRun(), testNow.addSecs(42 + seconds));
    }
    QTRY_VERIFY(window.isNull());
}

void RingWidgetTest::snoozeDialogCancelKeepsRinging_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cancel button") << "cancel";
    QTest::newRow("escape key") << "escape";
    QTest::newRow("title bar close") << "close";
}

void RingWidgetTest::snoozeDialogCancelKeepsRinging()
{
    QFETCH(QString, how);
    const AlarmPtr alarm = makeAlarm("a", ALARM_ONCE, QDateTime::currentDateTime().addSecs(-3));
    QPointer<RingWidget> window = ring(alarm);
    const QDateTime nextRun = alarm->nextRun();
    auto seen = answerModal<SnoozeDialog>([how](SnoozeDialog *dialog) {
        QTimeEdit *edit = dialog->findChild<QTimeEdit *>("timeEdit");
        edit->setTime(QTime(0, 30));
        if (how == "cancel")
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
        else if (how == "escape")
            QTest::keyClick(edit, Qt::Key_Escape);
        else
            dialog->close(); // what the window manager's close button sends
    });
    window->findChild<QMenu *>()->actions().last()->trigger();
    QVERIFY(*seen);
    QCoreApplication::processEvents();
    QVERIFY(!window.isNull());
    QVERIFY(window->isVisible());
    QVERIFY(alarm->isRunning());
    QCOMPARE(alarm->nextRun(), nextRun);
    QCOMPARE(window->findChildren<Sound *>().size(), 1);

    // Afterwards a plain close still behaves as one.
    window->close();
    QCOMPARE(alarm->nextRun(), Alarm::never());
}

void RingWidgetTest::alarmDeletedWhileRinging_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("closed") << "close";
    QTest::newRow("snoozed") << "snooze";
}

// The list drops the alarm at once; the open window still holds it and closes as usual, and
// the alarm does not come back into the list.
void RingWidgetTest::alarmDeletedWhileRinging()
{
    QFETCH(QString, how);
    const AlarmPtr kept = makeAlarm("kept");
    MockClock clock(testNow);
    const AlarmPtr alarm = makeAlarm("a", ALARM_DAYLY, testNow.addSecs(-3));
    mManager->add(kept);
    mManager->add(alarm);
    openList();
    QPointer<RingWidget> window = ring(alarm, false);
    QTreeView *view = mList->findChild<QTreeView *>("treeView");
    view->setCurrentIndex(view->model()->index(1, 1));
    QTest::keyClick(view, Qt::Key_Delete);
    QVERIFY(!mManager->alarm("a"));
    QCOMPARE(view->model()->rowCount(), 1);
    const QString keptNextRun = view->model()->index(0, 3).data().toString();

    clock.advanceSecs(42);
    if (how == "snooze")
        QTest::mouseClick(window->findChild<QPushButton *>("snooze5Button"), Qt::LeftButton);
    else
        window->close();
    QTRY_VERIFY(window.isNull());
    QVERIFY(!alarm->isRunning());
    QCOMPARE(alarm->nextRun(),
             how == "snooze" ? testNow.addSecs(42 + 300) : testNow.addSecs(-3).addDays(1));
    QCOMPARE(view->model()->rowCount(), 1);
    QCOMPARE(view->model()->index(0, 0).data(Qt::UserRole).toString(), QString("kept"));
    QCOMPARE(view->model()->index(0, 3).data().toString(), keptNextRun);
    QCOMPARE(mManager->alarms(), QList<AlarmPtr>({kept}));
}

void RingWidgetTest::geometry()
{
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    QPointer<RingWidget> first = ring(makeAlarm("a"));
    QCOMPARE(first->width(), 320); // as small as the buttons allow
    QVERIFY(first->height() >= 100 && first->height() < 150);
    QCOMPARE(first->pos(), centre - QPoint(160, 50));

    first->resize(400, 150);
    first->move(30, 40);
    first->close();
    QSettings *settings = mFile->settings.get();
    QCOMPARE(settings->value("ring_widget/size").toSize(), QSize(400, 150));
    QCOMPARE(settings->value("ring_widget/position").toPoint(), QPoint(30, 40));

    RingWidget *second = ring(makeAlarm("b"));
    QCOMPARE(second->size(), QSize(400, 150));
    QCOMPARE(second->pos(), QPoint(30, 40));

    settings->remove("ring_widget/position");
    RingWidget *third = ring(makeAlarm("c"));
    QCOMPARE(third->pos(), centre - QPoint(160, 50)); // centred for the usual size
}

void RingWidgetTest::ringsOfOneMomentStayInSight_data()
{
    QTest::addColumn<int>("count");
    // Where the last ring window was closed, as a share of the free room; none: centred.
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QPointF>("at");
    // Whether every window's title bar stays in sight; a screen full of them starts again from
    // its corner, and then no two of them stand at the same place.
    QTest::addColumn<bool>("allInSight");
    QTest::newRow("two, first start") << 2 << false << QPointF() << true;
    QTest::newRow("three at the top left") << 3 << true << QPointF(0, 0) << true;
    QTest::newRow("four near the bottom right") << 4 << true << QPointF(0.97, 0.97) << true;
    QTest::newRow("a screen full") << 30 << true << QPointF(0.5, 0.1) << false;
}

// Alarms of the same second open their windows one after another, as the daemon opens them:
// each one's title bar and left edge stay in sight, and all of them lie on the screen.
void RingWidgetTest::ringsOfOneMomentStayInSight()
{
    QFETCH(int, count);
    QFETCH(bool, stored);
    QFETCH(QPointF, at);
    QFETCH(bool, allInSight);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (stored) {
        const QSize size(320, 110);
        mFile->settings->setValue("ring_widget/size", size);
        mFile->settings->setValue("ring_widget/position",
                                  area.topLeft() +
                                      QPoint(qRound(at.x() * (area.width() - size.width())),
                                             qRound(at.y() * (area.height() - size.height()))));
    }
    QList<RingWidget *> windows;
    for (int i = 0; i < count; ++i)
        windows << ring(makeAlarm(QString::number(i)));
    for (int i = 0; i < count; ++i) {
        const QRect frame = windows[i]->frameGeometry();
        QVERIFY2(
            area.contains(frame),
            qPrintable(QStringLiteral("window %1 at %2,%3").arg(i).arg(frame.x()).arg(frame.y())));
        // The top-left corner of the frame, with its title bar, lies under no later window.
        for (int later = i + 1; later < count; ++later) {
            const QRect over = windows[later]->frameGeometry();
            QVERIFY(over.topLeft() != frame.topLeft());
            if (!allInSight)
                continue;
            QVERIFY2(!over.contains(frame.topLeft() + QPoint(4, 4)),
                     qPrintable(QStringLiteral("window %1 at %2,%3 under window %4 at %5,%6")
                                    .arg(i)
                                    .arg(frame.x())
                                    .arg(frame.y())
                                    .arg(later)
                                    .arg(over.x())
                                    .arg(over.y())));
        }
    }
}

void RingWidgetTest::moreMenuOnTheScreen_data()
{
    QTest::addColumn<QPointF>("at"); // the window's place, as a share of the free room
    QTest::addColumn<bool>("rightToLeft");
    const QList<QPair<const char *, QPointF>> places = {
        {"middle", {0.5, 0.5}},   {"top left", {0, 0}},
        {"top right", {1, 0}},    {"bottom left", {0, 1}},
        {"bottom right", {1, 1}}, {"left", {0, 0.5}},
        {"right", {1, 0.5}},      {"top", {0.5, 0}},
        {"bottom", {0.5, 1}},     {"off the bottom right", {1.1, 1.15}}};
    for (const auto &place : places) {
        QTest::addRow("%s", place.first) << place.second << false;
        QTest::addRow("%s, right to left", place.first) << place.second << true;
    }
}

// "More..." clicked with the ring window near each edge of the screen: the menu opens below
// the button, or above it where there is no room below, and every entry is on the screen.
void RingWidgetTest::moreMenuOnTheScreen()
{
    QFETCH(QPointF, at);
    QFETCH(bool, rightToLeft);
    if (rightToLeft)
        QApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restoreDirection =
        qScopeGuard([] { QApplication::setLayoutDirection(Qt::LeftToRight); });
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    RingWidget *window = ring(makeAlarm("a"));
    const QSize outer = window->frameGeometry().size();
    window->move(area.topLeft() + QPoint(qRound(at.x() * (area.width() - outer.width())),
                                         qRound(at.y() * (area.height() - outer.height()))));
    QPushButton *more = window->findChild<QPushButton *>("moreButton");
    QTest::mouseClick(more, Qt::LeftButton);
    QMenu *menu = window->findChild<QMenu *>();
    QTRY_VERIFY(menu->isVisible());
    const QRect shown = menu->geometry();
    const QRect button(more->mapToGlobal(QPoint(0, 0)), more->size());
    menu->hide();

    QVERIFY2(area.contains(shown), qPrintable(QStringLiteral("menu at %1,%2 of %3x%4")
                                                  .arg(shown.x())
                                                  .arg(shown.y())
                                                  .arg(shown.width())
                                                  .arg(shown.height())));
    QCOMPARE(menu->actions().size(), 5);
    for (QAction *action : menu->actions())
        QVERIFY(area.contains(menu->actionGeometry(action).translated(shown.topLeft())));
    if (!area.contains(button))
        return; // a button off the screen has no room beside it to keep
    // Right under the button, or right over it; lined up with it on the side it opens to.
    QVERIFY2(shown.top() == button.bottom() + 1 || shown.bottom() + 1 == button.top(),
             qPrintable(QStringLiteral("menu from %1 to %2, button from %3 to %4")
                            .arg(shown.top())
                            .arg(shown.bottom())
                            .arg(button.top())
                            .arg(button.bottom())));
    if (rightToLeft && button.left() + shown.width() <= area.right() + 1)
        QCOMPARE(shown.left(), button.left());
    if (!rightToLeft && button.right() + 1 - shown.width() >= area.left())
        QCOMPARE(shown.right(), button.right());
    const bool below = shown.top() == button.bottom() + 1;
    QCOMPARE(below, button.bottom() + shown.height() < area.bottom() + 1);
}

void RingWidgetTest::commandRunsInTheShellWithoutWaiting()
{
    // A non-Latin-1 name, quoting and a redirection, after a pause the window must not wait for.
    const QString target = mFile->dir.filePath(QString::fromUtf8("будильник ✓.txt"));
    const QString command = QString("sleep 1; printf '%s' \"$HOME\" | wc -c > '%1'").arg(target);
    QPointer<RingWidget> window =
        ring(makeAlarm("a", ALARM_DAYLY, QDateTime::currentDateTime(), "", "", command));
    QVERIFY(!QFile::exists(target)); // the window is up before the command is done
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(target), 20000);
    const auto contents = [&] {
        QFile written(target);
        return written.open(QIODevice::ReadOnly) ? written.readAll().trimmed() : QByteArray();
    };
    QTRY_VERIFY(!contents().isEmpty());
    QCOMPARE(contents().toInt(), qgetenv("HOME").size());
    QCOMPARE(zombieChildren(), 0);
    window->close();
}

QTEST_MAIN(RingWidgetTest)
#include "tst_ringwidget.moc"
