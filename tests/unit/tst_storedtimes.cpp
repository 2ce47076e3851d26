// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmManager.h"

#include "TestSupport.h"

#include <QtTest>

using namespace dorvell;
using namespace dorvell::test;

namespace {

QString utcText(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).toString("yyyy-MM-dd hh:mm:ss.zzz");
}

// A local date-time as this program's settings file holds it: encoded by QSettings, written
// where that local time exists (UTC has no gaps).
QByteArray encoded(const QDate &date, const QTime &time)
{
    TimeZoneScope scope("UTC");
    QTemporaryDir dir;
    const QString path = dir.filePath("encoded.ini");
    QSettings(path, QSettings::IniFormat).setValue("time", QDateTime(date, time));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith("time="))
            return line.mid(5);
    }
    return QByteArray();
}

} // namespace

// Local times in a settings file that the reading machine's zone skips or repeats: a file
// written under another zone, or by hand.
class StoredTimesTest : public QObject
{
    Q_OBJECT

private slots:
    void localTimeInAClockChange_data();
    void localTimeInAClockChange();
};

void StoredTimesTest::localTimeInAClockChange_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("type");
    QTest::addColumn<QDateTime>("stored"); // the date and time of day the value holds
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QDateTime>("expected"); // invalid: never

    // Berlin skips 02:00-03:00 on 29 March 2026 and repeats it on 25 October 2026.
    const QDateTime gap(QDate(2026, 3, 29), QTime(2, 30));
    const QDateTime gapWithMSecs(QDate(2026, 3, 29), QTime(2, 30, 0, 250));
    const QDateTime repeated(QDate(2026, 10, 25), QTime(2, 30));
    const QByteArray encodedGap = encoded(gap.date(), gap.time());
    const QByteArray encodedRepeated = encoded(repeated.date(), repeated.time());

    QTest::newRow("daily, encoded, on the day of the gap")
        << encodedGap << int(ALARM_DAYLY) << gap << utc("2026-03-28 23:00:00")
        << utc("2026-03-29 01:30:00");
    QTest::newRow("daily, encoded, on another day")
        << encodedGap << int(ALARM_DAYLY) << gap << utc("2026-06-01 10:00:00")
        << utc("2026-06-02 00:30:00");
    QTest::newRow("daily, plain text, on the day of the gap")
        << QByteArray("2026-03-29T02:30:00") << int(ALARM_DAYLY) << gap
        << utc("2026-03-28 23:00:00") << utc("2026-03-29 01:30:00");
    QTest::newRow("daily, plain text with milliseconds, in winter")
        << QByteArray("2026-03-29T02:30:00.250") << int(ALARM_DAYLY) << gapWithMSecs
        << utc("2026-12-01 12:00:00") << utc("2026-12-02 01:30:00").addMSecs(250);
    QTest::newRow("once, encoded, in the gap")
        << encodedGap << int(ALARM_ONCE) << gap << utc("2026-03-28 23:00:00")
        << utc("2026-03-29 01:30:00");
    QTest::newRow("once, plain text, in the gap, passed")
        << QByteArray("2026-03-29T02:30:00") << int(ALARM_ONCE) << gap << utc("2026-03-29 02:00:00")
        << QDateTime();
    QTest::newRow("once, encoded, in the repeated hour: the first pass")
        << encodedRepeated << int(ALARM_ONCE) << repeated << utc("2026-10-25 00:10:00")
        << utc("2026-10-25 00:30:00");
    QTest::newRow("once, plain text, in the repeated hour, first pass gone")
        << QByteArray("2026-10-25T02:30:00") << int(ALARM_ONCE) << repeated
        << utc("2026-10-25 00:40:00") << QDateTime();
}

// The loader keeps the stored date and time of day, the schedule reads them as it reads any
// wall time, and the next save writes them back as they were.
void StoredTimesTest::localTimeInAClockChange()
{
    QFETCH(QByteArray, value);
    QFETCH(int, type);
    QFETCH(QDateTime, stored);
    QFETCH(QDateTime, now);
    QFETCH(QDateTime, expected);
    QVERIFY(!value.isEmpty());

    TimeZoneScope scope("Europe/Berlin");
    TemporarySettings file;
    file.settings.reset();
    {
        QFile ini(file.path());
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[General]\nalarm_ids=a\n\n[alarm_a]\ntype=" + QByteArray::number(type) +
                  "\ntime=" + value + "\n");
    }
    // Which pass Qt gives a repeated local time depends on the conversion before; a winter
    // one makes it pick the second.
    QDateTime(QDate(2026, 1, 15), QTime(12, 0)).toMSecsSinceEpoch();
    AlarmManager manager(file.reopen());
    const AlarmPtr alarm = manager.alarm("a");
    QVERIFY(alarm);
    QCOMPARE(alarm->time().date(), stored.date());
    QCOMPARE(alarm->time().time(), stored.time());

    alarm->updateNextRun(now.toLocalTime());
    if (expected.isValid())
        QCOMPARE(utcText(alarm->nextRun().toMSecsSinceEpoch()),
                 utcText(expected.toMSecsSinceEpoch()));
    else
        QCOMPARE(alarm->nextRun(), Alarm::never());

    alarm->setName("renamed");
    QVERIFY(manager.save());
    const QVariant written = QSettings(file.path(), QSettings::IniFormat).value("alarm_a/time");
    QCOMPARE(written.userType(), int(QMetaType::QDateTime));
    QCOMPARE(written.toDateTime().date(), stored.date());
    QCOMPARE(written.toDateTime().time(), stored.time());
}

QTEST_APPLESS_MAIN(StoredTimesTest)
#include "tst_storedtimes.moc"
