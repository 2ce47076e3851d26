// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The language the program speaks: the user's UI languages pick a translation out of the
// resources, Qt's own texts follow, and bad input leaves it quietly in English.
#include "AlarmManager.h"
#include "AlarmParamsDialog.h"
#include "MainWidget.h"
#include "TestSupport.h"
#include "Version.h"
#include "desktop/Application.h"
#include "desktop/Translations.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

using namespace dorvell;
using namespace dorvell::test;

// Collects what the program says while it lives: Qt's messages, which QtTest would otherwise
// take over, and anything written to the standard error directly.
class Said
{
public:
    // Clears the collected messages before installing the collector, because the list is static
    // and would still hold whatever an earlier Said gathered; the handler it replaces is kept so
    // it can be put back.
    Said()
    {
        messages.clear();
        previous = qInstallMessageHandler(collect);
    }
    // Puts the earlier handler back even when text() was never called, so QtTest gets its messages
    // again once the Said goes out of scope.
    ~Said() { qInstallMessageHandler(previous); }
    // Restores the earlier handler first, so nothing said after this call is collected. The result
    // is the Qt messages joined by newlines followed by the captured standard error; when nothing
    // was said it is empty, which the tests compare against QString().
    QString text()
    {
        qInstallMessageHandler(previous);
        return messages.join('\n') + stderrCapture.text();
    }

private:
    // Static because qInstallMessageHandler takes a plain function pointer. Type and context are
    // ignored, so debug output counts as much as warnings.
    static void collect(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        messages.append(message);
    }
    // Static so the static collect can reach it; all Said objects share the one list, so only one
    // of them should be collecting at a time.
    static inline QStringList messages;
    QtMessageHandler previous;
    // Stays active for the Said's whole lifetime, so writes to standard error made while the Said
    // exists end up in text().
    StderrCapture stderrCapture;
};

// Each test stores the translators it installs in mInstalled, and cleanup() takes them out again
// so the next test starts in English.
class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void cleanup();

    void sessionLanguagesAreRead();
    void listWindowInGerman();
    void editorInGerman();
    void firstShippedLanguageWins_data();
    void firstShippedLanguageWins();
    void qtTextsFollow_data();
    void qtTextsFollow();
    void badFilesLeaveEnglishQuietly_data();
    void badFilesLeaveEnglishQuietly();

private:
    QVector<QTranslator *> mInstalled;
};

// Removes and deletes every translator the last test installed, then checks that a translated text
// is back to English, so no row passes its language on to the next.
void LanguageTest::cleanup()
{
    for (QTranslator *translator : mInstalled) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    mInstalled.clear();
    QCOMPARE(Alarm::typeName(ALARM_DAYLY), QString("Daily"));
}

// main() below starts the test as a session with LANGUAGE=de:fr does; Qt reads that variable
// also under LC_ALL=C.UTF-8, where the C library would not.
void LanguageTest::sessionLanguagesAreRead()
{
    // Qt adds the likely territories and scripts: "de", "de-DE", "de-Latn-DE", "fr", ...
    QList<QLocale::Language> languages;
    // One language shows up under several names. The loop keeps each language once, in the order
    // first seen: "de", "de-DE", "de-Latn-DE", "fr" gives German, French.
    for (const QString &name : QLocale::system().uiLanguages()) {
        if (!languages.contains(QLocale(name).language()))
            languages.append(QLocale(name).language());
    }
    // The order matters, because it follows LANGUAGE=de:fr as set in main().
    QCOMPARE(languages, QList<QLocale::Language>({QLocale::German, QLocale::French}));
}

void LanguageTest::listWindowInGerman()
{
    // With no arguments the system's UI languages are used, so German, the first of de:fr, is
    // installed along with Qt's own German catalogue.
    mInstalled = installTranslations();
    QCOMPARE(mInstalled.size(), 2); // the program's and Qt's

    TemporarySettings file;
    AlarmManager manager(file.settings.get());
    // A fixed moment long past, so the one-off alarm has no next run and shows "<nie>" in row 3.
    const QDateTime time(QDate(2010, 12, 24), QTime(7, 30, 5));
    manager.add(makeAlarm("daily", ALARM_DAYLY, time));
    // The mask "1010100" shows up below as "Mo, Mi, Fr": positions 0, 2 and 4 stand for Monday,
    // Wednesday and Friday, so the mask starts on Monday.
    manager.add(AlarmPtr(new Alarm("weekly", ALARM_WEEKLY, true, "Weekly", QString(), time,
                                   weekMask("1010100"), QString(), QString())));
    manager.add(
        makeAlarm("monthly", ALARM_MONTHLY, QDateTime(QDate(2010, 12, 5), QTime(7, 30, 5))));
    manager.add(makeAlarm("past", ALARM_ONCE, time));
    MainWidget list(file.settings.get(), &manager);
    list.show();

    QCOMPARE(list.windowTitle(), QStringLiteral("Dorvell v1.1.10"));
    QCOMPARE(list.findChild<QPushButton *>("addButton")->text(), QString("&Hinzufügen..."));
    QCOMPARE(list.findChild<QPushButton *>("editButton")->text(), QString("&Bearbeiten"));
    QCOMPARE(list.findChild<QPushButton *>("deleteButton")->text(), QString("&Löschen"));
    QCOMPARE(list.findChild<QPushButton *>("closeButton")->text(), QString("&Schließen"));

    // The checks below expect the rows in the order the alarms were added: daily, weekly, monthly,
    // once.
    const QAbstractItemModel *model = list.findChild<QTreeView *>("treeView")->model();
    QStringList headers;
    for (int column = 0; column < 4; ++column)
        headers << model->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({"An", "Name", "Typ", "Nächster Alarm"}));
    QCOMPARE(model->index(0, 2).data().toString(), QString("Täglich um 07:30:05"));
    QCOMPARE(model->index(1, 2).data().toString(),
             QString("Wöchentlich am Mo, Mi, Fr um 07:30:05"));
    QCOMPARE(model->index(2, 2).data().toString(),
             QString("Monatlich am 5. des Monats um 07:30:05"));
    QCOMPARE(model->index(3, 2).data().toString(), QString("Einmalig am 24.12.10 um 07:30:05"));
    QCOMPARE(model->index(3, 3).data().toString(), QString("<nie>"));
    // The daily alarm's next run depends on the current time, so the expected text is built from
    // the alarm itself using the same dd.MM.yy pattern that row 3 shows.
    const QDateTime next = manager.alarms().at(0)->nextRun();
    QCOMPARE(model->index(0, 3).data().toString(),
             next.toString("dd.MM.yy") + QString(" um ") + next.toString("hh:mm:ss"));
}

void LanguageTest::editorInGerman()
{
    mInstalled = installTranslations();
    TemporarySettings file;
    const AlarmPtr alarm =
        makeAlarm("a", ALARM_WEEKLY, QDateTime(QDate(2010, 12, 24), QTime(7, 30, 5)));
    AlarmParamsDialog editor(file.settings.get(), alarm, nullptr);
    editor.show();

    const QComboBox *types = editor.findChild<QComboBox *>("typeBox");
    QStringList typeNames;
    for (int i = 0; i < types->count(); ++i)
        typeNames << types->itemText(i);
    // All eight types, in the order the editor offers them.
    QCOMPARE(typeNames, QStringList({"Countdown", "Einmalig", "Minütlich", "Stündlich", "Täglich",
                                     "Wöchentlich", "Monatlich", "Jährlich"}));
    QCOMPARE(editor.findChild<QLabel *>("prefixLabel")->text(), QString("Auslösen um"));
    QCOMPARE(editor.findChild<QLabel *>("suffixLabel")->text(), QString("jede Woche"));
    QCOMPARE(editor.findChild<QToolButton *>("sunButton")->text(), QString("So"));
    // Qt's own translation names the standard buttons.
    const auto *buttons = editor.findChild<QDialogButtonBox *>("buttonBox");
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QString("Abbrechen"));
}

void LanguageTest::firstShippedLanguageWins_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("daily");
    // Each row lists languages in order of preference; the first one with a shipped catalogue
    // decides. Regional variants such as "de-AT" fall back to their language.
    QTest::newRow("German") << QStringList{"de"} << "Täglich";
    QTest::newRow("Austrian German") << QStringList{"de-AT"} << "Täglich";
    QTest::newRow("unknown, then French") << QStringList{"xx", "fr", "de"} << "Chaque jour";
    QTest::newRow("not shipped, then Dutch") << QStringList{"is", "nl"} << "Dagelijks";
    // English counts as a match and ends the search, so German behind it is never used.
    QTest::newRow("English before German") << QStringList{"en-US", "de"} << "Daily";
    QTest::newRow("Brazilian") << QStringList{"pt-BR"} << "Todo dia";
    QTest::newRow("bare Portuguese") << QStringList{"pt"} << "Todo dia";
    QTest::newRow("European Portuguese") << QStringList{"pt-PT"} << "Daily";
    QTest::newRow("simplified Chinese") << QStringList{"zh-Hans-CN"} << "每天";
    QTest::newRow("traditional Chinese") << QStringList{"zh-Hant-TW"} << "每天";
    QTest::newRow("Ukrainian") << QStringList{"uk-UA"} << "Щодня";
    QTest::newRow("Arabic") << QStringList{"ar"} << "يوميًا";
    QTest::newRow("Hebrew") << QStringList{"he-IL"} << "יומי";
    QTest::newRow("Persian") << QStringList{"fa-IR"} << "روزانه";
    QTest::newRow("Japanese") << QStringList{"ja-JP"} << "毎日";
    QTest::newRow("Korean") << QStringList{"ko"} << "매일";
    QTest::newRow("Turkish") << QStringList{"tr-TR"} << "Günlük";
    QTest::newRow("Czech") << QStringList{"cs"} << "Denně";
    QTest::newRow("Swedish") << QStringList{"sv-FI"} << "Dagligen";
    QTest::newRow("Danish") << QStringList{"da"} << "Dagligt";
    QTest::newRow("Norwegian Bokmål") << QStringList{"nb-NO"} << "Daglig";
    // The older code of the same language; Qt reads it as Bokmål.
    QTest::newRow("Norwegian") << QStringList{"no"} << "Daglig";
    QTest::newRow("Romanian of Moldova") << QStringList{"ro-MD"} << "Zilnic";
    QTest::newRow("Hindi") << QStringList{"hi-IN"} << "प्रतिदिन";
    // "C" and an empty list both leave the program in English with nothing installed.
    QTest::newRow("C") << QStringList{"C"} << "Daily";
    QTest::newRow("none") << QStringList() << "Daily";
}

void LanguageTest::firstShippedLanguageWins()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, daily);
    // Created before the install so that any warning raised while loading is caught.
    Said said;
    mInstalled = installTranslations(languages);
    QCOMPARE(Alarm::typeName(ALARM_DAYLY), daily);
    // English needs no translator, so nothing is installed exactly when English is expected.
    QCOMPARE(mInstalled.isEmpty(), daily == "Daily");
    QCOMPARE(said.text(), QString());
}

// Qt's own texts in the same language, such as a text field's context menu: from Qt's
// catalogue of it, qtbase_<language>, or the older all-in-one qt_<language> where Qt has only
// that (Swedish).
void LanguageTest::qtTextsFollow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("undo");
    QTest::newRow("German, qtbase_de") << "de"
                                       << "&Rückgängig";
    QTest::newRow("Swedish, qt_sv") << "sv"
                                    << "&Ångra";
}

void LanguageTest::qtTextsFollow()
{
    QFETCH(QString, language);
    QFETCH(QString, undo);
    // One language gives two translators: the program's catalogue and Qt's.
    mInstalled = installTranslations({language});
    QCOMPARE(mInstalled.size(), 2);
    QLineEdit field;
    // The caller owns the menu createStandardContextMenu returns, so it is held here and deleted
    // with the test. Its first action is Undo; the section before the tab drops the shortcut shown
    // after it.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QCOMPARE(menu->actions().first()->text().section(QLatin1Char('\t'), 0, 0), undo);
}

void LanguageTest::badFilesLeaveEnglishQuietly_data()
{
    // The marker "-" means no German file is written at all, which is a different case from an
    // empty file.
    QTest::addColumn<QByteArray>("germanFile"); // "-" for none
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<QString>("daily");

    // The real German catalogue serves as the base for the damaged variants; the size check makes
    // sure it really is the shipped file.
    QFile real(builtInTranslations() + "/dorvell_de.qm");
    QVERIFY(real.open(QIODevice::ReadOnly));
    const QByteArray german = real.readAll();
    QVERIFY(german.size() > 1000);

    QTest::newRow("sound") << german << QStringList{"de"} << "Täglich";
    QTest::newRow("missing") << QByteArray("-") << QStringList{"de"} << "Daily";
    QTest::newRow("empty") << QByteArray() << QStringList{"de"} << "Daily";
    QTest::newRow("text") << QByteArray("Täglich\n") << QStringList{"de"} << "Daily";
    QTest::newRow("random") << QByteArray(4096, '\x5a') << QStringList{"de"} << "Daily";
    QTest::newRow("header only") << german.left(16) << QStringList{"de"} << "Daily";
    QTest::newRow("cut in half") << german.left(german.size() / 2) << QStringList{"de"} << "Daily";
    QByteArray hugeBlock = german;
    hugeBlock.replace(17, 4, QByteArray("\x7f\xff\xff\xff", 4));
    QTest::newRow("block longer than the file") << hugeBlock << QStringList{"de"} << "Daily";
    QTest::newRow("language not shipped") << german << QStringList{"tlh"} << "Daily";
    // A damaged German file is skipped and French, next in line, is used.
    QTest::newRow("damaged, then French")
        << QByteArray() << QStringList{"de", "fr"} << "Chaque jour";
}

void LanguageTest::badFilesLeaveEnglishQuietly()
{
    QFETCH(QByteArray, germanFile);
    QFETCH(QStringList, languages);
    QFETCH(QString, daily);
    QTemporaryDir dir;
    // The French catalogue is always copied, so rows that fall back past German have something to
    // fall back to.
    QVERIFY(QFile::copy(builtInTranslations() + "/dorvell_fr.qm", dir.filePath("dorvell_fr.qm")));
    if (germanFile != "-") {
        QFile file(dir.filePath("dorvell_de.qm"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A short write would leave a file other than the one the row describes.
        QCOMPARE(file.write(germanFile), qint64(germanFile.size()));
    }

    Said said;
    // Loads from the temporary directory instead of the built-in translations.
    mInstalled = installTranslations(languages, dir.path());
    QCOMPARE(Alarm::typeName(ALARM_DAYLY), daily);
    TemporarySettings settings;
    AlarmManager manager(settings.settings.get());
    MainWidget list(settings.settings.get(), &manager);
    // The Close button has to be in the same language as the type name, which shows that the
    // widgets use the same catalogue typeName() did.
    const QMap<QString, QString> close = {
        {"Daily", "&Close"}, {"Täglich", "&Schließen"}, {"Chaque jour", "&Fermer"}};
    QCOMPARE(list.findChild<QPushButton *>("closeButton")->text(), close.value(daily));
    // Broken catalogues must fall back without any warning reaching Qt's log or standard error.
    QCOMPARE(said.text(), QString());
}

int main(int argc, char **argv)
{
    // Set as a desktop session sets it, before anything reads the locale.
    qputenv("LANGUAGE", "de:fr");
    QApplication application(argc, argv);
    // A main() of its own instead of QTEST_MAIN, so the variable is set before QApplication
    // exists.
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
