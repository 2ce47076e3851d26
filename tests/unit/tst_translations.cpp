// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The translation files themselves: complete, in step with the code, accepted by lrelease, and
// keeping what the program relies on (place markers, date-time fields, accelerators, file
// name patterns).
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// The order must match the QDir::Name sort of the file names, because everyLanguageIsShipped
// compares this list with the directory listing as a whole. complete_data also makes one row per
// entry for every data-driven test here.
const QStringList shippedLanguages = {"ar", "bg", "ca", "cs", "da",    "de",    "el", "es",
                                      "fa", "fi", "fr", "he", "hi",    "hu",    "id", "it",
                                      "ja", "ko", "nb", "nl", "pl",    "pt_BR", "ro", "ru",
                                      "sv", "tr", "uk", "vi", "zh_CN", "zh_TW"};

// One message of a .ts file as readTs collects it: context comes from the enclosing context's
// name, and type from the translation element's type attribute.
struct Message
{
    QString context, source, comment, type;
    QStringList translations; // one, or one per numerus form
    bool numerus = false;

    // Builds the text that identifies a message in failure output and, in inStepWithTheCode, when
    // comparing files; for example, context "Main" with source "Open" and no comment gives: Main
    // "Open".
    QString where() const
    {
        return context + QLatin1String(" \"") + source +
               (comment.isEmpty() ? QString()
                                  : QLatin1String("\" (") + comment + QLatin1Char(')')) +
               QLatin1String("\"");
    }
};

// The outcome of reading one .ts file; an empty error means the XML parsed to its end.
struct TsFile
{
    QString language;
    QList<Message> messages;
    QString error;
};

// Reads the file as a stream of start elements only, so a message is stored when the next message
// element starts, or after the loop for the last one. A default Message has a null source, which
// keeps the first start from storing an empty entry.
TsFile readTs(const QString &path)
{
    TsFile result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const QStringRef name = xml.name();
        if (name == QLatin1String("TS")) {
            result.language = xml.attributes().value("language").toString();
        } else if (name == QLatin1String("name")) {
            // Within a context, its name element sets the context for every message that follows
            // until the next context.
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            if (!message.source.isNull())
                result.messages.append(message);
            message = Message();
            message.context = context;
            // The numerus attribute decides whether the translation element's own text is read or
            // its numerusform children are collected.
            message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value("type").toString();
            // For a numerus message the translation element holds child elements, which
            // readElementText would treat as an error; the numerusform starts that follow are read
            // instead.
            if (!message.numerus)
                message.translations.append(xml.readElementText());
        } else if (name == QLatin1String("numerusform")) {
            message.translations.append(xml.readElementText());
        }
    }
    if (!message.source.isNull())
        result.messages.append(message);
    // Messages read before the XML error are kept, but the caller sees the error.
    if (xml.hasError())
        result.error = xml.errorString();
    return result;
}

QString tsPath(const QString &language)
{
    // The directory macro is a string literal joined at compile time; "de" gives
    // ".../dorvell_de.ts".
    return QStringLiteral(DORVELL_TRANSLATIONS_DIR "/dorvell_%1.ts").arg(language);
}

// Runs a Qt tool to its end; returns what it printed on both channels.
QString run(const QString &program, const QStringList &arguments, int *exitCode)
{
    QProcess process;
    // Merging the channels lets one readAll return both what the tool reports and any error
    // output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // After two minutes, or if the program cannot start, this returns without touching exitCode,
    // so the caller's -1 stays and its exit-code check fails. A crash also yields -1.
    if (!process.waitForFinished(120000))
        return QStringLiteral("did not finish: ") + process.errorString();
    *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAll());
}

QList<int> sorted(QList<int> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

// The %1 … %99 and %n of a text, as numbers (%n is -1), in ascending order.
QList<int> placeMarkers(const QString &text)
{
    // "%L1" counts as 1, and "% 1" matches nothing. Sorting the result means a translation may
    // reorder markers: "%1 on %2 at %3" and "%1: %3, %2" both give [1, 2, 3].
    static const QRegularExpression marker(QStringLiteral("%L?(\\d{1,2}|n)"));
    QList<int> result;
    auto it = marker.globalMatch(text);
    while (it.hasNext()) {
        const QString number = it.next().captured(1);
        result.append(number == QLatin1String("n") ? -1 : number.toInt());
    }
    return sorted(result);
}

// A date-time pattern such as "dd.MM.yy": the kinds of field it shows (h and H are both the
// hour), or "?" plus the letter for a letter that QDateTime would misread, such as the "T" of a
// German "TT.MM.JJ". Quoted text is literal.
QString dateTimeFields(const QString &pattern)
{
    QString fields;
    bool quoted = false;
    // Each apostrophe flips the quoted state, so quoted words such as 'de' add no fields.
    for (const QChar c : pattern) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        // Letters above ASCII, such as CJK date words, are skipped, so they may appear unquoted.
        if (quoted || c.unicode() > 127 || !c.isLetter())
            continue;
        // Folding H into h accepts a switch between 12- and 24-hour display.
        const QChar kind = c == QLatin1Char('H') ? QLatin1Char('h') : c;
        if (!QStringLiteral("dMyhms").contains(kind))
            fields += QLatin1Char('?') + QString(c);
        else if (!fields.contains(kind))
            fields += kind;
    }
    std::sort(fields.begin(), fields.end());
    return fields;
}

bool isDateTimePattern(const QString &source)
{
    // A source counts as a pattern only if it begins with a field letter and holds nothing but
    // field letters, dots, colons and spaces: "hh:mm:ss" qualifies, "Next Run" does not.
    static const QRegularExpression pattern(QStringLiteral("^[dMyhms][dMyhms.: ]*$"));
    return pattern.match(source).hasMatch();
}

// Accelerator marks: "&" before anything but another "&".
int accelerators(QString text)
{
    // Literal ampersands are removed first, so "&&Save" counts 0 and "&Be&arbeiten" counts 2. A
    // lone "&" at the very end is not counted, since the pattern needs a character after it.
    text.remove(QStringLiteral("&&"));
    return text.count(QRegularExpression(QStringLiteral("&[^&]")));
}

// The file name patterns of a file dialog filter, such as "*.wav", and its ";;" separators.
QStringList filterPatterns(const QString &text)
{
    // "[\\w*]" lets "*.*" match as well. The whole list is compared in order, so "Audio Files
    // (*.wav *.ogg);;All Files (*.*)" gives "*.wav", "*.ogg", ";;", "*.*".
    static const QRegularExpression glob(QStringLiteral("\\*\\.[\\w*]+|;;"));
    QStringList result;
    auto it = glob.globalMatch(text);
    while (it.hasNext())
        result.append(it.next().captured());
    return result;
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageIsShipped();
    void complete_data();
    void complete();
    // Each data function below reuses complete_data, so every check runs once per shipped
    // language.
    void lreleaseFindsNothingUnfinished_data() { complete_data(); }
    void lreleaseFindsNothingUnfinished();
    void inStepWithTheCode_data() { complete_data(); }
    void inStepWithTheCode();
    void keepsWhatTheProgramReads_data() { complete_data(); }
    void keepsWhatTheProgramReads();
    void saysItsWritingDirection_data() { complete_data(); }
    void saysItsWritingDirection();
    void checksCatchBrokenTranslations_data();
    void checksCatchBrokenTranslations();

private:
    // Shared by the per-language check and by the self-test that feeds it hand-made broken
    // messages.
    static QStringList problems(const Message &message);
};

void TranslationsTest::everyLanguageIsShipped()
{
    QStringList found;
    for (const QString &name :
         QDir(DORVELL_TRANSLATIONS_DIR).entryList({"dorvell_*.ts"}, QDir::Files, QDir::Name))
        found.append(name.mid(8, name.size() - 11));
    QCOMPARE(found, shippedLanguages);
}

void TranslationsTest::complete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : shippedLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TranslationsTest::complete()
{
    QFETCH(QString, language);
    const TsFile ts = readTs(tsPath(language));
    QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
    QCOMPARE(ts.language, language);
    // A file that parses but holds 50 messages or fewer fails here, even if every entry is
    // finished.
    QVERIFY(ts.messages.size() > 50);
    QStringList faults;
    for (const Message &message : ts.messages) {
        // unfinished, obsolete and vanished entries all carry a type; a finished one has none.
        if (!message.type.isEmpty())
            faults << message.type + QLatin1String(": ") + message.where();
        // A numerus message without numerusform children ends up with no translations and is
        // reported here.
        if (message.translations.isEmpty())
            faults << QLatin1String("no translation: ") + message.where();
        for (const QString &translation : message.translations) {
            if (translation.trimmed().isEmpty())
                faults << QLatin1String("empty: ") + message.where();
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TranslationsTest::lreleaseFindsNothingUnfinished()
{
    QFETCH(QString, language);
    // The message count from readTs is what lrelease's summary must match, so every parsed message
    // has to be generated and finished.
    const int messages = readTs(tsPath(language)).messages.size();
    QTemporaryDir dir;
    const QString qm = dir.filePath("out.qm");
    int exitCode = -1;
    const QString output = run(LRELEASE, {tsPath(language), "-qm", qm}, &exitCode);
    QCOMPARE(exitCode, 0);
    const QRegularExpression summary(QStringLiteral(
        "Generated (\\d+) translation\\(s\\) \\((\\d+) finished and (\\d+) unfinished\\)"));
    const QRegularExpressionMatch match = summary.match(output);
    QVERIFY2(match.hasMatch(), qPrintable(output));
    QCOMPARE(match.captured(1).toInt(), messages);
    QCOMPARE(match.captured(2).toInt(), messages);
    QCOMPARE(match.captured(3).toInt(), 0);
    // Output that mentions ignored or obsolete entries fails, even when the counts agree.
    QVERIFY2(!output.contains(QLatin1String("Ignored")), qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String("obsolete"), Qt::CaseInsensitive), qPrintable(output));
    QVERIFY(QFileInfo(qm).size() > 0);
}

// lupdate over the code finds no text the file lacks and none it has in excess, and has
// nothing to say about how the code marks its texts.
void TranslationsTest::inStepWithTheCode()
{
    QFETCH(QString, language);
    QTemporaryDir dir;
    const QString copy = dir.filePath(QFileInfo(tsPath(language)).fileName());
    // lupdate rewrites its target, so it works on a copy, and the shipped file is compared against
    // the result.
    QVERIFY(QFile::copy(tsPath(language), copy));
    // The copy is made writable for its owner so lupdate can write it even when the source tree is
    // read-only.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    int exitCode = -1;
    const QString output =
        run(LUPDATE, {"-no-obsolete", "-locations", "none", DORVELL_SOURCE_DIR, "-ts", copy},
            &exitCode);
    QCOMPARE(exitCode, 0);
    // lupdate's warnings take the form "path:line: " at the start of a line; any such line fails
    // the test.
    static const QRegularExpression diagnostic(QStringLiteral("^\\S+:\\d+: "),
                                               QRegularExpression::MultilineOption);
    QVERIFY2(!diagnostic.match(output).hasMatch(), qPrintable(output));

    auto keys = [](const TsFile &ts) {
        QStringList result;
        for (const Message &message : ts.messages)
            result << message.where() + (message.type.isEmpty() ? QString() : " " + message.type);
        result.sort();
        return result;
    };
    const QStringList shipped = keys(readTs(tsPath(language)));
    const QStringList current = keys(readTs(copy));
    QStringList added, removed;
    for (const QString &key : current) {
        if (!shipped.contains(key))
            added << key;
    }
    for (const QString &key : shipped) {
        if (!current.contains(key))
            removed << key;
    }
    QVERIFY2(added.isEmpty() && removed.isEmpty(),
             qPrintable("run scripts/update-translations.sh and translate; new in the code:\n" +
                        added.join('\n') + "\ngone from the code:\n" + removed.join('\n')));
}

QStringList TranslationsTest::problems(const Message &message)
{
    QStringList result;
    QList<int> markers = placeMarkers(message.source);
    // A numerus form may leave out the count, as in "one file" for 1.
    if (message.numerus)
        markers.removeAll(-1);
    for (const QString &translation : message.translations) {
        QList<int> found = placeMarkers(translation);
        if (message.numerus)
            found.removeAll(-1);
        if (found != markers)
            result << QLatin1String("place markers: ") + message.where() + " -> " + translation;
        // Field kinds are compared only when the source itself looks like a date-time pattern;
        // other texts may contain letters freely.
        if (isDateTimePattern(message.source) &&
            dateTimeFields(translation) != dateTimeFields(message.source))
            result << QLatin1String("date-time fields: ") + message.where() + " -> " + translation;
        // If the source has an accelerator, the translation needs exactly one; if it has none, the
        // translation must have none. "添加(&A)..." passes for "&Add...", while "&An" for "On"
        // fails.
        if ((accelerators(message.source) > 0) != (accelerators(translation) == 1) ||
            accelerators(translation) > 1)
            result << QLatin1String("accelerator: ") + message.where() + " -> " + translation;
        // A translated pattern ("*.alle") or a single ";" instead of ";;" changes the list and is
        // reported.
        if (filterPatterns(translation) != filterPatterns(message.source))
            result << QLatin1String("file patterns: ") + message.where() + " -> " + translation;
    }
    return result;
}

void TranslationsTest::keepsWhatTheProgramReads()
{
    QFETCH(QString, language);
    QStringList faults;
    for (const Message &message : readTs(tsPath(language)).messages)
        faults << problems(message);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Qt lays the windows out right to left when a catalogue answers "RTL" here; the program's own
// catalogue answers for its language, whether or not the system has Qt's catalogue of it.
void TranslationsTest::saysItsWritingDirection()
{
    QFETCH(QString, language);
    QStringList answers;
    for (const Message &message : readTs(tsPath(language)).messages) {
        if (message.context == QLatin1String("QGuiApplication") &&
            message.source == QLatin1String("QT_LAYOUT_DIRECTION"))
            answers << message.translations;
    }
    const bool rightToLeft = QStringList({"ar", "fa", "he"}).contains(language);
    // Exactly one answer is required: a missing entry, a duplicate, or a numerus entry with
    // several forms all fail.
    QCOMPARE(answers, QStringList(rightToLeft ? "RTL" : "LTR"));
}

// The checks above, shown to catch what a translator can get wrong.
void TranslationsTest::checksCatchBrokenTranslations_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<bool>("accepted");
    // Reordering passes because markers are compared as sorted lists.
    QTest::newRow("markers reordered") << "%1 on %2 at %3"
                                       << "%1: %3, %2" << true;
    QTest::newRow("marker lost") << "%1 on %2 at %3"
                                 << "%1 am %2" << false;
    QTest::newRow("marker renumbered") << "%1 at %2"
                                       << "%1 um %3" << false;
    QTest::newRow("marker added") << "Next Run"
                                  << "%1 Nächster" << false;
    QTest::newRow("marker mistyped") << "Dorvell v%1"
                                     << "Dorvell v% 1" << false;
    QTest::newRow("date reordered") << "dd.MM.yy"
                                    << "yyyy-MM-dd" << true;
    QTest::newRow("quoted words") << "dd hh:mm:ss"
                                  << "dd 'de' hh:mm:ss" << true;
    QTest::newRow("German letters") << "dd.MM.yy"
                                    << "TT.MM.JJ" << false;
    QTest::newRow("field lost") << "hh:mm:ss"
                                << "hh:mm" << false;
    QTest::newRow("AM/PM letter") << "hh:mm:ss"
                                  << "hh:mm:ss a" << false;
    QTest::newRow("accelerator kept") << "&Add..."
                                      << "添加(&A)..." << true;
    QTest::newRow("accelerator lost") << "&Add..."
                                      << "Hinzufügen..." << false;
    QTest::newRow("two accelerators") << "&Edit"
                                      << "&Be&arbeiten" << false;
    QTest::newRow("accelerator added") << "On"
                                       << "&An" << false;
    QTest::newRow("pattern translated") << "Audio Files (*.wav *.ogg);;All Files (*.*)"
                                        << "Audio (*.wav *.ogg);;Alle (*.alle)" << false;
    QTest::newRow("separator lost") << "Audio Files (*.wav *.ogg);;All Files (*.*)"
                                    << "Audio (*.wav *.ogg); Alle (*.*)" << false;
}

void TranslationsTest::checksCatchBrokenTranslations()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(bool, accepted);
    // Numerus stays false and the comment stays empty, so each row exercises the plain-message
    // path of problems.
    Message message;
    message.context = "Test";
    message.source = source;
    message.translations = QStringList(translation);
    const QStringList found = problems(message);
    QVERIFY2(found.isEmpty() == accepted, qPrintable(found.join('\n')));
}

// The tests use QProcess and XML parsing, which need no GUI application object.
QTEST_GUILESS_MAIN(TranslationsTest)
#include "tst_translations.moc"
