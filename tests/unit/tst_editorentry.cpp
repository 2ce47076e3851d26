// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmParamsDialog.h"
#include "ChildClock.h"
#include "MockClock.h"
#include "TestSupport.h"
#include "desktop/Application.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QPushButton>

#include <ctime>

using namespace dorvell;
using namespace dorvell::test;

namespace {

// Sections of the editor's time field and what the user types into each, in order.
using Typing = QList<QPair<QDateTimeEdit::Section, QString>>;

void typeInto(QDateTimeEdit *edit, const Typing &typing)
{
    for (const auto &section : typing) {
        edit->setSelectedSection(section.first);
        QTest::keyClicks(edit, section.second);
    }
}

void selectType(QWidget *dialog, int type)
{
    QComboBox *typeBox = dialog->findChild<QComboBox *>("typeBox");
    typeBox->setCurrentIndex(typeBox->findData(type));
}

void clickOk(QWidget *dialog)
{
    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
}

} // namespace

// What the user types into the editor's time field is what the alarm gets, on every day of the
// year and whatever date the field holds underneath. Runs in Europe/Berlin.
class EditorEntryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { mFile.reset(new TemporarySettings); }
    void cleanup() { mFile.reset(); }

    void countdownOnADayClocksChange_data();
    void countdownOnADayClocksChange();
    void afterACountdownTimesAreLocalAgain();
    void everyDayOfTheMonthAndYear_data();
    void everyDayOfTheMonthAndYear();
    void timeInASkippedHour_data();
    void timeInASkippedHour();

private:
    std::unique_ptr<TemporarySettings> mFile;
};

void EditorEntryTest::initTestCase()
{
    prepareApplication();
    // 29 March 2026 skips 02:00 to 03:00 here; 25 October 2026 repeats 02:00 to 03:00.
    QVERIFY(!QDateTime(QDate(2026, 3, 29), QTime(2, 30)).isValid());
    QCOMPARE(QDateTime(QDate(2026, 10, 25), QTime(12, 0)).offsetFromUtc(), 3600);
}

void EditorEntryTest::countdownOnADayClocksChange_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("seconds");

    for (const QDate &day : {QDate(2026, 3, 29), QDate(2026, 10, 25)}) {
        const QByteArray name = day.toString(Qt::ISODate).toLatin1();
        QTest::addRow("%s, 01:30:00", name.constData()) << day << "013000" << 5400;
        QTest::addRow("%s, 02:30:00", name.constData()) << day << "023000" << 9000;
        QTest::addRow("%s, 02:59:59", name.constData()) << day << "025959" << 10799;
        QTest::addRow("%s, 23:59:59", name.constData()) << day << "235959" << 86399;
    }
}

// The countdown field is set to today's date at 00:00:00; here "today" is a day the clocks
// change, from the process's start: each row runs in a child whose clock starts that day. The
// duration typed runs from the moment of OK, in seconds, whatever the day.
void EditorEntryTest::countdownOnADayClocksChange()
{
    QFETCH(QDate, today);
    QFETCH(QString, typed);
    QFETCH(int, seconds);

    if (!inChildClock()) {
        const QString start = today.toString(Qt::ISODate) + QStringLiteral(" 00:10:00");
        QCOMPARE(runInChildClock("Europe/Berlin", start,
                                 {QStringLiteral("countdownOnADayClocksChange:") +
                                  QString::fromLatin1(QTest::currentDataTag())}),
                 0);
        return;
    }
    QByteArray why;
    QVERIFY2(childClockIsSet(&why), why.constData());
    QCOMPARE(QDate::currentDate(), today);

    const AlarmPtr alarm = makeAlarm("a");
    AlarmParamsDialog dialog(mFile->settings.get(), alarm, nullptr);
    selectType(&dialog, ALARM_COUNTDOWN);
    QDateTimeEdit *edit = dialog.findChild<QDateTimeEdit *>("dateTimeEdit");
    QCOMPARE(edit->date(), today);
    QCOMPARE(edit->text(), QString("00:00:00"));
    typeInto(edit, {{QDateTimeEdit::HourSection, typed.mid(0, 2)},
                    {QDateTimeEdit::MinuteSection, typed.mid(2, 2)},
                    {QDateTimeEdit::SecondSection, typed.mid(4, 2)}});
    QCOMPARE(edit->text(), typed.mid(0, 2) + ":" + typed.mid(2, 2) + ":" + typed.mid(4, 2));

    const QDateTime now(today, QTime(0, 0, 1, 123));
    const MockClock clock(now);
    clickOk(&dialog);
    QCOMPARE(alarm->type(), ALARM_ONCE);
    QCOMPARE(alarm->time(), now.addSecs(seconds));
    QCOMPARE(alarm->nextRun(), alarm->time());
}

// The countdown's field leaves the time it held as a local time of the same day and hour.
void EditorEntryTest::afterACountdownTimesAreLocalAgain()
{
    const AlarmPtr alarm = makeAlarm("a");
    AlarmParamsDialog dialog(mFile->settings.get(), alarm, nullptr);
    selectType(&dialog, ALARM_COUNTDOWN);
    QDateTimeEdit *edit = dialog.findChild<QDateTimeEdit *>("dateTimeEdit");
    typeInto(edit, {{QDateTimeEdit::HourSection, "05"}});
    const QDate today = edit->date();
    selectType(&dialog, ALARM_ONCE);
    QCOMPARE(edit->text(), today.toString("dd.MM.yyyy") + " 05:00:00");
    clickOk(&dialog);
    QCOMPARE(alarm->time(), QDateTime(today, QTime(5, 0)));
    QCOMPARE(alarm->time().timeSpec(), Qt::LocalTime);
}

void EditorEntryTest::everyDayOfTheMonthAndYear_data()
{
    QTest::addColumn<AlarmType>("type");
    QTest::addColumn<QDate>("created");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month"); // empty: a monthly alarm shows no month
    // The hidden month and year stay where the day exists in them.
    QTest::addColumn<QDate>("stored");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("nextRun");

    const QTime at(8, 0);
    const auto row = [&](const char *name, AlarmType type, QDate created, const char *day,
                         const char *month, QDate stored, QDate now, QDate nextRun) {
        QTest::newRow(name) << type << created << day << month << stored << QDateTime(now, at)
                            << QDateTime(nextRun, at);
    };
    row("monthly 15th, made in February", ALARM_MONTHLY, {2026, 2, 10}, "15", "", {2026, 2, 15},
        {2026, 2, 10}, {2026, 2, 15});
    row("monthly 30th, made in February", ALARM_MONTHLY, {2026, 2, 10}, "30", "", {2026, 3, 30},
        {2026, 2, 10}, {2026, 3, 30});
    row("monthly 31st, made in February", ALARM_MONTHLY, {2026, 2, 10}, "31", "", {2026, 3, 31},
        {2026, 2, 10}, {2026, 3, 31});
    row("monthly 29th, made in February of a common year", ALARM_MONTHLY, {2027, 2, 3}, "29", "",
        {2027, 3, 29}, {2027, 2, 3}, {2027, 3, 29});
    row("monthly 31st, made in April", ALARM_MONTHLY, {2026, 4, 5}, "31", "", {2026, 5, 31},
        {2026, 4, 5}, {2026, 5, 31});
    row("annual 29 February, made in 2031", ALARM_ANNUALLY, {2031, 5, 6}, "29", "02", {2032, 2, 29},
        {2031, 5, 6}, {2032, 2, 29});
    row("annual 29 February, made in 7999", ALARM_ANNUALLY, {7999, 5, 6}, "29", "02", {7996, 2, 29},
        {2031, 5, 6}, {2032, 2, 29});
    // Month and day pointing opposite ways from now.
    row("annual 20 May, now 25 May", ALARM_ANNUALLY, {2031, 1, 6}, "20", "05", {2031, 5, 20},
        {2031, 5, 25}, {2032, 5, 20});
    row("annual 25 May, now 20 May", ALARM_ANNUALLY, {2031, 1, 6}, "25", "05", {2031, 5, 25},
        {2031, 5, 20}, {2031, 5, 25});
    row("annual 20 June, now 25 May", ALARM_ANNUALLY, {2031, 1, 6}, "20", "06", {2031, 6, 20},
        {2031, 5, 25}, {2031, 6, 20});
    row("annual 25 April, now 20 May", ALARM_ANNUALLY, {2031, 1, 6}, "25", "04", {2031, 4, 25},
        {2031, 5, 20}, {2032, 4, 25});
}

void EditorEntryTest::everyDayOfTheMonthAndYear()
{
    QFETCH(AlarmType, type);
    QFETCH(QDate, created);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QDate, stored);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, nextRun);

    // A new alarm as "Add..." makes it: a daily one, holding the date it was made.
    const AlarmPtr alarm = makeAlarm("a", ALARM_DAYLY, QDateTime(created, QTime(9, 15)));
    AlarmParamsDialog dialog(mFile->settings.get(), alarm, nullptr);
    selectType(&dialog, type);
    QDateTimeEdit *edit = dialog.findChild<QDateTimeEdit *>("dateTimeEdit");
    Typing typing = {{QDateTimeEdit::DaySection, day}};
    if (!month.isEmpty())
        typing.append({QDateTimeEdit::MonthSection, month});
    typing.append({{QDateTimeEdit::HourSection, "08"}, {QDateTimeEdit::MinuteSection, "00"}});
    typeInto(edit, typing);
    QCOMPARE(edit->text(), month.isEmpty() ? day + " 08:00:00" : day + "." + month + " 08:00:00");
    clickOk(&dialog);

    QCOMPARE(alarm->type(), type);
    QCOMPARE(alarm->time(), QDateTime(stored, QTime(8, 0)));
    Alarm atNow = *alarm;
    atNow.updateNextRun(now);
    QCOMPARE(atNow.nextRun(), nextRun);

    // Reopened, it shows what was typed.
    AlarmParamsDialog reopened(mFile->settings.get(), alarm, nullptr);
    QCOMPARE(reopened.findChild<QDateTimeEdit *>("dateTimeEdit")->text(), edit->text());
}

void EditorEntryTest::timeInASkippedHour_data()
{
    QTest::addColumn<AlarmType>("type");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QDateTime>("stored");
    const QTime time(2, 30);
    QTest::newRow("once: as stored")
        << ALARM_ONCE << "29.03.2026 02:30:00" << QDateTime(QDate(2026, 3, 29), time);
    QTest::newRow("daily") << ALARM_DAYLY << "02:30:00" << QDateTime(QDate(2027, 3, 29), time);
    QTest::newRow("weekly") << ALARM_WEEKLY << "02:30:00" << QDateTime(QDate(2027, 3, 29), time);
    QTest::newRow("monthly") << ALARM_MONTHLY << "29 02:30:00"
                             << QDateTime(QDate(2027, 3, 29), time);
    QTest::newRow("annually") << ALARM_ANNUALLY << "29.03 02:30:00"
                              << QDateTime(QDate(2027, 3, 29), time);
}

// A time stored inside the hour the clocks skip (written in another zone, or by hand) is no
// valid local time here; the editor still shows it, and OK keeps what it shows: a once alarm
// its time as stored, which rings by the gap rule; the others on the next year that has it.
void EditorEntryTest::timeInASkippedHour()
{
    QFETCH(AlarmType, type);
    QFETCH(QString, shown);
    QFETCH(QDateTime, stored);
    const QDateTime skipped(QDate(2026, 3, 29), QTime(2, 30));
    QVERIFY(!skipped.isValid());
    const AlarmPtr alarm = makeAlarm("a", type, skipped);
    AlarmParamsDialog dialog(mFile->settings.get(), alarm, nullptr);
    QCOMPARE(dialog.findChild<QDateTimeEdit *>("dateTimeEdit")->text(), shown);
    clickOk(&dialog);
    QCOMPARE(alarm->time().date(), stored.date());
    QCOMPARE(alarm->time().time(), stored.time());
}

int main(int argc, char **argv)
{
    qputenv("TZ", "Europe/Berlin");
    tzset();
    QApplication application(argc, argv);
    EditorEntryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editorentry.moc"
