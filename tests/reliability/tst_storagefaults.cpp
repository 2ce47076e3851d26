// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Storage that fails while the program saves: a read-only "dorvell.ini", a read-only folder, a
// full file system, one with too little room left, and a file that cannot be replaced. For
// each, through the list window, Quit, a termination signal and the end of the session:
//   - the user is told, naming the file;
//   - nothing on disk is damaged: the old file is byte for byte as it was and loads completely,
//     and no temporary or lock file is left beside it;
//   - the edits stay in memory, still marked changed;
//   - once the fault is gone, the next save writes them.
//
// A settings file with a value that Qt does not survive, on such storage, cannot be rewritten
// without it: the program reads it without that value, leaves the file as it was, and reports
// every save as failed until the fault is gone; then the next save (closing the list, Quit or a
// termination signal) rewrites the file without the value, keeps the old one beside it, and
// writes the edits.
//
// The faults are made in one of two ways, chosen by DORVELL_STORAGE_FAULTS:
//   - "mounts": a small tmpfs of its own is the disk, and read-only or busy files and folders
//     are bind mounts. The test runs in a mount namespace of its own, entered before any thread
//     starts, so that every mount goes away with the process even if it crashes; each test also
//     undoes its mounts when it ends. Root has one; any other account makes one inside a user
//     namespace of its own, where the system lets it (where not, every case is skipped, and the
//     test says so to CTest).
//   - "permissions": a file or folder without write permission, as any account can make.
// Either way the capability to override permission bits is given up first, so that root (or
// the account in its user namespace) meets permission bits as the program's user does.

#include "Daemon.h"
#include "MainWidget.h"
#include "QuitAnswer.h"
#include "SkippedExit.h"
#include "StorageFaultMaking.h"
#include "TestSupport.h"
#include "desktop/Application.h"
#include "settingsfile/SettingsFile.h"

#include <QMessageBox>
#include <QScopeGuard>
#include <QSessionManager>
#include <QTreeView>
#include <QtTest>

#include <csignal>

using namespace dorvell;
using namespace dorvell::test;

namespace {

enum Fault {
    ReadOnlyFile,
    ReadOnlyFolder,
    FullDisk,
    NearlyFullDisk,
    FileNotReplaceable,
    FileWithoutWritePermission,
    FolderWithoutWritePermission
};

// The faults this run makes, named as in the test's rows.
QList<QPair<const char *, Fault>> faultRows()
{
    if (qgetenv("DORVELL_STORAGE_FAULTS") == "permissions")
        return {{"file without write permission", FileWithoutWritePermission},
                {"folder without write permission", FolderWithoutWritePermission}};
    return {{"read-only file", ReadOnlyFile},
            {"read-only folder", ReadOnlyFolder},
            {"full file system", FullDisk},
            {"too little room left", NearlyFullDisk},
            {"file cannot be replaced", FileNotReplaceable}};
}

bool withMounts()
{
    return qgetenv("DORVELL_STORAGE_FAULTS") != "permissions";
}

// How a save is asked for.
enum SaveRoute { CloseTheList, QuitFromTheTray, TerminationSignal, SessionEnd };

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// One alarm as text, every field.
QString recordText(const Alarm &alarm)
{
    QString mask;
    for (int i = 0; i < 7; ++i)
        mask += alarm.weekDay(i) ? QLatin1Char('1') : QLatin1Char('0');
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
        .arg(alarm.id())
        .arg(int(alarm.type()))
        .arg(alarm.isEnabled())
        .arg(alarm.name(), alarm.message(), alarm.time().toString(Qt::ISODateWithMs), mask,
             alarm.fileName(), alarm.commandLine());
}

QStringList recordsText(const QList<AlarmPtr> &alarms)
{
    QStringList result;
    for (const AlarmPtr &alarm : alarms)
        result << recordText(*alarm);
    return result;
}

// The records in a file as a fresh start of the program reads them. The file is copied first:
// a settings object on the path itself could be served from the cache of the one under test.
QStringList recordsOnDisk(const QString &path)
{
    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath(QStringLiteral("dorvell.ini"));
    if (!QFile::copy(path, copy))
        return {QStringLiteral("<cannot copy %1>").arg(path)};
    QSettings settings(copy, QSettings::IniFormat);
    AlarmManager manager(&settings);
    return recordsText(manager.alarms());
}

// What main() could arrange before any thread started.
QString gPrivateMountsError = QStringLiteral("not tried");
QString gOverrideError;

} // namespace

class StorageFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void closingTheList_data() { faults(); }
    void closingTheList();
    void quitFromTheTray_data() { faults(); }
    void quitFromTheTray();
    void terminationSignal_data() { faults(); }
    void terminationSignal();
    void sessionEnd_data() { faults(); }
    void sessionEnd();
    void unreadableValueSavedOnceWritable_data();
    void unreadableValueSavedOnceWritable();
    void unreadableValueAndNowhereToWrite();

private:
    void faults();
    void makeFault(Fault fault);
    void removeFault(Fault fault);
    void checkNothingDamaged();
    void checkSavesFailAndAreReported();
    void startDaemon();
    void startDaemonOn(QSettings *settings);
    void addUnreadableValue();
    bool saveThrough(SaveRoute route, QString &report);
    void checkCleanedAndSaved(const QStringList &edited);

    QString folder() const { return mDisk->filePath(QStringLiteral("work")); }
    QString path() const { return folder() + QStringLiteral("/dorvell.ini"); }
    QString filler() const { return mDisk->filePath(QStringLiteral("filler")); }

    std::unique_ptr<QTemporaryDir> mDisk;
    std::unique_ptr<Mounts> mMounts;
    std::unique_ptr<QSettings> mSettings;
    std::unique_ptr<Daemon> mDaemon;
    QByteArray mBefore;
    QStringList mRecordsBefore;
};

void StorageFaultsTest::initTestCase()
{
    QVERIFY2(gOverrideError.isEmpty(), qPrintable(gOverrideError));
    if (withMounts() && !gPrivateMountsError.isEmpty()) {
        // Root always has mounts of its own: that it could not make them is a fault.
        if (::geteuid() == 0)
            QFAIL(qPrintable(gPrivateMountsError));
        QSKIP(qPrintable(QStringLiteral("the faults are made with mounts, which need root or a "
                                        "user namespace (%1)")
                             .arg(gPrivateMountsError)));
    }
    prepareApplication();
}

void StorageFaultsTest::faults()
{
    QTest::addColumn<int>("fault");
    for (const auto &fault : faultRows())
        QTest::newRow(fault.first) << int(fault.second);
}

// A small file system of its own (made with mounts) or a temporary folder holding the
// program's folder with a list of 100 alarms.
void StorageFaultsTest::init()
{
    mDisk.reset(new QTemporaryDir);
    QVERIFY(mDisk->isValid());
    mMounts.reset(new Mounts);
    if (withMounts()) {
        const QString error = mMounts->tmpfs(mDisk->path(), "size=512k,mode=0700");
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }
    QVERIFY(QDir(mDisk->path()).mkdir(QStringLiteral("work")));
    {
        QSettings settings(path(), QSettings::IniFormat);
        AlarmManager manager(&settings);
        const QDateTime time(QDate(2031, 7, 14), QTime(6, 5, 4));
        for (int i = 0; i < 100; ++i) {
            const QString id = QStringLiteral("26_01_02_03_04_05_%1_%2")
                                   .arg(i, 3, 10, QLatin1Char('0'))
                                   .arg(1000 + i);
            manager.add(AlarmPtr(new Alarm(id, AlarmType(ALARM_ONCE + i % 7), i % 3 != 0,
                                           QStringLiteral("Alarm number %1").arg(i),
                                           QStringLiteral("Message of alarm %1").arg(i),
                                           time.addSecs(i * 3671), weekMask("1010101"),
                                           QStringLiteral("/sounds/%1.ogg").arg(i), QString())));
        }
        QVERIFY(manager.save());
    }
    mBefore = contents(path());
    QVERIFY(mBefore.size() > 20000);
    mRecordsBefore = recordsOnDisk(path());
    QCOMPARE(mRecordsBefore.size(), 100);
}

void StorageFaultsTest::cleanup()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QMessageBox *>(widget))
            delete widget;
    }
    mDaemon.reset();
    mSettings.reset();
    mMounts.reset();
    // A case that failed halfway may have left the folder closed: it is opened again so that
    // it can be removed.
    ::chmod(QFile::encodeName(folder()).constData(), 0700);
    mDisk.reset();
}

void StorageFaultsTest::startDaemon()
{
    mSettings = openSettings(path());
    startDaemonOn(mSettings.get());
}

void StorageFaultsTest::startDaemonOn(QSettings *settings)
{
    mDaemon.reset(new Daemon(settings));
    QCOMPARE(mDaemon->alarmManager()->alarms().size(), 100);
}

void StorageFaultsTest::makeFault(Fault fault)
{
    QString error;
    switch (fault) {
    case ReadOnlyFile:
        error = mMounts->bind(path(), true);
        break;
    case ReadOnlyFolder:
        error = mMounts->bind(folder(), true);
        break;
    case FullDisk:
        error = fill(filler(), 0);
        break;
    case NearlyFullDisk:
        // Room for the lock file and a part of the new file, not for all of it.
        error = fill(filler(), 12 * 1024);
        break;
    case FileNotReplaceable:
        // A mount point cannot be renamed over: the new file is written beside it, and the
        // final step fails, as it does over a file marked immutable.
        error = mMounts->bind(path(), false);
        break;
    case FileWithoutWritePermission:
        error = setMode(path(), 0444);
        break;
    case FolderWithoutWritePermission:
        error = setMode(folder(), 0555);
        break;
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    if (fault == FullDisk)
        QCOMPARE(freeBytes(folder()), qint64(0));
    if (fault == NearlyFullDisk)
        QVERIFY2(freeBytes(folder()) > 0 && freeBytes(folder()) < mBefore.size() / 2,
                 qPrintable(QString::number(freeBytes(folder()))));
}

void StorageFaultsTest::removeFault(Fault fault)
{
    QString error;
    switch (fault) {
    case ReadOnlyFile:
    case FileNotReplaceable:
        error = mMounts->undo(path());
        break;
    case ReadOnlyFolder:
        error = mMounts->undo(folder());
        break;
    case FullDisk:
    case NearlyFullDisk:
        if (!QFile::remove(filler()))
            error = QStringLiteral("cannot remove ") + filler();
        break;
    case FileWithoutWritePermission:
        error = setMode(path(), 0600);
        break;
    case FolderWithoutWritePermission:
        error = setMode(folder(), 0700);
        break;
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

// The file as it was, loading completely, and nothing beside it.
void StorageFaultsTest::checkNothingDamaged()
{
    QVERIFY2(contents(path()) == mBefore, "the file on disk changed");
    QCOMPARE(recordsOnDisk(path()), mRecordsBefore);
    QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("dorvell.ini")}));
}

void StorageFaultsTest::closingTheList()
{
    QFETCH(int, fault);
    startDaemon();
    AlarmManager *manager = mDaemon->alarmManager();
    MainWidget *list = mDaemon->mainWidget();
    list->show();
    QTreeView *view = list->findChild<QTreeView *>(QStringLiteral("treeView"));
    QVERIFY(view);

    // Edits as a user makes them: switch the first alarm off or on with the space bar, delete
    // the second with the Delete key; rename one and add one as the editor does.
    const AlarmPtr toggled = manager->alarms().at(0);
    const bool wasEnabled = toggled->isEnabled();
    view->setCurrentIndex(view->model()->index(0, 1));
    QTest::keyClick(view, Qt::Key_Space);
    QCOMPARE(toggled->isEnabled(), !wasEnabled);
    const QString deletedId = manager->alarms().at(1)->id();
    view->setCurrentIndex(view->model()->index(1, 1));
    QTest::keyClick(view, Qt::Key_Delete);
    QVERIFY(!manager->alarm(deletedId));
    const AlarmPtr renamed = manager->alarms().at(5);
    renamed->setName(QStringLiteral("Renamed while the disk failed"));
    const AlarmPtr added = makeAlarm(QStringLiteral("26_12_31_23_59_59_999_7"));
    manager->add(added);
    const QStringList edited = recordsText(manager->alarms());
    QCOMPARE(edited.size(), 100);

    makeFault(Fault(fault));
    list->close();
    QMessageBox *box = list->findChild<QMessageBox *>(QStringLiteral("saveErrorBox"));
    QVERIFY2(box, "the failed save was not reported");
    QVERIFY(box->isVisible());
    QVERIFY2(box->text().contains(path()), qPrintable(box->text()));
    checkNothingDamaged();
    QVERIFY(toggled->isChanged());
    QVERIFY(renamed->isChanged());
    QVERIFY(added->isChanged());
    QCOMPARE(recordsText(manager->alarms()), edited);

    box->close();
    QTRY_VERIFY(!list->findChild<QMessageBox *>(QStringLiteral("saveErrorBox")));
    removeFault(Fault(fault));
    list->show();
    list->close();
    QVERIFY2(!list->findChild<QMessageBox *>(QStringLiteral("saveErrorBox")),
             "the save failed again once the fault was gone");
    QCOMPARE(recordsOnDisk(path()), edited);
    for (const AlarmPtr &alarm : manager->alarms())
        QVERIFY(!alarm->isChanged());
}

void StorageFaultsTest::quitFromTheTray()
{
    QFETCH(int, fault);
    startDaemon();
    AlarmManager *manager = mDaemon->alarmManager();
    manager->alarms().at(3)->setEnabled(!manager->alarms().at(3)->isEnabled());
    manager->remove(manager->alarms().at(7));
    const AlarmPtr added = makeAlarm(QStringLiteral("26_12_31_23_59_59_999_8"), ALARM_WEEKLY);
    manager->add(added);
    const QStringList edited = recordsText(manager->alarms());

    makeFault(Fault(fault));
    const QuitAnswer quit = quitAnsweringMessageBox(mDaemon.get());
    QCOMPARE(quit.exitCode, 0);
    QVERIFY2(quit.boxSeen, "the failed save was not reported");
    QVERIFY2(quit.boxText.contains(path()), qPrintable(quit.boxText));
    checkNothingDamaged();
    QVERIFY(manager->alarms().at(3)->isChanged());
    QVERIFY(added->isChanged());
    QCOMPARE(recordsText(manager->alarms()), edited);

    // Quit again once the fault is gone: saved, without a word.
    removeFault(Fault(fault));
    const QuitAnswer again = quitAnsweringMessageBox(mDaemon.get());
    QCOMPARE(again.exitCode, 0);
    QVERIFY2(!again.boxSeen, "the save failed again once the fault was gone");
    QCOMPARE(recordsOnDisk(path()), edited);
    QVERIFY(!added->isChanged());
}

void StorageFaultsTest::terminationSignal()
{
    QFETCH(int, fault);
    startDaemon();
    AlarmManager *manager = mDaemon->alarmManager();
    manager->alarms().at(9)->setMessage(QStringLiteral("Edited before the signal"));
    const QStringList edited = recordsText(manager->alarms());

    makeFault(Fault(fault));
    QString message;
    {
        StderrCapture capture;
        QTimer::singleShot(0, mDaemon.get(), [this] { mDaemon->quitOnSignal(SIGTERM); });
        QCOMPARE(QCoreApplication::exec(), 0);
        message = capture.text();
    }
    QVERIFY2(message.contains(path()), qPrintable(message));
    checkNothingDamaged();
    QVERIFY(manager->alarms().at(9)->isChanged());

    removeFault(Fault(fault));
    {
        StderrCapture capture;
        QTimer::singleShot(0, mDaemon.get(), [this] { mDaemon->quitOnSignal(SIGTERM); });
        QCOMPARE(QCoreApplication::exec(), 0);
        message = capture.text();
    }
    QVERIFY2(!message.contains(path()), qPrintable(message));
    QCOMPARE(recordsOnDisk(path()), edited);
}

// The session manager's save, at the end of the session, reports a failure as the others do;
// the program goes on, so its edits stay marked for the next save.
void StorageFaultsTest::sessionEnd()
{
    QFETCH(int, fault);
    startDaemon();
    AlarmManager *manager = mDaemon->alarmManager();
    const AlarmPtr renamed = manager->alarms().at(11);
    renamed->setName(QStringLiteral("Renamed before the session ended"));
    const AlarmPtr added = makeAlarm(QStringLiteral("26_12_31_23_59_59_999_6"), ALARM_MONTHLY);
    manager->add(added);
    const QStringList edited = recordsText(manager->alarms());

    makeFault(Fault(fault));
    QString report;
    QVERIFY2(!saveThrough(SessionEnd, report), "the failed save was not reported");
    QVERIFY2(report.contains(path()), qPrintable(report));
    checkNothingDamaged();
    QVERIFY(renamed->isChanged());
    QVERIFY(added->isChanged());
    QCOMPARE(recordsText(manager->alarms()), edited);

    removeFault(Fault(fault));
    QVERIFY2(saveThrough(SessionEnd, report), qPrintable(report));
    QVERIFY2(report.isEmpty(), qPrintable(report));
    QCOMPARE(recordsOnDisk(path()), edited);
    QVERIFY(!renamed->isChanged());
    QVERIFY(!added->isChanged());
}

// 14 July 2031 06:05:04 in "Europe/Xerlin", a zone that does not exist: read, it is kept with a
// null zone, and writing the file back crashes.
void StorageFaultsTest::addUnreadableValue()
{
    QFile file(path());
    QVERIFY(file.open(QIODevice::Append));
    file.write(
        "[other]\nwhen=@DateTime(\\0\\0\\0\\x10\\0\\0\\0\\0\\0\\0%\\x95V\\x1N:\\x80\\x3\\0\\0"
        "\\0\\x1a\\0\\x45\\0u\\0r\\0o\\0p\\0\\x65\\0/\\0X\\0\\x65\\0r\\0l\\0i\\0n)\n");
    file.close();
    mBefore = contents(path());
}

void StorageFaultsTest::unreadableValueSavedOnceWritable_data()
{
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("route");
    const QList<QPair<const char *, SaveRoute>> routes = {{"closing the list", CloseTheList},
                                                          {"Quit", QuitFromTheTray},
                                                          {"termination signal", TerminationSignal},
                                                          {"end of the session", SessionEnd}};
    for (const auto &fault : faultRows()) {
        for (const auto &route : routes) {
            QTest::addRow("%s, then %s", fault.first, route.first)
                << int(fault.second) << int(route.second);
        }
    }
}

// Saves as the user or the session asks for it; true when it was not reported as failed.
// `report` is what was said: the message box's text, or the standard error.
bool StorageFaultsTest::saveThrough(SaveRoute route, QString &report)
{
    switch (route) {
    case CloseTheList: {
        MainWidget *list = mDaemon->mainWidget();
        list->show();
        StderrCapture capture;
        list->close();
        report = capture.text();
        QMessageBox *box = list->findChild<QMessageBox *>(QStringLiteral("saveErrorBox"));
        if (!box)
            return true;
        report += box->text();
        delete box;
        return false;
    }
    case QuitFromTheTray: {
        StderrCapture capture;
        const QuitAnswer quit = quitAnsweringMessageBox(mDaemon.get());
        report = capture.text() + quit.boxText;
        return !quit.boxSeen;
    }
    case TerminationSignal: {
        StderrCapture capture;
        QTimer::singleShot(0, mDaemon.get(), [this] { mDaemon->quitOnSignal(SIGTERM); });
        QCoreApplication::exec();
        report = capture.text();
        return !report.contains(QStringLiteral("could not be written"));
    }
    case SessionEnd: {
        // What the session manager's request to save does: the application's own session
        // manager handed to commitDataRequest. Where it lets the program ask the user, the
        // report is a box; here, offscreen, it does not.
        QSessionManager *session = qApp->findChild<QSessionManager *>();
        if (!session) {
            report = QStringLiteral("<the application has no session manager>");
            return false;
        }
        QString text;
        auto seen = answerModal<QMessageBox>([&](QMessageBox *box) {
            text = box->text();
            box->accept();
        });
        StderrCapture capture;
        emit qApp->commitDataRequest(*session);
        report = capture.text() + text;
        return !*seen && !report.contains(QStringLiteral("could not be written"));
    }
    }
    return false;
}

// The edits are on disk, in a file without the unreadable value that loads completely; the
// file as it was lies beside it; a fresh start finds nothing to take out.
void StorageFaultsTest::checkCleanedAndSaved(const QStringList &edited)
{
    QCOMPARE(recordsOnDisk(path()), edited);
    const QByteArray now = contents(path());
    QVERIFY2(!now.contains("Xerlin") && !now.contains("[other]"), now.constData());
    const QStringList kept =
        QDir(folder()).entryList({QStringLiteral("dorvell.ini.unreadable-*")}, QDir::Files);
    QCOMPARE(kept.size(), 1);
    QCOMPARE(contents(folder() + QLatin1Char('/') + kept.first()), mBefore);
    QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                      QDir::NoDotAndDotDot),
             QStringList({QStringLiteral("dorvell.ini"), kept.first()}));
    for (const AlarmPtr &alarm : mDaemon->alarmManager()->alarms())
        QVERIFY(!alarm->isChanged());
    QStringList messages;
    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath(QStringLiteral("dorvell.ini"));
    QVERIFY(QFile::copy(path(), copy));
    openSettings(copy, &messages);
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
}

void StorageFaultsTest::unreadableValueSavedOnceWritable()
{
    QFETCH(int, fault);
    QFETCH(int, route);
    addUnreadableValue();
    makeFault(Fault(fault));
    QString text;
    {
        StderrCapture capture;
        mSettings = openSettings(path());
        text = capture.text();
    }
    QCOMPARE(mSettings->fileName(), path());
    QVERIFY2(text.startsWith(QStringLiteral("dorvell: the values of other/when in \"%1\" could not "
                                            "be read, and the file could not be rewritten "
                                            "without them (")
                                 .arg(path())),
             qPrintable(text));
    QVERIFY2(text.endsWith(QStringLiteral("; the settings are read without them, and changes are "
                                          "saved to the file once it can be rewritten\n")),
             qPrintable(text));
    QCOMPARE(text.count(QLatin1Char('\n')), 1);

    startDaemonOn(mSettings.get());
    checkNothingDamaged();
    checkSavesFailAndAreReported();
    // The user switches an alarm off; while the fault lasts, no way of saving gets through.
    const AlarmPtr switchedOff = mDaemon->alarmManager()->alarms().at(2);
    QVERIFY(switchedOff->isEnabled());
    switchedOff->setEnabled(false);
    const QStringList edited = recordsText(mDaemon->alarmManager()->alarms());
    QString report;
    QVERIFY(!saveThrough(SaveRoute(route), report));
    QVERIFY2(report.contains(path()), qPrintable(report));
    checkNothingDamaged();
    QVERIFY(switchedOff->isChanged());

    // The fault is gone: the next save keeps its promise.
    removeFault(Fault(fault));
    QVERIFY2(saveThrough(SaveRoute(route), report), qPrintable(report));
    QVERIFY2(report.startsWith(QStringLiteral("dorvell: the values of other/when in \"%1\" could "
                                              "not be read and were left out; the original file "
                                              "is kept as \"%2/dorvell.ini.unreadable-")
                                   .arg(path(), folder())),
             qPrintable(report));
    checkCleanedAndSaved(edited);

    // And every later save goes to the file as usual, the window places with it.
    mDaemon->alarmManager()->alarms().at(3)->setName(QStringLiteral("After the repair"));
    const QStringList again = recordsText(mDaemon->alarmManager()->alarms());
    QVERIFY2(saveThrough(SaveRoute(route), report), qPrintable(report));
    QVERIFY2(report.isEmpty(), qPrintable(report));
    checkCleanedAndSaved(again);
    QVERIFY(contents(path()).contains("[main_widget]\nposition=@Point("));
}

// Every save fails, is reported naming the file, and keeps the edits marked.
void StorageFaultsTest::checkSavesFailAndAreReported()
{
    const AlarmPtr renamed = mDaemon->alarmManager()->alarms().at(4);
    renamed->setName(QStringLiteral("Renamed"));
    const AlarmPtr added = makeAlarm(QStringLiteral("26_12_31_23_59_59_999_9"));
    mDaemon->alarmManager()->add(added);
    MainWidget *list = mDaemon->mainWidget();
    list->show();
    list->close();
    QMessageBox *box = list->findChild<QMessageBox *>(QStringLiteral("saveErrorBox"));
    QVERIFY2(box, "the failed save was not reported");
    QVERIFY2(box->text().contains(path()), qPrintable(box->text()));
    delete box;
    QVERIFY(renamed->isChanged());
    QVERIFY(added->isChanged());
    QCOMPARE(contents(path()), mBefore);
    mDaemon->alarmManager()->remove(added);
}

// No copy can be written either: the values are read through one in memory; every save fails,
// so that it is reported, and the file stays as it was, until the folder can be written.
void StorageFaultsTest::unreadableValueAndNowhereToWrite()
{
    const Fault fault = withMounts() ? ReadOnlyFolder : FolderWithoutWritePermission;
    addUnreadableValue();
    makeFault(fault);
    const bool hadTemporary = qEnvironmentVariableIsSet("TMPDIR");
    const QByteArray temporary = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(folder()));
    QStringList messages;
    mSettings = openSettings(path(), &messages);
    if (hadTemporary)
        qputenv("TMPDIR", temporary);
    else
        qunsetenv("TMPDIR");
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(QStringLiteral("the settings are read without them")),
             qPrintable(messages.first()));
    startDaemonOn(mSettings.get());
    checkNothingDamaged();
    checkSavesFailAndAreReported();
    checkNothingDamaged();
    removeFault(fault);
    const QStringList edited = recordsText(mDaemon->alarmManager()->alarms());
    QVERIFY(mDaemon->mainWidget()->saveAlarms());
    checkCleanedAndSaved(edited);
}

int main(int argc, char **argv)
{
    if (withMounts())
        gPrivateMountsError = enterPrivateMountNamespace();
    gOverrideError = giveUpPermissionOverride();
    QApplication application(argc, argv);
    QTEST_DISABLE_KEYPAD_NAVIGATION
    StorageFaultsTest test;
    return execReportingSkips(&test, argc, argv);
}

#include "tst_storagefaults.moc"
