// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader and a keyboard-only user get from every window: a spoken name for each
// control, the ring window's message, and every control within reach of Tab.
#include "AlarmManager.h"
#include "AlarmParamsDialog.h"
#include "ListWindowFixture.h"
#include "MainWidget.h"
#include "RingWidget.h"
#include "SnoozeDialog.h"
#include "TestSupport.h"
#include "desktop/Application.h"

#include <QAccessible>
#include <QtWidgets>

using namespace dorvell;
using namespace dorvell::test;

namespace {

// Asks the accessibility framework for the object's interface and reads one of its texts. An
// object with no interface yields an empty string, which the name checks below then count as a
// missing name.
QString accessibleText(QObject *object, QAccessible::Text which)
{
    QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(object);
    return interface ? interface->text(which) : QString();
}

// The name a test gives the control that has the keyboard focus: its object name, or that of
// the nearest parent that has one; the dialog buttons by their role.
QString focusName()
{
    QWidget *widget = QApplication::focusWidget();
    if (QAbstractButton *button = qobject_cast<QAbstractButton *>(widget)) {
        if (QDialogButtonBox *box = qobject_cast<QDialogButtonBox *>(button->parentWidget())) {
            if (box->standardButton(button) == QDialogButtonBox::Ok)
                return QStringLiteral("OK");
            if (box->standardButton(button) == QDialogButtonBox::Cancel)
                return QStringLiteral("Cancel");
        }
    }
    // Climbing to the nearest named ancestor lets the inner parts of a composite control, such as
    // the line edit inside a spin box or combo box, report the control's own name.
    while (widget && widget->objectName().isEmpty())
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QStringLiteral("<none>");
}

// The controls that Tab (or Shift+Tab) visits, from the focused one on, once round the window.
// A control that takes several presses to cross (the sections of a time field) counts once.
QStringList tabRound(bool forward)
{
    // The start is recorded first, and each press adds a name only if it differs from the last
    // one, so several presses inside one control collapse into one entry. For the order A, B, C,
    // Tab gives B, C, then A again, and the result is [A, B, C].
    const QString first = focusName();
    QStringList visited{first};
    // Sixty presses bound the loop. If focus never comes back to the first control, a marker entry
    // is appended, so the comparison fails and shows the path that was actually taken.
    for (int press = 0; press < 60; ++press) {
        QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
        const QString now = focusName();
        if (now == first && visited.size() > 1)
            return visited;
        if (now != visited.last())
            visited << now;
    }
    visited << QStringLiteral("<no way back to %1>").arg(first);
    return visited;
}

// The window must be shown and active before key clicks sent to the focus widget can reach its
// controls.
void activate(QWidget *window)
{
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

// Monday first, as they stand in the tab chain. The same order gives the seven flags of weekFlags,
// so Monday and Wednesday read "1010000".
const QStringList weekButtons{"monButton", "tueButton", "wedButton", "thuButton",
                              "friButton", "satButton", "sunButton"};

} // namespace

// Each case builds one window with one alarm through window(). ListWindowFixture supplies the
// alarm manager, the settings file and the list window, set up in init() and torn down in
// cleanup().
class AccessibilityTest : public QObject, protected ListWindowFixture
{
    Q_OBJECT

private slots:
    // Runs once, before every case.
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void everyControlHasAName_data();
    void everyControlHasAName();
    void ringWindowSpeaksItsMessage();
    void tabReachesEveryControl_data();
    void tabReachesEveryControl();
    void editorByKeyboard_data();
    void editorByKeyboard();
    void snoozeByKeyboard_data();
    void snoozeByKeyboard();

private:
    QWidget *window(const QString &which, AlarmType type = ALARM_DAYLY);

    // The one alarm that window() adds for the current case.
    AlarmPtr mAlarm;
    // Owns the editor, ring or snooze window. The list window stays with the fixture and is never
    // held here.
    std::unique_ptr<QWidget> mWindow;
};

void AccessibilityTest::init()
{
    setUpList();
}

void AccessibilityTest::cleanup()
{
    // The window goes first: the ring window is given the list window, so it must not outlive that
    // list when tearDownList() runs.
    mWindow.reset();
    tearDownList();
    mAlarm.reset();
}

// One of the four kinds of window, shown and active, with one alarm in the list.
QWidget *AccessibilityTest::window(const QString &which, AlarmType type)
{
    // Alarm "a" of the row's type, due now, with a two-line message, so that the spoken message
    // and its text interface are checked across a line break.
    mAlarm = makeAlarm("a", type, QDateTime::currentDateTime(), "Tea is ready.\nSecond line");
    mManager->add(mAlarm);
    // The list window belongs to the fixture. It returns null if the window never becomes active,
    // and every caller verifies the pointer.
    if (which == "list") {
        openList();
        mList->show();
        QApplication::setActiveWindow(mList.get());
        return QTest::qWaitForWindowActive(mList.get()) ? mList.get() : nullptr;
    }
    // Made without a parent, so each is a top-level window of its own, owned by mWindow until
    // cleanup().
    if (which == "editor")
        mWindow.reset(new AlarmParamsDialog(mFile->settings.get(), mAlarm, nullptr));
    else if (which == "ring")
        mWindow.reset(new RingWidget(mFile->settings.get(), mAlarm, mList.get(), nullptr));
    else
        mWindow.reset(new SnoozeDialog(nullptr));
    activate(mWindow.get());
    return mWindow.get();
}

// The editor row uses a weekly alarm, so its weekday buttons are visible and have their names
// checked too.
void AccessibilityTest::everyControlHasAName_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("type");
    QTest::newRow("list") << "list" << int(ALARM_DAYLY);
    QTest::newRow("editor") << "editor" << int(ALARM_WEEKLY);
    QTest::newRow("ring") << "ring" << int(ALARM_DAYLY);
    QTest::newRow("snooze") << "snooze" << int(ALARM_DAYLY);
}

void AccessibilityTest::everyControlHasAName()
{
    QFETCH(QString, which);
    QFETCH(int, type);
    QWidget *shown = window(which, AlarmType(type));
    QVERIFY(shown);
    // The window itself must carry a name and report a specific role rather than the generic
    // Client one.
    QVERIFY(!accessibleText(shown, QAccessible::Name).isEmpty());
    QVERIFY(QAccessible::queryAccessibleInterface(shown)->role() != QAccessible::Client);
    // Icon-only buttons would be read by their fallback text "...": a name needs a letter.
    const QRegularExpression word("\\w\\w");
    int controls = 0;
    for (QWidget *widget : shown->findChildren<QWidget *>()) {
        // Only controls a keyboard user lands on are counted: visible, taking Tab focus, and not
        // handing focus to a proxy, which is checked in its own right.
        if (!widget->isVisible() || !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
            continue;
        ++controls;
        const QString name = accessibleText(widget, QAccessible::Name);
        QVERIFY2(
            name.contains(word),
            qPrintable(QString("%1 (%2) is read as \"%3\"")
                           .arg(widget->objectName(), widget->metaObject()->className(), name)));
    }
    // At least three such controls, so a window whose controls went unfound cannot pass with
    // nothing checked.
    QVERIFY(controls >= 3);
}

void AccessibilityTest::ringWindowSpeaksItsMessage()
{
    QWidget *ring = window("ring");
    QVERIFY(ring);
    // An alert: screen readers read it out when it appears, not only when it is explored.
    QCOMPARE(QAccessible::queryAccessibleInterface(ring)->role(), QAccessible::AlertMessage);
    // The alarm's name is spoken as the window's name, and its message as the description.
    QCOMPARE(accessibleText(ring, QAccessible::Name), mAlarm->name());
    QCOMPARE(accessibleText(ring, QAccessible::Description), mAlarm->message());
    QTextEdit *text = ring->findChild<QTextEdit *>("textEdit");
    QCOMPARE(accessibleText(text, QAccessible::Name), QString("Message"));
    QAccessibleTextInterface *textInterface =
        QAccessible::queryAccessibleInterface(text)->textInterface();
    QVERIFY(textInterface);
    // The text read through the text interface across its whole length must equal the message,
    // newline included.
    QCOMPARE(textInterface->text(0, textInterface->characterCount()), mAlarm->message());
    // The window opens with the message in focus, so that it is what is read first.
    QTRY_COMPARE(focusName(), QString("textEdit"));
}

// The expected Tab order of each window. A daily alarm hides the weekday buttons, so its editor
// chain goes straight from the date field to the message.
void AccessibilityTest::tabReachesEveryControl_data()
{
    QTest::addColumn<QString>("which");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("order");
    const QStringList before{"nameEdit", "typeBox", "dateTimeEdit"};
    const QStringList after{"messageEdit",  "fileEdit",  "openButton", "playButton",
                            "removeButton", "repeatBox", "commandBox", "lateLimitBox",
                            "OK",           "Cancel"};
    // Three fields before the days, seven day buttons and ten after them: twenty stops in all.
    QTest::newRow("editor, weekly")
        << "editor" << int(ALARM_WEEKLY) << before + weekButtons + after;
    QTest::newRow("editor, daily") << "editor" << int(ALARM_DAYLY) << before + after;
    QTest::newRow("list") << "list" << int(ALARM_DAYLY)
                          << QStringList{"treeView", "addButton", "editButton", "deleteButton",
                                         "closeButton"};
    QTest::newRow("ring") << "ring" << int(ALARM_DAYLY)
                          << QStringList{"textEdit", "snooze5Button", "moreButton", "closeButton"};
    QTest::newRow("snooze") << "snooze" << int(ALARM_DAYLY)
                            << QStringList{"timeEdit", "OK", "Cancel"};
}

void AccessibilityTest::tabReachesEveryControl()
{
    QFETCH(QString, which);
    QFETCH(int, type);
    QFETCH(QStringList, order);
    QWidget *shown = window(which, AlarmType(type));
    QVERIFY(shown);
    QWidget *first = shown->findChild<QWidget *>(order.first());
    QVERIFY(first);
    // Focus is given with the Tab reason, as if reached by Tab, so the round starts as a keyboard
    // user's would.
    first->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(focusName(), order.first());
    QCOMPARE(tabRound(true), order);

    // The backward round starts on the same first control and visits the rest in reverse: for A,
    // B, C it expects [A, C, B].
    QStringList backwards = order.mid(1);
    std::reverse(backwards.begin(), backwards.end());
    QCOMPARE(tabRound(false), QStringList{order.first()} + backwards);
}

void AccessibilityTest::editorByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return takes it") << int(Qt::Key_Return);
    QTest::newRow("Escape leaves it") << int(Qt::Key_Escape);
}

// Name, type and days chosen with keys alone, then OK or Cancel by key.
void AccessibilityTest::editorByKeyboard()
{
    QFETCH(int, key);
    QDialog *editor = qobject_cast<QDialog *>(window("editor", ALARM_DAYLY));
    QVERIFY(editor);
    // Clearing the flag first lets the Escape row show that cancelling leaves the alarm unmarked
    // as changed.
    mAlarm->setChanged(false);
    QWidget *nameEdit = editor->findChild<QWidget *>("nameEdit");
    nameEdit->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(focusName(), QString("nameEdit"));
    // Ctrl+A selects the present name, so the typed "Tea" replaces it instead of being added to
    // it.
    QTest::keyClick(nameEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(nameEdit, "Tea");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QString("typeBox"));
    // Down moves the type box from daily to the next kind, weekly here, which shows the weekday
    // buttons.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(editor->findChild<QWidget *>("weeklyWidget")->isVisible());
    // Up to ten Tabs, since the fields between the type box and the days, such as the sections of
    // the date field, may take several presses.
    for (int press = 0; press < 10 && focusName() != "monButton"; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QString("monButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Two Tabs pass over Tuesday to Wednesday, which Space then switches on.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focusName(), QString("wedButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    // Return accepts the dialog and Escape rejects it, each pressed while focus is still on the
    // Wednesday button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTRY_VERIFY(!editor->isVisible());
    if (key == Qt::Key_Return) {
        QCOMPARE(editor->result(), int(QDialog::Accepted));
        QCOMPARE(mAlarm->name(), QString("Tea"));
        QCOMPARE(mAlarm->type(), ALARM_WEEKLY);
        // Monday and Wednesday, Monday first: "1010000".
        QCOMPARE(weekFlags(*mAlarm), QString("1010000"));
    } else {
        QCOMPARE(editor->result(), int(QDialog::Rejected));
        // The values that makeAlarm gave: name "Name a", daily, and no days.
        QCOMPARE(mAlarm->name(), QString("Name a"));
        QCOMPARE(mAlarm->type(), ALARM_DAYLY);
        QCOMPARE(weekFlags(*mAlarm), QString("0000000"));
        QVERIFY(!mAlarm->isChanged());
    }
}

void AccessibilityTest::snoozeByKeyboard_data()
{
    // The same two rows, Return and Escape, as for the editor.
    editorByKeyboard_data();
}

// A length typed into the snooze dialog, then OK or Cancel by key.
void AccessibilityTest::snoozeByKeyboard()
{
    QFETCH(int, key);
    QDialog *dialog = qobject_cast<QDialog *>(window("snooze"));
    QVERIFY(dialog);
    QTRY_COMPARE(focusName(), QString("timeEdit"));
    // "0" goes into the hour section and Tab moves to the minutes, where "25" is typed; a Return
    // then gives 00:25.
    QTest::keyClicks(QApplication::focusWidget(), "0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "25");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTRY_VERIFY(!dialog->isVisible());
    // The field is read after the dialog closes. Only the accepted case checks its value.
    const QTime typed = dialog->findChild<QTimeEdit *>("timeEdit")->time();
    if (key == Qt::Key_Return) {
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QCOMPARE(typed.toString("hh:mm"), QString("00:25"));
    } else {
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
