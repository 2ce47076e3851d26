// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmManager.h"
#include "settingsfile/SettingsFile.h"

#include "MockClock.h"
#include "TestSupport.h"

#include <QtTest>

#include <memory>

#include <sys/wait.h>
#include <unistd.h>

using namespace dorvell;
using namespace dorvell::test;

namespace {

// The present moment of the tests that look at what loading makes of "now".
const QDateTime testNow(QDate(2031, 5, 6), QTime(7, 8, 9, 123));

} // namespace

// Alarms against a real "dorvell.ini" in a temporary folder.
class StorageTest : public QObject
{
    Q_OBJECT

private slots:
    // Each case gets a new temporary folder and a QSettings on dorvell.ini inside it, so no case
    // sees another's file.
    void init();
    // mSettings is destroyed before the folder: QSettings writes pending changes when destroyed,
    // and that must happen while the folder still exists.
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void defaultsOfAMissingGroup();
    void repeatSoundKey_data();
    void repeatSoundKey();
    void weekMaskLength_data();
    void weekMaskLength();
    void firstRunWritesNothing();
    void secondSaveWritesNothing();
    void editWritesOnlyThatRecord();
    void deletedAlarmStaysInFileButNotInList();
    void addAndRemove();
    void loadEmptiesTheManager();
    void malformedEntries_data();
    void malformedEntries();
    void manyIds();
    void failedSaveKeepsEveryMark();
    void lockFilesLeftByAKillDoNotHoldUpSaving_data();
    void lockFilesLeftByAKillDoNotHoldUpSaving();

private:
    QString iniPath() const { return mDir->filePath("dorvell.ini"); }
    // Replaces the whole file with raw text, to set up files that a save would never write.
    void writeIni(const QByteArray &text);
    // A new QSettings reads the file from disk, not from the cache of the one before.
    QSettings *reopen();
    AlarmPtr newAlarm(const QString &id, AlarmType type = ALARM_DAYLY);

    std::unique_ptr<QTemporaryDir> mDir;
    std::unique_ptr<QSettings> mSettings;
};

void StorageTest::init()
{
    mDir.reset(new QTemporaryDir);
    QVERIFY(mDir->isValid());
    mSettings.reset(new QSettings(iniPath(), QSettings::IniFormat));
}

void StorageTest::cleanup()
{
    mSettings.reset();
    mDir.reset();
}

void StorageTest::writeIni(const QByteArray &text)
{
    // mSettings goes first so its pending changes, written on destruction, cannot land over the
    // text; the new one is opened afterwards so it reads the text.
    mSettings.reset();
    QFile file(iniPath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
    file.close();
    mSettings.reset(new QSettings(iniPath(), QSettings::IniFormat));
}

QSettings *StorageTest::reopen()
{
    mSettings.reset(new QSettings(iniPath(), QSettings::IniFormat));
    return mSettings.get();
}

AlarmPtr StorageTest::newAlarm(const QString &id, AlarmType type)
{
    // For id "x": enabled, name "Name x", message "Message x", due two days from now, no weekdays,
    // no sound file and no command line.
    return AlarmPtr(new Alarm(id, type, true, "Name " + id, "Message " + id,
                              QDateTime::currentDateTime().addDays(2), weekMask("0000000"),
                              QString(), QString()));
}

void StorageTest::roundTrip_data()
{
    QTest::addColumn<int>("type");
    // One row per type, from ALARM_ONCE through ALARM_LAST_TYPE, named by its type name.
    for (int type = ALARM_ONCE; type <= ALARM_LAST_TYPE; ++type)
        QTest::newRow(qPrintable(Alarm::typeName(type))) << type;
}

void StorageTest::roundTrip()
{
    QFETCH(int, type);
    const QDateTime time(QDate(2031, 7, 14), QTime(6, 5, 4, 321));
    {
        // The manager is destroyed before reopen, so the reload sees only what save put on disk.
        AlarmManager manager(mSettings.get());
        manager.add(AlarmPtr(
            new Alarm("first", ALARM_DAYLY, true, "a", "b", time, weekMask("0000000"), "", "")));
        // The second alarm's text holds commas, quotes, a newline, a semicolon, an equals sign,
        // brackets, non-ASCII letters, a space in the path and shell characters, all of which the
        // INI form must carry and give back unchanged.
        manager.add(
            AlarmPtr(new Alarm("26_12_15_10_30_45_123_41", AlarmType(type), false,
                               QString::fromUtf8("Wäsche, \"Trockner\""),
                               QString::fromUtf8("Zeile 1\nZeile 2; = [x] ü"), time,
                               weekMask("1010011"), "/tmp/a b/ton.ogg", "echo 'hi' > /tmp/x; ls")));
        QVERIFY(manager.save());
    }
    AlarmManager loaded(reopen());
    const QList<AlarmPtr> alarms = loaded.alarms();
    QCOMPARE(alarms.size(), 2);
    QCOMPARE(alarms.at(0)->id(), QString("first"));
    const AlarmPtr alarm = alarms.at(1);
    QCOMPARE(alarm->id(), QString("26_12_15_10_30_45_123_41"));
    QCOMPARE(int(alarm->type()), type);
    QCOMPARE(alarm->isEnabled(), false);
    QCOMPARE(alarm->name(), QString::fromUtf8("Wäsche, \"Trockner\""));
    QCOMPARE(alarm->message(), QString::fromUtf8("Zeile 1\nZeile 2; = [x] ü"));
    QCOMPARE(alarm->time(), time);
    QCOMPARE(weekFlags(*alarm), QString("1010011"));
    QCOMPARE(alarm->fileName(), QString("/tmp/a b/ton.ogg"));
    QCOMPARE(alarm->commandLine(), QString("echo 'hi' > /tmp/x; ls"));
    // A loaded alarm is not marked changed or running, and its next run is already worked out.
    QVERIFY(!alarm->isChanged());
    QVERIFY(!alarm->isRunning());
    QVERIFY(alarm->nextRun().isValid());

    // The values have the types a settings reader expects.
    QSettings raw(iniPath(), QSettings::IniFormat);
    // A record lives in the group "alarm_" followed by its id.
    const QString group = "alarm_26_12_15_10_30_45_123_41/";
    // The file is read raw to check value types: an integer type, a QDateTime time, a
    // seven-element week mask, and alarm_ids as a list in the order the alarms were added.
    QCOMPARE(raw.value(group + "type").toInt(), type);
    QCOMPARE(raw.value(group + "time").userType(), int(QMetaType::QDateTime));
    QCOMPARE(raw.value(group + "week_mask").toList().size(), 7);
    QCOMPARE(raw.value("alarm_ids").toList(), QVariantList({"first", "26_12_15_10_30_45_123_41"}));
}

void StorageTest::defaultsOfAMissingGroup()
{
    // Only the type is in the group; every other value must come from the defaults.
    writeIni("[General]\nalarm_ids=lonely\n\n[alarm_lonely]\ntype=4\n");
    // With the clock at testNow the missing time is expected to be exactly that moment, down to
    // the millisecond.
    const MockClock clock(testNow);
    AlarmManager manager(mSettings.get());

    QCOMPARE(manager.alarms().size(), 1);
    const AlarmPtr alarm = manager.alarm("lonely");
    QVERIFY(alarm);
    QCOMPARE(alarm->type(), ALARM_DAYLY);
    QCOMPARE(alarm->isEnabled(), true);
    QCOMPARE(alarm->name(), QString("Alarm lonely"));
    QCOMPARE(alarm->message(), QString("Time to watch anime!"));
    QCOMPARE(alarm->time(), testNow);
    QCOMPARE(weekFlags(*alarm), QString("0000000"));
    QCOMPARE(alarm->fileName(), QString());
    QCOMPARE(alarm->commandLine(), QString());
    // Defaults filled in by loading are not marked changed, so the next save leaves this record
    // alone.
    QVERIFY(!alarm->isChanged());
}

void StorageTest::repeatSoundKey_data()
{
    QTest::addColumn<QByteArray>("line"); // in the alarm's group; empty: no such line
    QTest::addColumn<int>("minutes");
    QTest::newRow("a file from before") << QByteArray() << 0;
    QTest::newRow("5 minutes") << QByteArray("repeat_sound_minutes=5") << 5;
    QTest::newRow("0") << QByteArray("repeat_sound_minutes=0") << 0;
    QTest::newRow("not a number") << QByteArray("repeat_sound_minutes=often") << 0;
    QTest::newRow("negative") << QByteArray("repeat_sound_minutes=-3") << 0;
    // Missing, zero, non-numeric and negative values load as 0; values above 60 load as 60, so 600
    // becomes 60.
    QTest::newRow("longer than an hour") << QByteArray("repeat_sound_minutes=600") << 60;
}

// How long the sound repeats: a file without the key (every file written before it came)
// plays the sound once, and loading marks nothing to be written back.
void StorageTest::repeatSoundKey()
{
    QFETCH(QByteArray, line);
    QFETCH(int, minutes);
    // The row's line goes after "name=Wake"; an empty row leaves only a blank line in the group.
    writeIni("[General]\nalarm_ids=a\n\n[alarm_a]\ntype=4\nname=Wake\n" + line + "\n");
    AlarmManager manager(mSettings.get());
    const AlarmPtr alarm = manager.alarm("a");
    QVERIFY(alarm);
    QCOMPARE(alarm->repeatMinutes(), minutes);
    QCOMPARE(alarm->name(), QString("Wake"));
    // Even a value cut to 60 is not marked changed.
    QVERIFY(!alarm->isChanged());
}

void StorageTest::weekMaskLength_data()
{
    // stored is the raw text after "week_mask=", which QSettings reads as a list when it is
    // comma-separated; expected is always seven flags.
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("expected");
    // A shorter list is padded with 0, so true, false, true gives 1010000; a longer one keeps its
    // first seven, so the nine values give 0110011; a value that is not a list gives all 0.
    QTest::newRow("three") << QByteArray("true, false, true") << "1010000";
    QTest::newRow("nine") << QByteArray("false, true, true, false, false, true, true, true, true")
                          << "0110011";
    QTest::newRow("not a list") << QByteArray("@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)") << "0000000";
}

void StorageTest::weekMaskLength()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, expected);
    writeIni("[General]\nalarm_ids=w\n\n[alarm_w]\ntype=5\nweek_mask=" + stored + "\n");
    AlarmManager manager(mSettings.get());
    QVERIFY(manager.alarm("w"));
    QCOMPARE(weekFlags(*manager.alarm("w")), expected);
}

void StorageTest::firstRunWritesNothing()
{
    {
        AlarmManager manager(mSettings.get());
        QVERIFY(manager.alarms().isEmpty());
        QVERIFY(manager.save());
    }
    // reopen reads the file afresh: saving an empty manager created no alarm_ids key.
    QVERIFY(!reopen()->contains("alarm_ids"));

    AlarmManager manager(mSettings.get());
    manager.add(newAlarm("x"));
    QVERIFY(manager.save());
    // Once there is an alarm, the save writes the id list.
    QCOMPARE(reopen()->value("alarm_ids").toList(), QVariantList({"x"}));
}

void StorageTest::secondSaveWritesNothing()
{
    AlarmManager manager(mSettings.get());
    manager.add(newAlarm("x"));
    QVERIFY(manager.save());

    // Another writer changes the file; a save with nothing to write must not undo it.
    {
        // The inner scope destroys this QSettings, which writes its changes, before the bytes are
        // read.
        QSettings other(iniPath(), QSettings::IniFormat);
        other.setValue("alarm_x/name", "edited elsewhere");
        other.setValue("alarm_ids", QVariantList({"x", "ghost"}));
    }
    // before holds the file as the other writer left it; a save with nothing changed must keep
    // every byte, the "ghost" id and the edited name included.
    const QByteArray before = [&] {
        QFile f(iniPath());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    QVERIFY(manager.save());
    QFile after(iniPath());
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
}

void StorageTest::editWritesOnlyThatRecord()
{
    AlarmManager manager(mSettings.get());
    manager.add(newAlarm("a"));
    manager.add(newAlarm("b"));
    QVERIFY(manager.save());
    {
        // The other writer adds an id, renames b, drops one key of a, changes another of a's keys
        // and adds a group of its own.
        QSettings other(iniPath(), QSettings::IniFormat);
        other.setValue("alarm_ids", QVariantList({"a", "b", "ghost"}));
        other.setValue("alarm_b/name", "b elsewhere");
        other.remove("alarm_a/file_name");
        other.setValue("alarm_a/command_line", "stale");
        other.setValue("other_group/key", 7);
    }

    // Only a is marked changed now.
    manager.alarm("a")->setName("renamed");
    QVERIFY(manager.save());

    QSettings *file = reopen();
    QCOMPARE(file->value("alarm_a/name").toString(), QString("renamed"));
    // a's whole record is written again: the removed file_name key is back, and the stale command
    // line is replaced by a's own empty one.
    QVERIFY(file->contains("alarm_a/file_name"));
    QCOMPARE(file->value("alarm_a/command_line").toString(), QString());
    // Everything outside alarm_a stays as the other writer left it, alarm_ids included, since no
    // alarm was added or removed.
    QCOMPARE(file->value("alarm_b/name").toString(), QString("b elsewhere"));
    QCOMPARE(file->value("alarm_ids").toList(), QVariantList({"a", "b", "ghost"}));
    QCOMPARE(file->value("other_group/key").toInt(), 7);
    // The order of allKeys is not relied on, so the keys are sorted; the written record has
    // exactly these eight keys.
    QStringList keys = file->allKeys().filter("alarm_a/");
    keys.sort();
    QCOMPARE(keys, QStringList({"alarm_a/command_line", "alarm_a/enabled", "alarm_a/file_name",
                                "alarm_a/message", "alarm_a/name", "alarm_a/time", "alarm_a/type",
                                "alarm_a/week_mask"}));
}

void StorageTest::deletedAlarmStaysInFileButNotInList()
{
    {
        AlarmManager manager(mSettings.get());
        manager.add(newAlarm("keep"));
        manager.add(newAlarm("drop"));
        QVERIFY(manager.save());
        // Removing and saving drops the id from alarm_ids but leaves the alarm_drop group in the
        // file.
        manager.remove(manager.alarm("drop"));
        QVERIFY(manager.save());
    }
    QSettings *file = reopen();
    QVERIFY(file->childGroups().contains("alarm_drop"));
    QCOMPARE(file->value("alarm_ids").toList(), QVariantList({"keep"}));
    // Loading goes by alarm_ids, so the leftover group is ignored.
    AlarmManager manager(file);
    QCOMPARE(manager.alarms().size(), 1);
    QVERIFY(!manager.alarm("drop"));
}

void StorageTest::addAndRemove()
{
    AlarmManager manager(mSettings.get());
    const AlarmPtr a = newAlarm("a");
    const AlarmPtr b = newAlarm("b");
    manager.add(a);
    manager.add(b);
    // add marks the alarm changed and appends it, and alarm(id) returns that same object.
    QVERIFY(a->isChanged());
    QCOMPARE(manager.alarms().last(), b);
    QCOMPARE(manager.alarm("b").get(), b.get());

    // before is a list value, so removing a from the manager does not shrink it.
    const QList<AlarmPtr> before = manager.alarms();
    manager.remove(a);
    QVERIFY(!manager.alarm("a"));
    QCOMPARE(manager.alarms(), QList<AlarmPtr>({b}));
    QCOMPARE(before.size(), 2);
    QCOMPARE(before.first().get(), a.get());
    // An unknown id gives a null pointer.
    QVERIFY(!manager.alarm("missing"));
}

void StorageTest::loadEmptiesTheManager()
{
    AlarmManager manager(mSettings.get());
    manager.add(newAlarm("a"));
    QVERIFY(manager.save());
    manager.add(newAlarm("unsaved"));
    // load throws away the unsaved alarm and keeps only what the file holds.
    manager.load();
    QCOMPARE(manager.alarms().size(), 1);
    QVERIFY(!manager.alarm("unsaved"));
    // After a load the manager is in step with the file: nothing to write.
    QSettings(iniPath(), QSettings::IniFormat).setValue("alarm_ids", QVariantList({"a", "ghost"}));
    QVERIFY(manager.save());
    QCOMPARE(reopen()->value("alarm_ids").toList(), QVariantList({"a", "ghost"}));
}

void StorageTest::malformedEntries_data()
{
    QTest::addColumn<QByteArray>("ini");
    // expectedIds are the ids expected in the manager, in load order.
    QTest::addColumn<QStringList>("expectedIds");

    // good is appended to every row, so each file keeps one valid alarm next to the broken one.
    const QByteArray good = "\n[alarm_good]\ntype=4\n";
    // Types 0, 8, negative and non-numeric are dropped, while manyIds shows types 1 to 7 load.
    QTest::newRow("type zero") << "[General]\nalarm_ids=good, z\n[alarm_z]\ntype=0\n" + good
                               << QStringList{"good"};
    QTest::newRow("type eight") << "[General]\nalarm_ids=e, good\n[alarm_e]\ntype=8\n" + good
                                << QStringList{"good"};
    QTest::newRow("negative type")
        << "[General]\nalarm_ids=n, good\n[alarm_n]\ntype=-3\n" + good << QStringList{"good"};
    QTest::newRow("type not a number")
        << "[General]\nalarm_ids=t, good\n[alarm_t]\ntype=daily\n" + good << QStringList{"good"};
    // An id with no group is dropped.
    QTest::newRow("group missing")
        << "[General]\nalarm_ids=missing, good\n" + good << QStringList{"good"};
    // An id listed twice loads once, at its first place.
    QTest::newRow("id listed twice")
        << "[General]\nalarm_ids=good, other, good\n[alarm_other]\ntype=2\n" + good
        << QStringList{"good", "other"};
    QTest::newRow("ids not a list")
        << "[General]\nalarm_ids=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\n" + good << QStringList{};
    // A bad time or wrongly typed values keep the alarm, with defaults in their place.
    QTest::newRow("bad time")
        << "[General]\nalarm_ids=good, bt\n[alarm_bt]\ntype=1\ntime=yesterday\n" + good
        << QStringList{"good", "bt"};
    QTest::newRow("wrong value types")
        << "[General]\nalarm_ids=good, w\n[alarm_w]\ntype=6\nenabled=maybe\nname=1, 2, 3\n"
           "time=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\nweek_mask=yes\nfile_name=@Invalid()\n" +
               good
        << QStringList{"good", "w"};
    // The id "a/b" reads its type from subgroup b of group alarm_a, written b\type, and "[x]" from
    // group alarm_%5Bx%5D, the encoded form QSettings uses for brackets in a group name.
    QTest::newRow("ids with slashes and brackets")
        << "[General]\nalarm_ids=a/b, \"[x]\", "
           "good\n[alarm_a]\nb\\type=3\n[alarm_%5Bx%5D]\ntype=2\n" +
               good
        << QStringList{"a/b", "[x]", "good"};
    QTest::newRow("huge strings") << "[General]\nalarm_ids=good, h\n[alarm_h]\ntype=4\nname=" +
                                         QByteArray(200000, 'n') +
                                         "\nmessage=" + QByteArray(300000, 'm') + "\n" + good
                                  << QStringList{"good", "h"};
    // The length is given so the zero bytes are kept.
    QTest::newRow("not an ini file")
        << QByteArray("\x00\xff\xfe garbage [[[ = = =\n\x01", 20) << QStringList{};
}

void StorageTest::malformedEntries()
{
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, expectedIds);
    writeIni(ini);
    // The clock is fixed so nextRun can be compared with testNow.
    const MockClock clock(testNow);
    AlarmManager manager(mSettings.get());

    QStringList ids;
    QSet<QString> seen;
    // Every loaded alarm must be well formed: unique id, type in range, valid time, next run after
    // now, a description, and found again by its id.
    for (const AlarmPtr &alarm : manager.alarms()) {
        ids << alarm->id();
        QVERIFY(!seen.contains(alarm->id()));
        seen.insert(alarm->id());
        QVERIFY(alarm->type() >= ALARM_ONCE && alarm->type() <= ALARM_LAST_TYPE);
        QVERIFY(alarm->time().isValid());
        QVERIFY(alarm->nextRun().isValid());
        QVERIFY(alarm->nextRun() > testNow);
        QVERIFY(!alarm->description().isEmpty());
        QCOMPARE(manager.alarm(alarm->id()), alarm);
    }
    QCOMPARE(ids, expectedIds);

    // What was loaded saves and loads again unchanged.
    for (const AlarmPtr &alarm : manager.alarms())
        alarm->setEnabled(alarm->isEnabled());
    // Removing the first alarm changes the id list, so the save has something to write; the reload
    // must then find as many alarms as remain.
    if (!manager.alarms().isEmpty())
        manager.remove(manager.alarms().first());
    QVERIFY(manager.save());
    AlarmManager reloaded(reopen());
    QCOMPARE(reloaded.alarms().size(), manager.alarms().size());
}

void StorageTest::manyIds()
{
    QByteArray ini = "[General]\nalarm_ids=";
    QByteArray groups;
    // 5000 ids with groups only for the even ones: 2500 load and the odd ids are dropped, so the
    // last one loaded is 4998, as 4999 has no group; i % 7 + 1 cycles the types through 1 to 7.
    for (int i = 0; i < 5000; ++i) {
        ini += (i ? ", " : "") + QByteArray::number(i);
        if (i % 2 == 0)
            groups += "[alarm_" + QByteArray::number(i) +
                      "]\ntype=" + QByteArray::number(i % 7 + 1) + "\n";
    }
    writeIni(ini + "\n" + groups);
    AlarmManager manager(mSettings.get());
    QCOMPARE(manager.alarms().size(), 2500);
    QCOMPARE(manager.alarms().last()->id(), QString("4998"));
}

void StorageTest::failedSaveKeepsEveryMark()
{
    AlarmManager manager(mSettings.get());
    manager.add(newAlarm("a"));
    QVERIFY(manager.save());

    // A folder in the file's place cannot be replaced, not even by root.
    QVERIFY(QFile::remove(iniPath()));
    QVERIFY(QDir(mDir->path()).mkdir("dorvell.ini"));
    manager.alarm("a")->setName("renamed");
    manager.add(newAlarm("b"));
    // The save fails with a folder in the file's place, and both the edited alarm and the added
    // one stay marked changed.
    QVERIFY(!manager.save());
    QVERIFY(manager.alarm("a")->isChanged());
    QVERIFY(manager.alarm("b")->isChanged());

    // With the folder gone, the marks kept from the failed save let the next save write both
    // records and clear them.
    QVERIFY(QDir(mDir->path()).rmdir("dorvell.ini"));
    QVERIFY(manager.save());
    QVERIFY(!manager.alarm("a")->isChanged());
    QVERIFY(!manager.alarm("b")->isChanged());
    QSettings *file = reopen();
    QCOMPARE(file->value("alarm_a/name").toString(), QString("renamed"));
    QCOMPARE(file->value("alarm_ids").toList(), QVariantList({"a", "b"}));
}

// A program killed while it removed a stale lock file leaves that lock file, naming a process
// that is gone, and an empty "dorvell.ini.lock.rmlock"; one killed between making
// "dorvell.ini.lock" and writing its process id leaves that one empty. Qt would wait 30 s for an
// empty lock file before each save could go on; the next start clears it.
void StorageTest::lockFilesLeftByAKillDoNotHoldUpSaving_data()
{
    // lockNamesItsProgram writes a process id, program name and host into dorvell.ini.lock;
    // removingLock also makes an empty dorvell.ini.lock.rmlock.
    QTest::addColumn<bool>("lockNamesItsProgram");
    QTest::addColumn<bool>("removingLock");
    QTest::newRow("killed while it removed a stale lock") << true << true;
    QTest::newRow("killed before it wrote its lock") << false << false;
}

void StorageTest::lockFilesLeftByAKillDoNotHoldUpSaving()
{
    QFETCH(bool, lockNamesItsProgram);
    QFETCH(bool, removingLock);
    // The child ends at once and is reaped, so gone is a process id that no longer runs; _exit
    // keeps the child from running the parent's exit handlers.
    const pid_t gone = ::fork();
    if (gone == 0)
        ::_exit(0);
    QVERIFY(gone > 0);
    QCOMPARE(::waitpid(gone, nullptr, 0), gone);
    const QString path = iniPath();
    // mSettings is dropped so no QSettings of this case touches the file while the leftovers are
    // set up.
    mSettings.reset();
    {
        // The scope closes both files before the settings are opened.
        QFile lock(path + ".lock");
        QVERIFY(lock.open(QIODevice::WriteOnly));
        if (lockNamesItsProgram)
            lock.write(QByteArray::number(qint64(gone)) + "\ndorvell\n" +
                       QSysInfo::machineHostName().toLocal8Bit() + "\n");
        if (removingLock) {
            QFile rmlock(path + ".lock.rmlock");
            QVERIFY(rmlock.open(QIODevice::WriteOnly));
        }
    }

    QElapsedTimer clock;
    clock.start();
    // The timer covers opening through openSettings as well as the save.
    std::unique_ptr<QSettings> settings = openSettings(path);
    AlarmManager manager(settings.get());
    manager.add(newAlarm("after the kill"));
    QVERIFY(manager.save());
    // Well before Qt's 30 s for an empty lock file.
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    // After the save neither leftover remains.
    QVERIFY(!QFile::exists(path + ".lock.rmlock"));
    QVERIFY(!QFile::exists(path + ".lock"));
    QSettings reread(path, QSettings::IniFormat);
    // A fresh read from disk shows the alarm was written.
    QVERIFY(AlarmManager(&reread).alarm("after the kill"));
}

QTEST_APPLESS_MAIN(StorageTest)
#include "tst_storage.moc"
