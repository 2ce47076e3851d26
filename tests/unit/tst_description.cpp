// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Alarm.h"
#include "Utility.h"

#include "TestSupport.h"

#include <QtTest>

using namespace dorvell;
using namespace dorvell::test;

// Checks the text an alarm gives of its own schedule, one row per alarm type, and the short day
// names that text is built from.
class DescriptionTest : public QObject
{
    Q_OBJECT

private slots:
    void description_data();
    void description();
    void dayNames();
};

void DescriptionTest::description_data()
{
    QTest::addColumn<AlarmType>("type");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("weekFlags");
    QTest::addColumn<QString>("expected");

    // One time, 07:30:05 on 24.12.2010, serves most rows, so each type shows which fields it
    // keeps: minutely only the seconds "05", hourly "30:05", monthly the day "24".
    const QDateTime christmas(QDate(2010, 12, 24), QTime(7, 30, 5));
    QTest::newRow("once") << ALARM_ONCE << christmas << "0000000"
                          << "Once on 24.12.10 at 07:30:05";
    // Only the last two digits of the year are shown, so 2099 reads "99".
    QTest::newRow("once two-digit year")
        << ALARM_ONCE << QDateTime(QDate(2099, 12, 24), QTime(7, 30, 5)) << "0000000"
        << "Once on 24.12.99 at 07:30:05";
    QTest::newRow("minutely") << ALARM_MINUTELY << christmas << "0000000"
                              << "Minutely at 05 seconds";
    QTest::newRow("minutely second zero")
        << ALARM_MINUTELY << QDateTime(QDate(2010, 1, 1), QTime(7, 30)) << "0000000"
        << "Minutely at 00 seconds";
    QTest::newRow("hourly") << ALARM_HOURLY << christmas << "0000000"
                            << "Hourly at 30:05";
    QTest::newRow("daily") << ALARM_DAYLY << christmas << "0000000"
                           << "Daily at 07:30:05";
    // The flags run from Monday: "1010100" sets the first, third and fifth characters, which gives
    // Mon, Wed, Fri.
    QTest::newRow("weekly") << ALARM_WEEKLY << christmas << "1010100"
                            << "Weekly on Mon, Wed, Fri at 07:30:05";
    QTest::newRow("weekly every day") << ALARM_WEEKLY << christmas << "1111111"
                                      << "Weekly on Mon, Tue, Wed, Thu, Fri, Sat, Sun at 07:30:05";
    // With no day set, the list reads "<never>" and the time still follows.
    QTest::newRow("weekly no day") << ALARM_WEEKLY << christmas << "0000000"
                                   << "Weekly on <never> at 07:30:05";
    QTest::newRow("monthly") << ALARM_MONTHLY << christmas << "0000000"
                             << "Monthly on 24 day of the month at 07:30:05";
    // Day 5 is shown padded as "05".
    QTest::newRow("monthly zero-padded")
        << ALARM_MONTHLY << QDateTime(QDate(2010, 12, 5), QTime(7, 30, 5)) << "0000000"
        << "Monthly on 05 day of the month at 07:30:05";
    QTest::newRow("annually") << ALARM_ANNUALLY << christmas << "0000000"
                              << "Annually on 24.12 at 07:30:05";
}

void DescriptionTest::description()
{
    QFETCH(AlarmType, type);
    QFETCH(QDateTime, time);
    QFETCH(QString, weekFlags);
    QFETCH(QString, expected);

    // Only the type, time and week flags differ between rows; the whole description is compared as
    // one string.
    const Alarm alarm("id", type, true, "name", "message", time, weekMask(weekFlags), QString(),
                      QString());
    QCOMPARE(alarm.description(), expected);
}

void DescriptionTest::dayNames()
{
    QStringList names;
    // Index 0 is Monday and 6 is Sunday, the same order as the week flags.
    for (int day = 0; day < 7; ++day)
        names << dayName(day);
    QCOMPARE(names, QStringList({"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
}

// No application object is made, because these checks need only values.
QTEST_APPLESS_MAIN(DescriptionTest)
#include "tst_description.moc"
