// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmManager.h"
#include "AlarmParamsDialog.h"
#include "ListWindowFixture.h"
#include "MainWidget.h"
#include "MockClock.h"
#include "TestSupport.h"
#include "Version.h"
#include "desktop/Application.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QStandardItemModel>
#include <QTreeView>

using namespace dorvell;
using namespace dorvell::test;

// Qt Test case for the alarm list window. The members it uses but does not declare (mManager,
// mFile, mList and the setUpList, openList and tearDownList steps) come from ListWindowFixture
// through protected inheritance. Each slot therefore works on a list built for it and torn down
// after it.
class MainWidgetTest : public QObject, protected ListWindowFixture
{
    Q_OBJECT

private slots:
    // Runs once before the first test function, not once per test, so the application set up here
    // is shared by every slot.
    void initTestCase() { prepareApplication(); }
    // Qt Test calls init before each test function and before each data row of a data-driven one.
    void init();
    // Qt Test calls cleanup after each test function and data row, even one that failed a check.
    void cleanup();

    void emptyList();
    void emptyListSaysHowToBegin();
    void rows();
    void nextRunTexts_data();
    void nextRunTexts();
    void clickInColumnZeroToggles_data();
    void clickInColumnZeroToggles();
    void spaceTogglesAndReachesTheView();
    void refreshNextRunRewritesOnlyThatColumn();
    void closingSavesTheAlarmsAndGeometry();
    void geometryRestore();
    void failedSaveIsReportedAndKept();
    void deleteKeyRemovesAtOnce();
    void addAppendsOnlyAfterOk_data();
    void addAppendsOnlyAfterOk();
    void editOpensTheCurrentRow_data();
    void editOpensTheCurrentRow();
    void cancelledEditChangesNothing();
    void editWhileTheFileChangesElsewhere_data();
    void editWhileTheFileChangesElsewhere();
    void commandsOnAnEmptyList_data();
    void commandsOnAnEmptyList();

private:
    // Fills the manager first and only then builds the window, so the rows come from the alarms
    // passed in. The window stays owned by mList; the raw pointer returned is only valid until the
    // next open or cleanup.
    MainWidget *open(const QList<AlarmPtr> &alarms);
    // Looked up by object name on every call rather than cached, because open can build a new
    // window and the old view would then be gone.
    QTreeView *view() const { return mList->findChild<QTreeView *>("treeView"); }
    QAbstractItemModel *model() const { return view()->model(); }
};

// Every test function and every data row starts on a new list and manager, so state such as a
// changed flag or a stored window size never carries across.
void MainWidgetTest::init()
{
    setUpList(false);
}

void MainWidgetTest::cleanup()
{
    tearDownList();
    // After teardown no top-level widget may still be visible, so a dialog or message box a test
    // leaves open fails that test here instead of blocking or confusing the next.
    QCOMPARE(visibleTopLevels(), QList<QWidget *>());
}

MainWidget *MainWidgetTest::open(const QList<AlarmPtr> &alarms)
{
    for (const AlarmPtr &alarm : alarms)
        mManager->add(alarm);
    openList();
    mList->show();
    return mList.get();
}

void MainWidgetTest::emptyList()
{
    open({});
    QCOMPARE(model()->rowCount(), 0);
    QCOMPARE(model()->columnCount(), 4);
    QStringList headers;
    for (int column = 0; column < 4; ++column)
        headers << model()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({"On", "Name", "Type", "Next Run"}));
    QCOMPARE(mList->windowTitle(), QStringLiteral("Dorvell v1.1.10"));
    QVERIFY(view()->alternatingRowColors());
    QVERIFY(!view()->rootIsDecorated());

    // Edit, Delete and Space do nothing on an empty list.
    mList->findChild<QPushButton *>("deleteButton")->click();
    // With no current index, Space and Delete have no row to act on; the list must ignore them
    // rather than fail, so the count stays zero.
    QTest::keyClick(view(), Qt::Key_Space);
    QTest::keyClick(view(), Qt::Key_Delete);
    QCOMPARE(model()->rowCount(), 0);
}

void MainWidgetTest::rows()
{
    // One time serves both schedules: the minutely text shows only the seconds (05), while the
    // daily text shows the whole 07:30:05.
    const QDateTime time(QDate(2010, 12, 24), QTime(7, 30, 5));
    const AlarmPtr off = makeAlarm("off", ALARM_DAYLY, time);
    off->setEnabled(false);
    open({makeAlarm("on", ALARM_MINUTELY, time), off});

    QCOMPARE(model()->rowCount(), 2);
    // Column 0 shows the on state through the check-state role only and carries no display text,
    // as the next check confirms.
    QCOMPARE(model()->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(model()->index(0, 0).data().toString(), QString());
    QCOMPARE(model()->index(0, 1).data().toString(), QString("Name on"));
    QCOMPARE(model()->index(0, 2).data().toString(), QString("Minutely at 05 seconds"));
    QCOMPARE(model()->index(1, 2).data().toString(), QString("Daily at 07:30:05"));
    auto *standard = qobject_cast<QStandardItemModel *>(model());
    // Every cell of a row holds the alarm id under Qt::UserRole, so any clicked cell leads back to
    // its alarm. No cell is editable or user-checkable, so toggles seen in other tests cannot come
    // from the view's own checkbox handling.
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(model()->index(1, column).data(Qt::UserRole).toString(), QString("off"));
        QVERIFY(!standard->item(1, column)->isEditable());
        QVERIFY(!standard->item(1, column)->isCheckable());
    }
}

void MainWidgetTest::nextRunTexts_data()
{
    QTest::addColumn<QDateTime>("nextRun");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QString>("expected");
    // Dates are written day.month.two-digit-year: 2030-12-24 07:30:05 becomes "24.12.30 at
    // 07:30:05".
    QTest::newRow("date and time")
        << QDateTime(QDate(2030, 12, 24), QTime(7, 30, 5)) << false << "24.12.30 at 07:30:05";
    QTest::newRow("never") << Alarm::never() << false << "<never>";
    // A running alarm shows "<running>" even when it has no next run, so running is checked before
    // never.
    QTest::newRow("running beats never") << Alarm::never() << true << "<running>";
}

void MainWidgetTest::nextRunTexts()
{
    QFETCH(QDateTime, nextRun);
    QFETCH(bool, running);
    QFETCH(QString, expected);
    const AlarmPtr alarm = makeAlarm("a");
    alarm->setNextRun(nextRun);
    alarm->setRunning(running);
    open({alarm});
    QCOMPARE(model()->index(0, 3).data().toString(), expected);
}

void MainWidgetTest::clickInColumnZeroToggles_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("toggles");
    // Only a click in column 0 toggles; clicks in the name and next-run columns must only move the
    // current cell.
    QTest::newRow("on") << 0 << true;
    QTest::newRow("name") << 1 << false;
    QTest::newRow("next run") << 3 << false;
}

void MainWidgetTest::clickInColumnZeroToggles()
{
    QFETCH(int, column);
    QFETCH(bool, toggles);
    const AlarmPtr alarm = makeAlarm("a");
    const AlarmPtr other = makeAlarm("b");
    open({other, alarm});
    // Cleared so that a set changed flag after the click can only have come from the toggle, not
    // from adding the alarm.
    alarm->setChanged(false);
    const QDateTime nextRun = alarm->nextRun();
    // Waits until the window is on screen so visualRect gives real cell geometry and the synthetic
    // click lands inside the wanted cell.
    QVERIFY(QTest::qWaitForWindowExposed(mList.get()));

    // The target is row 1, not row 0, so a handler that acted on the first row or on the wrong
    // alarm would show up in the check that the other alarm stays enabled.
    const QRect cell = view()->visualRect(model()->index(1, column));
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(alarm->isEnabled(), !toggles);
    QCOMPARE(alarm->isChanged(), toggles);
    QCOMPARE(model()->index(1, 0).data(Qt::CheckStateRole).toInt(),
             int(toggles ? Qt::Unchecked : Qt::Checked));
    QCOMPARE(view()->currentIndex(), model()->index(1, column));
    QCOMPARE(alarm->nextRun(), nextRun); // switching never reschedules
    QVERIFY(other->isEnabled());
}

void MainWidgetTest::spaceTogglesAndReachesTheView()
{
    const AlarmPtr alarm = makeAlarm("a");
    alarm->setRunning(true);
    open({makeAlarm("b"), alarm});
    view()->setFocus();
    // NoUpdate makes row 1 current without selecting it; that is what lets the later check prove
    // the view still received the Space key after the list handled it.
    view()->selectionModel()->setCurrentIndex(model()->index(1, 2), QItemSelectionModel::NoUpdate);
    QVERIFY(!view()->selectionModel()->isRowSelected(1, QModelIndex()));

    QTest::keyClick(view(), Qt::Key_Space);
    QVERIFY(!alarm->isEnabled());
    // Switching off a running alarm leaves the next-run column reading "<running>"; the running
    // state wins over the on state in that column.
    QCOMPARE(model()->index(1, 3).data().toString(), QString("<running>"));
    QCOMPARE(view()->currentIndex(), model()->index(1, 2));
    // The key was not swallowed: the view selected the current row with it.
    QVERIFY(view()->selectionModel()->isRowSelected(1, QModelIndex()));

    // A second Space turns the alarm back on, so Space toggles rather than only switching off.
    QTest::keyClick(view(), Qt::Key_Space);
    QVERIFY(alarm->isEnabled());
}

void MainWidgetTest::refreshNextRunRewritesOnlyThatColumn()
{
    const AlarmPtr alarm = makeAlarm("a");
    open({alarm});
    // The alarm is renamed before the refresh so that the name cell still reading "Name a" proves
    // refreshNextRun rewrote column 3 alone.
    alarm->setName("renamed");
    alarm->setNextRun(QDateTime(QDate(2031, 1, 2), QTime(3, 4, 5)));
    mList->refreshNextRun();
    QCOMPARE(model()->index(0, 3).data().toString(), QString("02.01.31 at 03:04:05"));
    QCOMPARE(model()->index(0, 1).data().toString(), QString("Name a"));
    // Running also beats a real date on refresh, as it does when rows are first built.
    alarm->setRunning(true);
    mList->refreshNextRun();
    QCOMPARE(model()->index(0, 3).data().toString(), QString("<running>"));
}

void MainWidgetTest::closingSavesTheAlarmsAndGeometry()
{
    const AlarmPtr alarm = makeAlarm("a");
    open({alarm});
    // The settings file does not exist yet, so everything read back below was written by closing
    // the window.
    QVERIFY(!QFile::exists(mFile->path()));
    mList->resize(700, 500);
    mList->move(20, 30);
    mList->findChild<QPushButton *>("closeButton")->click();
    QVERIFY(!mList->isVisible());

    // Read through a separate QSettings object on the same path, so the check sees what reached
    // disk and not values cached in the list's own settings object.
    QSettings file(mFile->path(), QSettings::IniFormat);
    QCOMPARE(file.value("alarm_ids").toList(), QVariantList({"a"}));
    QCOMPARE(file.value("alarm_a/name").toString(), QString("Name a"));
    QCOMPARE(file.value("main_widget/size").toSize(), QSize(700, 500));
    QCOMPARE(file.value("main_widget/position").toPoint(), QPoint(20, 30));
    // A successful save clears the changed flag of each saved alarm.
    QVERIFY(!alarm->isChanged());
}

void MainWidgetTest::geometryRestore()
{
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    MainWidget *list = open({});
    // Without stored geometry the window is 640x480 and centred on the primary screen: its
    // top-left is the centre minus half the size, (320, 240).
    QCOMPARE(list->size(), QSize(640, 480));
    QCOMPARE(list->pos(), centre - QPoint(320, 240));

    // Smaller than the screen with a frame round it: a larger size is made to fit.
    mFile->settings->setValue("main_widget/size", QSize(720, 520));
    // Each open builds a new window from the same settings object, so values written just before
    // are read by the new one.
    list = open({});
    QCOMPARE(list->size(), QSize(720, 520));
    QCOMPARE(list->pos(), centre - QPoint(320, 240)); // not centred: the default's reference

    // A stored position replaces the centring outright.
    mFile->settings->setValue("main_widget/position", QPoint(5, 6));
    list = open({});
    QCOMPARE(list->pos(), QPoint(5, 6));
}

void MainWidgetTest::failedSaveIsReportedAndKept()
{
    const AlarmPtr alarm = makeAlarm("a");
    open({alarm});
    // A directory created at the settings file's path makes writing the file fail.
    QVERIFY(QDir(mFile->dir.path()).mkdir("dorvell.ini"));
    mList->close();

    // close() returns with the box still shown, so the error report does not block the close call;
    // the box names the file path.
    QMessageBox *box = mList->findChild<QMessageBox *>("saveErrorBox");
    QVERIFY(box);
    QVERIFY(box->isVisible());
    QVERIFY2(box->text().contains(mFile->path()), qPrintable(box->text()));
    // A failed save leaves the changed flag set, so the alarm is not treated as saved.
    QVERIFY(alarm->isChanged());
    box->close();

    // With the directory gone, the next close writes the file and clears the flag, proving the
    // alarm was kept for a later save.
    QVERIFY(QDir(mFile->dir.path()).rmdir("dorvell.ini"));
    mList->show();
    mList->close();
    QVERIFY(!alarm->isChanged());
    QCOMPARE(QSettings(mFile->path(), QSettings::IniFormat).value("alarm_ids").toList(),
             QVariantList({"a"}));
}

void MainWidgetTest::deleteKeyRemovesAtOnce()
{
    open({makeAlarm("a"), makeAlarm("b"), makeAlarm("c")});
    view()->setCurrentIndex(model()->index(1, 1));
    // Delete removes the row at once with no confirmation; a dialog left open would fail the
    // visibility check in cleanup.
    QTest::keyClick(view(), Qt::Key_Delete);
    QCOMPARE(model()->rowCount(), 2);
    QVERIFY(!mManager->alarm("b"));
    // Row "c" moves up into the deleted row's place, index 1.
    QCOMPARE(model()->index(1, 0).data(Qt::UserRole).toString(), QString("c"));
    // The Delete button acts on the current row whatever its column; column 3 is used here.
    view()->setCurrentIndex(model()->index(0, 3));
    mList->findChild<QPushButton *>("deleteButton")->click();
    QCOMPARE(mManager->alarms().size(), 1);
    QCOMPARE(mManager->alarms().first()->id(), QString("c"));
}

namespace {

// Answers the editor: gives the alarm a name and presses OK, or presses Cancel.
std::shared_ptr<ModalAnswer> answerEditor(bool accept, const QString &name = QString(),
                                          QString *shownName = nullptr)
{
    // The lambda captures by value, so name and the shownName pointer stay usable when the dialog
    // appears after this function has returned. In this file, dereferencing the returned object
    // yields true once the dialog has been answered.
    return answerModal<AlarmParamsDialog>([=](AlarmParamsDialog *dialog) {
        QLineEdit *nameEdit = dialog->findChild<QLineEdit *>("nameEdit");
        // The field is read before it is overwritten, so callers can check which alarm's name the
        // editor opened with.
        if (shownName)
            *shownName = nameEdit->text();
        // An empty name leaves the field as the dialog filled it, for callers that only press
        // Cancel.
        if (!name.isEmpty())
            nameEdit->setText(name);
        dialog->findChild<QDialogButtonBox *>()
            ->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
            ->click();
    });
}

} // namespace

// A blank table tells a first-time user nothing: until the first alarm, the list says how to
// set one, and says it again once the last is deleted.
void MainWidgetTest::emptyListSaysHowToBegin()
{
    open({});
    QLabel *hint = mList->findChild<QLabel *>("emptyHint");
    QVERIFY(hint);
    QVERIFY(hint->isVisible());
    QCOMPARE(hint->text(),
             QString("No alarms yet. Press Add... or the + key to set your first alarm."));
    // It lies over the table, where the rows would be.
    QVERIFY(view()->viewport()->rect().contains(hint->geometry().center()));

    {
        auto answer = answerEditor(true, "Tea");
        // The + key on the view opens the editor for a new alarm, just as the Add button does.
        QTest::keyClick(view(), Qt::Key_Plus);
        QVERIFY(*answer);
    }
    QCOMPARE(model()->rowCount(), 1);
    QVERIFY(!hint->isVisible());

    view()->setCurrentIndex(model()->index(0, 1));
    QTest::keyClick(view(), Qt::Key_Delete);
    QCOMPARE(model()->rowCount(), 0);
    // Deleting the last alarm brings the hint back, so its visibility follows the row count in
    // both directions.
    QVERIFY(hint->isVisible());
}

void MainWidgetTest::addAppendsOnlyAfterOk_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << "button";
    QTest::newRow("plus") << "plus";
    QTest::newRow("keypad plus") << "keypad plus";
}

void MainWidgetTest::addAppendsOnlyAfterOk()
{
    QFETCH(QString, how);
    open({makeAlarm("a"), makeAlarm("b")});
    view()->setFocus();
    view()->setCurrentIndex(model()->index(0, 1));
    // One lambda drives the same flow for each data row; keypad plus is the same Key_Plus sent
    // with Qt::KeypadModifier.
    const auto add = [&] {
        if (how == "button")
            mList->findChild<QPushButton *>("addButton")->click();
        else
            QTest::keyClick(view(), Qt::Key_Plus,
                            how == "keypad plus" ? Qt::KeypadModifier : Qt::NoModifier);
    };

    {
        // A name is typed before Cancel, so nothing being added shows that a cancelled editor
        // discards its input.
        auto answer = answerEditor(false, "cancelled");
        add();
        QVERIFY(*answer);
    }
    QCOMPARE(model()->rowCount(), 2);
    QCOMPARE(mManager->alarms().size(), 2);

    const QDateTime now(QDate(2031, 5, 6), QTime(7, 8, 9, 123));
    // MockClock fixes "now", so the new alarm's id and time are predictable: 2031-05-06
    // 07:08:09.123 gives an id starting "31_05_06_07_08_09_123_".
    MockClock clock(now);
    {
        auto answer = answerEditor(true, "Tea");
        add();
        QVERIFY(*answer);
    }
    QCOMPARE(model()->rowCount(), 3);
    QCOMPARE(model()->index(2, 1).data().toString(), QString("Tea"));
    QCOMPARE(view()->currentIndex(), model()->index(0, 1)); // the current row stays
    const AlarmPtr added = mManager->alarms().last();
    QCOMPARE(added->name(), QString("Tea"));
    // A new alarm is daily, switched on and timed at the moment it was created.
    QCOMPARE(added->type(), ALARM_DAYLY);
    QVERIFY(added->isEnabled());
    // Marked changed, so the closing save writes it.
    QVERIFY(added->isChanged());
    // The id is year, month, day, hour, minute and second as two digits each, then three digits of
    // milliseconds and a final run of digits, all joined by underscores.
    QVERIFY2(QRegularExpression("^\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d\\d_\\d{3}_\\d+$")
                 .match(added->id())
                 .hasMatch(),
             qPrintable(added->id()));
    QVERIFY2(added->id().startsWith("31_05_06_07_08_09_123_"), qPrintable(added->id()));
    QCOMPARE(added->time(), now);
    QCOMPARE(model()->index(2, 0).data(Qt::UserRole).toString(), added->id());

    // Saved when the list closes.
    mList->close();
    // Three ids are stored: the two given to open and the one added, while the cancelled one is
    // not.
    QCOMPARE(QSettings(mFile->path(), QSettings::IniFormat).value("alarm_ids").toList().size(), 3);
}

void MainWidgetTest::editOpensTheCurrentRow_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("column");
    QTest::newRow("button") << "button" << 1;
    // Double-clicking any column opens the editor, the on column included.
    QTest::newRow("double-click on") << "double-click" << 0;
    QTest::newRow("double-click name") << "double-click" << 1;
    QTest::newRow("double-click type") << "double-click" << 2;
    QTest::newRow("double-click next run") << "double-click" << 3;
    QTest::newRow("return") << "return" << 3;
    QTest::newRow("enter") << "enter" << 1;
}

void MainWidgetTest::editOpensTheCurrentRow()
{
    QFETCH(QString, how);
    QFETCH(int, column);
    const AlarmPtr target = makeAlarm("b");
    // Marked running so the check after the edit can show the rewritten row still reports the
    // alarm as running.
    target->setRunning(true);
    open({makeAlarm("a"), target, makeAlarm("c")});
    QVERIFY(QTest::qWaitForWindowExposed(mList.get()));
    view()->setFocus();
    view()->setCurrentIndex(model()->index(1, column));
    const bool enabled = target->isEnabled();

    QString shownName;
    {
        auto answer = answerEditor(true, "Edited", &shownName);
        if (how == "button") {
            mList->findChild<QPushButton *>("editButton")->click();
        } else if (how == "double-click") {
            // Both presses land at the centre of the current cell, so the double-click hits the
            // same row that was made current.
            const QPoint centre = view()->visualRect(model()->index(1, column)).center();
            // As a real double-click arrives: a click, then the second press as a double-click.
            QTest::mouseClick(view()->viewport(), Qt::LeftButton, {}, centre);
            QTest::mouseDClick(view()->viewport(), Qt::LeftButton, {}, centre);
        } else {
            QTest::keyClick(view(), how == "return" ? Qt::Key_Return : Qt::Key_Enter);
        }
        QVERIFY(*answer);
    }
    // The editor opened with the current row's alarm, "b", filled in.
    QCOMPARE(shownName, QString("Name b"));
    QCOMPARE(target->name(), QString("Edited"));
    QCOMPARE(model()->index(1, 1).data().toString(), QString("Edited"));
    QCOMPARE(model()->index(1, 3).data().toString(), QString("<running>"));
    QCOMPARE(model()->rowCount(), 3);
    // Editing keeps the same cell current, so the selection does not jump.
    QCOMPARE(view()->currentIndex(), model()->index(1, column));
    // Whatever the trigger, including a double-click on the on column, the alarm's on state ends
    // as it started.
    QCOMPARE(target->isEnabled(), enabled);
}

void MainWidgetTest::editWhileTheFileChangesElsewhere_data()
{
    QTest::addColumn<QByteArray>("idsElsewhere");
    QTest::addColumn<QStringList>("rows");
    // The alarm being edited, deleted elsewhere meanwhile, is edited here and so kept.
    QTest::newRow("deleted elsewhere") << QByteArray("a, c") << QStringList{"A", "C", "Edited"};
    // When another program puts "z" first, rows follow the file's new order and the edited alarm
    // stays between "A" and "C".
    QTest::newRow("another added before it")
        << QByteArray("z, a, b, c") << QStringList{"Z", "A", "Edited", "C"};
}

// Another program changes the file while the editor is open, and the list takes it in (as the
// running program does); OK then changes the row of the alarm that was being edited.
void MainWidgetTest::editWhileTheFileChangesElsewhere()
{
    QFETCH(QByteArray, idsElsewhere);
    QFETCH(QStringList, rows);
    // Writes three listed alarms and a fourth section, alarm_z, that alarm_ids does not name, so
    // "Z" appears only once a file lists it. QSaveFile replaces the file as a whole on commit.
    QSaveFile file(mFile->path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[General]\nalarm_ids=a, b, c\n[alarm_a]\ntype=4\nname=A\n[alarm_b]\ntype=4\n"
               "name=B\n[alarm_c]\ntype=4\nname=C\n[alarm_z]\ntype=4\nname=Z\n");
    QVERIFY(file.commit());
    // A new manager reading the reopened file starts from alarms a, b and c on disk instead of
    // those the fixture added.
    mManager.reset(new AlarmManager(mFile->reopen()));
    QVERIFY(QTest::qWaitForWindowExposed(open({})));
    // Row 1 is alarm "b", the one being edited.
    view()->setCurrentIndex(model()->index(1, 1));

    {
        // This runs while the editor is open: it changes only the alarm_ids line on disk, lets the
        // manager take the file in, rebuilds the rows under the open dialog, then saves the edit.
        auto answer = answerModal<AlarmParamsDialog>([&](AlarmParamsDialog *dialog) {
            QFile read(mFile->path());
            QVERIFY(read.open(QIODevice::ReadOnly));
            QByteArray text = read.readAll();
            read.close();
            text.replace("alarm_ids=a, b, c", "alarm_ids=" + idsElsewhere);
            QSaveFile elsewhere(mFile->path());
            QVERIFY(elsewhere.open(QIODevice::WriteOnly));
            elsewhere.write(text);
            QVERIFY(elsewhere.commit());
            // merge must report something for the rewritten file; an empty result here would mean
            // the change went unnoticed.
            QVERIFY(!mManager->merge().isEmpty());
            // The rows are rebuilt while the editor is still open, so the edited alarm's row can
            // move or vanish from under it.
            mList->refreshAlarms();
            dialog->findChild<QLineEdit *>("nameEdit")->setText("Edited");
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        mList->findChild<QPushButton *>("editButton")->click();
        QVERIFY(*answer);
    }
    QStringList shown;
    for (int row = 0; row < model()->rowCount(); ++row)
        shown.append(model()->index(row, 1).data().toString());
    QCOMPARE(shown, rows);
    // The current index follows the edited alarm to wherever its row ended up.
    QCOMPARE(view()->currentIndex().data().toString(), QString("Edited"));
    // The edit reaches alarm "b" by id, not whatever alarm now sits in the row that was current
    // when editing began.
    QCOMPARE(mManager->alarm("b")->name(), QString("Edited"));
    QCOMPARE(mManager->alarms().size(), rows.size());
}

void MainWidgetTest::cancelledEditChangesNothing()
{
    const AlarmPtr target = makeAlarm("a");
    open({target});
    // Cleared so that the flag still being false after Cancel shows that cancelling marks nothing
    // changed.
    target->setChanged(false);
    view()->setCurrentIndex(model()->index(0, 1));
    {
        auto answer = answerEditor(false, "not this");
        mList->findChild<QPushButton *>("editButton")->click();
        QVERIFY(*answer);
    }
    QCOMPARE(target->name(), QString("Name a"));
    QVERIFY(!target->isChanged());
    QCOMPARE(model()->index(0, 1).data().toString(), QString("Name a"));
}

void MainWidgetTest::commandsOnAnEmptyList_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("edit button") << "edit";
    QTest::newRow("return") << "return";
    QTest::newRow("delete") << "delete";
    QTest::newRow("space") << "space";
}

void MainWidgetTest::commandsOnAnEmptyList()
{
    QFETCH(QString, command);
    open({});
    view()->setFocus();
    // An answer is armed in case an editor does appear; it is not scoped, so it lasts to the end
    // of the test.
    auto answer = answerEditor(false);
    if (command == "edit")
        mList->findChild<QPushButton *>("editButton")->click();
    else if (command == "return")
        QTest::keyClick(view(), Qt::Key_Return);
    else if (command == "delete")
        QTest::keyClick(view(), Qt::Key_Delete);
    else
        QTest::keyClick(view(), Qt::Key_Space);
    QVERIFY(!*answer); // no editor came up
    QCOMPARE(model()->rowCount(), 0);
    QVERIFY(mManager->alarms().isEmpty());
}

// QTEST_MAIN supplies main, creating the application object and running every private slot in
// turn.
QTEST_MAIN(MainWidgetTest)
#include "tst_mainwidget.moc"
