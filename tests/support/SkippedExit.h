// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_SKIPPEDEXIT_H
#define DORVELL_SKIPPEDEXIT_H

#include <QFile>
#include <QStringList>
#include <QTemporaryFile>
#include <QXmlStreamReader>
#include <QtTest>

namespace dorvell {
namespace test {

// The exit code of a test program that ran nothing but skips; the test is declared with it as
// its SKIP_RETURN_CODE, so that CTest reports it as skipped rather than passed.
constexpr int skippedExitCode = 77;

// Whether a QtTest XML log holds skips and no result of a test function: initTestCase and
// cleanupTestCase pass even when every case is skipped, so their passes do not count.
inline bool onlySkipsIn(const QString &logPath)
{
    QFile log(logPath);
    if (!log.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&log);
    QString function;
    int skips = 0;
    int results = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("TestFunction")) {
            function = xml.attributes().value(QLatin1String("name")).toString();
        } else if (xml.name() == QLatin1String("Message")) {
            // A skip is a message in this log, beside the messages a test prints.
            if (xml.attributes().value(QLatin1String("type")) == QLatin1String("skip"))
                ++skips;
        } else if (xml.name() == QLatin1String("Incident")) {
            const bool aroundTheCases = function == QLatin1String("initTestCase") ||
                                        function == QLatin1String("cleanupTestCase");
            if (!aroundTheCases ||
                xml.attributes().value(QLatin1String("type")) != QLatin1String("pass"))
                ++results;
        }
    }
    return !xml.hasError() && skips > 0 && results == 0;
}

// QTest::qExec, which exits with 0 when every case was skipped, with skippedExitCode then. The
// results are also logged as XML to a temporary file and read afterwards; what is printed stays
// as the arguments ask. With a legacy format option ("-xml", ...) nothing can be added to the
// output ("-o file" without a format is one too), and the exit code is QtTest's own.
inline int execReportingSkips(QObject *test, int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    static const QStringList legacyFormats = {
        QStringLiteral("-txt"),      QStringLiteral("-xml"),      QStringLiteral("-lightxml"),
        QStringLiteral("-xunitxml"), QStringLiteral("-junitxml"), QStringLiteral("-csv"),
        QStringLiteral("-teamcity"), QStringLiteral("-tap")};
    for (int i = 1; i < arguments.size(); ++i) {
        const bool legacyFile = arguments.at(i - 1) == QLatin1String("-o") &&
                                !arguments.at(i).contains(QLatin1Char(','));
        if (legacyFile || legacyFormats.contains(arguments.at(i)))
            return QTest::qExec(test, argc, argv);
    }
    QTemporaryFile log;
    if (!log.open())
        return QTest::qExec(test, argc, argv);
    // Naming one output replaces the plain text on the standard output: it is named as well.
    if (!arguments.contains(QStringLiteral("-o")))
        arguments << QStringLiteral("-o") << QStringLiteral("-,txt");
    arguments << QStringLiteral("-o") << log.fileName() + QStringLiteral(",xml");
    const int result = QTest::qExec(test, arguments);
    return result == 0 && onlySkipsIn(log.fileName()) ? skippedExitCode : result;
}

} // namespace test
} // namespace dorvell

// QTEST_MAIN for a test that may skip every case it has, as one that needs root does.
#define DORVELL_TEST_MAIN_REPORTING_SKIPS(TestObject)                                              \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        QTest::Internal::callInitMain<TestObject>();                                               \
        QApplication app(argc, argv);                                                              \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        QTEST_DISABLE_KEYPAD_NAVIGATION                                                            \
        TestObject tc;                                                                             \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return dorvell::test::execReportingSkips(&tc, argc, argv);                                 \
    }

#endif
