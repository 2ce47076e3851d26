// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmManager.h"
#include "scripting/AlarmCommands.h"
#include "scripting/AlarmFields.h"
#include "scripting/CommandProtocol.h"

#include <QtTest>

#include <memory>

using namespace dorvell;

namespace {

// The alarms of a real INI file, saved as the program saves them.
class FileHost : public CommandHost
{
public:
    // The settings object is declared before the manager, so it is built first and is alive when
    // the manager is given its address.
    explicit FileHost(const QString &path)
        : mSettings(path, QSettings::IniFormat), mManager(&mSettings)
    {
    }
    AlarmManager *alarmManager() override { return &mManager; }
    // Writes the manager's alarms back into the INI file.
    bool save() override { return mManager.save(); }

    QSettings mSettings;
    AlarmManager mManager;
};

// One alarm, "dentist", with its time far in the future so that it has never passed; every case
// starts from these bytes.
const QByteArray startingFile = "[General]\n"
                                "alarm_ids=dentist\n"
                                "\n"
                                "[alarm_dentist]\n"
                                "type=1\n"
                                "enabled=true\n"
                                "name=Dentist\n"
                                "time=2099-05-06T10:00:00\n";

} // namespace

// The commands' checks and effects on a real settings file: every bad request is refused with
// its own kind of error and leaves the file as it was, byte for byte.
class AlarmCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void badRequest_data();
    void badRequest();
    void add_data();
    void add();
    void switchAndRemove();
    void update_data();
    void update();
    void malformedProtocol_data();
    void malformedProtocol();
    void durations_data();
    void durations();

private:
    QString iniPath() const { return mDir->filePath(QStringLiteral("dorvell.ini")); }
    QByteArray fileBytes() const;

    std::unique_ptr<QTemporaryDir> mDir;
};

// Writes a fresh file for each case. The QFile closes, and so flushes, when it goes out of scope
// at the end of init().
void AlarmCommandsTest::init()
{
    mDir.reset(new QTemporaryDir);
    QVERIFY(mDir->isValid());
    QFile file(iniPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(startingFile);
}

QByteArray AlarmCommandsTest::fileBytes() const
{
    QFile file(iniPath());
    // A file that cannot be opened reads as empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void AlarmCommandsTest::badRequest_data()
{
    // Each row gives a request, the kind of error expected and a piece of text that the error must
    // contain.
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");

    const int invalid = int(CommandError::InvalidArgument);
    // An existing folder, used both as a sound that is a folder and as the parent of a sound that
    // does not exist.
    const QString folder = QDir::tempPath();
    using Map = QVariantMap;
    QTest::newRow("unknown command") << "frobnicate"
                                     << "" << Map() << invalid << "unknown command";
    QTest::newRow("unknown kind") << "add"
                                  << "" << Map{{"kind", "fortnightly"}, {"time", "07:30"}}
                                  << invalid << "unknown kind";
    // A kind given as a number is refused like any unknown name.
    QTest::newRow("kind by number")
        << "add"
        << "" << Map{{"kind", "4"}, {"time", "07:30"}} << invalid << "unknown kind";
    // The time must exist as a clock time or date: 25:00, a 30 February and words are all refused
    // with the same reason.
    QTest::newRow("hour 25") << "add"
                             << "" << Map{{"time", "25:00"}} << invalid << "is not a time";
    QTest::newRow("30 February") << "add"
                                 << "" << Map{{"kind", "once"}, {"time", "2099-02-30T07:00"}}
                                 << invalid << "is not a time";
    QTest::newRow("time as words") << "add"
                                   << "" << Map{{"time", "tomorrow"}} << invalid << "is not a time";
    // A once alarm whose time has already passed is refused.
    QTest::newRow("once in the past")
        << "add"
        << "" << Map{{"kind", "once"}, {"time", "2001-02-03T04:05"}} << invalid << "has passed";
    QTest::newRow("no time") << "add"
                             << "" << Map{{"name", "Tea"}} << invalid << "needs --time";
    QTest::newRow("weekdays for daily")
        << "add"
        << "" << Map{{"kind", "daily"}, {"time", "07:30"}, {"weekdays", "mon"}} << invalid
        << "weekly alarm only";
    QTest::newRow("weekly without days")
        << "add"
        << "" << Map{{"kind", "weekly"}, {"time", "07:30"}} << invalid << "needs --weekdays";
    QTest::newRow("no such weekday")
        << "add"
        << "" << Map{{"kind", "weekly"}, {"time", "07:30"}, {"weekdays", "mon,funday"}} << invalid
        << "is not a weekday";
    // A duration must be positive and written in units: a negative, a zero and words all fail.
    QTest::newRow("negative duration")
        << "add"
        << "" << Map{{"in", "-5m"}} << invalid << "is not a duration";
    QTest::newRow("zero duration") << "add"
                                   << "" << Map{{"in", "0s"}} << invalid << "is not a duration";
    QTest::newRow("duration in words")
        << "add"
        << "" << Map{{"in", "5 minutes"}} << invalid << "is not a duration";
    // A countdown is set only by --in, never together with a time, and only for an alarm that is
    // not daily.
    QTest::newRow("countdown with a time")
        << "add"
        << "" << Map{{"in", "5m"}, {"time", "07:30"}} << invalid << "countdown takes --in";
    QTest::newRow("in for a daily alarm")
        << "add"
        << "" << Map{{"kind", "daily"}, {"in", "5m"}} << invalid << "countdown only";
    // A name of ten million characters is refused by the same length rule as any overlong text;
    // badRequest() also requires its error text to stay short.
    QTest::newRow("10 MB name") << "add"
                                << ""
                                << Map{{"name", QString(10 * 1024 * 1024, QLatin1Char('x'))},
                                       {"in", "5m"}}
                                << invalid << "longer than 10000";
    // One character past maxTextLength is enough to be refused.
    QTest::newRow("long message") << "add"
                                  << ""
                                  << Map{{"message", QString(maxTextLength + 1, QLatin1Char('x'))},
                                         {"in", "5m"}}
                                  << invalid << "longer than 10000";
    QTest::newRow("sound is a folder")
        << "add"
        << "" << Map{{"sound", folder}, {"in", "5m"}} << invalid << "is a folder";
    QTest::newRow("sound is missing")
        << "add"
        << "" << Map{{"sound", folder + "/no such sound.ogg"}, {"in", "5m"}} << invalid
        << "is not a file";
    // Field types are checked: the name must be text, enabled a bool rather than "yes", and
    // weekdays text.
    QTest::newRow("name as a number")
        << "add"
        << "" << Map{{"name", 5}, {"in", "5m"}} << invalid << "name must be text";
    QTest::newRow("enabled as text") << "add"
                                     << "" << Map{{"enabled", "yes"}, {"in", "5m"}} << invalid
                                     << "enabled must be true or false";
    QTest::newRow("weekdays as a number")
        << "add"
        << "" << Map{{"kind", "weekly"}, {"time", "07:30"}, {"weekdays", 3}} << invalid
        << "weekdays must be text";
    // Only the minutes that the editor offers are taken. Seven, 120 and "five" fail, whether given
    // as text or as a number.
    QTest::newRow("repeat the editor does not offer")
        << "add"
        << "" << Map{{"repeat_sound_minutes", "7"}, {"in", "5m"}} << invalid
        << "repeat_sound_minutes must be one of 0, 1, 5, 10, 15, 30, 60 minutes";
    QTest::newRow("repeat over an hour") << "add"
                                         << "" << Map{{"repeat_sound_minutes", 120}, {"in", "5m"}}
                                         << invalid << "repeat_sound_minutes must be one of";
    QTest::newRow("repeat as words") << "add"
                                     << "" << Map{{"repeat_sound_minutes", "five"}, {"in", "5m"}}
                                     << invalid << "repeat_sound_minutes must be one of";
    QTest::newRow("late limit the editor does not offer")
        << "add"
        << "" << Map{{"late_limit_minutes", 10}, {"in", "5m"}} << invalid
        << "late_limit_minutes must be one of 0, 5, 30, 60, 1440 minutes";
    QTest::newRow("negative late limit") << "add"
                                         << "" << Map{{"late_limit_minutes", "-5"}, {"in", "5m"}}
                                         << invalid << "late_limit_minutes must be one of";
    // 30.5 is refused: only whole minutes from the list pass.
    QTest::newRow("late limit of half a minute")
        << "add"
        << "" << Map{{"late_limit_minutes", 30.5}, {"in", "5m"}} << invalid
        << "late_limit_minutes must be one of";
    QTest::newRow("unknown field")
        << "add"
        << "" << Map{{"colour", "red"}, {"in", "5m"}} << invalid << "unknown field";
    // Each command has its own argument shape: add takes no id, show needs one, and list takes no
    // fields.
    QTest::newRow("add with an id") << "add"
                                    << "dentist" << Map{{"in", "5m"}} << invalid << "takes no id";
    QTest::newRow("show without an id") << "show"
                                        << "" << Map() << invalid << "needs the id";
    QTest::newRow("list with fields")
        << "list"
        << "" << Map{{"name", "x"}} << invalid << "takes no alarm fields";
    // Snooze minutes must lie from 1 to 1440: 0, 1441 and -1 all fail.
    QTest::newRow("snooze for no minutes")
        << "snooze"
        << "dentist" << Map{{"minutes", "0"}} << invalid << "number of minutes";
    QTest::newRow("snooze for a day and more")
        << "snooze"
        << "dentist" << Map{{"minutes", "1441"}} << invalid << "number of minutes";
    QTest::newRow("snooze for minus one")
        << "snooze"
        << "dentist" << Map{{"minutes", "-1"}} << invalid << "number of minutes";

    const int notFound = int(CommandError::NotFound);
    // One row for each command, named like "remove an unknown id", all expecting NotFound with the
    // id quoted.
    for (const char *command : {"show", "remove", "enable", "disable", "dismiss"})
        QTest::addRow("%s an unknown id", command)
            << command << "nobody" << Map() << notFound << "no alarm has the id \"nobody\"";
    QTest::newRow("snooze an unknown id")
        << "snooze"
        << "nobody" << Map{{"minutes", "5"}} << notFound << "no alarm has the id";

    // An update is checked whole against the alarm it changes: the once alarm "dentist".
    QTest::newRow("update an unknown field")
        << "update"
        << "dentist" << Map{{"name", "Teeth"}, {"id", "other"}} << invalid << "unknown field";
    QTest::newRow("update a name that is no text")
        << "update"
        << "dentist" << Map{{"name", 5}} << invalid << "name must be text";
    QTest::newRow("update a repeat the editor does not offer")
        << "update"
        << "dentist" << Map{{"repeat_sound_minutes", 7}} << invalid
        << "repeat_sound_minutes must be one of 0, 1, 5, 10, 15, 30, 60 minutes";
    QTest::newRow("update weekdays of a once alarm")
        << "update"
        << "dentist" << Map{{"weekdays", "mon"}} << invalid << "weekly alarm only";
    QTest::newRow("update to weekly without days")
        << "update"
        << "dentist" << Map{{"kind", "weekly"}} << invalid << "needs --weekdays";
    QTest::newRow("update into the past")
        << "update"
        << "dentist" << Map{{"name", "Teeth"}, {"time", "2001-01-01T07:00"}} << invalid
        << "has passed";
    QTest::newRow("update to a countdown with a time")
        << "update"
        << "dentist" << Map{{"in", "5m"}, {"time", "07:30"}} << invalid << "no --time";
    QTest::newRow("update nobody")
        << "update"
        << "nobody" << Map{{"name", "x"}} << int(CommandError::NotFound) << "no alarm has the id";
    // Snooze seconds must lie from 1 to 86400. 86401 is given as an unsigned int, so that variant
    // type is range-checked as well.
    QTest::newRow("snooze no seconds")
        << "snooze"
        << "dentist" << Map{{"seconds", 0}} << invalid << "number of seconds from 1 to 86400";
    QTest::newRow("snooze over a day in seconds")
        << "snooze"
        << "dentist" << Map{{"seconds", 86401u}} << invalid << "number of seconds from 1 to 86400";
    // Minutes and seconds together are refused.
    QTest::newRow("snooze in minutes and seconds")
        << "snooze"
        << "dentist" << Map{{"seconds", 60}, {"minutes", 1}} << invalid << "number of";

    // These requests are well formed, but they fail because "dentist" is not ringing.
    const int failed = int(CommandError::Failed);
    QTest::newRow("snooze what does not ring")
        << "snooze"
        << "dentist" << Map{{"minutes", "5"}} << failed << "is not ringing";
    QTest::newRow("dismiss what does not ring") << "dismiss"
                                                << "dentist" << Map() << failed << "is not ringing";
}

void AlarmCommandsTest::badRequest()
{
    QFETCH(QString, command);
    QFETCH(QString, id);
    QFETCH(QVariantMap, fields);
    QFETCH(int, error);
    QFETCH(QString, reason);

    // The bytes are taken before the request and compared after the host is destroyed. A settings
    // object writes pending changes back when it is destroyed, so that write is caught too.
    const QByteArray before = fileBytes();
    CommandResult result;
    {
        FileHost host(iniPath());
        CommandRequest request;
        request.command = command;
        request.id = id;
        request.fields = fields;
        result = runCommand(request, &host);
        // The in-memory list also keeps its one alarm.
        QCOMPARE(host.mManager.alarms().size(), 1);
    }
    // The exit code is the error kind itself.
    QCOMPARE(result.exitCode(), error);
    QVERIFY2(result.errorText.contains(reason), qPrintable(result.errorText));
    // The error text stays short even when the input was ten million characters.
    QVERIFY(result.errorText.size() < 400);
    // A refused request writes nothing to its output.
    QVERIFY(result.output.isEmpty());
    QCOMPARE(fileBytes(), before);
}

void AlarmCommandsTest::add_data()
{
    // The fields given to add, and a subset of the keys that show must then report for the new
    // alarm.
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QVariantMap>("json");

    using Map = QVariantMap;
    // Tomorrow's date keeps the once row in the future whenever the test runs.
    const QString tomorrow = QDate::currentDate().addDays(1).toString(Qt::ISODate);
    // A daily alarm at 07:30 is stored on today's date, with no weekdays and with repeat and late
    // limit at zero.
    QTest::newRow("daily")
        << Map{{"name", "Wake up"}, {"time", "07:30"}}
        << Map{{"enabled", true},
               {"kind", "daily"},
               {"name", "Wake up"},
               {"weekdays", QVariantList()},
               {"ringing", false},
               {"repeat_sound_minutes", 0},
               {"late_limit_minutes", 0},
               {"time", QDate::currentDate().toString(Qt::ISODate) + "T07:30:00"}};
    // Weekday names are taken in any case and with spaces around them, and come back in lower
    // case.
    QTest::newRow("weekly") << Map{{"kind", "weekly"},
                                   {"time", "06:45:10"},
                                   {"weekdays", "mon,FRI, sun"},
                                   {"enabled", false}}
                            << Map{{"enabled", false},
                                   {"kind", "weekly"},
                                   {"weekdays", QVariantList{"mon", "fri", "sun"}}};
    QTest::newRow("once") << Map{{"kind", "once"},
                                 {"time", tomorrow + "T09:15"},
                                 {"message", "Bus"},
                                 {"command", "true"}}
                          << Map{{"kind", "once"}, {"message", "Bus"}, {"command", "true"}};
    // A countdown is stored as a once alarm with an empty message.
    QTest::newRow("countdown") << Map{{"in", "1h30m"}, {"name", "Tea"}}
                               << Map{{"kind", "once"}, {"message", ""}, {"name", "Tea"}};
    // As text from the command line, as a number from JSON.
    QTest::newRow("repeating, with a late limit")
        << Map{{"in", "1h30m"}, {"repeat_sound_minutes", "15"}, {"late_limit_minutes", 1440}}
        << Map{{"repeat_sound_minutes", 15}, {"late_limit_minutes", 1440}};
    QTest::newRow("repeat and late limit at their defaults")
        << Map{{"in", "1h30m"}, {"repeat_sound_minutes", 0}, {"late_limit_minutes", "0"}}
        << Map{{"repeat_sound_minutes", 0}, {"late_limit_minutes", 0}};
}

void AlarmCommandsTest::add()
{
    QFETCH(QVariantMap, fields);
    QFETCH(QVariantMap, json);

    CommandRequest request;
    request.command = QStringLiteral("add");
    request.fields = fields;
    QString id;
    {
        FileHost host(iniPath());
        const CommandResult result = runCommand(request, &host);
        QCOMPARE(result.exitCode(), 0);
        QVERIFY2(result.errorText.isEmpty(), qPrintable(result.errorText));
        // The output is the new id alone, with a line end that is trimmed off.
        id = result.output.trimmed();
        // The id is two digits, then five groups of underscore and two digits, then underscore and
        // three digits, then underscore and any number of digits.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d(_\\d\\d){5}_\\d{3}_\\d+$"))
                    .match(id)
                    .hasMatch());
    }
    // Saved at once, and read back as the program reads it.
    FileHost host(iniPath());
    // "dentist" plus the new alarm.
    QCOMPARE(host.mManager.alarms().size(), 2);
    const AlarmPtr alarm = host.mManager.alarm(id);
    QVERIFY(alarm);
    request = CommandRequest();
    request.command = QStringLiteral("show");
    request.id = id;
    // JSON output, parsed into a map for the comparison below.
    request.json = true;
    const CommandResult shown = runCommand(request, &host);
    QCOMPARE(shown.exitCode(), 0);
    const QVariantMap shownAlarm =
        QJsonDocument::fromJson(shown.output.toUtf8()).toVariant().toMap();
    QCOMPARE(shownAlarm.value("id").toString(), id);
    // Only the keys that the row names are compared; the others may hold anything.
    for (auto it = json.cbegin(); it != json.cend(); ++it)
        QCOMPARE(shownAlarm.value(it.key()), it.value());
    // The next run with its offset from UTC.
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"))
                 .match(shownAlarm.value("next_run").toString())
                 .hasMatch(),
             qPrintable(shown.output));
    // Written as the editor writes them: only when not the default.
    const QSettings file(iniPath(), QSettings::IniFormat);
    for (const char *key : {"repeat_sound_minutes", "late_limit_minutes"}) {
        const QString fileKey = "alarm_" + id + "/" + key;
        // A key missing from the output falls back to -1 and fails the check. For 15, the file
        // holds 15; for 0, the key is absent.
        const int minutes = shownAlarm.value(key, -1).toInt();
        QVERIFY2(minutes >= 0, key);
        QCOMPARE(file.contains(fileKey), minutes > 0);
        if (minutes > 0)
            QCOMPARE(file.value(fileKey).toInt(), minutes);
    }
    QCOMPARE(alarm->repeatMinutes(), shownAlarm.value("repeat_sound_minutes").toInt());
    QCOMPARE(alarm->lateLimitMinutes(), shownAlarm.value("late_limit_minutes").toInt());
    if (alarm->type() == ALARM_WEEKLY) {
        // Monday-first indexes: 0, 4 and 6 are the Monday, Friday and Sunday given, and the days
        // between stay off.
        QVERIFY(alarm->weekDay(0) && alarm->weekDay(4) && alarm->weekDay(6));
        QVERIFY(!alarm->weekDay(1) && !alarm->weekDay(2));
        QCOMPARE(alarm->time().time(), QTime(6, 45, 10));
    }
    if (fields.contains(QStringLiteral("in"))) {
        // "1h30m" is 5400 seconds. The check allows up to 100 seconds spent between the add and
        // this check.
        const qint64 left = QDateTime::currentDateTime().secsTo(alarm->time());
        QVERIFY2(left > 5300 && left <= 5400, qPrintable(QString::number(left)));
    }
}

void AlarmCommandsTest::switchAndRemove()
{
    // One host serves every command. Each result is read back through a fresh settings object,
    // which shows that it was saved at once.
    FileHost host(iniPath());
    CommandRequest request;
    request.id = QStringLiteral("dentist");
    request.command = QStringLiteral("disable");
    QCOMPARE(runCommand(request, &host).exitCode(), 0);
    QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("alarm_dentist/enabled").toBool(),
             false);
    request.command = QStringLiteral("enable");
    QCOMPARE(runCommand(request, &host).exitCode(), 0);
    QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("alarm_dentist/enabled").toBool(),
             true);
    request.command = QStringLiteral("remove");
    QCOMPARE(runCommand(request, &host).exitCode(), 0);
    // Removing the only alarm leaves the list of ids empty.
    QCOMPARE(QSettings(iniPath(), QSettings::IniFormat).value("alarm_ids").toStringList(),
             QStringList());
    // A second remove finds nothing and fails as NotFound.
    QCOMPARE(runCommand(request, &host).exitCode(), int(CommandError::NotFound));
}

void AlarmCommandsTest::update_data()
{
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<QVariantMap>("json");

    using Map = QVariantMap;
    // The dentist's time as set: its kind's time text keeps it whatever the zone.
    QTest::newRow("name only: the schedule stays") << Map{{"name", "Teeth"}}
                                                   << Map{{"name", "Teeth"},
                                                          {"kind", "once"},
                                                          {"message", "Time to watch anime!"},
                                                          {"enabled", true}};
    // Changing the kind to weekly keeps the time as it was, together with the name.
    QTest::newRow("weekly: the time stays, days given")
        << Map{{"kind", "weekly"}, {"weekdays", QStringList{"mon", "fri"}}}
        << Map{{"kind", "weekly"},
               {"time", "2099-05-06T10:00:00"},
               {"weekdays", QVariantList{"mon", "fri"}},
               {"name", "Dentist"}};
    // A daily time given as 07:30 is stored on today's date.
    QTest::newRow("daily at another time")
        << Map{{"kind", "daily"}, {"time", "07:30"}, {"message", "Up"}}
        << Map{{"kind", "daily"},
               {"time", QDate::currentDate().toString(Qt::ISODate) + "T07:30:00"},
               {"message", "Up"}};
    QTest::newRow("switched off and silent")
        << Map{{"enabled", false}, {"command", "true"}}
        << Map{{"enabled", false}, {"command", "true"}, {"kind", "once"}};
    QTest::newRow("repeat and late limit")
        << Map{{"repeat_sound_minutes", 15}, {"late_limit_minutes", "30"}}
        << Map{{"repeat_sound_minutes", 15}, {"late_limit_minutes", 30}, {"name", "Dentist"}};
}

// Update changes what it names, keeps the rest, and saves at once.
void AlarmCommandsTest::update()
{
    QFETCH(QVariantMap, fields);
    QFETCH(QVariantMap, json);

    CommandRequest request;
    request.command = QStringLiteral("show");
    request.id = QStringLiteral("dentist");
    request.json = true;
    // The time text before the update, compared at the end when the update does not change the
    // kind.
    const QString before = FileHost(iniPath()).mManager.alarm("dentist")->time().toString();
    {
        FileHost host(iniPath());
        // The update is copied from the show request, so both name the same id; only the command,
        // the output form and the fields differ.
        CommandRequest update = request;
        update.command = QStringLiteral("update");
        update.json = false;
        update.fields = fields;
        const CommandResult result = runCommand(update, &host);
        QVERIFY2(result.errorText.isEmpty(), qPrintable(result.errorText));
        QCOMPARE(result.exitCode(), 0);
    }
    FileHost host(iniPath());
    const QVariantMap shown =
        QJsonDocument::fromJson(runCommand(request, &host).output.toUtf8()).toVariant().toMap();
    for (auto it = json.cbegin(); it != json.cend(); ++it)
        QCOMPARE(shown.value(it.key()), it.value());
    // Unless the kind changes, the schedule must be exactly as it was.
    if (!fields.contains(QStringLiteral("kind")))
        QCOMPARE(host.mManager.alarm("dentist")->time().toString(), before);
}

void AlarmCommandsTest::malformedProtocol_data()
{
    // Lines that decodeRequest must refuse, each with a reason.
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("not JSON") << QByteArray("list");
    QTest::newRow("an array") << QByteArray("[\"list\"]");
    QTest::newRow("command as a number") << QByteArray("{\"command\": 3}");
    QTest::newRow("id as a list") << QByteArray("{\"command\": \"show\", \"id\": [1]}");
    QTest::newRow("fields as text") << QByteArray("{\"command\": \"add\", \"fields\": \"x\"}");
    QTest::newRow("json as text") << QByteArray("{\"command\": \"list\", \"json\": \"yes\"}");
}

void AlarmCommandsTest::malformedProtocol()
{
    QFETCH(QByteArray, line);
    CommandRequest request;
    QString why;
    // Refused, with a reason given.
    QVERIFY(!decodeRequest(line, &request, &why));
    QVERIFY(!why.isEmpty());
    // A request of the right shape comes through whole.
    request.command = QStringLiteral("add");
    // A name holding a newline and quotes, and a bool, test that encoding keeps text and types.
    request.fields = {{QStringLiteral("name"), QStringLiteral("Tea\n\"x\"")},
                      {QStringLiteral("enabled"), false}};
    const QByteArray encoded = encodeRequest(request);
    // The encoded request must stay on one line even though the name holds a newline.
    QVERIFY(!encoded.contains('\n'));
    CommandRequest decoded;
    QVERIFY(decodeRequest(encoded, &decoded, &why));
    // The fields come back equal, types included.
    QCOMPARE(decoded.fields, request.fields);
}

void AlarmCommandsTest::durations_data()
{
    QTest::addColumn<QString>("text");
    // Seconds for h, m and s parts given in that order; -1 for any other text. For example,
    // 2h5m10s is 7200 + 300 + 10 = 7510.
    QTest::addColumn<qint64>("seconds");
    QTest::newRow("seconds") << "90s" << qint64(90);
    QTest::newRow("minutes") << "25m" << qint64(1500);
    QTest::newRow("hours and minutes") << "1h30m" << qint64(5400);
    QTest::newRow("all three") << "2h5m10s" << qint64(7510);
    // A bare number, units out of order, a negative and empty text all give -1.
    QTest::newRow("a bare number") << "90" << qint64(-1);
    QTest::newRow("out of order") << "30m1h" << qint64(-1);
    QTest::newRow("negative") << "-90s" << qint64(-1);
    QTest::newRow("empty") << "" << qint64(-1);
}

void AlarmCommandsTest::durations()
{
    QFETCH(QString, text);
    QFETCH(qint64, seconds);
    QCOMPARE(parseDuration(text), seconds);
}

// A test main with no GUI: this test opens no windows.
QTEST_GUILESS_MAIN(AlarmCommandsTest)
#include "tst_alarmcommands.moc"
