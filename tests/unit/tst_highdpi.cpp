// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program on a screen scaled to 200 %. The test runs at QT_SCALE_FACTOR=2 and asks a
// copy of itself, started at 1, how large the same windows are there.
#include "AlarmManager.h"
#include "AlarmParamsDialog.h"
#include "Daemon.h"
#include "MainWidget.h"
#include "RingWidget.h"
#include "SnoozeDialog.h"
#include "TestSupport.h"
#include "desktop/Application.h"

#include <QProcess>
#include <QSystemTrayIcon>
#include <QToolButton>

#include <cstdio>

using namespace dorvell;
using namespace dorvell::test;

namespace {

struct Shot
{
    QSize logical; // in the program's own pixels
    QSize drawn;   // in the screen's pixels
    qreal ratio = 0;
};

Shot shoot(QWidget *window)
{
    window->show();
    // Drawn into a pixmap as the screen gets it: at the window's device pixel ratio.
    const QPixmap pixels = window->grab();
    Shot shot;
    shot.logical = window->size();
    shot.drawn = pixels.size();
    shot.ratio = pixels.devicePixelRatio();
    return shot;
}

// Every kind of window, built as the program builds it, at its first-start size.
QMap<QString, Shot> shootWindows()
{
    TemporarySettings file;
    AlarmManager manager(file.settings.get());
    const AlarmPtr alarm = makeAlarm("a", ALARM_WEEKLY, QDateTime::currentDateTime(), "Tea");
    manager.add(alarm);
    QMap<QString, Shot> shots;
    // At 200 % the offscreen screen is 400 x 300 of the program's pixels, and windows larger
    // than their screen are made to fit it when they open: the layouts are compared at the
    // sizes of the windows' forms.
    MainWidget list(file.settings.get(), &manager);
    list.resize(640, 480);
    shots["list"] = shoot(&list);
    AlarmParamsDialog editor(file.settings.get(), alarm, nullptr);
    editor.resize(682, 374);
    shots["editor"] = shoot(&editor);
    RingWidget ring(file.settings.get(), alarm, &list, nullptr);
    ring.resize(320, 100);
    shots["ring"] = shoot(&ring);
    SnoozeDialog snooze(nullptr);
    shots["snooze"] = shoot(&snooze);
    return shots;
}

QString line(const QString &name, const Shot &shot)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(name)
        .arg(shot.logical.width())
        .arg(shot.logical.height())
        .arg(shot.drawn.width())
        .arg(shot.drawn.height())
        .arg(shot.ratio);
}

bool sameImage(const QPixmap &pixmap, const QString &resource)
{
    const QImage expected = QImage(resource).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return !expected.isNull() &&
           pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == expected;
}

} // namespace

class HighDpiTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void windowsTwiceAsLarge_data();
    void windowsTwiceAsLarge();
    void imagesAtTwiceTheirSize_data();
    void imagesAtTwiceTheirSize();
    void windowsShowTheSharpImages();

private:
    QMap<QString, Shot> mAtOne;
    QMap<QString, Shot> mAtTwo;
};

void HighDpiTest::initTestCase()
{
    prepareApplication();
    QCOMPARE(qApp->devicePixelRatio(), 2.0);

    QProcess atOne;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_SCALE_FACTOR", "1");
    atOne.setProcessEnvironment(environment);
    atOne.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    atOne.start(QCoreApplication::applicationFilePath(), {"--windows"});
    QVERIFY(atOne.waitForFinished(120000));
    QCOMPARE(atOne.exitCode(), 0);
    for (const QString &text : QString::fromUtf8(atOne.readAllStandardOutput()).split('\n')) {
        const QStringList parts = text.split(' ');
        if (parts.size() != 6)
            continue;
        Shot shot;
        shot.logical = QSize(parts[1].toInt(), parts[2].toInt());
        shot.drawn = QSize(parts[3].toInt(), parts[4].toInt());
        shot.ratio = parts[5].toDouble();
        mAtOne[parts[0]] = shot;
    }
    mAtTwo = shootWindows();
    QCOMPARE(mAtOne.keys(), mAtTwo.keys());
}

void HighDpiTest::windowsTwiceAsLarge_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("list") << "list";
    QTest::newRow("editor") << "editor";
    QTest::newRow("ring") << "ring";
    QTest::newRow("snooze") << "snooze";
}

void HighDpiTest::windowsTwiceAsLarge()
{
    QFETCH(QString, window);
    const Shot one = mAtOne.value(window);
    const Shot two = mAtTwo.value(window);
    QCOMPARE(one.ratio, 1.0);
    QCOMPARE(two.ratio, 2.0);
    // The same layout, in the program's own pixels, covers twice as many screen pixels.
    QVERIFY(!one.logical.isEmpty());
    QCOMPARE(two.logical, one.logical);
    QCOMPARE(one.drawn, one.logical);
    QCOMPARE(two.drawn, one.drawn * 2);
}

void HighDpiTest::imagesAtTwiceTheirSize_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<int>("size");
    QTest::newRow("clock") << ":/icon_clock.png" << 32;
    QTest::newRow("open") << ":/icon_open.png" << 16;
    QTest::newRow("play") << ":/icon_play.png" << 16;
    QTest::newRow("stop") << ":/icon_stop.png" << 16;
    QTest::newRow("remove") << ":/icon_remove.png" << 16;
}

void HighDpiTest::imagesAtTwiceTheirSize()
{
    QFETCH(QString, resource);
    QFETCH(int, size);
    QString sharp = resource;
    sharp.replace(".png", "@2x.png");
    // The plain image keeps its size; its sharp twin beside it is twice as large.
    QCOMPARE(QImage(resource).size(), QSize(size, size));
    QCOMPARE(QImage(sharp).size(), QSize(size, size) * 2);
    QCOMPARE(QImage(sharp).format(), QImage(resource).format());

    // The code names the plain file; the icon draws the sharp one.
    const QPixmap pixmap = QIcon(resource).pixmap(size);
    QCOMPARE(pixmap.devicePixelRatio(), 2.0);
    QCOMPARE(pixmap.size(), QSize(size, size) * 2);
    QVERIFY(sameImage(pixmap, sharp));
}

void HighDpiTest::windowsShowTheSharpImages()
{
    TemporarySettings file;
    Daemon daemon(file.settings.get());
    QVERIFY(sameImage(QApplication::windowIcon().pixmap(32), ":/icon_clock@2x.png"));
    QVERIFY(sameImage(daemon.trayIcon()->icon().pixmap(32), ":/icon_clock@2x.png"));

    AlarmParamsDialog editor(file.settings.get(), makeAlarm("a"), nullptr);
    editor.show();
    QVERIFY(sameImage(editor.findChild<QToolButton *>("openButton")->icon().pixmap(16),
                      ":/icon_open@2x.png"));
    QVERIFY(sameImage(editor.findChild<QToolButton *>("playButton")->icon().pixmap(16),
                      ":/icon_play@2x.png"));
    QVERIFY(sameImage(editor.findChild<QToolButton *>("removeButton")->icon().pixmap(16),
                      ":/icon_remove@2x.png"));
}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    prepareHighDpi();
    QApplication application(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--windows") == 0) {
        prepareApplication();
        const QMap<QString, Shot> shots = shootWindows();
        for (auto shot = shots.begin(); shot != shots.end(); ++shot)
            std::printf("%s\n", qPrintable(line(shot.key(), shot.value())));
        return 0;
    }
    HighDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
