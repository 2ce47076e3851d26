// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmManager.h"
#include "AlarmParamsDialog.h"
#include "desktop/Application.h"
#include "settingsfile/SettingsFile.h"
#include "time/TimeZoneWatch.h"

#include "ChildClock.h"
#include "TestSupport.h"

#include <QtTest>
#include <QtWidgets>

using namespace dorvell;
using namespace dorvell::test;

namespace {

// The folder of the settings file both children of a row use, and which of them runs.
const char folderVariable[] = "DORVELL_ONCE_FOLDER";
const char stepVariable[] = "DORVELL_ONCE_STEP";

QString utcText(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).toString("yyyy-MM-dd hh:mm:ss.zzz");
}

// The moment the tick rings the alarm at, and the one the list shows: they must agree.
qint64 ringsAt(const Alarm &alarm)
{
    const qint64 ticked = alarm.nextRunMSecsSinceEpoch(TimeZoneWatch::generation());
    if (alarm.nextRun().toMSecsSinceEpoch() != ticked)
        return -1;
    return ticked;
}

// How the settings file holds a time: "local" for a plain local time, else its offset.
QString writtenAs(const QDateTime &time)
{
    if (time.timeSpec() == Qt::LocalTime)
        return QStringLiteral("local");
    const int offset = time.offsetFromUtc();
    return QStringLiteral("%1%2:%3")
        .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(qAbs(offset) / 3600, 2, 10, QLatin1Char('0'))
        .arg(qAbs(offset) % 3600 / 60, 2, 10, QLatin1Char('0'));
}

// The line of an alarm's time in the settings file, as written.
QByteArray timeLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("time="))
            return line;
    }
    return QByteArray();
}

// A date and time of day as the once field shows them, also one the clocks skip.
QString wallText(const QDateTime &time)
{
    return QDateTime(time.date(), time.time(), Qt::UTC)
        .toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
}

// Opens the editor on the alarm and presses OK without touching anything; gives the text the
// time field showed.
QString openAndPressOk(QSettings *settings, const AlarmPtr &alarm)
{
    AlarmParamsDialog dialog(settings, alarm, nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    const QString shown = dialog.findChild<QDateTimeEdit *>("dateTimeEdit")->text();
    QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
    return shown;
}

} // namespace

// A once alarm, entered as a countdown or typed, on the nights clocks change: it rings at the
// moment entered, and keeps that moment when it is opened in the editor and OK is pressed, and
// when it is saved and the program starts again. Each row runs two children whose clock and
// zone are that night's (see ChildClock.h): the first enters the alarm, opens it again and
// saves it; the second, a start of the program a moment later, loads it from the file.
class OnceMomentsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void keepsItsMoment_data();
    void keepsItsMoment();

private:
    void enter(QSettings *settings, const QString &typed, qint64 expected);
    void restart(QSettings *settings, qint64 expected);
};

void OnceMomentsTest::initTestCase()
{
    prepareApplication();
    if (inChildClock()) {
        QByteArray why;
        QVERIFY2(childClockIsSet(&why), why.constData());
    }
}

void OnceMomentsTest::keepsItsMoment_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("start"); // in UTC: the child's clock starts there
    // "hhmmss" is a countdown, "ddMMyyyyhhmmss" a once alarm, as typed into the time field.
    QTest::addColumn<QString>("typed");
    // The moment it rings, in UTC; for a countdown, from the start (OK comes a little later).
    QTest::addColumn<QDateTime>("expected");
    QTest::addColumn<QString>("written"); // how the file holds its time

    const auto row = [](const char *name, const char *zone, const char *start, const char *typed,
                        const char *expected, const char *written) {
        QTest::newRow(name) << QByteArray(zone) << QString::fromLatin1(start)
                            << QString::fromLatin1(typed) << utc(QLatin1String(expected))
                            << QString::fromLatin1(written);
    };

    // Berlin goes back from 03:00 CEST (+2) to 02:00 CET (+1) at 01:00 UTC on 25 October 2026.
    row("Berlin, countdown from the second pass into it", "Europe/Berlin", "2026-10-25 01:20:00",
        "003000", "2026-10-25 01:50:00", "+01:00");
    row("Berlin, countdown from the first pass into the second", "Europe/Berlin",
        "2026-10-25 00:20:00", "013000", "2026-10-25 01:50:00", "+01:00");
    row("Berlin, countdown within the first pass", "Europe/Berlin", "2026-10-25 00:20:00", "003000",
        "2026-10-25 00:50:00", "+02:00");
    row("Berlin, countdown past the repeated hour", "Europe/Berlin", "2026-10-25 00:20:00",
        "020000", "2026-10-25 02:20:00", "local");
    row("Berlin, once typed in the first pass", "Europe/Berlin", "2026-10-25 00:20:00",
        "25102026025000", "2026-10-25 00:50:00", "+02:00");
    row("Berlin, once typed in the second pass", "Europe/Berlin", "2026-10-25 01:20:00",
        "25102026025000", "2026-10-25 01:50:00", "+01:00");
    row("Berlin, once typed the evening before: the first pass", "Europe/Berlin",
        "2026-10-24 20:00:00", "25102026023000", "2026-10-25 00:30:00", "+02:00");
    // London's second pass is UTC itself.
    row("London, countdown from the second pass into it", "Europe/London", "2026-10-25 01:20:00",
        "003000", "2026-10-25 01:50:00", "+00:00");
    // Lord Howe goes back half an hour, from 02:00 (+11) to 01:30 (+10:30), at 15:00 UTC on
    // 4 April 2026.
    row("Lord Howe, countdown from the second pass into it", "Australia/Lord_Howe",
        "2026-04-04 15:10:00", "001500", "2026-04-04 15:25:00", "+10:30");

    // Berlin skips 02:00-03:00 at 01:00 UTC on 29 March 2026, New York at 07:00 UTC on 8 March
    // 2026; Lord Howe skips 02:00-02:30 at 15:30 UTC on 3 October 2026. A time inside the gap
    // rings as much later as the gap is long, and stays the time typed.
    row("Berlin, countdown over the gap", "Europe/Berlin", "2026-03-29 00:50:00", "003000",
        "2026-03-29 01:20:00", "local");
    row("Berlin, once typed in the gap", "Europe/Berlin", "2026-03-29 00:10:00", "29032026023000",
        "2026-03-29 01:30:00", "local");
    row("New York, countdown over the gap", "America/New_York", "2026-03-08 06:50:00", "003000",
        "2026-03-08 07:20:00", "local");
    row("New York, once typed in the gap", "America/New_York", "2026-03-08 06:10:00",
        "08032026023000", "2026-03-08 07:30:00", "local");
    row("Lord Howe, countdown over the gap", "Australia/Lord_Howe", "2026-10-03 15:20:00", "003000",
        "2026-10-03 15:50:00", "local");
    row("Lord Howe, once typed in the gap", "Australia/Lord_Howe", "2026-10-03 15:00:00",
        "04102026021500", "2026-10-03 15:45:00", "local");
}

void OnceMomentsTest::keepsItsMoment()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QDateTime, expected);
    QFETCH(QString, written);

    if (!inChildClock()) {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const char *step : {"enter", "restart"}) {
            QProcessEnvironment environment;
            environment.insert(QLatin1String(folderVariable), folder.path());
            environment.insert(QLatin1String(stepVariable), QLatin1String(step));
            QVERIFY2(runInChildClock(zone, start + QStringLiteral(" UTC"),
                                     {QStringLiteral("keepsItsMoment:") +
                                      QString::fromLatin1(QTest::currentDataTag())},
                                     environment) == 0,
                     step);
        }
        return;
    }

    const QString path = qEnvironmentVariable(folderVariable) + QStringLiteral("/dorvell.ini");
    // As the program opens it.
    QStringList repairs;
    const std::unique_ptr<QSettings> settings = openSettings(path, &repairs);
    QCOMPARE(repairs, QStringList());
    if (qEnvironmentVariable(stepVariable) == QLatin1String("enter"))
        enter(settings.get(), typed, expected.toMSecsSinceEpoch());
    else
        restart(settings.get(), expected.toMSecsSinceEpoch());
    if (QTest::currentTestFailed())
        return;
    const QVariant stored = QSettings(path, QSettings::IniFormat).value("alarm_a/time");
    QCOMPARE(stored.userType(), int(QMetaType::QDateTime));
    QCOMPARE(writtenAs(stored.toDateTime()), written);
}

// Added with "Add...", entered, and opened again with OK; then the list closes and saves.
void OnceMomentsTest::enter(QSettings *settings, const QString &typed, qint64 expected)
{
    const bool countdown = typed.size() == 6;
    AlarmManager manager(settings);
    const AlarmPtr alarm(new Alarm("a", ALARM_DAYLY, true, QString(), QString(),
                                   Clock::currentDateTime(), weekMask(), QString(), QString()));
    qint64 pressed = 0;
    qint64 accepted = 0;
    {
        AlarmParamsDialog dialog(settings, alarm, nullptr);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        QComboBox *typeBox = dialog.findChild<QComboBox *>("typeBox");
        QDateTimeEdit *edit = dialog.findChild<QDateTimeEdit *>("dateTimeEdit");
        typeBox->setFocus(Qt::TabFocusReason);
        // From "Daily" up to "Countdown" or "Once".
        for (int i = 0; i < (countdown ? 4 : 3); ++i)
            QTest::keyClick(typeBox, Qt::Key_Up);
        QCOMPARE(typeBox->currentData().toInt(), int(countdown ? ALARM_COUNTDOWN : ALARM_ONCE));
        QTest::keyClick(typeBox, Qt::Key_Tab);
        QVERIFY(edit->hasFocus());
        QTest::keyClicks(edit, typed);
        const QString entered =
            countdown ? typed.mid(0, 2) + ":" + typed.mid(2, 2) + ":" + typed.mid(4, 2)
                      : typed.mid(0, 2) + "." + typed.mid(2, 2) + "." + typed.mid(4, 4) + " " +
                            typed.mid(8, 2) + ":" + typed.mid(10, 2) + ":" + typed.mid(12, 2);
        QCOMPARE(edit->text(), entered);
        pressed = Clock::currentMSecsSinceEpoch();
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        accepted = Clock::currentMSecsSinceEpoch();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(alarm->type(), ALARM_ONCE);
    const qint64 rings = ringsAt(*alarm);
    if (countdown) {
        // From the moment of OK, which the child reached a little after its start.
        const qint64 duration = QTime(0, 0).msecsTo(QTime::fromString(typed, "hhmmss"));
        QVERIFY2(rings >= pressed + duration && rings <= accepted + duration,
                 qPrintable(utcText(rings)));
        QVERIFY2(rings >= expected && rings < expected + 60 * 1000, qPrintable(utcText(rings)));
    } else {
        // In whole seconds: the field keeps the milliseconds of the moment the alarm was made.
        QCOMPARE(utcText(rings).left(19), utcText(expected).left(19));
        QCOMPARE(wallText(alarm->time()),
                 wallText(QDateTime(QDate::fromString(typed.left(8), "ddMMyyyy"),
                                    QTime::fromString(typed.mid(8), "hhmmss"))));
    }

    const QDateTime time = alarm->time();
    QCOMPARE(openAndPressOk(settings, alarm), wallText(time));
    QCOMPARE(utcText(ringsAt(*alarm)), utcText(rings));
    QCOMPARE(wallText(alarm->time()), wallText(time));

    manager.add(alarm);
    QVERIFY(manager.save());
    QFile moment(QFileInfo(settings->fileName()).dir().filePath("moment"));
    QVERIFY(moment.open(QIODevice::WriteOnly));
    moment.write(QByteArray::number(rings) + '\n' + wallText(time).toLatin1());
}

// The program started again: the alarm rings at the same moment and shows the same time, also
// after another open and OK, and the next save writes it as it was.
void OnceMomentsTest::restart(QSettings *settings, qint64 expected)
{
    QFile moment(QFileInfo(settings->fileName()).dir().filePath("moment"));
    QVERIFY(moment.open(QIODevice::ReadOnly));
    const QList<QByteArray> entered = moment.readAll().split('\n');
    QCOMPARE(entered.size(), 2);
    const qint64 rings = entered.at(0).toLongLong();
    const QString wall = QString::fromLatin1(entered.at(1));
    QVERIFY(rings >= expected && rings < expected + 60 * 1000);
    const QByteArray line = timeLine(settings->fileName());

    AlarmManager manager(settings);
    const AlarmPtr alarm = manager.alarm("a");
    QVERIFY(alarm);
    QCOMPARE(utcText(ringsAt(*alarm)), utcText(rings));
    QCOMPARE(wallText(alarm->time()), wall);

    QCOMPARE(openAndPressOk(settings, alarm), wall);
    QCOMPARE(utcText(ringsAt(*alarm)), utcText(rings));
    QVERIFY(alarm->isChanged());
    QVERIFY(manager.save());
    QCOMPARE(timeLine(settings->fileName()), line);
}

QTEST_MAIN(OnceMomentsTest)
#include "tst_oncemoments.moc"
