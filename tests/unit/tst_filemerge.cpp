// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmManager.h"
#include "settingsfile/SettingsFile.h"

#include "NonRegularFiles.h"
#include "TestSupport.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QtTest>

#include <memory>

using namespace dorvell;
using namespace dorvell::test;

namespace {

// Alarms written the way another program (a script, an editor) writes them, from a line such
// as "a:Tea b:Lunch:off": alarm "a" named "Tea", enabled, and "b" named "Lunch", switched off;
// all daily at 07:00.
QByteArray iniText(const QString &alarms)
{
    QStringList ids;
    QByteArray groups;
    for (const QString &alarm : alarms.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = alarm.split(QLatin1Char(':'));
        ids.append(parts.at(0));
        groups += "\n[alarm_" + parts.at(0).toUtf8() + "]\ntype=4\nenabled=" +
                  (parts.value(2) == QLatin1String("off") ? "false" : "true") +
                  "\nname=" + parts.at(1).toUtf8() + "\ntime=2031-05-06T07:00:00\n";
    }
    return "[General]\nalarm_ids=" + ids.join(QStringLiteral(", ")).toUtf8() + "\n" + groups;
}

// The same line for the alarms a manager holds, in its order.
QString heldText(const AlarmManager &manager)
{
    QStringList alarms;
    for (const AlarmPtr &alarm : manager.alarms())
        alarms.append(alarm->id() + QLatin1Char(':') + alarm->name() +
                      (alarm->isEnabled() ? QString() : QStringLiteral(":off")));
    return alarms.join(QLatin1Char(' '));
}

// The same line for the file as it stands, read by the program's own INI reader rather than
// by QSettings, whose cache is shared within the process.
QString fileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("<unreadable>");
    QHash<QString, QString> values;
    QStringList ids;
    for (const IniEntry &entry : readIniEntries(file.readAll())) {
        if (entry.key == QLatin1String("alarm_ids"))
            ids = entry.values;
        else
            values.insert(entry.key, entry.values.join(QLatin1Char(',')));
    }
    QStringList alarms;
    for (const QString &id : ids) {
        const QString group = QStringLiteral("alarm_") + id + QLatin1Char('/');
        alarms.append(id + QLatin1Char(':') + values.value(group + QLatin1String("name")) +
                      (values.value(group + QLatin1String("enabled")) == QLatin1String("false")
                           ? QStringLiteral(":off")
                           : QString()));
    }
    return alarms.join(QLatin1Char(' '));
}

// "+c ~a -b moved": what a merge took in.
QString resultText(const AlarmMergeResult &result)
{
    QStringList parts;
    for (const QString &id : result.added)
        parts.append(QLatin1Char('+') + id);
    for (const QString &id : result.changed)
        parts.append(QLatin1Char('~') + id);
    for (const QString &id : result.removed)
        parts.append(QLatin1Char('-') + id);
    if (result.reordered)
        parts.append(QStringLiteral("moved"));
    return parts.join(QLatin1Char(' '));
}

} // namespace

// The alarms of a settings file that another program changes while this one holds them, over a
// real INI file: what each side added, changed and removed, and what the next save writes.
class FileMergeTest : public QObject
{
    Q_OBJECT

private slots:
    void merge_data();
    void merge();
    void ownSaveIsNoChangeMadeElsewhere();
    void ringingAndSnoozedAlarmsAreTakenOverInPlace();
    void missingFileKeepsTheAlarms();
    void perAlarmChoicesChangedElsewhereAreTakenIn();
    void unreadableValueWrittenElsewhereIsTakenOut();
    void fileThatIsNoRegularFileIsLeftAlone_data();
    void fileThatIsNoRegularFileIsLeftAlone();

private:
    // Written whole and renamed over the file, as editors and sync tools save.
    void writeElsewhere(const QByteArray &text);
    void start(const QByteArray &text);

    std::unique_ptr<TemporarySettings> mFile;
    std::unique_ptr<AlarmManager> mManager;
};

// Another program writes a moment after the last write: Qt's settings read a file again only
// when its size or its modification time (in milliseconds) changed, and a table row's rewrite of
// the same length could otherwise land in the same millisecond as the write before it.
void FileMergeTest::writeElsewhere(const QByteArray &text)
{
    const QDateTime before = QFileInfo(mFile->path()).lastModified();
    QSaveFile file(mFile->path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    QVERIFY(file.commit());
    if (!before.isValid())
        return;
    QFile written(mFile->path());
    QVERIFY(written.open(QIODevice::ReadWrite));
    if (written.fileTime(QFileDevice::FileModificationTime) <= before)
        QVERIFY(written.setFileTime(before.addMSecs(10), QFileDevice::FileModificationTime));
}

void FileMergeTest::start(const QByteArray &text)
{
    mManager.reset();
    mFile.reset(new TemporarySettings);
    writeElsewhere(text);
    mManager.reset(new AlarmManager(mFile->reopen()));
}

void FileMergeTest::merge_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("editsHere");
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("merged");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("saved");

    // Edits here: "off:a" switches a off, "add:d" adds d (named D), "remove:b" deletes b.
    QTest::newRow("added elsewhere") << "a:A b:B"
                                     << ""
                                     << "a:A b:B c:C"
                                     << "+c"
                                     << "a:A b:B c:C"
                                     << "a:A b:B c:C";
    QTest::newRow("changed elsewhere") << "a:A b:B"
                                       << ""
                                       << "a:A2 b:B:off"
                                       << "~a ~b"
                                       << "a:A2 b:B:off"
                                       << "a:A2 b:B:off";
    QTest::newRow("removed elsewhere") << "a:A b:B c:C"
                                       << ""
                                       << "a:A c:C"
                                       << "-b"
                                       << "a:A c:C"
                                       << "a:A c:C";
    QTest::newRow("added elsewhere, switched off here") << "a:A b:B"
                                                        << "off:a"
                                                        << "a:A b:B c:C"
                                                        << "+c"
                                                        << "a:A:off b:B c:C"
                                                        << "a:A:off b:B c:C";
    QTest::newRow("changed on both sides: this side's edit stays") << "a:A b:B"
                                                                   << "off:a"
                                                                   << "a:A2 b:B2"
                                                                   << "~b"
                                                                   << "a:A:off b:B2"
                                                                   << "a:A:off b:B2";
    QTest::newRow("removed elsewhere, changed here: kept") << "a:A b:B"
                                                           << "off:b"
                                                           << "a:A"
                                                           << ""
                                                           << "a:A b:B:off"
                                                           << "a:A b:B:off";
    QTest::newRow("added on both sides") << "a:A b:B"
                                         << "add:d"
                                         << "a:A b:B c:C"
                                         << "+c"
                                         << "a:A b:B c:C d:D"
                                         << "a:A b:B c:C d:D";
    QTest::newRow("added here, removed elsewhere") << "a:A b:B"
                                                   << "add:d"
                                                   << "a:A"
                                                   << "-b"
                                                   << "a:A d:D"
                                                   << "a:A d:D";
    QTest::newRow("removed here, changed elsewhere: stays removed") << "a:A b:B c:C"
                                                                    << "remove:b"
                                                                    << "a:A2 b:B2 c:C"
                                                                    << "~a"
                                                                    << "a:A2 c:C"
                                                                    << "a:A2 c:C";
    QTest::newRow("removed on both sides") << "a:A b:B c:C"
                                           << "remove:b"
                                           << "a:A c:C"
                                           << ""
                                           << "a:A c:C"
                                           << "a:A c:C";
    QTest::newRow("added, removed and reordered elsewhere") << "a:A b:B c:C"
                                                            << ""
                                                            << "c:C e:E a:A"
                                                            << "+e -b moved"
                                                            << "c:C e:E a:A"
                                                            << "c:C e:E a:A";
    QTest::newRow("reordered elsewhere") << "a:A b:B c:C"
                                         << ""
                                         << "c:C a:A b:B"
                                         << "moved"
                                         << "c:C a:A b:B"
                                         << "c:C a:A b:B";
    QTest::newRow("rewritten unchanged") << "a:A b:B"
                                         << "add:d"
                                         << "a:A b:B"
                                         << ""
                                         << "a:A b:B d:D"
                                         << "a:A b:B d:D";
}

// Each row twice: merged when the file changes (what the program does within moments of it),
// and taken in by a save that came first.
void FileMergeTest::merge()
{
    QFETCH(QString, before);
    QFETCH(QString, editsHere);
    QFETCH(QString, elsewhere);
    QFETCH(QString, merged);
    QFETCH(QString, held);
    QFETCH(QString, saved);

    for (const bool mergedFirst : {true, false}) {
        start(iniText(before));
        QCOMPARE(heldText(*mManager), before);
        for (const QString &edit : editsHere.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString what = edit.section(QLatin1Char(':'), 0, 0);
            const QString id = edit.section(QLatin1Char(':'), 1);
            if (what == QLatin1String("off")) {
                mManager->alarm(id)->setEnabled(false);
            } else if (what == QLatin1String("remove")) {
                mManager->remove(mManager->alarm(id));
            } else {
                const AlarmPtr alarm = makeAlarm(id);
                alarm->setName(id.toUpper());
                mManager->add(alarm);
            }
        }
        writeElsewhere(iniText(elsewhere));

        AlarmMergeResult result;
        if (mergedFirst) {
            result = mManager->merge();
            QCOMPARE(heldText(*mManager), held);
            QVERIFY(mManager->merge().isEmpty());
            QVERIFY(mManager->save());
        } else {
            QVERIFY(mManager->save(&result));
        }
        QCOMPARE(resultText(result), merged);
        QCOMPARE(heldText(*mManager), held);
        QCOMPARE(fileText(mFile->path()), saved);
        // Read again from scratch, the file holds what this program holds.
        mManager.reset(new AlarmManager(mFile->reopen()));
        QCOMPARE(heldText(*mManager), held);
    }
}

// What this program saved is taken for its own, also once QSettings has read the file again:
// only what another program changed after it is told.
void FileMergeTest::ownSaveIsNoChangeMadeElsewhere()
{
    start(iniText("a:A b:B"));
    mManager->alarm("a")->setName("Renamed");
    mManager->alarm("a")->setWeekDay(2, true);
    mManager->add(makeAlarm("d", ALARM_ONCE, QDateTime(QDate(2031, 5, 6), QTime(8, 0))));
    QVERIFY(mManager->save());
    QVERIFY(mManager->merge().isEmpty());

    QFile file(mFile->path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QByteArray text = file.readAll();
    file.close();
    text.replace("name=B", "name=B elsewhere");
    writeElsewhere(text);
    const AlarmMergeResult result = mManager->merge();
    QCOMPARE(resultText(result), QString("~b"));
    QCOMPARE(heldText(*mManager), QString("a:Renamed b:B elsewhere d:Name d"));
    QVERIFY(!mManager->alarm("a")->isChanged());
}

void FileMergeTest::ringingAndSnoozedAlarmsAreTakenOverInPlace()
{
    start(iniText("ring:Ringing snooze:Snoozed moved:Moved"));
    const AlarmPtr ringing = mManager->alarm("ring");
    const AlarmPtr snoozed = mManager->alarm("snooze");
    const AlarmPtr moved = mManager->alarm("moved");
    ringing->setRunning(true);
    const QDateTime ringingNextRun = ringing->nextRun();
    const QDateTime snoozeEnd = Clock::currentDateTime().addSecs(300);
    snoozed->setNextRun(snoozeEnd);
    moved->setNextRun(snoozeEnd);

    QByteArray text = iniText("ring:Renamed snooze:Snoozed2 moved:Moved");
    // A new time of day for the ringing alarm and the third one.
    text.replace("[alarm_ring]\ntype=4", "[alarm_ring]\ntype=3");
    text.replace("name=Moved\ntime=2031-05-06T07:00:00", "name=Moved\ntime=2031-05-06T09:30:00");
    writeElsewhere(text);
    QCOMPARE(resultText(mManager->merge()), QString("~ring ~snooze ~moved"));

    // The same records, which the ring window and the list hold.
    QCOMPARE(mManager->alarm("ring").get(), ringing.get());
    QCOMPARE(mManager->alarm("snooze").get(), snoozed.get());
    QCOMPARE(ringing->name(), QString("Renamed"));
    QCOMPARE(ringing->type(), ALARM_HOURLY);
    QVERIFY(ringing->isRunning());
    QCOMPARE(ringing->nextRun(), ringingNextRun);
    QCOMPARE(snoozed->name(), QString("Snoozed2"));
    QCOMPARE(snoozed->nextRun(), snoozeEnd);
    QCOMPARE(moved->nextRun().time(), QTime(9, 30));
    for (const AlarmPtr &alarm : {ringing, snoozed, moved})
        QVERIFY(!alarm->isChanged());
}

// A tool that replaces the file may delete it a moment before the new one is there.
// The keys beyond the eight every version writes (the sound's repeat, the late limit) are an
// alarm's fields like the others: a change to them alone is a change.
void FileMergeTest::perAlarmChoicesChangedElsewhereAreTakenIn()
{
    start(iniText("a:A b:B"));
    const AlarmPtr held = mManager->alarm(QStringLiteral("a"));
    QCOMPARE(held->repeatMinutes(), 0);
    QCOMPARE(held->lateLimitMinutes(), 0);
    writeElsewhere(iniText("a:A b:B") + "repeat_sound_minutes=5\nlate_limit_minutes=30\n");
    const AlarmMergeResult result = mManager->merge();
    QCOMPARE(resultText(result), QStringLiteral("~b"));
    QCOMPARE(mManager->alarm(QStringLiteral("b"))->repeatMinutes(), 5);
    QCOMPARE(mManager->alarm(QStringLiteral("b"))->lateLimitMinutes(), 30);

    writeElsewhere(iniText("a:A b:B") + "late_limit_minutes=60\n");
    QCOMPARE(resultText(mManager->merge()), QStringLiteral("~b"));
    QCOMPARE(mManager->alarm(QStringLiteral("b"))->repeatMinutes(), 0);
    QCOMPARE(mManager->alarm(QStringLiteral("b"))->lateLimitMinutes(), 60);
    QCOMPARE(mManager->alarm(QStringLiteral("a"))->lateLimitMinutes(), 0);
}

void FileMergeTest::missingFileKeepsTheAlarms()
{
    start(iniText("a:A b:B"));
    QVERIFY(QFile::remove(mFile->path()));
    QVERIFY(mManager->merge().isEmpty());
    QCOMPARE(heldText(*mManager), QString("a:A b:B"));
    writeElsewhere(iniText("a:A b:B c:C"));
    QCOMPARE(resultText(mManager->merge()), QString("+c"));
}

// Read again by the rules the file was opened by: a value Qt's reader would not survive is
// taken out before QSettings reads the file.
void FileMergeTest::unreadableValueWrittenElsewhereIsTakenOut()
{
    start(iniText("a:A"));
    // A list that claims 0x7fffffff items.
    writeElsewhere(iniText("a:A c:C") + "crafted=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n");
    QCOMPARE(resultText(mManager->merge()), QString("+c"));
    QFile file(mFile->path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains("crafted"));
}

void FileMergeTest::fileThatIsNoRegularFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told");
    QTest::newRow("named pipe") << "fifo"
                                << "is a named pipe, not a regular file";
    QTest::newRow("link to a device") << "device"
                                      << "is a device, not a regular file";
    QTest::newRow("socket") << "socket"
                            << "is a socket, not a regular file";
    QTest::newRow("folder") << "folder"
                            << "is a folder, not a regular file";
}

// The settings file replaced by something else while the program runs: a named pipe would hold
// the GUI thread in QSettings' read until something writes into it. It is neither read again
// nor written, the alarms held stay, and all goes on once it is a file again.
void FileMergeTest::fileThatIsNoRegularFileIsLeftAlone()
{
    QFETCH(QString, kind);
    QFETCH(QString, told);
    start(iniText("a:A"));
    QVERIFY(QFile::remove(mFile->path()));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(mFile->path()));
    else
        QVERIFY(makeSpecialFile(kind, mFile->path()));
    {
        const GuiThreadWatchdog watchdog("the settings file is no regular file");
        QStringList messages;
        QVERIFY(!rereadSettings(mFile->settings.get(), &messages));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(told), qPrintable(messages.first()));
        QVERIFY(messages.first().contains(QFileInfo(mFile->path()).absoluteFilePath()));
        QVERIFY(mManager->merge().isEmpty());
        QCOMPARE(heldText(*mManager), QString("a:A"));
        mManager->alarm(QStringLiteral("a"))->setEnabled(false);
        QVERIFY(!mManager->save());
        QVERIFY(!QFileInfo(mFile->path()).isFile());
    }
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().rmdir(mFile->path()));
    else
        QVERIFY(QFile::remove(mFile->path()));
    writeElsewhere(iniText("a:A b:B"));
    QCOMPARE(resultText(mManager->merge()), QString("+b"));
    QVERIFY(mManager->save());
    QCOMPARE(fileText(mFile->path()), QString("a:A:off b:B"));
}

QTEST_GUILESS_MAIN(FileMergeTest)
#include "tst_filemerge.moc"
