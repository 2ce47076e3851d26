// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A ring window answered while something else is open: its notification's actions in every
// order against its snooze dialog, on a private session bus (dbus-run-session) where the test
// plays the notification server; and the alarm editor open when an alarm rings.

#include "AlarmManager.h"
#include "AlarmParamsDialog.h"
#include "Languages.h"
#include "ListWindowFixture.h"
#include "MainWidget.h"
#include "MockClock.h"
#include "RingWidget.h"
#include "SnoozeDialog.h"
#include "TestSupport.h"
#include "desktop/Application.h"
#include "desktop/RingNotification.h"
#include "desktop/Translations.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTimeEdit>
#include <QTreeView>

using namespace dorvell;
using namespace dorvell::test;

namespace {

const QString serverConnection = QStringLiteral("notification-server");
const QString notificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString notificationsInterface = QStringLiteral("org.freedesktop.Notifications");

// A notification server with actions, on a connection of its own: it numbers what it is
// asked to show, keeps what it is asked to close, and sends the actions a person clicks.
class NotificationServer : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    // A click on the action `key` of notification `id`.
    void invoke(uint id, const QString &key)
    {
        QDBusMessage signal = QDBusMessage::createSignal(notificationsPath, notificationsInterface,
                                                         QStringLiteral("ActionInvoked"));
        signal << id << key;
        QDBusConnection(serverConnection).send(signal);
    }

    QList<uint> closed;
    QStringList actions; // of the last notification shown

public slots:
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    uint Notify(const QString &, uint replacesId, const QString &, const QString &, const QString &,
                const QStringList &shownActions, const QVariantMap &, int)
    {
        actions = shownActions;
        return replacesId != 0 ? replacesId : ++mLastId;
    }
    void CloseNotification(uint id) { closed.append(id); }

private:
    uint mLastId = 0;
};

// A click as the person's: on the middle of `widget` (or on `point` in it), handed by the
// window system to the window it is in, so a window that a modal dialog blocks does not get it.
void click(QWidget *widget, QPoint point = QPoint(-1, -1))
{
    if (point == QPoint(-1, -1))
        point = widget->rect().center();
    QWidget *window = widget->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      widget->mapTo(window, point));
}

QPushButton *dialogButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox *>()->button(which);
}

// "More..." of the ring window's snooze menu, chosen with the mouse.
bool chooseMoreWithTheMouse(RingWidget *window)
{
    click(window->findChild<QPushButton *>("moreButton"));
    QMenu *menu = window->findChild<QMenu *>();
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000))
        return false;
    click(menu, menu->actionGeometry(menu->actions().last()).center());
    return true;
}

const QDateTime testNow(QDate(2031, 5, 6), QTime(7, 8, 9, 123));

} // namespace

class RingAnswersTest : public QObject, protected ListWindowFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void notificationAndSnoozeDialog_data();
    void notificationAndSnoozeDialog();
    void ringWhileTheEditorIsOpen();
    void snoozeActionReadsAsTheButton_data();
    void snoozeActionReadsAsTheButton();

private:
    RingWidget *ring(AlarmPtr alarm);

    NotificationServer mServer;
};

void RingAnswersTest::initTestCase()
{
    prepareApplication();
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "no session bus: run under dbus-run-session");
    QDBusConnection server =
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, serverConnection);
    QVERIFY(server.registerObject(notificationsPath, &mServer, QDBusConnection::ExportAllSlots));
    QVERIFY(server.registerService(notificationsInterface));
}

void RingAnswersTest::init()
{
    setUpList();
}

void RingAnswersTest::cleanup()
{
    for (RingWidget *window : topLevelsOf<RingWidget>())
        delete window;
    tearDownList();
    QCOMPARE(visibleTopLevels(), QList<QWidget *>());
}

// As the daemon opens it: running, deleted on close, shown.
RingWidget *RingAnswersTest::ring(AlarmPtr alarm)
{
    mManager->add(alarm);
    alarm->setRunning(true);
    RingWidget *window = new RingWidget(mFile->settings.get(), alarm, mList.get(), nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return window;
}

void RingAnswersTest::notificationAndSnoozeDialog_data()
{
    // "close" and "snooze5" are the notification's actions, "window" the window's own close.
    QTest::addColumn<QStringList>("before"); // just before "More..." is chosen
    QTest::addColumn<QStringList>("during"); // while the snooze dialog is open
    QTest::addColumn<int>("seconds");        // the snooze; 0: the schedule's next run
    QTest::newRow("dialog, then Close") << QStringList() << QStringList({"close"}) << 0;
    QTest::newRow("dialog, then Snooze 5 mins") << QStringList() << QStringList({"snooze5"}) << 300;
    QTest::newRow("dialog, then the window's close")
        << QStringList() << QStringList({"window"}) << 0;
    QTest::newRow("dialog, then Snooze 5 mins and Close")
        << QStringList() << QStringList({"snooze5", "close"}) << 300;
    QTest::newRow("dialog, then Close and the window's close")
        << QStringList() << QStringList({"close", "window"}) << 0;
    QTest::newRow("Close, then the dialog") << QStringList({"close"}) << QStringList() << 0;
    QTest::newRow("Snooze 5 mins, then the dialog")
        << QStringList({"snooze5"}) << QStringList() << 300;
}

// An action that comes while the snooze dialog is open ends the dialog as Cancel would and is
// then carried out; one that came first leaves no dialog to open. Either way the first answer
// stands, the window goes, its notification is withdrawn, and nothing is freed twice (the
// dialog runs on the window's stack).
void RingAnswersTest::notificationAndSnoozeDialog()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, during);
    QFETCH(int, seconds);
    MockClock clock(testNow);
    const AlarmPtr alarm = makeAlarm("a", ALARM_ONCE, testNow.addSecs(-3));
    QPointer<RingWidget> window = ring(alarm);
    RingNotification *notification = window->findChild<RingNotification *>();
    QTRY_VERIFY(notification->id() != 0);
    const uint id = notification->id();
    QAction *more = window->findChild<QMenu *>()->actions().last();
    clock.advanceSecs(42);

    // A dialog where none should come is answered with a length of its own, which shows.
    bool dialogSeen = false;
    auto answered = answerModal<SnoozeDialog>([&](SnoozeDialog *dialog) {
        dialogSeen = true;
        if (during.isEmpty()) {
            dialog->findChild<QTimeEdit *>("timeEdit")->setTime(QTime(1, 0));
            dialogButton(dialog, QDialogButtonBox::Ok)->click();
        }
        for (const QString &step : during) {
            if (step == "window")
                window->close();
            else
                mServer.invoke(id, step);
        }
    });
    if (before.isEmpty()) {
        more->trigger();
    } else {
        // "More..." is chosen from a menu left open as the last action arrives, before the
        // window that action closed is gone.
        const auto choose = [more] { more->trigger(); };
        connect(notification, &RingNotification::closeRequested, window, choose);
        connect(notification, &RingNotification::snoozeRequested, window, choose);
        for (const QString &step : before)
            mServer.invoke(id, step);
    }

    QTRY_VERIFY(window.isNull());
    QCOMPARE(dialogSeen, !during.isEmpty());
    QVERIFY(!alarm->isRunning());
    QCOMPARE(alarm->nextRun(), seconds == 0 ? Alarm::never() : testNow.addSecs(42 + seconds));
    QTRY_COMPARE(mServer.closed.count(id), 1);
    QCOMPARE(visibleTopLevels(), QList<QWidget *>());
}

// The editor is modal to the list only: a ring window that opens meanwhile answers clicks, and
// so does its snooze dialog, while the list stays blocked until the editor is closed.
void RingAnswersTest::ringWhileTheEditorIsOpen()
{
    MockClock clock(testNow);
    mManager->add(makeAlarm("kept"));
    openList();
    mList->show();
    QVERIFY(QTest::qWaitForWindowExposed(mList.get()));
    QTreeView *view = mList->findChild<QTreeView *>("treeView");
    view->setCurrentIndex(view->model()->index(0, 1));
    const AlarmPtr first = makeAlarm("first", ALARM_ONCE, testNow.addSecs(-3));
    const AlarmPtr second = makeAlarm("second", ALARM_ONCE, testNow.addSecs(-3));

    bool snoozeDialogSeen = false;
    bool editorOpenAfterwards = false;
    bool firstClosed = false;
    bool secondClosed = false;
    auto editor = answerModal<AlarmParamsDialog>([&](AlarmParamsDialog *dialog) {
        QPointer<RingWidget> firstWindow = ring(first);
        QPointer<RingWidget> secondWindow = ring(second);
        if (!QTest::qWaitForWindowExposed(secondWindow))
            return dialogButton(dialog, QDialogButtonBox::Cancel)->click();
        clock.advanceSecs(42);
        click(firstWindow->findChild<QPushButton *>("snooze5Button"));
        firstClosed = QTest::qWaitFor([&] { return firstWindow.isNull(); }, 5000);

        auto snooze = answerModal<SnoozeDialog>([&](SnoozeDialog *snoozeDialog) {
            snoozeDialogSeen = true;
            snoozeDialog->findChild<QTimeEdit *>("timeEdit")->setTime(QTime(0, 20));
            click(dialogButton(snoozeDialog, QDialogButtonBox::Ok));
            // Not answered where the click did not get through: the test goes on.
            if (snoozeDialog->isVisible())
                snoozeDialog->reject();
        });
        if (chooseMoreWithTheMouse(secondWindow))
            secondClosed = QTest::qWaitFor([&] { return secondWindow.isNull(); }, 5000);

        // The list under the editor: Delete on its selected row does nothing.
        click(mList->findChild<QPushButton *>("deleteButton"));
        editorOpenAfterwards = dialog->isVisible();
        click(dialogButton(dialog, QDialogButtonBox::Cancel));
        if (dialog->isVisible())
            static_cast<QDialog *>(dialog)->reject();
    });
    click(mList->findChild<QPushButton *>("addButton"));

    QVERIFY(*editor);
    QVERIFY(firstClosed);
    QCOMPARE(first->nextRun(), testNow.addSecs(42 + 300));
    QVERIFY(snoozeDialogSeen);
    QVERIFY(secondClosed);
    QCOMPARE(second->nextRun(), testNow.addSecs(42 + 20 * 60));
    QVERIFY(editorOpenAfterwards);
    QCOMPARE(view->model()->rowCount(), 1);
    QVERIFY(topLevelsOf<AlarmParamsDialog>().isEmpty());
    QCOMPARE(visibleTopLevels(), QList<QWidget *>({mList.get()}));
}

// The notification's snooze action is the window's button, in every language: its words
// without the accelerator and without the "..." that says the button asks for more.
void RingAnswersTest::snoozeActionReadsAsTheButton_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected"); // where known here
    QTest::newRow("en") << "en"
                        << "Snooze 5 mins";
    QTest::newRow("de") << "de"
                        << "Schlummern (5 Min.)";
    for (const QString &language : shippedLanguages()) {
        if (language != QLatin1String("de"))
            QTest::newRow(qPrintable(language)) << language << QString();
    }
}

void RingAnswersTest::snoozeActionReadsAsTheButton()
{
    QFETCH(QString, language);
    QFETCH(QString, expected);
    const QVector<QTranslator *> installed = installTranslations({language});
    mServer.actions.clear();
    RingWidget *window = ring(makeAlarm("a", ALARM_DAYLY, testNow));
    const bool shown = QTest::qWaitFor([this] { return !mServer.actions.isEmpty(); }, 10000);
    const QString button = window->findChild<QPushButton *>("snooze5Button")->text();
    const QStringList actions = mServer.actions;
    window->close();
    for (QTranslator *translator : installed) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QVERIFY(shown);
    const int key = actions.indexOf("snooze5");
    QVERIFY(key >= 0 && key + 1 < actions.size());
    const QString action = actions.at(key + 1);
    if (!expected.isEmpty())
        QCOMPARE(action, expected);
    // The button as it reads: "&" marks its accelerator, alone or in brackets, "(&S)".
    QString read = button;
    read.remove(QRegularExpression(QStringLiteral("\\s?[(（]&.[)）]"))).remove('&');
    QVERIFY2(read == action + "..." || read == action + "…",
             qPrintable(button + " against " + action));
}

QTEST_MAIN(RingAnswersTest)
#include "tst_ringanswers.moc"
