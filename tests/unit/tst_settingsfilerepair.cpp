// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file repair against real files on disk, read back by real QSettings: values that
// Qt's INI reader does not survive are taken out line by line and the rest stays byte for byte,
// values Qt writes itself leave the file untouched, and the repair splits a file into keys
// exactly as QSettings does.

#include "AlarmManager.h"
#include "IniEntryChecks.h"
#include "TestSupport.h"
#include "desktop/Translations.h"
#include "settingsfile/SettingsFile.h"

#include <QDataStream>
#include <QTimeZone>
#include <QtTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace dorvell;
using namespace dorvell::test;
using namespace dorvell::test::hostile;

namespace {

// A valid alarm, and a group around the line under test.
const QByteArray head = "[General]\nalarm_ids=good\n\n[alarm_good]\ntype=4\nname=Good\n"
                        "time=2031-07-14T06:05:04\n\n[other]\nbefore=1\n";
const QByteArray tail = "after=2\n";

const QDateTime aTime(QDate(2031, 7, 14), QTime(6, 5, 4));

// Every byte as "\xHH", so that any payload can be written into a file.
QByteArray escaped(const QByteArray &bytes)
{
    QByteArray result;
    for (char byte : bytes)
        result += "\\x" + QByteArray::number(uchar(byte), 16);
    return result;
}

// Fields one after another in a data stream of the given version.
template <typename... Fields>
QByteArray stream(QDataStream::Version version, const Fields &...fields)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(version);
    (out << ... << fields);
    return bytes;
}

QByteArray variantValue(const QByteArray &payload)
{
    return "@Variant(" + escaped(payload) + ')';
}

QByteArray dateTimeValue(const QByteArray &payload)
{
    return "@DateTime(" + escaped(payload) + ')';
}

// A time in a zone of its own, as Qt writes one: "OffsetFromUtc" and the zone's fields.
QByteArray ownZone(const QString &id, qint32 offset)
{
    return stream(QDataStream::Qt_5_6, quint32(QMetaType::QDateTime), qint8(0),
                  qint64(aTime.date().toJulianDay()), quint32(aTime.time().msecsSinceStartOfDay()),
                  qint8(Qt::TimeZone), QStringLiteral("OffsetFromUtc"), id, offset,
                  QStringLiteral("Name"), QStringLiteral("Abbr"), qint32(0), QString());
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<cannot read>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

mode_t modeOf(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path), &status) == 0 ? status.st_mode & 07777 : 0;
}

} // namespace

class SettingsFileRepairTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup() { mDir.reset(); }

    void dropsUnreadableLines_data();
    void dropsUnreadableLines();
    void leavesReadableFilesAlone_data();
    void leavesReadableFilesAlone();
    void readsKeysAsQSettings_data();
    void readsKeysAsQSettings();
    void keepsPermissions_data();
    void keepsPermissions();
    void keptCopyTakesAFreeName();
    void failureSpeaksTheUserLanguage();
    void missingFile();
    void openSettingsTellsWhatItDid();
    void openSettingsIsQuietOnAGoodFile();
    void byteOrderMarkSurvivesASave();

private:
    QString path() const { return mDir->filePath(QStringLiteral("dorvell.ini")); }

    std::unique_ptr<QTemporaryDir> mDir;
};

void SettingsFileRepairTest::init()
{
    mDir.reset(new QTemporaryDir);
    QVERIFY(mDir->isValid());
}

void SettingsFileRepairTest::dropsUnreadableLines_data()
{
    // The file is head + before + dropped + after + tail; the repair must leave exactly
    // head + before + after + tail.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("dropped");
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<QStringList>("keys");

    const QStringList value{QStringLiteral("other/value")};
    const QByteArray hugeListPayload =
        stream(QDataStream::Qt_4_0, quint32(QMetaType::QVariantList), quint32(0x7fffffff));

    QTest::newRow("list of 0x7fffffff items") << QByteArray() << "value=" + hugeList + "\n"
                                              << QByteArray() << value;
    QTest::newRow("polygon of 0x7fffffff points") << QByteArray() << "value=" + hugePolygon + "\n"
                                                  << QByteArray() << value;
    QTest::newRow("time in an unknown zone") << QByteArray() << "value=" + unknownZone + "\n"
                                             << QByteArray() << value;
    QTest::newRow("string list of 0x7fffffff items")
        << QByteArray()
        << "value=" +
               variantValue(stream(QDataStream::Qt_4_0, quint32(QMetaType::QStringList),
                                   quint32(0x7fffffff))) +
               "\n"
        << QByteArray() << value;
    QTest::newRow("map of 0x7fffffff entries")
        << QByteArray()
        << "value=" +
               variantValue(stream(QDataStream::Qt_4_0, quint32(QMetaType::QVariantMap),
                                   quint32(0x7fffffff))) +
               "\n"
        << QByteArray() << value;
    QTest::newRow("byte array longer than the value")
        << QByteArray()
        << "value=" +
               variantValue(stream(QDataStream::Qt_4_0, quint32(QMetaType::QByteArray),
                                   quint32(0x7fffffff))) +
               "\n"
        << QByteArray() << value;
    QTest::newRow("string cut short")
        << QByteArray()
        << "value=" +
               variantValue(stream(QDataStream::Qt_4_0, quint32(QMetaType::QString), quint32(16),
                                   quint16('h'))) +
               "\n"
        << QByteArray() << value;
    QTest::newRow("number cut short")
        << QByteArray() << QByteArray("value=@Variant(\\0\\0\\0\\x2\\0)\n") << QByteArray()
        << value;
    QTest::newRow("type of the program's own")
        << QByteArray()
        << "value=" +
               variantValue(
                   stream(QDataStream::Qt_4_0, quint32(127), QByteArray("Thing"), qint32(1))) +
               "\n"
        << QByteArray() << value;
    QTest::newRow("huge list inside a list")
        << QByteArray()
        << "value=" +
               variantValue(
                   stream(QDataStream::Qt_4_0, quint32(QMetaType::QVariantList), quint32(1)) +
                   hugeListPayload) +
               "\n"
        << QByteArray() << value;
    QTest::newRow("huge polygon in a map")
        << QByteArray()
        << "value=" +
               variantValue(stream(QDataStream::Qt_4_0, quint32(QMetaType::QVariantMap), quint32(1),
                                   QStringLiteral("k"), quint32(QMetaType::QPolygon),
                                   quint32(0x7fffffff))) +
               "\n"
        << QByteArray() << value;
    {
        QVariant deep = 1;
        for (int i = 0; i < 40; ++i)
            deep = QVariantList{deep};
        QTest::newRow("lists 40 deep")
            << QByteArray() << "value=" + variantValue(stream(QDataStream::Qt_4_0, deep)) + "\n"
            << QByteArray() << value;
    }
    QTest::newRow("item of a comma list") << QByteArray() << "value=1, " + hugeList + ", 3\n"
                                          << QByteArray() << value;
    QTest::newRow("written with escapes")
        << QByteArray() << QByteArray("value=\\x40Var\\151ant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff)\n")
        << QByteArray() << value;
    QTest::newRow("in quotes") << QByteArray() << "value=\"" + hugeList + "\"\n"
                               << QByteArray() << value;
    QTest::newRow("on a continued line")
        << QByteArray() << QByteArray("value=@Variant(\\0\\0\\0\\t\\\n\\x7f\\xff\\xff\\xff)\n")
        << QByteArray() << value;
    QTest::newRow("on a line continued with CR LF")
        << QByteArray() << QByteArray("value=@Variant(\\0\\0\\0\\t\\\r\n\\x7f\\xff\\xff\\xff)\r\n")
        << QByteArray() << value;
    QTest::newRow("followed by a comment") << QByteArray() << "  value=" + hugeList + " ; a note\n"
                                           << QByteArray() << value;
    QTest::newRow("ended by CR LF") << QByteArray() << "value=" + hugeList + "\r\n"
                                    << QByteArray() << value;
    QTest::newRow("given twice, first unreadable") << QByteArray() << "value=" + hugeList + "\n"
                                                   << QByteArray("value=2\n") << value;
    QTest::newRow("in a group given twice")
        << QByteArray("[alarm_good]\n") << "extra=" + hugeList + "\n"
        << QByteArray("[other]\n") << QStringList{QStringLiteral("alarm_good/extra")};
    QTest::newRow("in [General] given twice")
        << QByteArray("[General]\n") << "extra=" + hugeList + "\n"
        << QByteArray("[other]\n") << QStringList{QStringLiteral("extra")};
    QTest::newRow("percent-escaped key")
        << QByteArray() << "%41b%U00e7\\d=" + hugeList + "\n"
        << QByteArray() << QStringList{QStringLiteral("other/Ab\u00e7/d")};
    QTest::newRow("date-time that is a list")
        << QByteArray()
        << "value=" +
               dateTimeValue(stream(QDataStream::Qt_5_6, quint32(QMetaType::QVariantList), qint8(0),
                                    quint32(0x7fffffff))) +
               "\n"
        << QByteArray() << value;
    QTest::newRow("date-time of an unknown kind")
        << QByteArray()
        << "value=" +
               dateTimeValue(stream(QDataStream::Qt_5_6, quint32(QMetaType::QDateTime), qint8(0),
                                    qint64(aTime.date().toJulianDay()),
                                    quint32(aTime.time().msecsSinceStartOfDay()), qint8(7))) +
               "\n"
        << QByteArray() << value;
    QTest::newRow("zone of its own named like a file")
        << QByteArray()
        << "value=" + dateTimeValue(ownZone(QStringLiteral("../../../dev/zero"), 3600)) + "\n"
        << QByteArray() << value;
    QTest::newRow("zone of its own 20 hours off")
        << QByteArray()
        << "value=" + dateTimeValue(ownZone(QStringLiteral("Mars/Olympus"), 72000)) + "\n"
        << QByteArray() << value;
    QTest::newRow("unknown zone in a list")
        << QByteArray() << "value=" + unknownZone + ", " + unknownZone + "\n"
        << QByteArray() << value;
    QTest::newRow("two lines") << QByteArray()
                               << "value=" + hugeList + "\nsecond=" + hugePolygon + "\n"
                               << QByteArray()
                               << QStringList{QStringLiteral("other/value"),
                                              QStringLiteral("other/second")};
    QTest::newRow("last line, no line break")
        << QByteArray() << "value=" + hugeList << QByteArray() << value;
}

void SettingsFileRepairTest::dropsUnreadableLines()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, dropped);
    QFETCH(QByteArray, after);
    QFETCH(QStringList, keys);
    // The row without a final line break goes last in the file.
    const bool last = !dropped.endsWith('\n');
    const QByteArray original =
        last ? head + tail + before + after + dropped : head + before + dropped + after + tail;
    const QByteArray expected = last ? head + tail + before + after : head + before + after + tail;
    QVERIFY(writeFile(path(), original));

    const SettingsFileRepairResult result = repairSettingsFile(path());
    QCOMPARE(result.droppedKeys, keys);
    QVERIFY2(result.errorString.isEmpty(), qPrintable(result.errorString));
    QVERIFY(result.isRewritten());
    QCOMPARE(contents(path()), expected);
    QCOMPARE(result.cleanedContents, expected);

    // The original stays beside it, byte for byte, and nothing else is left there.
    const QFileInfo kept(result.keptAsPath);
    QCOMPARE(kept.absolutePath(), QFileInfo(path()).absolutePath());
    QVERIFY2(kept.fileName().startsWith(QStringLiteral("dorvell.ini.unreadable-")),
             qPrintable(kept.fileName()));
    QCOMPARE(contents(result.keptAsPath), original);
    QCOMPARE(entriesOf(mDir->path()),
             QStringList({QStringLiteral("dorvell.ini"), kept.fileName()}));

    // Qt reads what is left, the valid alarm loads, and a save, which writes every key of the
    // file back, goes through.
    {
        QSettings settings(path(), QSettings::IniFormat);
        QCOMPARE(settings.value(QStringLiteral("other/before")).toString(), QStringLiteral("1"));
        QCOMPARE(settings.value(QStringLiteral("other/after")).toString(), QStringLiteral("2"));
        AlarmManager manager(&settings);
        QCOMPARE(manager.alarms().size(), 1);
        const AlarmPtr good = manager.alarm(QStringLiteral("good"));
        QVERIFY(good);
        QCOMPARE(good->name(), QStringLiteral("Good"));
        QCOMPARE(good->type(), ALARM_DAYLY);
        QCOMPARE(good->time(), aTime);
        manager.add(makeAlarm(QStringLiteral("added")));
        QVERIFY(manager.save());
    }
    QSettings reread(path(), QSettings::IniFormat);
    QVERIFY(AlarmManager(&reread).alarm(QStringLiteral("added")));
    QVERIFY(!repairSettingsFile(path()).hasDropped());
}

void SettingsFileRepairTest::leavesReadableFilesAlone_data()
{
    // A value written by QSettings itself, or `raw` written as it is; `form` is how the value
    // must look in the file, so that each row shows the kind of value it is meant to.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QByteArray>("raw");
    QTest::addColumn<QByteArray>("form");

    const QDate date = aTime.date();
    const QTime time = aTime.time();
    QTest::newRow("local time") << QVariant(aTime) << QByteArray() << QByteArray("@DateTime(");
    QTest::newRow("UTC") << QVariant(QDateTime(date, time, Qt::UTC)) << QByteArray()
                         << QByteArray("@DateTime(");
    QTest::newRow("fixed offset") << QVariant(QDateTime(date, time, Qt::OffsetFromUTC, -5400))
                                  << QByteArray() << QByteArray("@DateTime(");
    QTest::newRow("zone Europe/Berlin")
        << QVariant(QDateTime(date, time, QTimeZone("Europe/Berlin"))) << QByteArray()
        << QByteArray("@DateTime(");
    QTest::newRow("zone America/Argentina/Buenos_Aires")
        << QVariant(QDateTime(date, time, QTimeZone("America/Argentina/Buenos_Aires")))
        << QByteArray() << QByteArray("@DateTime(");
    QTest::newRow("zone Etc/UTC") << QVariant(QDateTime(date, time, QTimeZone("Etc/UTC")))
                                  << QByteArray() << QByteArray("@DateTime(");
    QTest::newRow("zone of its own")
        << QVariant(QDateTime(date, time,
                              QTimeZone("Mars/Olympus", 7200, QStringLiteral("Olympus Time"),
                                        QStringLiteral("OT"), QLocale::AnyCountry, QString())))
        << QByteArray() << QByteArray("@DateTime(");
    QTest::newRow("zone UTC") << QVariant(QDateTime(date, time, QTimeZone::utc())) << QByteArray()
                              << QByteArray("@DateTime(");
    QTest::newRow("zone of whole hours") << QVariant(QDateTime(date, time, QTimeZone(3600)))
                                         << QByteArray() << QByteArray("@DateTime(");
    QTest::newRow("zone of odd seconds") << QVariant(QDateTime(date, time, QTimeZone(-3723)))
                                         << QByteArray() << QByteArray("@DateTime(");
    QTest::newRow("zone of this machine")
        << QVariant(QDateTime(date, time, QTimeZone::systemTimeZone())) << QByteArray()
        << QByteArray("@DateTime(");
    QTest::newRow("no time") << QVariant(QDateTime()) << QByteArray() << QByteArray("@DateTime(");
    {
        const QDateTime utc(date, time, Qt::UTC);
        QTest::newRow("time of Qt 4")
            << QVariant(utc) << variantValue(stream(QDataStream::Qt_4_0, QVariant(utc)))
            << QByteArray("@Variant(");
    }
    QTest::newRow("nothing of Qt 4")
        << QVariant() << variantValue(stream(QDataStream::Qt_4_0, QVariant()))
        << QByteArray("@Variant(");
    QTest::newRow("week days") << QVariant(
                                      QVariantList{true, false, true, false, false, true, false})
                               << QByteArray() << QByteArray("true, false");
    QTest::newRow("one id") << QVariant(QVariantList{QStringLiteral("good")}) << QByteArray()
                            << QByteArray("@Variant(");
    QTest::newRow("ids") << QVariant(QVariantList{QStringLiteral("a b"), QStringLiteral("c,d"),
                                                  QStringLiteral("@e")})
                         << QByteArray() << QByteArray("@@e");
    QTest::newRow("no ids") << QVariant(QVariantList()) << QByteArray() << QByteArray("@Invalid()");
    QTest::newRow("times in a list")
        << QVariant(QVariantList{aTime, QDateTime(date, time, QTimeZone("Asia/Tokyo"))})
        << QByteArray() << QByteArray("@DateTime(");
    QTest::newRow("list in a list")
        << QVariant(QVariantList{QVariantList{1, QStringLiteral("x"), aTime}, 2.5}) << QByteArray()
        << QByteArray("@Variant(");
    QTest::newRow("map") << QVariant(QVariantMap{{QStringLiteral("n"), 1},
                                                 {QStringLiteral("when"), aTime},
                                                 {QStringLiteral("list"), QVariantList{1, 2}},
                                                 {QStringLiteral("text"), QStringLiteral("t")}})
                         << QByteArray() << QByteArray("@Variant(");
    QTest::newRow("string list") << QVariant(QStringList{QStringLiteral("a"), QString(),
                                                         QStringLiteral("@b")})
                                 << QByteArray() << QByteArray("@@b");
    QTest::newRow("window size") << QVariant(QSize(640, 480)) << QByteArray()
                                 << QByteArray("@Size(640 480)");
    QTest::newRow("window position")
        << QVariant(QPoint(-3, 7)) << QByteArray() << QByteArray("@Point(-3 7)");
    QTest::newRow("rectangle") << QVariant(QRect(1, 2, 3, 4)) << QByteArray()
                               << QByteArray("@Rect(1 2 3 4)");
    QTest::newRow("size in fractions")
        << QVariant(QSizeF(1.5, -2.25)) << QByteArray() << QByteArray("@Variant(");
    QTest::newRow("point in fractions")
        << QVariant(QPointF(0.1, 1e300)) << QByteArray() << QByteArray("@Variant(");
    QTest::newRow("rectangle in fractions")
        << QVariant(QRectF(0.5, 1, 2, 3.5)) << QByteArray() << QByteArray("@Variant(");
    QTest::newRow("date") << QVariant(date) << QByteArray() << QByteArray("@Variant(");
    QTest::newRow("time") << QVariant(time) << QByteArray() << QByteArray("@Variant(");
    QTest::newRow("character") << QVariant(QChar(0x263a)) << QByteArray()
                               << QByteArray("@Variant(");
    QTest::newRow("address") << QVariant(QUrl(QStringLiteral("https://example.org/a b?c=d#e")))
                             << QByteArray() << QByteArray("@Variant(");
    {
        QByteArray bytes;
        for (int i = 0; i < 256; ++i)
            bytes.append(char(i));
        QTest::newRow("every byte") << QVariant(bytes) << QByteArray() << QByteArray("@ByteArray(");
    }
    QTest::newRow("text with escapes")
        << QVariant(QStringLiteral("\"q\" ;=, \\ \t\n\r caf\u00e9 \u2603 \x01 ) ")) << QByteArray()
        << QByteArray("\\\"q\\\"");
    QTest::newRow("text like an encoded value")
        << QVariant(QString::fromLatin1(hugeList)) << QByteArray() << QByteArray("@@Variant(");
    QTest::newRow("text with a null")
        << QVariant(QString::fromLatin1("a\0b", 3)) << QByteArray() << QByteArray("@String(");
    QTest::newRow("big number") << QVariant(Q_INT64_C(-9000000000000000000)) << QByteArray()
                                << QByteArray("-9000000000000000000");
}

void SettingsFileRepairTest::leavesReadableFilesAlone()
{
    QFETCH(QVariant, value);
    QFETCH(QByteArray, raw);
    QFETCH(QByteArray, form);
    {
        QSettings settings(path(), QSettings::IniFormat);
        AlarmManager manager(&settings);
        manager.add(makeAlarm(QStringLiteral("good"), ALARM_WEEKLY, aTime));
        QVERIFY(manager.save());
        if (raw.isEmpty())
            settings.setValue(QStringLiteral("other/value"), value);
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    if (!raw.isEmpty()) {
        QFile file(path());
        QVERIFY(file.open(QIODevice::Append));
        file.write("\n[other]\nvalue=" + raw + "\n");
    }
    const QByteArray before = contents(path());
    QVERIFY2(before.contains(form), before.constData());
    // An old time, so that any write would show.
    const QDateTime stamp(QDate(2020, 2, 3), QTime(4, 5, 6), Qt::UTC);
    {
        QFile file(path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    }

    const SettingsFileRepairResult result = repairSettingsFile(path());
    QVERIFY2(!result.hasDropped(), qPrintable(result.droppedKeys.join(QLatin1Char(' '))));
    QVERIFY(result.keptAsPath.isEmpty());
    QVERIFY(result.errorString.isEmpty());
    QCOMPARE(contents(path()), before);
    QCOMPARE(QFileInfo(path()).lastModified().toUTC(), stamp);
    QCOMPARE(entriesOf(mDir->path()), QStringList({QStringLiteral("dorvell.ini")}));

    QSettings settings(path(), QSettings::IniFormat);
    // It reads as it was written; numbers and lists of plain values come back as text.
    const QVariant read = settings.value(QStringLiteral("other/value"));
    if (read.userType() == value.userType())
        QCOMPARE(read, value);
    else if (value.type() == QVariant::List)
        QCOMPARE(read.toStringList(), value.toStringList());
    else
        QCOMPARE(read.toString(), value.toString());
    if (value.type() == QVariant::DateTime) {
        QCOMPARE(read.toDateTime().timeSpec(), value.toDateTime().timeSpec());
        QCOMPARE(read.toDateTime().timeZone().id(), value.toDateTime().timeZone().id());
    }
    QVERIFY(AlarmManager(&settings).alarm(QStringLiteral("good")));
}

void SettingsFileRepairTest::readsKeysAsQSettings_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::newRow("continued lines")
        << QByteArray("a=one\\\ntwo\nb=x\\\r\ny\nc=x\\\n\ry\nd=x\\\r\n\\\ny\n[s]\nk\\\ney=1\n"
                      "e=x\\\n\nf=1\n");
    QTest::newRow("quotes") << QByteArray("a=\"x, y\"\nb=\"x\" , \"y\"\nc=\"multi\nline\"\n"
                                          "d=\"semi;colon\" ;comment\ne=\"eq=uals\"\n"
                                          "\"q=k\"=v\nf=a\"b\"c\ng=\"open\n[h]\ni=1\n");
    QTest::newRow("comments") << QByteArray(
        "; top\n  ;indented\na=1 ; trailing\nb=2;tight\n;c=3\n[s] ; note\nd=4\n"
        "e=5\\;6\n;\n[t];x=1\nf=6\n");
    QTest::newRow("CR LF") << QByteArray("[General]\r\na=1\r\nb=2\r\n[s]\r\nc=3\r\n\r\n");
    QTest::newRow("lone CR and LF CR") << QByteArray("a=1\rb=2\n\rc=3\r\n\rd=4\r[s]\re=5");
    QTest::newRow("groups and keys given twice")
        << QByteArray("[s]\na=1\n[t]\nb=2\n[s]\na=3\nc=4\n[General]\nz=1\n[general]\ny=2\n"
                      "[s]\n");
    QTest::newRow("escaped keys") << QByteArray(
        "%41%42=1\n%U00e9t%U00C9=2\nbad%zz=3\nend%=4\nshort%4=5\nsl\\ash=6\n"
        "mi%2Fd=7\n%-1=8\n%U=9\n/lead=10\ntrail/=11\ndouble//slash=12\n"
        "[sec%20tion]\nk=1\n[%General]\ng=1\n[a\\b]\nc=1\n[/x/]\nd=1\n");
    QTest::newRow("empty values and keys")
        << QByteArray("a=\nb= \nc=\"\"\n=nokey\nd=,\ne= , \nf=\"\",\"\"\n  g \t =  spaced  \n"
                      "noequals\n[s]\n=\n");
    QTest::newRow("escapes") << QByteArray("a=\\a\\b\\f\\n\\r\\t\\v\\\"\\?\\'\\\\\n"
                                           "b=\\x41\\x4a5\\101\\1019\\8\\xZ\\x\nc=\\0\\00x\\x263a\n"
                                           "d=\\x1234567\\7777\ne=end\\");
    QTest::newRow("blanks") << QByteArray("a=  x  \nb=x  ,  y  \nc=\"  x  \"  \nd=x\\  \n"
                                          "e=\\ \nf=\t\tx\t\t\ng=x \\n \nh=\" a \" b \n");
    QTest::newRow("lists") << QByteArray("a=1,2,3\nb=\"1,2\",3\nc=,\nd=1,\ne=@Invalid()\n"
                                         "f=x, \"y\" z\ng=@@a, b\nh=\\,,\\\"\n");
    QTest::newRow("byte order mark")
        << QByteArray("\xef\xbb\xbf"
                      "a=caf\xc3\xa9\nb=\"\xc3\xa9\", x\nc=\xc3\\x41\xa9\n[\xc3\xa9]\nd=1\n");
    QTest::newRow("byte order mark before a key") << QByteArray("\xef\xbb\xbf"
                                                                "  k=1\n[s]\nl=2\n");
    QTest::newRow("byte order mark before a group") << QByteArray("\xef\xbb\xbf"
                                                                  "[s]\nl=2\n");
    QTest::newRow("Latin-1") << QByteArray("a=caf\xe9\n\xe9=2\n[\xe9]\nb=\xff\n");
    QTest::newRow("headers") << QByteArray(
        "[  spaced  ]\na=1\n[unclosed\nb=2\n[x]y=3\nc=4\n[]\nd=5\n[a]]\ne=6\n"
        "[\"q]\"]\nf=7\n [lead]\ng=8\n[q\"\n]\"\nh=9\n");
    QTest::newRow("no final line break") << QByteArray("a=1\nb=2");
    QTest::newRow("nothing but comments") << QByteArray("; a\n\n   \n;b");
    const char nulls[] = "a=\0b\nc\0=d\n[e\0]\nf=1\n";
    QTest::newRow("null bytes") << QByteArray(nulls, int(sizeof nulls) - 1);
}

void SettingsFileRepairTest::readsKeysAsQSettings()
{
    QFETCH(QByteArray, ini);
    QVERIFY(writeFile(path(), ini));

    const QList<IniEntry> entries = readIniEntries(ini);
    QStringList keys;
    QMap<QString, IniEntry> last;
    for (const IniEntry &entry : entries) {
        keys.append(entry.key);
        last.insert(entry.key, entry);
        QVERIFY(entry.begin >= 0 && entry.begin < entry.end && entry.end <= ini.size());
    }
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());

    QSettings settings(path(), QSettings::IniFormat);
    QCOMPARE(keys, settings.allKeys());
    // Values that are not encoded ones read as the same text, where QSettings can name the key:
    // it reads "a//b" as "a/b".
    for (const IniEntry &entry : qAsConst(last)) {
        if (!test::readsBackAsText(entry))
            continue;
        const QVariant read = settings.value(entry.key);
        if (entry.isList)
            QCOMPARE(read.toStringList(), entry.values);
        else
            QCOMPARE(read.toString(), entry.values.value(0));
    }
}

void SettingsFileRepairTest::keepsPermissions_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("owner only") << 0600;
    QTest::newRow("group reads") << 0640;
    QTest::newRow("everyone reads") << 0644;
    QTest::newRow("group writes") << 0660;
}

void SettingsFileRepairTest::keepsPermissions()
{
    QFETCH(int, mode);
    QVERIFY(writeFile(path(), head + "value=" + hugeList + "\n" + tail));
    QCOMPARE(::chmod(QFile::encodeName(path()), mode_t(mode)), 0);
    const SettingsFileRepairResult result = repairSettingsFile(path());
    QVERIFY(result.isRewritten());
    QCOMPARE(int(modeOf(path())), mode);
    QCOMPARE(int(modeOf(result.keptAsPath)), mode);
}

// A copy made earlier, within the same second or not, is never written over.
void SettingsFileRepairTest::keptCopyTakesAFreeName()
{
    const QByteArray original = head + "value=" + hugeList + "\n" + tail;
    QVERIFY(writeFile(path(), original));
    // Every name the copy could get in the next few seconds but the third of each second.
    const QDateTime now = QDateTime::currentDateTime();
    QStringList taken;
    for (int second = 0; second < 10; ++second) {
        const QString base = path() + QStringLiteral(".unreadable-") +
                             now.addSecs(second).toString(QStringLiteral("yyyyMMdd-hhmmss"));
        for (const QString &name : {base, base + QStringLiteral("-2")}) {
            QVERIFY(writeFile(name, name.toUtf8()));
            taken.append(name);
        }
    }

    const SettingsFileRepairResult result = repairSettingsFile(path());
    QVERIFY(result.isRewritten());
    QVERIFY2(result.keptAsPath.endsWith(QStringLiteral("-3")), qPrintable(result.keptAsPath));
    QVERIFY(!taken.contains(result.keptAsPath));
    QCOMPARE(contents(result.keptAsPath), original);
    for (const QString &name : qAsConst(taken))
        QCOMPARE(contents(name), name.toUtf8());
}

// Why the file could not be repaired ends up in a start-up message in the user's language.
void SettingsFileRepairTest::failureSpeaksTheUserLanguage()
{
    QVERIFY(writeFile(path(), head + "value=" + hugeList + "\n" + tail));
    // Every name a copy could get for the next few seconds is taken.
    const QDateTime now = QDateTime::currentDateTime();
    for (int second = 0; second < 3; ++second) {
        const QString base = path() + QStringLiteral(".unreadable-") +
                             now.addSecs(second).toString(QStringLiteral("yyyyMMdd-hhmmss"));
        QVERIFY(writeFile(base, "taken"));
        for (int number = 2; number <= 1000; ++number)
            QVERIFY(writeFile(base + QLatin1Char('-') + QString::number(number), "taken"));
    }

    const QVector<QTranslator *> german = installTranslations({QStringLiteral("de")});
    QVERIFY(!german.isEmpty());
    const SettingsFileRepairResult result = repairSettingsFile(path());
    for (QTranslator *translator : german) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QVERIFY(!result.isRewritten());
    QCOMPARE(result.errorString, QStringLiteral("kein freier Name für eine Kopie"));
}

void SettingsFileRepairTest::missingFile()
{
    const SettingsFileRepairResult result = repairSettingsFile(path());
    QVERIFY(!result.hasDropped());
    QVERIFY(result.errorString.isEmpty());
    QVERIFY(entriesOf(mDir->path()).isEmpty());
}

// What openSettings() tells, on the standard error or into a list, and the settings it gives.
void SettingsFileRepairTest::openSettingsTellsWhatItDid()
{
    const QByteArray original =
        head + "value=" + hugeList + "\n" + tail + "[main_widget]\nsize=" + hugeList + "\n";
    const QString file = QFileInfo(path()).absoluteFilePath();

    QVERIFY(writeFile(path(), original));
    QString text;
    {
        StderrCapture capture;
        const std::unique_ptr<QSettings> settings = openSettings(path());
        text = capture.text();
        QCOMPARE(settings->fileName(), file);
        QVERIFY(AlarmManager(settings.get()).alarm(QStringLiteral("good")));
    }
    QStringList keptAs = entriesOf(mDir->path()).filter(QStringLiteral(".unreadable-"));
    QCOMPARE(keptAs.size(), 1);
    const QString kept = mDir->filePath(keptAs.first());
    QCOMPARE(contents(kept), original);
    QCOMPARE(text, QStringLiteral("dorvell: the values of other/value, main_widget/size in \"%1\" "
                                  "could not be read and were left out; the original file is "
                                  "kept as \"%2\"\n")
                       .arg(file, kept));

    // Into a list instead, and then not on the standard error.
    QVERIFY(QFile::remove(kept));
    QVERIFY(writeFile(path(), original));
    QStringList messages;
    {
        StderrCapture capture;
        const std::unique_ptr<QSettings> settings = openSettings(path(), &messages);
        text = capture.text();
    }
    QCOMPARE(text, QString());
    keptAs = entriesOf(mDir->path()).filter(QStringLiteral(".unreadable-"));
    QCOMPARE(keptAs.size(), 1);
    QCOMPARE(messages, QStringList({QStringLiteral("the values of other/value, main_widget/size "
                                                   "in \"%1\" could not be read and were left "
                                                   "out; the original file is kept as \"%2\"")
                                        .arg(file, mDir->filePath(keptAs.first()))}));
}

void SettingsFileRepairTest::openSettingsIsQuietOnAGoodFile()
{
    const QByteArray original = head + tail;
    QVERIFY(writeFile(path(), original));
    QString text;
    QStringList messages;
    {
        StderrCapture capture;
        const std::unique_ptr<QSettings> settings = openSettings(path());
        const std::unique_ptr<QSettings> again = openSettings(path(), &messages);
        text = capture.text();
        QCOMPARE(settings->fileName(), QFileInfo(path()).absoluteFilePath());
        QCOMPARE(settings->value(QStringLiteral("alarm_good/name")).toString(),
                 QStringLiteral("Good"));
    }
    QCOMPARE(text, QString());
    QVERIFY(messages.isEmpty());
    QCOMPARE(contents(path()), original);
    QCOMPARE(entriesOf(mDir->path()), QStringList({QStringLiteral("dorvell.ini")}));
}

// Qt reads a file that starts with a byte order mark as UTF-8, but writes it back without the
// mark: read again, the text would be Latin-1 and the encoded times misread.
void SettingsFileRepairTest::byteOrderMarkSurvivesASave()
{
    const QString name = QStringLiteral("Caf\u00e9 \u2603");
    const QDateTime time(QDate(2031, 7, 14), QTime(6, 5, 4), QTimeZone("Europe/Berlin"));
    QByteArray original;
    {
        QVERIFY(writeFile(path(), QByteArray()));
        QSettings settings(path(), QSettings::IniFormat);
        settings.setIniCodec("UTF-8");
        AlarmManager manager(&settings);
        manager.add(AlarmPtr(new Alarm(QStringLiteral("good"), ALARM_DAYLY, true, name, name, time,
                                       weekMask(), QString(), QString())));
        QVERIFY(manager.save());
    }
    original = "\xef\xbb\xbf" + contents(path());
    QVERIFY(original.contains("Caf\xc3\xa9"));
    QVERIFY(writeFile(path(), original));

    QStringList messages;
    {
        const std::unique_ptr<QSettings> settings = openSettings(path(), &messages);
        AlarmManager manager(settings.get());
        QVERIFY(manager.alarm(QStringLiteral("good")));
        QCOMPARE(manager.alarm(QStringLiteral("good"))->name(), name);
        manager.alarm(QStringLiteral("good"))->setMessage(QStringLiteral("changed"));
        QVERIFY(manager.save());
    }
    QVERIFY(messages.isEmpty());
    const std::unique_ptr<QSettings> settings = openSettings(path(), &messages);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
    AlarmManager manager(settings.get());
    const AlarmPtr good = manager.alarm(QStringLiteral("good"));
    QVERIFY(good);
    QCOMPARE(good->name(), name);
    QCOMPARE(good->message(), QStringLiteral("changed"));
    QCOMPARE(good->time(), time);
    QCOMPARE(good->time().timeZone().id(), QByteArray("Europe/Berlin"));
}

QTEST_GUILESS_MAIN(SettingsFileRepairTest)
#include "tst_settingsfilerepair.moc"
