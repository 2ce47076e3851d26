// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsfile/SettingsFile.h"

#include <QtTest>

#include <memory>

using namespace dorvell;

// The scripts that write dorvell.ini by hand (scripts/screenshots.sh, the end-to-end tests)
// write their texts with ini_text of tools/session/ini.sh. What it writes must be what the
// program writes for the same text, and what the program reads back as that text.
class IniTextTest : public QObject
{
    Q_OBJECT

private slots:
    void asTheProgramWritesIt_data();
    void asTheProgramWritesIt();

private:
    QTemporaryDir mDir;
};

void IniTextTest::asTheProgramWritesIt_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("ASCII") << QStringLiteral("Take the pizza out of the oven.");
    QTest::newRow("German") << QStringLiteral("Die Miete ist heute fällig.");
    QTest::newRow("a hex digit after an umlaut") << QStringLiteral("Miete überweisen");
    QTest::newRow("Arabic") << QStringLiteral("موعد طبيب الأسنان");
    QTest::newRow("outside the BMP") << QStringLiteral("Party 🎉 at 20:00");
    QTest::newRow("quotes and backslashes") << QStringLiteral("say \"hi\" to C:\\tmp");
    QTest::newRow("separators") << QStringLiteral("Tea, milk; sugar = yes");
    QTest::newRow("spaces at the ends") << QStringLiteral(" padded ");
    QTest::newRow("a tab") << QStringLiteral("before\tafter");
}

void IniTextTest::asTheProgramWritesIt()
{
    QFETCH(QString, text);
    QVERIFY(mDir.isValid());

    QProcess bash;
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("-c"), QStringLiteral("source \"$0\" && ini_text \"$1\""),
                QStringLiteral(DORVELL_INI_SH), text});
    QVERIFY(bash.waitForFinished(30000));
    QCOMPARE(bash.exitCode(), 0);
    const QByteArray written = bash.readAllStandardOutput().chopped(1); // the newline
    QVERIFY2(!written.isEmpty(), bash.readAllStandardError().constData());

    // The program's own line for the text.
    const QString programFile = mDir.filePath(QStringLiteral("program.ini"));
    {
        std::unique_ptr<QSettings> settings = openSettings(programFile);
        settings->setValue(QStringLiteral("alarm_a/message"), text);
    }
    QFile program(programFile);
    QVERIFY(program.open(QIODevice::ReadOnly));
    const QByteArray programLine = program.readAll().split('\n').value(1);
    QCOMPARE(QByteArray("message=" + written), programLine);

    // And read back through the program's own opening of the file.
    const QString scriptFile = mDir.filePath(QStringLiteral("script.ini"));
    QFile script(scriptFile);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("[alarm_a]\nmessage=" + written + "\n");
    script.close();
    std::unique_ptr<QSettings> settings = openSettings(scriptFile);
    QCOMPARE(settings->value(QStringLiteral("alarm_a/message")).toString(), text);
}

QTEST_GUILESS_MAIN(IniTextTest)
#include "tst_initext.moc"
