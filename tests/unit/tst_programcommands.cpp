// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmParamsDialog.h"
#include "Daemon.h"
#include "MainWidget.h"
#include "ProgramCommands.h"
#include "RingWidget.h"
#include "TestSupport.h"
#include "desktop/Application.h"
#include "scripting/CommandProtocol.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeView>

using namespace dorvell;
using namespace dorvell::test;

// Commands handed to the running program: a change shows in the open list within a second and
// is in the file at once; snooze and dismiss answer the ring window of a ringing alarm.
class ProgramCommandsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prepareApplication(); }
    void init();
    void cleanup();

    void changesShowInTheOpenListAndAreSaved();
    void editorOpenWhileAScriptRemoves_data();
    void editorOpenWhileAScriptRemoves();
    void commandAfterAnotherProgramWroteTheFile();
    void ringAnswered_data();
    void ringAnswered();
    void wrongShapeIsRefused();

private:
    // Hands `request` over as a later start does; the answer comes back decoded.
    CommandResult send(const CommandRequest &request);
    CommandResult send(const QString &command, const QString &id,
                       const QVariantMap &fields = QVariantMap());
    // The names in the list window's rows, in order.
    QStringList listedNames() const;
    QVariant storedValue(const QString &key) const;

    std::unique_ptr<TemporarySettings> mFile;
    std::unique_ptr<Daemon> mDaemon;
    std::unique_ptr<ProgramCommands> mCommands;
};

void ProgramCommandsTest::init()
{
    mFile.reset(new TemporarySettings);
    {
        AlarmManager manager(mFile->settings.get());
        manager.add(makeAlarm(QStringLiteral("a"), ALARM_DAYLY));
        QVERIFY(manager.save());
    }
    mDaemon.reset(new Daemon(mFile->reopen()));
    mCommands.reset(new ProgramCommands(mDaemon.get()));
}

void ProgramCommandsTest::cleanup()
{
    for (RingWidget *ring : topLevelsOf<RingWidget>())
        delete ring;
    mCommands.reset();
    mDaemon.reset();
    mFile.reset();
}

CommandResult ProgramCommandsTest::send(const CommandRequest &request)
{
    CommandResult result;
    if (!decodeResult(mCommands->answer(encodeRequest(request)), &result))
        result = CommandResult::failure(CommandError::Failed, QStringLiteral("no answer"));
    return result;
}

CommandResult ProgramCommandsTest::send(const QString &command, const QString &id,
                                        const QVariantMap &fields)
{
    CommandRequest request;
    request.command = command;
    request.id = id;
    request.fields = fields;
    return send(request);
}

QStringList ProgramCommandsTest::listedNames() const
{
    const QAbstractItemModel *model =
        mDaemon->mainWidget()->findChild<QTreeView *>(QStringLiteral("treeView"))->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row)
        names << model->index(row, 1).data().toString() +
                     (model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked
                          ? QString()
                          : QStringLiteral(" (off)"));
    return names;
}

QVariant ProgramCommandsTest::storedValue(const QString &key) const
{
    return QSettings(mFile->path(), QSettings::IniFormat).value(key);
}

void ProgramCommandsTest::changesShowInTheOpenListAndAreSaved()
{
    mDaemon->showMainWidget();
    QTRY_COMPARE(listedNames(), QStringList({"Name a"}));

    const CommandResult added = send(QStringLiteral("add"), QString(),
                                     {{"name", "Tea"}, {"in", "4m"}, {"message", "Steep"}});
    QCOMPARE(added.exitCode(), 0);
    const QString id = added.output.trimmed();
    QTRY_COMPARE_WITH_TIMEOUT(listedNames(), QStringList({"Name a", "Tea"}), 1000);
    // Saved at once: no window closes after a script.
    QCOMPARE(storedValue("alarm_ids").toStringList(), QStringList({"a", id}));
    QCOMPARE(storedValue("alarm_" + id + "/message").toString(), QString("Steep"));

    QCOMPARE(send(QStringLiteral("disable"), QStringLiteral("a")).exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(listedNames(), QStringList({"Name a (off)", "Tea"}), 1000);
    QCOMPARE(storedValue("alarm_a/enabled").toBool(), false);

    QCOMPARE(send(QStringLiteral("remove"), QStringLiteral("a")).exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(listedNames(), QStringList({"Tea"}), 1000);
    QCOMPARE(storedValue("alarm_ids").toStringList(), QStringList({id}));

    // A refused command changes neither the list nor the file.
    QFile file(mFile->path());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    QCOMPARE(send(QStringLiteral("add"), QString(), {{"name", "x"}, {"in", "-5m"}}).exitCode(),
             int(CommandError::InvalidArgument));
    QCOMPARE(send(QStringLiteral("remove"), QStringLiteral("a")).exitCode(),
             int(CommandError::NotFound));
    QCOMPARE(listedNames(), QStringList({"Tea"}));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void ProgramCommandsTest::editorOpenWhileAScriptRemoves_data()
{
    QTest::addColumn<bool>("removeEdited");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("another alarm") << false << QStringList({"B"});
    // An OK in the editor is the person's latest word: the alarm is kept, with the edit.
    QTest::newRow("the edited alarm") << true << QStringList({"Name a", "B"});
}

// The list changes under an open editor: the edited alarm keeps its own row, once, and the
// next save writes it.
void ProgramCommandsTest::editorOpenWhileAScriptRemoves()
{
    QFETCH(bool, removeEdited);
    QFETCH(QStringList, listed);

    const CommandResult added =
        send(QStringLiteral("add"), QString(), {{"name", "b"}, {"in", "5m"}});
    QCOMPARE(added.exitCode(), 0);
    const QString id = added.output.trimmed();
    mDaemon->showMainWidget();
    QTreeView *view = mDaemon->mainWidget()->findChild<QTreeView *>(QStringLiteral("treeView"));
    QTRY_COMPARE(listedNames(), QStringList({"Name a", "b"}));
    view->setCurrentIndex(view->model()->index(1, 1));
    CommandResult removed;
    auto answered = answerModal<AlarmParamsDialog>([&](AlarmParamsDialog *dialog) {
        removed = send(QStringLiteral("remove"), removeEdited ? id : QStringLiteral("a"));
        dialog->findChild<QLineEdit *>(QStringLiteral("nameEdit"))->setText(QStringLiteral("B"));
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    QMetaObject::invokeMethod(mDaemon->mainWidget(), "on_editButton_clicked");
    QVERIFY(*answered);
    QCOMPARE(removed.exitCode(), 0);
    QCOMPARE(listedNames(), listed);
    QCOMPARE(view->currentIndex().data().toString(), QStringLiteral("B"));

    QVERIFY(mDaemon->mainWidget()->saveAlarms());
    QVERIFY(storedValue("alarm_ids").toStringList().contains(id));
    QCOMPARE(storedValue("alarm_" + id + "/name").toString(), QStringLiteral("B"));
}

// Another program (a sync tool, a script of its own) wrote the file a moment before the
// command, before the file's watch told of it: the command works on the alarms as the file
// has them, and its save keeps what the other program added.
void ProgramCommandsTest::commandAfterAnotherProgramWroteTheFile()
{
    mDaemon->showMainWidget();
    QTRY_COMPARE(listedNames(), QStringList({"Name a"}));
    {
        QSettings other(mFile->path(), QSettings::IniFormat);
        AlarmManager elsewhere(&other);
        elsewhere.add(makeAlarm(QStringLiteral("x"), ALARM_DAYLY));
        QVERIFY(elsewhere.save());
    }

    QCOMPARE(send(QStringLiteral("show"), QStringLiteral("x")).exitCode(), 0);
    QCOMPARE(listedNames(), QStringList({"Name a", "Name x"}));
    const CommandResult added =
        send(QStringLiteral("add"), QString(), {{"name", "Tea"}, {"in", "4m"}});
    QCOMPARE(added.exitCode(), 0);
    QCOMPARE(storedValue("alarm_ids").toStringList(),
             QStringList({"a", "x", added.output.trimmed()}));
    // The program's own save is no change made elsewhere for the file's watch.
    QVERIFY(mDaemon->alarmManager()->merge().isEmpty());
}

void ProgramCommandsTest::ringAnswered_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QVariantMap>("fields");
    QTest::addColumn<int>("snoozedSecs");
    QTest::newRow("snooze") << "snooze" << QVariantMap{{"minutes", "7"}} << 7 * 60;
    QTest::newRow("dismiss") << "dismiss" << QVariantMap() << 0;
}

void ProgramCommandsTest::ringAnswered()
{
    QFETCH(QString, command);
    QFETCH(QVariantMap, fields);
    QFETCH(int, snoozedSecs);

    // Not ringing yet: nothing to answer.
    CommandResult result = send(command, QStringLiteral("a"), fields);
    QCOMPARE(result.exitCode(), int(CommandError::Failed));
    QVERIFY2(result.errorText.contains("not ringing"), qPrintable(result.errorText));

    const AlarmPtr alarm = mDaemon->alarmManager()->alarm(QStringLiteral("a"));
    const QDateTime now = QDateTime::currentDateTime();
    alarm->setNextRun(now.addSecs(-1));
    mDaemon->checkAlarms(now);
    QCOMPARE(topLevelsOf<RingWidget>().size(), 1);
    QVERIFY(alarm->isRunning());

    result = send(command, QStringLiteral("a"), fields);
    QCOMPARE(result.exitCode(), 0);
    QVERIFY(!alarm->isRunning());
    QTRY_COMPARE(topLevelsOf<RingWidget>().size(), 0);
    if (snoozedSecs > 0) {
        const qint64 secs = now.secsTo(alarm->nextRun());
        QVERIFY2(secs >= snoozedSecs && secs <= snoozedSecs + 60,
                 qPrintable(QString::number(secs)));
    } else {
        // Moved on to its next run as the close button does: tomorrow's for a daily alarm.
        QVERIFY(alarm->nextRun() > now.addSecs(3600));
    }
}

void ProgramCommandsTest::wrongShapeIsRefused()
{
    CommandResult result;
    for (const QByteArray &line : {QByteArray("{\"command\": 3}"), QByteArray("[1, 2]"),
                                   QByteArray("{\"command\": \"add\", \"fields\": [\"x\"]}")}) {
        QVERIFY(decodeResult(mCommands->answer(line), &result));
        QCOMPARE(result.exitCode(), int(CommandError::InvalidArgument));
    }
    QCOMPARE(mDaemon->alarmManager()->alarms().size(), 1);
}

QTEST_MAIN(ProgramCommandsTest)
#include "tst_programcommands.moc"
