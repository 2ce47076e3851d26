// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmManager.h"
#include "AlarmParamsDialog.h"
#include "MainWidget.h"
#include "RingWidget.h"
#include "TestSupport.h"
#include "desktop/Application.h"
#include "windows/WindowGeometry.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>

#include <limits>

using namespace dorvell;
using namespace dorvell::test;

// Where the three windows reopen: the stored place when it is on a screen, else the centre of
// the primary screen; and what the editor stores.
class WindowGeometryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void storedPositionOffScreen_data();
    void storedPositionOffScreen();
    void storedPositionAtTheEndsOfTheCoordinates_data();
    void storedPositionAtTheEndsOfTheCoordinates();
    void largerThanTheScreen_data();
    void largerThanTheScreen();
    void titleBarAboveTheScreen_data();
    void titleBarAboveTheScreen();
    void editorStoresGeometryOnOk();
    void editorWithSizeButNoPositionIsCentred();

private:
    std::unique_ptr<QWidget> build(const QString &window);

    std::unique_ptr<TemporarySettings> mFile;
    std::unique_ptr<AlarmManager> mManager;
    std::unique_ptr<MainWidget> mList;
};

void WindowGeometryTest::init()
{
    mFile.reset(new TemporarySettings);
    mManager.reset(new AlarmManager(mFile->settings.get()));
    mList.reset(new MainWidget(mFile->settings.get(), mManager.get()));
}

void WindowGeometryTest::cleanup()
{
    mList.reset();
    mManager.reset();
    mFile.reset();
    QCOMPARE(visibleTopLevels(), QList<QWidget *>());
}

std::unique_ptr<QWidget> WindowGeometryTest::build(const QString &window)
{
    QSettings *settings = mFile->settings.get();
    if (window == "list")
        return std::unique_ptr<QWidget>(new MainWidget(settings, mManager.get()));
    if (window == "editor")
        return std::unique_ptr<QWidget>(new AlarmParamsDialog(settings, makeAlarm("a"), nullptr));
    return std::unique_ptr<QWidget>(new RingWidget(settings, makeAlarm("r"), mList.get(), nullptr));
}

void WindowGeometryTest::storedPositionOffScreen_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("keyGroup");
    // The stored top-left corner, in window widths and heights from the screen's top-left or
    // from just past its bottom-right corner.
    QTest::addColumn<bool>("fromBottomRight");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<bool>("kept");

    const QList<QPair<QString, QString>> windows = {
        {"list", "main_widget"}, {"editor", "alarm_params_dialog"}, {"ring", "ring_widget"}};
    for (const auto &window : windows) {
        const auto row = [&](const char *name, bool fromBottomRight, QPointF offset, bool kept) {
            QTest::addRow("%s, %s", qPrintable(window.first), name)
                << window.first << window.second << fromBottomRight << offset << kept;
        };
        row("on the screen", false, {0.05, 0.05}, true);
        row("a third hanging off the left", false, {-0.3, 0.1}, true);
        row("a third hanging off the bottom", true, {-1.1, -0.7}, true);
        row("mostly off the left", false, {-0.7, 0.1}, false);
        row("mostly off the top", false, {0.1, -0.7}, false);
        row("mostly off the bottom", true, {-1.1, -0.3}, false);
        row("mostly off the right", true, {-0.3, -1.1}, false);
        row("on an unplugged monitor", true, {1.5, 0.2}, false);
    }
}

void WindowGeometryTest::storedPositionOffScreen()
{
    QFETCH(QString, window);
    QFETCH(QString, keyGroup);
    QFETCH(bool, fromBottomRight);
    QFETCH(QPointF, offset);
    QFETCH(bool, kept);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(QGuiApplication::screens().size(), 1);
    // The size the window really gets: its layout may not allow the one stored.
    const QSize size = build(window)->size();
    QVERIFY(size.width() < screen.width() && size.height() < screen.height());
    const QPoint stored =
        (fromBottomRight ? screen.bottomRight() + QPoint(1, 1) : screen.topLeft()) +
        QPoint(qRound(offset.x() * size.width()), qRound(offset.y() * size.height()));
    mFile->settings->setValue(keyGroup + "/size", size);
    mFile->settings->setValue(keyGroup + "/position", stored);

    const std::unique_ptr<QWidget> restored = build(window);
    QCOMPARE(restored->size(), size);
    const QPoint centred =
        screen.center() - QPoint(qRound(size.width() / 2.0), qRound(size.height() / 2.0));
    QCOMPARE(restored->pos(), kept ? stored : centred);
}

void WindowGeometryTest::storedPositionAtTheEndsOfTheCoordinates_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("keyGroup");
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QSize>("storedSize");
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    const QList<QPair<QString, QString>> windows = {
        {"list", "main_widget"}, {"editor", "alarm_params_dialog"}, {"ring", "ring_widget"}};
    for (const auto &window : windows) {
        for (const QPoint &stored :
             {QPoint(most, most), QPoint(least, least), QPoint(most, 0), QPoint(0, least)}) {
            QTest::addRow("%s at %d,%d", qPrintable(window.first), stored.x(), stored.y())
                << window.first << window.second << stored << QSize();
        }
        // A size without area is half on every screen, wherever it is.
        for (const QSize &storedSize : {QSize(-5, 0), QSize(0, 0)}) {
            QTest::addRow("%s of %dx%d at the far end", qPrintable(window.first),
                          storedSize.width(), storedSize.height())
                << window.first << window.second << QPoint(most, most) << storedSize;
        }
    }
}

// A hand-edited or damaged file may hold any position; the window's far corner lies beyond the
// range of coordinates then, which must not wrap it round onto the screen.
void WindowGeometryTest::storedPositionAtTheEndsOfTheCoordinates()
{
    QFETCH(QString, window);
    QFETCH(QString, keyGroup);
    QFETCH(QPoint, stored);
    QFETCH(QSize, storedSize);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const bool sizeStored = storedSize != QSize();
    if (sizeStored)
        mFile->settings->setValue(keyGroup + "/size", storedSize);
    const QSize size = build(window)->size();
    mFile->settings->setValue(keyGroup + "/position", stored);
    const std::unique_ptr<QWidget> restored = build(window);
    if (!sizeStored) {
        QCOMPARE(restored->pos(),
                 screen.center() - QPoint(qRound(size.width() / 2.0), qRound(size.height() / 2.0)));
    }
    QVERIFY2(
        screen.contains(restored->pos()),
        qPrintable(QStringLiteral("at %1,%2").arg(restored->pos().x()).arg(restored->pos().y())));
}

static void addWindowColumns()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("keyGroup");
}

static const QList<QPair<QString, QString>> &windows()
{
    static const QList<QPair<QString, QString>> list = {
        {"list", "main_widget"}, {"editor", "alarm_params_dialog"}, {"ring", "ring_widget"}};
    return list;
}

void WindowGeometryTest::largerThanTheScreen_data()
{
    addWindowColumns();
    // The stored top-left corner, in screen widths and heights; none: no position stored.
    QTest::addColumn<bool>("hasPosition");
    QTest::addColumn<QPointF>("at");
    for (const auto &window : windows()) {
        const auto row = [&](const char *name, bool hasPosition, QPointF at) {
            QTest::addRow("%s, %s", qPrintable(window.first), name)
                << window.first << window.second << hasPosition << at;
        };
        row("at the top left", true, {0, 0});
        row("right of the screen", true, {2.05, 0.08});
        row("above and left of it", true, {-0.5, -0.2});
        row("at its middle", true, {0.5, 0.5});
        row("no position", false, {});
    }
}

// Stored on a far bigger monitor (1800 x 1000 on a screen of 1024 x 768, and the like): the
// window gets no more than the screen has room for, and lies on it, title bar and all.
void WindowGeometryTest::largerThanTheScreen()
{
    QFETCH(QString, window);
    QFETCH(QString, keyGroup);
    QFETCH(bool, hasPosition);
    QFETCH(QPointF, at);
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    const QSize stored(qRound(screen->geometry().width() * 1.75),
                       qRound(screen->geometry().height() * 1.3));
    mFile->settings->setValue(keyGroup + "/size", stored);
    if (hasPosition) {
        mFile->settings->setValue(keyGroup + "/position",
                                  QPoint(qRound(at.x() * screen->geometry().width()),
                                         qRound(at.y() * screen->geometry().height())));
    }

    const std::unique_ptr<QWidget> restored = build(window);
    QVERIFY2(restored->width() <= area.width() && restored->height() <= area.height(),
             qPrintable(QStringLiteral("%1x%2").arg(restored->width()).arg(restored->height())));
    // Only as much smaller as a window frame takes.
    QVERIFY(restored->width() >= area.width() * 9 / 10);
    QVERIFY(restored->height() >= area.height() * 8 / 10);
    QVERIFY2(area.contains(QRect(restored->pos(), restored->size())),
             qPrintable(QStringLiteral("at %1,%2").arg(restored->x()).arg(restored->y())));

    // And it is stored as it is now, so it opens the same way the next time.
    storeWindowGeometry(restored.get(), mFile->settings.get(), keyGroup + "/size",
                        keyGroup + "/position");
    QCOMPARE(mFile->settings->value(keyGroup + "/size").toSize(), restored->size());
    const std::unique_ptr<QWidget> again = build(window);
    QCOMPARE(again->size(), restored->size());
    QCOMPARE(again->pos(), restored->pos());
}

void WindowGeometryTest::titleBarAboveTheScreen_data()
{
    addWindowColumns();
    for (const auto &window : windows())
        QTest::newRow(qPrintable(window.first)) << window.first << window.second;
}

// Most of the window is on the screen, but its title bar, by which it is moved, is above it: it
// comes down to the screen's top, where it was left or right.
void WindowGeometryTest::titleBarAboveTheScreen()
{
    QFETCH(QString, window);
    QFETCH(QString, keyGroup);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = build(window)->size();
    const QPoint stored(area.left() + size.width() / 10, area.top() - size.height() * 3 / 10);
    mFile->settings->setValue(keyGroup + "/size", size);
    mFile->settings->setValue(keyGroup + "/position", stored);
    const std::unique_ptr<QWidget> restored = build(window);
    QCOMPARE(restored->size(), size);
    QCOMPARE(restored->pos(), QPoint(stored.x(), area.top()));
}

void WindowGeometryTest::editorStoresGeometryOnOk()
{
    const AlarmPtr alarm = makeAlarm("a");
    {
        AlarmParamsDialog dialog(mFile->settings.get(), alarm, nullptr);
        dialog.resize(700, 420);
        dialog.move(40, 50);
        QTimer::singleShot(0, &dialog, [&] {
            dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    }
    mFile->settings->sync();
    QSettings file(mFile->path(), QSettings::IniFormat);
    QCOMPARE(file.value("alarm_params_dialog/size").toSize(), QSize(700, 420));
    QCOMPARE(file.value("alarm_params_dialog/position").toPoint(), QPoint(40, 50));
}

// Unlike the list, whose default place is worked out for its first size, the editor is
// centred on the size it reopens with.
void WindowGeometryTest::editorWithSizeButNoPositionIsCentred()
{
    const QSize size(720, 400);
    mFile->settings->setValue("alarm_params_dialog/size", size);
    AlarmParamsDialog dialog(mFile->settings.get(), makeAlarm("a"), nullptr);
    QCOMPARE(dialog.size(), size);
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    QCOMPARE(dialog.pos(), centre - QPoint(360, 200));
}

QTEST_MAIN(WindowGeometryTest)
#include "tst_windowgeometry.moc"
