// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The question whether the tray icon is served over D-Bus, asked of a private session bus
// (dbus-run-session) on which the test plays Qt's item names and a StatusNotifierWatcher; and
// the Daemon's click on its icon there.

#include "Daemon.h"
#include "MainWidget.h"
#include "desktop/DBusTray.h"

#include "TestSupport.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QScopeGuard>
#include <QtTest>

#include <memory>

using namespace dorvell;

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherConnection = QStringLiteral("watcher");

// A watcher as the tray hosts serve it: what matters here is the list of items.
class Watcher : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
    Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ items)

public:
    explicit Watcher(const QStringList &items) : mItems(items) {}
    QStringList items() const { return mItems; }

private:
    QStringList mItems;
};

// "%pid" is this process's id, "%other" one that is not; "%unique" the unique name of the
// connection Qt serves its tray icon on.
QString expand(QString text)
{
    const qint64 pid = QCoreApplication::applicationPid();
    return text.replace(QLatin1String("%pid"), QString::number(pid))
        .replace(QLatin1String("%other"), QString::number(pid + 1))
        .replace(QLatin1String("%unique"), QDBusConnection::sessionBus().baseService());
}

// The answers one question got so far.
struct Answers
{
    int count = 0;
    bool onDBus = false;
};

// Asks; the answers come in from the event loop while `context` lives.
std::shared_ptr<Answers> ask(QObject *context)
{
    auto answers = std::make_shared<Answers>();
    checkTrayIconServedOverDBus(context, [answers](bool onDBus) {
        ++answers->count;
        answers->onDBus = onDBus;
    });
    return answers;
}

} // namespace

class DBusTrayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answer_data();
    void answer();
    void contextGoneFirst();
    void clickOpensTheListOnceTheBusSaysSo();
    void cleanup();
};

void DBusTrayTest::cleanup()
{
    QCOMPARE(test::visibleTopLevels(), QList<QWidget *>());
}

void DBusTrayTest::initTestCase()
{
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "no session bus: run under dbus-run-session");
}

void DBusTrayTest::answer_data()
{
    QTest::addColumn<QString>("ownName");
    QTest::addColumn<bool>("hasWatcher");
    QTest::addColumn<QStringList>("watcherItems");
    QTest::addColumn<bool>("onDBus");

    QTest::newRow("no tray host") << QString() << false << QStringList() << false;
    QTest::newRow("Qt's item name of this process")
        << "org.kde.StatusNotifierItem-%pid-1" << false << QStringList() << true;
    QTest::newRow("Qt's item name of another process")
        << "org.kde.StatusNotifierItem-%other-1" << false << QStringList() << false;
    QTest::newRow("a watcher that lists no item") << QString() << true << QStringList() << false;
    QTest::newRow("a watcher that lists this process's connection, as KDE's does")
        << QString() << true
        << QStringList({"org.example.Other/Item", "%unique/StatusNotifierItem"}) << true;
    QTest::newRow("a watcher that lists only another process's item")
        << QString() << true << QStringList({"org.freedesktop.DBus/StatusNotifierItem"}) << false;
    QTest::newRow("a watcher that lists a name nobody owns")
        << QString() << true << QStringList({"org.example.Gone/StatusNotifierItem"}) << false;
}

void DBusTrayTest::answer()
{
    QFETCH(QString, ownName);
    QFETCH(bool, hasWatcher);
    QFETCH(QStringList, watcherItems);
    QFETCH(bool, onDBus);

    QDBusConnection bus = QDBusConnection::sessionBus();
    ownName = expand(ownName);
    if (!ownName.isEmpty())
        QVERIFY(bus.registerService(ownName));
    auto releaseName = qScopeGuard([&] {
        if (!ownName.isEmpty())
            bus.unregisterService(ownName);
    });

    // The watcher is served on a connection of its own, as a tray host's is.
    for (QString &item : watcherItems)
        item = expand(item);
    Watcher watcher(watcherItems);
    if (hasWatcher) {
        QDBusConnection host =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, watcherConnection);
        QVERIFY(host.registerObject(QStringLiteral("/StatusNotifierWatcher"), &watcher,
                                    QDBusConnection::ExportAllProperties));
        QVERIFY(host.registerService(watcherService));
    }
    auto stopWatcher = qScopeGuard([&] {
        if (!hasWatcher)
            return;
        QDBusConnection host(watcherConnection);
        host.unregisterService(watcherService);
        host.unregisterObject(QStringLiteral("/StatusNotifierWatcher"));
        QDBusConnection::disconnectFromBus(watcherConnection);
    });

    QObject context;
    const auto answers = ask(&context);
    QVERIFY2(answers->count == 0, "answered before the question returned: the bus was waited for");
    QTRY_COMPARE_WITH_TIMEOUT(answers->count, 1, 20000);
    QCOMPARE(answers->onDBus, onDBus);
}

// A question whose asker is gone is dropped: no answer into a deleted object.
void DBusTrayTest::contextGoneFirst()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString ownName = expand(QStringLiteral("org.kde.StatusNotifierItem-%pid-1"));
    QVERIFY(bus.registerService(ownName));
    auto releaseName = qScopeGuard([&] { bus.unregisterService(ownName); });

    auto gone = std::make_unique<QObject>();
    const auto dropped = ask(gone.get());
    gone.reset();
    // Replies come in order on the one connection: once a later question is answered, the
    // earlier one's reply has come too.
    QObject context;
    const auto answers = ask(&context);
    QTRY_COMPARE_WITH_TIMEOUT(answers->count, 1, 20000);
    QVERIFY(answers->onDBus);
    QCOMPARE(dropped->count, 0);
}

// The tray icon of the real Daemon, on a bus where it is not served over D-Bus at start-up but
// registered a moment later, as Plasma's own integration does: a click then asks again, and
// opens the list when the bus answers; a click on an icon that is not on D-Bus opens nothing.
void DBusTrayTest::clickOpensTheListOnceTheBusSaysSo()
{
    test::TemporarySettings file;
    Daemon daemon(file.settings.get());
    MainWidget *list = daemon.mainWidget();
    auto hideList = qScopeGuard([list] { list->hide(); });
    // The check at start-up finds nothing; a click meanwhile opens nothing.
    QObject probe;
    const auto startUp = ask(&probe);
    QTRY_COMPARE_WITH_TIMEOUT(startUp->count, 1, 20000);
    QVERIFY(!daemon.opensListOnClick());
    QMetaObject::invokeMethod(&daemon, "iconActivated",
                              Q_ARG(QSystemTrayIcon::ActivationReason, QSystemTrayIcon::Trigger));
    QObject later;
    const auto afterClick = ask(&later);
    QTRY_COMPARE_WITH_TIMEOUT(afterClick->count, 1, 20000);
    QVERIFY(!list->isVisible());

    // Registered after start-up, as Plasma's integration does.
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString ownName = expand(QStringLiteral("org.kde.StatusNotifierItem-%pid-1"));
    QVERIFY(bus.registerService(ownName));
    auto releaseName = qScopeGuard([&] { bus.unregisterService(ownName); });
    QMetaObject::invokeMethod(&daemon, "iconActivated",
                              Q_ARG(QSystemTrayIcon::ActivationReason, QSystemTrayIcon::Trigger));
    QVERIFY2(!list->isVisible(), "the click waited for the bus");
    QTRY_VERIFY_WITH_TIMEOUT(list->isVisible(), 20000);
    QVERIFY(daemon.opensListOnClick());

    // Known now: the next click opens it at once.
    list->hide();
    QMetaObject::invokeMethod(&daemon, "iconActivated",
                              Q_ARG(QSystemTrayIcon::ActivationReason, QSystemTrayIcon::Trigger));
    QVERIFY(list->isVisible());
}

QTEST_MAIN(DBusTrayTest)

#include "tst_dbustray.moc"
