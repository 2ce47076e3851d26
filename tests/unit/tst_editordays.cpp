// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmManager.h"
#include "AlarmParamsDialog.h"
#include "desktop/Application.h"

#include "ChildClock.h"
#include "TestSupport.h"

#include <QtTest>
#include <QtWidgets>

using namespace dorvell;
using namespace dorvell::test;

namespace {

const char daySecondsVariable[] = "DORVELL_DAY_SECONDS";

// The time field's text for a type, from the date and time of day it holds.
QString shownAs(int type, const QDateTime &wall)
{
    static const char *const formats[] = {
        "hh:mm:ss",    "dd.MM.yyyy hh:mm:ss", "ss", "mm:ss", "hh:mm:ss", "hh:mm:ss",
        "dd hh:mm:ss", "dd.MM hh:mm:ss"};
    return QDateTime(wall.date(), wall.time(), Qt::UTC).toString(QLatin1String(formats[type]));
}

// The lines of one alarm's group in the settings file, as written.
QByteArray storedRecord(const QString &path, const QString &id)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray record;
    bool inGroup = false;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith('['))
            inGroup = line == "[alarm_" + id.toLatin1() + "]";
        else if (inGroup)
            record += line + '\n';
    }
    return record;
}

// Down and up key presses on the type list: "vv^" is Down, Down, Up.
void walkTypes(QComboBox *typeBox, const QString &walk)
{
    for (const QChar key : walk)
        QTest::keyClick(typeBox, key == QLatin1Char('v') ? Qt::Key_Down : Qt::Key_Up);
}

} // namespace

// Each zone and day in a child process of its own, whose clock and zone are that day's from
// the start (see ChildClock.h); the child runs EditorOnTheDayTest.
class EditorDaysTest : public QObject
{
    Q_OBJECT

private slots:
    void everyZoneAndDay_data();
    void everyZoneAndDay();
};

void EditorDaysTest::everyZoneAndDay_data()
{
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("daySeconds"); // the length of that day there, which proves the zone

    const auto day = [](const char *zone, const char *name, const char *date, int hours,
                        int minutes) {
        const int seconds = (hours * 60 + minutes) * 60;
        for (const char *time : {"00:10:00", "10:00:00"}) {
            // A plain day is the same before and after the small hours.
            if (seconds == 86400 && qstrcmp(time, "00:10:00") == 0)
                continue;
            QTest::addRow("%s, %s, %s %s", zone, name, date, time)
                << QByteArray(zone) << QStringLiteral("%1 %2").arg(date, time) << seconds;
        }
    };
    // Berlin skips 02:00-03:00 on 29 March 2026 and repeats it on 25 October; London does the
    // same an hour earlier by the clock; New York on 8 March and 1 November; Lord Howe repeats
    // 01:30-02:00 on 5 April and skips 02:00-02:30 on 4 October. 28 March changes nothing.
    for (const char *zone : {"Europe/Berlin", "Europe/London"}) {
        day(zone, "clocks forward", "2026-03-29", 23, 0);
        day(zone, "clocks back", "2026-10-25", 25, 0);
        day(zone, "plain day", "2026-03-28", 24, 0);
    }
    day("America/New_York", "clocks forward", "2026-03-08", 23, 0);
    day("America/New_York", "clocks back", "2026-11-01", 25, 0);
    day("America/New_York", "plain day", "2026-03-28", 24, 0);
    day("Australia/Lord_Howe", "clocks back", "2026-04-05", 24, 30);
    day("Australia/Lord_Howe", "clocks forward", "2026-10-04", 23, 30);
    day("Australia/Lord_Howe", "plain day", "2026-03-28", 24, 0);
}

void EditorDaysTest::everyZoneAndDay()
{
    QFETCH(QByteArray, zone);
    QFETCH(QString, start);
    QFETCH(int, daySeconds);

    QProcessEnvironment environment;
    environment.insert(QLatin1String(daySecondsVariable), QString::number(daySeconds));
    QCOMPARE(runInChildClock(zone, start, {}, environment), 0);
}

// In the child: the editor on one day of one zone. Each row opens an alarm from a real
// settings file in the editor, walks the type list with the Down and Up keys, types into the
// time field and presses OK; the record the manager writes is then read from the file.
class EditorOnTheDayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { mFile.reset(new TemporarySettings); }
    void cleanup();

    void editor_data();
    void editor();

private:
    std::unique_ptr<TemporarySettings> mFile;
};

void EditorOnTheDayTest::initTestCase()
{
    prepareApplication();
    QByteArray why;
    QVERIFY2(childClockIsSet(&why), why.constData());
    const QDate today = QDate::currentDate();
    QCOMPARE(today, childClockStart().date());
    QCOMPARE(QDateTime(today, QTime(0, 0)).secsTo(QDateTime(today.addDays(1), QTime(0, 0))),
             qEnvironmentVariable(daySecondsVariable).toLongLong());
}

void EditorOnTheDayTest::cleanup()
{
    QVERIFY(visibleTopLevels().isEmpty());
    mFile.reset();
}

void EditorOnTheDayTest::editor_data()
{
    QTest::addColumn<AlarmType>("type");
    QTest::addColumn<QDateTime>("time"); // invalid: a new alarm, as "Add..." makes it
    QTest::addColumn<QString>("walk");   // keys on the type list
    QTest::addColumn<QString>("typed");  // keys into the time field, after Tab
    QTest::addColumn<QString>("back");   // keys on the type list after that
    QTest::addColumn<AlarmType>("storedType");
    // The wall time stored; invalid: the time the alarm started with.
    QTest::addColumn<QDateTime>("stored");
    QTest::addColumn<int>("countdown"); // seconds from OK, for a countdown; else -1

    const QDate today = QDate::currentDate();
    const QDateTime evening(today, QTime(18, 45, 30));
    const QDateTime none;
    const auto at = [&](const char *time) {
        return QDateTime(today, QTime::fromString(QLatin1String(time), "hh:mm:ss"));
    };
    const auto on = [](int year, int month, int day, const char *time) {
        return QDateTime(QDate(year, month, day),
                         QTime::fromString(QLatin1String(time), "hh:mm:ss"));
    };
    // A wall time the clocks skip today is kept on the next year that has it: the date of a
    // daily alarm is not part of its schedule.
    const auto kept = [](QDateTime wall) {
        while (!wall.isValid())
            wall = QDateTime(wall.date().addYears(1), wall.time());
        return wall;
    };
    const auto row = [](const char *name, AlarmType type, const QDateTime &time, const char *walk,
                        const QString &typed, AlarmType storedType, const QDateTime &stored,
                        int countdown = -1, const char *back = "") {
        QTest::newRow(name) << type << time << QString(walk) << typed << QString(back) << storedType
                            << stored << countdown;
    };

    // Opened and accepted untouched: the record stays as it was.
    row("once, untouched", ALARM_ONCE, evening, "", "", ALARM_ONCE, none);
    row("once tomorrow 00:30, untouched", ALARM_ONCE, QDateTime(today.addDays(1), QTime(0, 30)), "",
        "", ALARM_ONCE, none);
    row("minutely, untouched", ALARM_MINUTELY, evening, "", "", ALARM_MINUTELY, none);
    row("hourly, untouched", ALARM_HOURLY, evening, "", "", ALARM_HOURLY, none);
    row("daily 07:00:00, untouched", ALARM_DAYLY, at("07:00:00"), "", "", ALARM_DAYLY, none);
    row("daily 00:00:00, untouched", ALARM_DAYLY, at("00:00:00"), "", "", ALARM_DAYLY, none);
    row("daily 23:59:59, untouched", ALARM_DAYLY, at("23:59:59"), "", "", ALARM_DAYLY, none);
    row("weekly, untouched", ALARM_WEEKLY, evening, "", "", ALARM_WEEKLY, none);
    row("monthly, untouched", ALARM_MONTHLY, evening, "", "", ALARM_MONTHLY, none);
    row("monthly 30 April, untouched", ALARM_MONTHLY, on(2026, 4, 30, "06:00:00"), "", "",
        ALARM_MONTHLY, none);
    row("annually, untouched", ALARM_ANNUALLY, evening, "", "", ALARM_ANNUALLY, none);
    row("annually in a common year, untouched", ALARM_ANNUALLY, on(2027, 1, 31, "06:00:00"), "", "",
        ALARM_ANNUALLY, none);

    // Walks through the type list back to where they began.
    row("once, to monthly and back", ALARM_ONCE, evening, "vvvvv^^^^^", "", ALARM_ONCE, none);
    row("once, to annually and back", ALARM_ONCE, evening, "vvvvvv^^^^^^", "", ALARM_ONCE, none);
    row("once on 30 April, to monthly and back", ALARM_ONCE, on(2026, 4, 30, "18:45:30"),
        "vvvvv^^^^^", "", ALARM_ONCE, none);
    row("once on 28 February, to annually and back", ALARM_ONCE, on(2026, 2, 28, "18:45:30"),
        "vvvvvv^^^^^^", "", ALARM_ONCE, none);
    row("once on 30 April, through annually to monthly and back", ALARM_ONCE,
        on(2026, 4, 30, "18:45:30"), "vvvvvv^v^^^^^^", "", ALARM_ONCE, none);
    row("daily, to once and back", ALARM_DAYLY, at("07:00:00"), "^^^vvv", "", ALARM_DAYLY, none);
    row("daily, to annually and back", ALARM_DAYLY, at("07:00:00"), "vvv^^^", "", ALARM_DAYLY,
        none);
    row("weekly, to minutely and back", ALARM_WEEKLY, evening, "^^^vvv", "", ALARM_WEEKLY, none);
    row("minutely, to annually and back", ALARM_MINUTELY, evening, "vvvvv^^^^^", "", ALARM_MINUTELY,
        none);
    row("hourly, to once and back", ALARM_HOURLY, evening, "^^vv", "", ALARM_HOURLY, none);
    row("monthly on 15 April, to annually and back", ALARM_MONTHLY, on(2026, 4, 15, "18:45:30"),
        "v^", "", ALARM_MONTHLY, none);
    row("monthly on 15 April, to once and back", ALARM_MONTHLY, on(2026, 4, 15, "18:45:30"),
        "^^^^^vvvvv", "", ALARM_MONTHLY, none);
    row("annually on 30 April, to monthly and back", ALARM_ANNUALLY, on(2026, 4, 30, "18:45:30"),
        "^v", "", ALARM_ANNUALLY, none);
    row("annually on 30 April, to once and back", ALARM_ANNUALLY, on(2026, 4, 30, "18:45:30"),
        "^^^^^^vvvvvv", "", ALARM_ANNUALLY, none);
    // A new alarm taken to "Once" past "Annually" or "Monthly" keeps the date it was made on.
    row("new, through annually to once", ALARM_DAYLY, none, "vvv^^^^^^", "", ALARM_ONCE, none);
    row("new, through monthly to once", ALARM_DAYLY, none, "vv^^^^^", "", ALARM_ONCE, none);

    // Typed: each type's whole range, today.
    row("countdown 02:30:00", ALARM_DAYLY, none, "^^^^", "023000", ALARM_ONCE, none, 9000);
    row("countdown 01:30:00", ALARM_DAYLY, none, "^^^^", "013000", ALARM_ONCE, none, 5400);
    row("countdown 23:59:59", ALARM_DAYLY, none, "^^^^", "235959", ALARM_ONCE, none, 86399);
    row("countdown 00:00:01", ALARM_DAYLY, none, "^^^^", "000001", ALARM_ONCE, none, 1);
    row("once, today 23:59:59", ALARM_ONCE, at("07:00:00"), "",
        today.toString("ddMMyyyy") + "235959", ALARM_ONCE, at("23:59:59"));
    row("once, last day of the year", ALARM_ONCE, on(2026, 1, 10, "07:00:00"), "", "31122026235959",
        ALARM_ONCE, on(2026, 12, 31, "23:59:59"));
    row("minutely 59", ALARM_DAYLY, evening, "^^", "59", ALARM_MINUTELY, at("18:45:59"));
    row("minutely 00", ALARM_DAYLY, evening, "^^", "00", ALARM_MINUTELY, at("18:45:00"));
    row("hourly 59:59", ALARM_DAYLY, evening, "^", "5959", ALARM_HOURLY, at("18:59:59"));
    row("hourly 00:00", ALARM_DAYLY, evening, "^", "0000", ALARM_HOURLY, at("18:00:00"));
    row("daily 07:30:00", ALARM_DAYLY, evening, "", "073000", ALARM_DAYLY, at("07:30:00"));
    row("daily 00:00:00", ALARM_DAYLY, evening, "", "000000", ALARM_DAYLY, at("00:00:00"));
    row("daily 23:59:59", ALARM_DAYLY, evening, "", "235959", ALARM_DAYLY, at("23:59:59"));
    row("daily 01:15:00", ALARM_DAYLY, evening, "", "011500", ALARM_DAYLY, kept(at("01:15:00")));
    row("daily 02:15:00", ALARM_DAYLY, evening, "", "021500", ALARM_DAYLY, kept(at("02:15:00")));
    row("new daily 07:30:00", ALARM_DAYLY, none, "", "073000", ALARM_DAYLY, at("07:30:00"));
    row("weekly 00:00:00", ALARM_DAYLY, evening, "v", "000000", ALARM_WEEKLY, at("00:00:00"));
    row("weekly 23:59:59", ALARM_DAYLY, evening, "v", "235959", ALARM_WEEKLY, at("23:59:59"));
    row("monthly 31st 23:59:59", ALARM_MONTHLY, on(2026, 1, 10, "18:45:30"), "", "31235959",
        ALARM_MONTHLY, on(2026, 1, 31, "23:59:59"));
    row("monthly 1st 00:00:00", ALARM_MONTHLY, on(2026, 1, 10, "18:45:30"), "", "01000000",
        ALARM_MONTHLY, on(2026, 1, 1, "00:00:00"));
    row("annually 29 February 23:59:59", ALARM_ANNUALLY, on(2026, 1, 10, "18:45:30"), "",
        "2902235959", ALARM_ANNUALLY, on(2028, 2, 29, "23:59:59"));
    row("annually 1 January 00:00:00", ALARM_ANNUALLY, on(2026, 5, 10, "18:45:30"), "",
        "0101000000", ALARM_ANNUALLY, on(2026, 1, 1, "00:00:00"));
    // A day entered while passing "Monthly" or "Annually" stays in the alarm's own month and
    // year where it exists there.
    row("once on 30 April, the 15th entered on the way through monthly", ALARM_ONCE,
        on(2026, 4, 30, "18:45:30"), "vvvvv", "15", ALARM_ONCE, on(2026, 4, 15, "18:45:30"), -1,
        "^^^^^");
}

void EditorOnTheDayTest::editor()
{
    QFETCH(AlarmType, type);
    QFETCH(QDateTime, time);
    QFETCH(QString, walk);
    QFETCH(QString, typed);
    QFETCH(QString, back);
    QFETCH(AlarmType, storedType);
    QFETCH(QDateTime, stored);
    QFETCH(int, countdown);

    const QString id = QStringLiteral("a");
    const bool isNew = !time.isValid();
    AlarmManager manager(mFile->settings.get());
    AlarmPtr alarm;
    QByteArray before;
    if (isNew) {
        // As "Add..." builds it: not in the file until OK.
        alarm.reset(new Alarm(id, ALARM_DAYLY, true, QString(), QString(),
                              QDateTime::currentDateTime(), weekMask(), QString(), QString()));
    } else {
        manager.add(makeAlarm(id, type, time, "message"));
        QVERIFY(manager.save());
        manager.load();
        alarm = manager.alarm(id);
        QVERIFY(alarm);
        before = storedRecord(mFile->path(), id);
        QVERIFY(!before.isEmpty());
    }
    const QDateTime started = alarm->time();
    if (!stored.isValid())
        stored = started;
    else if (isNew) // the milliseconds of the moment it was made, which no format shows
        stored = stored.addMSecs(started.time().msec());
    // The record as the file holds it: where the clocks go back, the wall time names its first
    // pass, so a once alarm is compared by the wall time that it keeps.
    QCOMPARE(alarm->time().time(), isNew ? started.time() : time.time());

    {
        AlarmParamsDialog dialog(mFile->settings.get(), alarm, nullptr);
        dialog.show();
        // Made active at once: waiting for the platform to do it costs a pause for each row.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(dialog.isActiveWindow());
        QComboBox *typeBox = dialog.findChild<QComboBox *>("typeBox");
        QDateTimeEdit *edit = dialog.findChild<QDateTimeEdit *>("dateTimeEdit");
        // It opens on the alarm's own values.
        QCOMPARE(typeBox->currentData().toInt(), int(type));
        QCOMPARE(edit->text(), shownAs(type, started));

        typeBox->setFocus(Qt::TabFocusReason);
        walkTypes(typeBox, walk);
        if (!typed.isEmpty()) {
            QTest::keyClick(typeBox, Qt::Key_Tab);
            QVERIFY(edit->hasFocus());
            QTest::keyClicks(edit, typed);
        }
        if (!back.isEmpty()) {
            typeBox->setFocus(Qt::MouseFocusReason);
            walkTypes(typeBox, back);
        }
        const int endType = countdown >= 0 ? int(ALARM_COUNTDOWN) : int(storedType);
        QCOMPARE(typeBox->currentData().toInt(), endType);
        if (countdown >= 0) {
            const QTime duration = QTime(0, 0).addSecs(countdown);
            QCOMPARE(edit->text(), duration.toString("hh:mm:ss"));
        } else {
            QCOMPARE(edit->text(), shownAs(endType, stored));
        }

        const QDateTime pressed = QDateTime::currentDateTime();
        QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        const QDateTime accepted = QDateTime::currentDateTime();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        if (countdown >= 0) {
            // From the moment of OK, in real seconds, whatever the clocks do meanwhile.
            const qint64 due = alarm->time().toMSecsSinceEpoch() - qint64(countdown) * 1000;
            QVERIFY2(due >= pressed.toMSecsSinceEpoch() && due <= accepted.toMSecsSinceEpoch(),
                     qPrintable(alarm->time().toString(Qt::ISODateWithMs)));
            stored = alarm->time();
        }
    }
    if (isNew)
        manager.add(alarm);
    QVERIFY(manager.save());

    const QByteArray after = storedRecord(mFile->path(), id);
    if (!before.isEmpty() && storedType == type && stored == started)
        QCOMPARE(after, before);
    QSettings file(mFile->path(), QSettings::IniFormat);
    QCOMPARE(file.value("alarm_a/type").toInt(), int(storedType));
    const QDateTime storedTime = file.value("alarm_a/time").toDateTime();
    QCOMPARE(storedTime.date(), stored.date());
    QCOMPARE(storedTime.time(), stored.time());
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (inChildClock()) {
        EditorOnTheDayTest test;
        return QTest::qExec(&test, argc, argv);
    }
    EditorDaysTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editordays.moc"
