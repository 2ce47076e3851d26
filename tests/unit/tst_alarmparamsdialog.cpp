// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmManager.h"
#include "AlarmParamsDialog.h"
#include "Sound.h"
#include "scripting/AlarmFields.h"

#include "MockClock.h"
#include "NonRegularFiles.h"
#include "TestSupport.h"

#include <QtTest>
#include <QtWidgets>

#include <memory>

using namespace dorvell;
using namespace dorvell::test;

namespace {

const QString presetCommand = QStringLiteral("loginctl lock-session");
const QDate firstDate(1752, 9, 14);
const QDate lastDate(7999, 12, 31);
// The present moment of the tests that look at what the editor makes of "now": not the day of
// the times they load.
const QDateTime testNow(QDate(2030, 11, 12), QTime(13, 14, 15, 678));

// An alarm as the list window builds it for "Add...".
AlarmPtr newAlarm()
{
    return AlarmPtr(new Alarm(QStringLiteral("new"), ALARM_DAYLY, true, QString(), QString(),
                              Clock::currentDateTime(), weekMask("0000000"), QString(), QString()));
}

// Looks a child up by object name and class; qFatal stops the whole run when it is missing, so a
// renamed widget is reported by name instead of crashing later on a null pointer.
template <class T> T *part(QWidget *dialog, const char *name)
{
    T *widget = dialog->findChild<T *>(QLatin1String(name));
    if (!widget)
        qFatal("The editor has no %s named %s", T::staticMetaObject.className(), name);
    return widget;
}

// OK and Cancel have no object names of their own, so they are reached through the standard
// buttons of the box named buttonBox.
QAbstractButton *dialogButton(QWidget *dialog, QDialogButtonBox::StandardButton which)
{
    return part<QDialogButtonBox>(dialog, "buttonBox")->button(which);
}

// The date and time of day the time field holds, as a local time: what OK stores for every type
// but a countdown.
QDateTime wallTime(QDateTimeEdit *edit)
{
    return QDateTime(edit->date(), edit->time());
}

// The box holds each type as item data, so the row is found by value; setCurrentIndex emits the
// change signals the editor reacts to, which relabels the prefix, suffix and time format.
void selectType(QWidget *dialog, int type)
{
    QComboBox *typeBox = part<QComboBox>(dialog, "typeBox");
    typeBox->setCurrentIndex(typeBox->findData(type));
}

// Monday first, the same order as the seven-character masks given to weekMask, so button i matches
// character i of a mask.
QList<QToolButton *> weekButtons(QWidget *dialog)
{
    QList<QToolButton *> buttons;
    for (const char *name : {"monButton", "tueButton", "wedButton", "thuButton", "friButton",
                             "satButton", "sunButton"})
        buttons << part<QToolButton>(dialog, name);
    return buttons;
}

// QIcon has no equality, so both icons are rendered at 16 pixels and the images compared;
// initTestCase checks that the play and stop icons render differently, so this can tell them
// apart.
bool showsIcon(QAbstractButton *button, const QString &resource)
{
    return button->icon().pixmap(16).toImage() == QIcon(resource).pixmap(16).toImage();
}

// A running preview is a Sound child of the dialog, so the count is 1 while a sound plays and 0
// once it is stopped and deleted.
int previews(QWidget *dialog)
{
    return dialog->findChildren<Sound *>().size();
}

// A short, valid, silent WAV file.
void writeWav(const QString &path)
{
    // 800 one-byte samples at 8000 Hz make a tenth of a second of sound.
    const quint32 samples = 800;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size counts everything after this field: 4 bytes of "WAVE", 8 + 16 of the fmt chunk
    // and 8 of the data header make 36, plus the sample bytes.
    out << quint32(36 + samples);
    out.writeRawData("WAVEfmt ", 8);
    // PCM fmt chunk: 16 bytes long, format 1 (PCM), one channel, 8000 samples a second, 8000 bytes
    // a second (8000 × 1 channel × 1 byte), block align 1, 8 bits a sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1)
        << quint16(8);
    out.writeRawData("data", 4);
    out << samples;
    // Unsigned 8-bit PCM has its midpoint at 0x80, so every sample is silence.
    out.writeRawData(QByteArray(samples, char(0x80)).constData(), samples);
}

// Types `path` into a file dialog and accepts it, or cancels it when `path` is empty.
void answerFileDialog(QFileDialog *fileDialog, const QString &path)
{
    // An empty path stands for the user pressing Cancel; the dialog then sees a rejected file
    // dialog.
    if (path.isEmpty()) {
        fileDialog->reject();
        return;
    }
    // fileNameEdit is the name field of Qt's own widget-based file dialog; accept reads the typed
    // name from it, as the Open button would.
    part<QLineEdit>(fileDialog, "fileNameEdit")->setText(path);
    static_cast<QDialog *>(fileDialog)->accept();
}

} // namespace

// The alarm editor against a real "dorvell.ini" in a temporary folder.
class AlarmParamsDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs once before all tests; init and cleanup run around every row of every
    // test, so each row gets its own folder and settings file.
    void initTestCase();
    void init();
    void cleanup();

    void opensOnANewAlarm();
    void focusOrder();
    void typeSetUp_data();
    void typeSetUp();
    void countdown_data();
    void countdown();
    void okWritesEveryField_data();
    void okWritesEveryField();
    void okWithoutEditsMarksChanged();
    void cancelKeepsTheAlarm_data();
    void cancelKeepsTheAlarm();
    void geometryIsRestored();
    void defaultGeometry();
    void openButton_data();
    void openButton();
    void playButton_data();
    void playButton();
    void removeButton_data();
    void removeButton();
    void perAlarmChoiceIsSavedAndLoaded_data();
    void perAlarmChoiceIsSavedAndLoaded();

private:
    // Builds a name inside this row's temporary folder.
    QString path(const QString &name) const { return mDir->filePath(name); }

    // Recreated by init for each row; resetting it deletes the folder and everything written
    // there.
    std::unique_ptr<QTemporaryDir> mDir;
    // The settings object the dialog and AlarmManager read and write; tests open a second
    // QSettings on the same file to see what reached the disk.
    std::unique_ptr<QSettings> mSettings;
};

void AlarmParamsDialogTest::initTestCase()
{
    // The file dialog keeps its own state in the user's settings; keep that out of $HOME.
    QStandardPaths::setTestModeEnabled(true);
    // Fails early if the icon resources are absent: two null images would compare equal and
    // showsIcon could not tell play from stop.
    QVERIFY(QIcon(":/icon_play.png").pixmap(16).toImage() !=
            QIcon(":/icon_stop.png").pixmap(16).toImage());
}

void AlarmParamsDialogTest::init()
{
    mDir.reset(new QTemporaryDir);
    QVERIFY(mDir->isValid());
    // The file name matches the one the tests reopen with a separate QSettings.
    mSettings.reset(new QSettings(path("dorvell.ini"), QSettings::IniFormat));
}

void AlarmParamsDialogTest::cleanup()
{
    // A test that leaves a window showing (a file dialog not answered, an editor still open) fails
    // here with the class names of what is still visible.
    QStringList visible;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            visible << QString::fromLatin1(widget->metaObject()->className());
    }
    QVERIFY2(visible.isEmpty(), qPrintable(visible.join(", ")));
    // The settings go first so that they are written and released while the folder still exists;
    // the folder and its file are removed afterwards.
    mSettings.reset();
    mDir.reset();
}

void AlarmParamsDialogTest::opensOnANewAlarm()
{
    const AlarmPtr alarm = newAlarm();
    AlarmParamsDialog dialog(mSettings.get(), alarm, nullptr);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Alarm..."));
    QComboBox *typeBox = part<QComboBox>(&dialog, "typeBox");
    // Eight types; the loop below expects each type to sit in the row equal to its own value, with
    // the name Alarm::typeName gives it.
    QCOMPARE(typeBox->count(), 8);
    for (int type = ALARM_COUNTDOWN; type <= ALARM_LAST_TYPE; ++type) {
        QCOMPARE(typeBox->itemData(type).toInt(), type);
        QCOMPARE(typeBox->itemText(type), Alarm::typeName(type));
    }
    QCOMPARE(typeBox->currentText(), QStringLiteral("Daily"));
    QCOMPARE(part<QLabel>(&dialog, "prefixLabel")->text(), QStringLiteral("Run at"));
    QCOMPARE(part<QLabel>(&dialog, "suffixLabel")->text(), QStringLiteral("every day"));

    QDateTimeEdit *time = part<QDateTimeEdit>(&dialog, "dateTimeEdit");
    QCOMPARE(time->displayFormat(), QStringLiteral("hh:mm:ss"));
    // The display format hides the date, so the shown text covers only the time of day and the
    // date is compared separately.
    QCOMPARE(time->text(), alarm->time().toString("hh:mm:ss"));
    QCOMPARE(time->date(), alarm->time().date());

    // The dialog is never shown, so isVisible would be false for every child; isVisibleTo tells
    // whether the row would appear once it is shown.
    QVERIFY(!part<QWidget>(&dialog, "weeklyWidget")->isVisibleTo(&dialog));
    for (QToolButton *button : weekButtons(&dialog))
        QVERIFY(!button->isChecked());
    QCOMPARE(part<QLineEdit>(&dialog, "nameEdit")->text(), QString());
    QCOMPARE(part<QTextEdit>(&dialog, "messageEdit")->toPlainText(), QString());
    QCOMPARE(part<QLineEdit>(&dialog, "fileEdit")->text(), QString());
    QComboBox *commandBox = part<QComboBox>(&dialog, "commandBox");
    QCOMPARE(commandBox->currentText(), QString());
    QCOMPARE(commandBox->count(), 1);
    QCOMPARE(commandBox->itemText(0), presetCommand);
}

void AlarmParamsDialogTest::focusOrder()
{
    AlarmParamsDialog dialog(mSettings.get(), newAlarm(), nullptr);

    const QStringList expected = {"nameEdit",   "typeBox",      "dateTimeEdit", "monButton",
                                  "tueButton",  "wedButton",    "thuButton",    "friButton",
                                  "satButton",  "sunButton",    "messageEdit",  "fileEdit",
                                  "openButton", "playButton",   "removeButton", "repeatBox",
                                  "commandBox", "lateLimitBox", "ok",           "cancel"};
    QHash<QWidget *, QString> named;
    // All names but ok and cancel are object names in the dialog; each found widget is mapped back
    // to its name for the walk below.
    for (const QString &name : expected.mid(0, expected.size() - 2))
        named.insert(part<QWidget>(&dialog, qPrintable(name)), name);
    named.insert(dialogButton(&dialog, QDialogButtonBox::Ok), "ok");
    named.insert(dialogButton(&dialog, QDialogButtonBox::Cancel), "cancel");

    // Inner widgets (the spin box's line edit, the combo box's editor) count as their owner.
    QStringList order;
    QWidget *start = part<QLineEdit>(&dialog, "nameEdit");
    QWidget *widget = start;
    do {
        // Only stops the Tab key can reach count, and a widget that hands its focus to a proxy is
        // skipped so that the proxy is counted instead.
        if ((widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy()) {
            QWidget *owner = widget;
            // Climbs to the nearest named ancestor, so a spin box's inner line edit counts as
            // dateTimeEdit; an unnamed focusable widget shows up under its class name and makes
            // the comparison fail.
            while (owner && !named.contains(owner))
                owner = owner->parentWidget();
            const QString name =
                owner ? named.value(owner) : QString::fromLatin1(widget->metaObject()->className());
            // A composite widget may have several focusable children in a row; collapsing
            // consecutive repeats counts it once.
            if (order.isEmpty() || order.last() != name)
                order << name;
        }
        // The focus chain is circular, so the walk ends after one full turn back at nameEdit.
        widget = widget->nextInFocusChain();
    } while (widget != start);
    QCOMPARE(order, expected);
}

void AlarmParamsDialogTest::typeSetUp_data()
{
    // hasDate marks the formats that show a date; those get the editor's full date range, the
    // others are pinned to the single shown day.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("weekdayRow");
    QTest::addColumn<bool>("hasDate");

    QTest::newRow("countdown") << int(ALARM_COUNTDOWN) << "Run after"
                               << "hh:mm:ss"
                               << "" << false << false;
    QTest::newRow("once") << int(ALARM_ONCE) << "Run once at"
                          << "dd.MM.yyyy hh:mm:ss"
                          << "" << false << true;
    QTest::newRow("minutely") << int(ALARM_MINUTELY) << "Run at"
                              << "ss"
                              << "seconds every minute" << false << false;
    QTest::newRow("hourly") << int(ALARM_HOURLY) << "Run at"
                            << "mm:ss"
                            << "every hour" << false << false;
    QTest::newRow("daily") << int(ALARM_DAYLY) << "Run at"
                           << "hh:mm:ss"
                           << "every day" << false << false;
    QTest::newRow("weekly") << int(ALARM_WEEKLY) << "Run at"
                            << "hh:mm:ss"
                            << "every week" << true << false;
    QTest::newRow("monthly") << int(ALARM_MONTHLY) << "Run at"
                             << "dd hh:mm:ss"
                             << "every month" << false << true;
    QTest::newRow("annually") << int(ALARM_ANNUALLY) << "Run at"
                              << "dd.MM hh:mm:ss"
                              << "every year" << false << true;
}

void AlarmParamsDialogTest::typeSetUp()
{
    QFETCH(int, type);
    QFETCH(QString, prefix);
    QFETCH(QString, format);
    QFETCH(QString, suffix);
    QFETCH(bool, weekdayRow);
    QFETCH(bool, hasDate);

    // The clock reads testNow while this object lives, so "today" for the countdown row is that
    // day and not the day of the loaded time.
    MockClock clock(testNow);
    const QDateTime loaded(QDate(2031, 5, 6), QTime(7, 8, 9));
    const AlarmPtr alarm = newAlarm();
    alarm->setTime(loaded);
    AlarmParamsDialog dialog(mSettings.get(), alarm, nullptr);
    QDateTimeEdit *time = part<QDateTimeEdit>(&dialog, "dateTimeEdit");

    // Come from a format without a date, which pins the date range to the shown day.
    selectType(&dialog, type == ALARM_MINUTELY ? ALARM_HOURLY : ALARM_MINUTELY);
    QCOMPARE(time->minimumDate(), loaded.date());
    selectType(&dialog, type);

    QCOMPARE(part<QComboBox>(&dialog, "typeBox")->currentData().toInt(), type);
    QCOMPARE(part<QLabel>(&dialog, "prefixLabel")->text(), prefix);
    QCOMPARE(time->displayFormat(), format);
    QCOMPARE(part<QLabel>(&dialog, "suffixLabel")->text(), suffix);
    QCOMPARE(part<QWidget>(&dialog, "weeklyWidget")->isVisibleTo(&dialog), weekdayRow);

    if (type == ALARM_COUNTDOWN) {
        // A countdown starts from zero, not from the loaded time, and sits on today's date.
        QCOMPARE(time->time(), QTime(0, 0));
        QCOMPARE(time->date(), testNow.date());
    } else if (type == ALARM_ANNUALLY) {
        // Held in a leap year while the editor is open, so that 29 February can be entered.
        QCOMPARE(wallTime(time), QDateTime(QDate(2032, 5, 6), loaded.time()));
    } else {
        QCOMPARE(wallTime(time), loaded);
    }
    // The full range comes back; a format without a date pins it again to the shown day.
    QCOMPARE(time->minimumDate(), hasDate ? firstDate : time->date());
    QCOMPARE(time->maximumDate(), hasDate ? lastDate : time->date());
}

void AlarmParamsDialogTest::countdown_data()
{
    // The length typed into the countdown field; seconds is that length in seconds, e.g. 0:20:00
    // gives 20 × 60 = 1200.
    QTest::addColumn<QTime>("entered");
    QTest::addColumn<int>("seconds");

    QTest::newRow("twenty minutes") << QTime(0, 20, 0) << 1200;
    // 23:59:59 is the longest length the time field can hold: 23 × 3600 + 59 × 60 + 59 = 86399.
    QTest::newRow("longest") << QTime(23, 59, 59) << 86399;
    QTest::newRow("zero") << QTime(0, 0, 0) << 0;
}

void AlarmParamsDialogTest::countdown()
{
    QFETCH(QTime, entered);
    QFETCH(int, seconds);

    MockClock clock(testNow);
    const AlarmPtr alarm = newAlarm();
    {
        AlarmParamsDialog dialog(mSettings.get(), alarm, nullptr);
        selectType(&dialog, ALARM_COUNTDOWN);
        part<QDateTimeEdit>(&dialog, "dateTimeEdit")->setTime(entered);
        clock.advanceSecs(42); // the countdown runs from OK, not from when the dialog opened
        dialogButton(&dialog, QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    // A countdown is stored as a one-time alarm at the moment of OK plus the length, e.g. testNow
    // + 42 + 1200 seconds for the twenty-minute row.
    QCOMPARE(alarm->type(), ALARM_ONCE);
    QCOMPARE(alarm->time(), testNow.addSecs(42 + seconds));
    // A zero-length countdown lands exactly on the moment of OK, and the test expects no next run
    // for it.
    QCOMPARE(alarm->nextRun(), seconds > 0 ? alarm->time() : Alarm::never());

    // Reopened, the former countdown reads as Once with the full date and time format.
    AlarmParamsDialog reopened(mSettings.get(), alarm, nullptr);
    QCOMPARE(part<QComboBox>(&reopened, "typeBox")->currentText(), QStringLiteral("Once"));
    QCOMPARE(part<QDateTimeEdit>(&reopened, "dateTimeEdit")->text(),
             alarm->time().toString("dd.MM.yyyy hh:mm:ss"));
}

void AlarmParamsDialogTest::okWritesEveryField_data()
{
    // type is what the alarm is loaded with, newType what is picked before OK.
    QTest::addColumn<AlarmType>("type");
    QTest::addColumn<AlarmType>("newType");
    QTest::addColumn<QString>("days");
    QTest::addColumn<QString>("message");

    // The weekday mask is written even when the weekday row is hidden, so a daily alarm keeps its
    // days.
    QTest::newRow("daily, hidden weekday row") << ALARM_DAYLY << ALARM_DAYLY << "1010100"
                                               << "Stand up";
    // Markup and ampersands must come back as typed plain text, not as rendered rich text.
    QTest::newRow("weekly") << ALARM_WEEKLY << ALARM_WEEKLY << "0100011"
                            << "<b>not</b> rich & text";
    QTest::newRow("weekly to daily keeps the days") << ALARM_WEEKLY << ALARM_DAYLY << "1111111"
                                                    << "two\nlines";
    QTest::newRow("once to monthly") << ALARM_ONCE << ALARM_MONTHLY << "0000000"
                                     << "";
    QTest::newRow("minutely to annually") << ALARM_MINUTELY << ALARM_ANNUALLY << "1000001"
                                          << "m";
    QTest::newRow("hourly to once") << ALARM_HOURLY << ALARM_ONCE << "0011000"
                                    << "h";
}

void AlarmParamsDialogTest::okWritesEveryField()
{
    QFETCH(AlarmType, type);
    QFETCH(AlarmType, newType);
    QFETCH(QString, days);
    QFETCH(QString, message);

    MockClock clock(testNow);
    const QDateTime loaded(QDate(2031, 5, 6), QTime(7, 8, 9));
    // Loaded disabled, so the check after OK shows the editor leaves the enabled flag alone.
    const AlarmPtr alarm(new Alarm("id", type, false, "Name", message, loaded, weekMask(days),
                                   "/sounds/a.wav", "echo one"));
    AlarmParamsDialog dialog(mSettings.get(), alarm, nullptr);

    // Loaded.
    QCOMPARE(part<QComboBox>(&dialog, "typeBox")->currentData().toInt(), int(type));
    QCOMPARE(part<QLineEdit>(&dialog, "nameEdit")->text(), QStringLiteral("Name"));
    QCOMPARE(part<QTextEdit>(&dialog, "messageEdit")->toPlainText(), message);
    QCOMPARE(part<QLineEdit>(&dialog, "fileEdit")->text(), QStringLiteral("/sounds/a.wav"));
    QCOMPARE(part<QComboBox>(&dialog, "commandBox")->currentText(), QStringLiteral("echo one"));
    QCOMPARE(part<QComboBox>(&dialog, "commandBox")->count(), 1);
    QCOMPARE(wallTime(part<QDateTimeEdit>(&dialog, "dateTimeEdit")), loaded);
    const QList<QToolButton *> buttons = weekButtons(&dialog);
    // Button i is checked exactly when character i of the mask is '1'.
    for (int i = 0; i < 7; ++i)
        QCOMPARE(buttons[i]->isChecked(), days.at(i) == QLatin1Char('1'));

    // Edited: every weekday flips, so each one has to be written.
    selectType(&dialog, newType);
    part<QLineEdit>(&dialog, "nameEdit")->setText("Other");
    part<QTextEdit>(&dialog, "messageEdit")->setPlainText(message + " <i>more</i>");
    part<QLineEdit>(&dialog, "fileEdit")->setText("/sounds/b.ogg");
    part<QComboBox>(&dialog, "commandBox")->setEditText("echo two");
    // Only the time of day changes; the stored date must stay the loaded one for every row,
    // including the annual row whose field is held on a leap-year date while open.
    part<QDateTimeEdit>(&dialog, "dateTimeEdit")->setTime(QTime(21, 22, 23));
    for (QToolButton *button : buttons)
        button->click();
    // Cleared so that isChanged after OK proves that OK set it.
    alarm->setChanged(false);

    clock.advanceSecs(42);
    dialogButton(&dialog, QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Each flag inverted, e.g. "1010100" becomes "0101011", matching one click on every button.
    QString flipped;
    for (const QChar flag : days)
        flipped += flag == QLatin1Char('1') ? QLatin1Char('0') : QLatin1Char('1');
    QCOMPARE(alarm->type(), newType);
    QCOMPARE(alarm->name(), QStringLiteral("Other"));
    QCOMPARE(alarm->message(), message + " <i>more</i>");
    QCOMPARE(alarm->fileName(), QStringLiteral("/sounds/b.ogg"));
    QCOMPARE(alarm->commandLine(), QStringLiteral("echo two"));
    QCOMPARE(alarm->time(), QDateTime(loaded.date(), QTime(21, 22, 23)));
    QCOMPARE(weekFlags(*alarm), flipped);
    QVERIFY(alarm->isChanged());
    QCOMPARE(alarm->id(), QStringLiteral("id"));
    QVERIFY(!alarm->isEnabled());

    // The next run was recomputed at the moment of OK.
    Alarm atOk = *alarm;
    atOk.updateNextRun(testNow.addSecs(42));
    QCOMPARE(alarm->nextRun(), atOk.nextRun());
}

void AlarmParamsDialogTest::okWithoutEditsMarksChanged()
{
    MockClock clock(testNow);
    const QDateTime loaded(QDate(2031, 5, 6), QTime(7, 8, 9));
    const AlarmPtr alarm(new Alarm("id", ALARM_WEEKLY, true, "Name", "Message", loaded,
                                   weekMask("0010010"), "/a.wav", "true"));
    const Alarm original = *alarm;
    // A stale next run far in the past: only a recomputation on OK can produce the expected value
    // below.
    alarm->setNextRun(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    AlarmParamsDialog dialog(mSettings.get(), alarm, nullptr);
    dialogButton(&dialog, QDialogButtonBox::Ok)->click();

    QVERIFY(alarm->isChanged());
    QCOMPARE(alarm->type(), original.type());
    QCOMPARE(alarm->name(), original.name());
    QCOMPARE(alarm->message(), original.message());
    QCOMPARE(alarm->time(), original.time());
    // The mask "0010010", read Monday first, sets the third and sixth days.
    QCOMPARE(weekFlags(*alarm), weekFlags(original));
    QCOMPARE(alarm->fileName(), original.fileName());
    QCOMPARE(alarm->commandLine(), original.commandLine());
    // The next Wednesday or Saturday after Tuesday, 12 November 2030, 13:14.
    QCOMPARE(alarm->nextRun(), QDateTime(QDate(2030, 11, 13), QTime(7, 8, 9)));
}

void AlarmParamsDialogTest::cancelKeepsTheAlarm_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("cancel button") << "cancel";
    QTest::newRow("escape key") << "escape";
    QTest::newRow("window close") << "close";
}

void AlarmParamsDialogTest::cancelKeepsTheAlarm()
{
    QFETCH(QString, how);

    const QDateTime loaded(QDate(2031, 5, 6), QTime(7, 8, 9));
    const AlarmPtr alarm(new Alarm("id", ALARM_WEEKLY, true, "Name", "Message", loaded,
                                   weekMask("0010010"), "/a.wav", "true"));
    const Alarm original = *alarm;
    AlarmParamsDialog dialog(mSettings.get(), alarm, nullptr);

    // exec runs its own event loop and returns only when the dialog closes; the zero-time timer
    // makes the edits and the closing happen inside that loop.
    QTimer::singleShot(0, &dialog, [&] {
        selectType(&dialog, ALARM_COUNTDOWN);
        part<QDateTimeEdit>(&dialog, "dateTimeEdit")->setTime(QTime(0, 5));
        part<QLineEdit>(&dialog, "nameEdit")->setText("Other");
        part<QTextEdit>(&dialog, "messageEdit")->setPlainText("Other");
        part<QLineEdit>(&dialog, "fileEdit")->setText("/b.wav");
        part<QComboBox>(&dialog, "commandBox")->setEditText("false");
        for (QToolButton *button : weekButtons(&dialog))
            button->click();
        if (how == "cancel")
            dialogButton(&dialog, QDialogButtonBox::Cancel)->click();
        else if (how == "escape")
            QTest::keyClick(part<QLineEdit>(&dialog, "nameEdit"), Qt::Key_Escape);
        else
            dialog.close();
    });
    // Cancel, Escape and closing the window all have to end in Rejected.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));

    QCOMPARE(alarm->type(), original.type());
    QCOMPARE(alarm->isEnabled(), original.isEnabled());
    QCOMPARE(alarm->name(), original.name());
    QCOMPARE(alarm->message(), original.message());
    QCOMPARE(alarm->time(), original.time());
    QCOMPARE(weekFlags(*alarm), weekFlags(original));
    QCOMPARE(alarm->fileName(), original.fileName());
    QCOMPARE(alarm->commandLine(), original.commandLine());
    QCOMPARE(alarm->nextRun(), original.nextRun());
    // Edits made before a rejection never reach the alarm, not even its changed flag.
    QVERIFY(!alarm->isChanged());

    // Flushed so the second QSettings reads the file as written: the size and position are saved
    // even when the editor is cancelled.
    mSettings->sync();
    QSettings file(path("dorvell.ini"), QSettings::IniFormat);
    QCOMPARE(file.value("alarm_params_dialog/size").toSize(), dialog.size());
    QCOMPARE(file.value("alarm_params_dialog/position").toPoint(), dialog.pos());
}

void AlarmParamsDialogTest::geometryIsRestored()
{
    {
        AlarmParamsDialog dialog(mSettings.get(), newAlarm(), nullptr);
        dialog.resize(700, 420);
        dialog.move(40, 50);
        // Closing, here by Cancel, writes the geometry under alarm_params_dialog.
        dialogButton(&dialog, QDialogButtonBox::Cancel)->click();
    }
    QCOMPARE(mSettings->value("alarm_params_dialog/size").toSize(), QSize(700, 420));
    QCOMPARE(mSettings->value("alarm_params_dialog/position").toPoint(), QPoint(40, 50));

    AlarmParamsDialog reopened(mSettings.get(), newAlarm(), nullptr);
    QCOMPARE(reopened.size(), QSize(700, 420));
    QCOMPARE(reopened.pos(), QPoint(40, 50));
}

void AlarmParamsDialogTest::defaultGeometry()
{
    AlarmParamsDialog dialog(mSettings.get(), newAlarm(), nullptr);
    const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
    // With no saved geometry the dialog takes 682 × 374 and is centred on the primary screen: its
    // top left is the centre minus half the size, 341 and 187.
    QCOMPARE(dialog.size(), QSize(682, 374));
    QCOMPARE(dialog.pos(), centre - QPoint(341, 187));
    // Merely opening the editor writes nothing to the settings.
    QVERIFY(mSettings->allKeys().isEmpty());
}

void AlarmParamsDialogTest::openButton_data()
{
    // previewing: a preview plays before Open is clicked; lastFileKnown: a last file is already in
    // the settings; choose: a file is picked instead of cancelling.
    QTest::addColumn<bool>("previewing");
    QTest::addColumn<bool>("lastFileKnown");
    QTest::addColumn<bool>("choose");

    QTest::newRow("choose, first time") << false << false << true;
    QTest::newRow("choose while previewing") << true << true << true;
    QTest::newRow("cancel") << false << true << false;
    QTest::newRow("cancel while previewing") << true << false << false;
}

void AlarmParamsDialogTest::openButton()
{
    QFETCH(bool, previewing);
    QFETCH(bool, lastFileKnown);
    QFETCH(bool, choose);

    const QString first = path("first.wav");
    const QString second = path("second.wav");
    writeWav(first);
    writeWav(second);
    // The key holds a file path, and the file dialog is expected to open in that file's folder.
    if (lastFileKnown)
        mSettings->setValue("alarm_params_dialog/last_dir", first);
    // Kept to show that a cancelled dialog leaves the key as it was, including absent.
    const QVariant lastDir = mSettings->value("alarm_params_dialog/last_dir");

    const AlarmPtr alarm = newAlarm();
    alarm->setFileName(first);
    // Cleared so the end of the test shows that the editor changed only its field and never the
    // alarm.
    alarm->setChanged(false);
    AlarmParamsDialog dialog(mSettings.get(), alarm, nullptr);
    QToolButton *play = part<QToolButton>(&dialog, "playButton");
    if (previewing) {
        play->click();
        QCOMPARE(previews(&dialog), 1);
    }

    int previewsWhileOpen = -1;
    QString shownDirectory;
    // Answers the file dialog once it is up; what it reads there shows the preview is already
    // stopped while the file dialog is open.
    auto seen = answerModal<QFileDialog>([&](QFileDialog *fileDialog) {
        shownDirectory = fileDialog->directory().absolutePath();
        previewsWhileOpen = previews(&dialog);
        answerFileDialog(fileDialog, choose ? second : QString());
    });
    part<QToolButton>(&dialog, "openButton")->click();
    QVERIFY(*seen);

    QCOMPARE(previewsWhileOpen, 0);
    QCOMPARE(previews(&dialog), 0);
    QVERIFY(showsIcon(play, ":/icon_play.png"));
    if (lastFileKnown)
        QCOMPARE(shownDirectory, QFileInfo(first).absolutePath());
    QCOMPARE(part<QLineEdit>(&dialog, "fileEdit")->text(), choose ? second : first);
    // A chosen file becomes the remembered last file; a cancelled dialog leaves the setting alone.
    QCOMPARE(mSettings->value("alarm_params_dialog/last_dir"), choose ? QVariant(second) : lastDir);
    QCOMPARE(alarm->fileName(), first);
    QVERIFY(!alarm->isChanged());
}

void AlarmParamsDialogTest::playButton_data()
{
    QTest::addColumn<QString>("file"); // in the test's folder
    QTest::addColumn<QString>("kind"); // what to make there first, if anything
    QTest::addColumn<bool>("plays");

    QTest::newRow("empty field") << ""
                                 << "" << false;
    QTest::newRow("missing file") << "missing.wav"
                                  << "" << false;
    QTest::newRow("existing file") << "bell.wav"
                                   << "" << true;
    // Paths whose opening would wait for ever or that never end: the dialog goes on answering
    // and the preview ends as for a file that cannot be played.
    QTest::newRow("a named pipe") << "pipe.wav"
                                  << "fifo" << false;
    QTest::newRow("a device") << "device.wav"
                              << "device" << false;
    QTest::newRow("a socket") << "socket.wav"
                              << "socket" << false;
}

void AlarmParamsDialogTest::playButton()
{
    QFETCH(QString, file);
    QFETCH(QString, kind);
    QFETCH(bool, plays);

    const GuiThreadWatchdog watchdog(QTest::currentDataTag());
    writeWav(path("bell.wav"));
    if (!kind.isEmpty())
        QVERIFY(makeSpecialFile(kind, path(file)));
    AlarmParamsDialog dialog(mSettings.get(), newAlarm(), nullptr);
    // The empty row keeps an empty field instead of a path built from an empty name in the folder.
    part<QLineEdit>(&dialog, "fileEdit")->setText(file.isEmpty() ? file : path(file));
    QToolButton *play = part<QToolButton>(&dialog, "playButton");

    play->click();
    if (!plays) {
        // At once, or as soon as the file was found unplayable.
        QTRY_COMPARE(previews(&dialog), 0);
        QVERIFY(showsIcon(play, ":/icon_play.png"));
        return;
    }
    // A playable file starts a preview at once, and the button turns into a stop button.
    QCOMPARE(previews(&dialog), 1);
    QVERIFY(showsIcon(play, ":/icon_stop.png"));

    // A second click stops the preview and deletes it.
    play->click();
    QCOMPARE(previews(&dialog), 0);
    QVERIFY(showsIcon(play, ":/icon_play.png"));
}

void AlarmParamsDialogTest::removeButton_data()
{
    QTest::addColumn<bool>("previewing");

    QTest::newRow("idle") << false;
    QTest::newRow("previewing") << true;
}

void AlarmParamsDialogTest::removeButton()
{
    QFETCH(bool, previewing);

    const QString bell = path("bell.wav");
    writeWav(bell);
    // A remembered last file is set, so the end shows that Remove keeps it.
    mSettings->setValue("alarm_params_dialog/last_dir", bell);
    const AlarmPtr alarm = newAlarm();
    alarm->setFileName(bell);
    alarm->setChanged(false);
    AlarmParamsDialog dialog(mSettings.get(), alarm, nullptr);
    QToolButton *play = part<QToolButton>(&dialog, "playButton");
    if (previewing)
        play->click();
    QCOMPARE(previews(&dialog), previewing ? 1 : 0);

    // Remove empties the field and stops any preview.
    part<QToolButton>(&dialog, "removeButton")->click();

    QCOMPARE(part<QLineEdit>(&dialog, "fileEdit")->text(), QString());
    QCOMPARE(previews(&dialog), 0);
    QVERIFY(showsIcon(play, ":/icon_play.png"));
    // Only the editor's field is cleared; the alarm keeps its file and stays unchanged until OK.
    QCOMPARE(alarm->fileName(), bell);
    QVERIFY(!alarm->isChanged());
    // Remove writes no key of its own and leaves the remembered last file as it was.
    QCOMPARE(mSettings->allKeys(), QStringList{"alarm_params_dialog/last_dir"});
    QCOMPARE(mSettings->value("alarm_params_dialog/last_dir").toString(), bell);
}

// Generates a main that makes the application object and runs every private slot of the class in
// declaration order.
QTEST_MAIN(AlarmParamsDialogTest)
void AlarmParamsDialogTest::perAlarmChoiceIsSavedAndLoaded_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("choice"); // row of the box, top down
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored"); // the key's value in the file; empty: no key
    const QString repeat = "repeatBox";
    // "Play once" is no repeat at all and is saved as no key.
    QTest::newRow("once") << repeat << 0 << "Play once"
                          << "";
    QTest::newRow("1 min") << repeat << 1 << "Repeat until answered, up to 1 minute"
                           << "1";
    QTest::newRow("5 min") << repeat << 2 << "Repeat until answered, up to 5 minutes"
                           << "5";
    QTest::newRow("10 min") << repeat << 3 << "Repeat until answered, up to 10 minutes"
                            << "10";
    QTest::newRow("15 min") << repeat << 4 << "Repeat until answered, up to 15 minutes"
                            << "15";
    QTest::newRow("30 min") << repeat << 5 << "Repeat until answered, up to 30 minutes"
                            << "30";
    QTest::newRow("60 min") << repeat << 6 << "Repeat until answered, up to 60 minutes"
                            << "60";
    const QString late = "lateLimitBox";
    QTest::newRow("late: never") << late << 0 << "never"
                                 << "";
    QTest::newRow("late: 5 min") << late << 1 << "5 min"
                                 << "5";
    QTest::newRow("late: 30 min") << late << 2 << "30 min"
                                  << "30";
    // Hours and days are stored as minutes: one hour is 60, one day 24 × 60 = 1440.
    QTest::newRow("late: 1 h") << late << 3 << "1 h"
                               << "60";
    QTest::newRow("late: 1 day") << late << 4 << "1 day"
                                 << "1440";
}

// The choices of how long the sound repeats (beside the sound file) and of how late the alarm
// may ring go through OK into the settings file and come back in the editor of the alarm loaded
// from it; choosing the first entry again takes the key away.
void AlarmParamsDialogTest::perAlarmChoiceIsSavedAndLoaded()
{
    QFETCH(QString, box);
    QFETCH(int, choice);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    const bool repeat = box == "repeatBox";
    // The settings group is named from the alarm id, "new" as newAlarm sets it.
    const QString key = repeat ? QStringLiteral("alarm_new/repeat_sound_minutes")
                               : QStringLiteral("alarm_new/late_limit_minutes");
    // Reads the field that the box under test edits.
    const auto minutes = [repeat](const AlarmPtr &alarm) {
        return repeat ? alarm->repeatMinutes() : alarm->lateLimitMinutes();
    };
    {
        // The alarm is added to a manager so that save writes it; the scope ends the manager and
        // the first dialog before the file is read.
        AlarmManager manager(mSettings.get());
        const AlarmPtr alarm = newAlarm();
        // Not offered: shown as the next longer.
        alarm->setRepeatMinutes(45);
        alarm->setLateLimitMinutes(45);
        manager.add(alarm);
        AlarmParamsDialog dialog(mSettings.get(), alarm, nullptr);
        QComboBox *choices = part<QComboBox>(&dialog, qPrintable(box));
        // Seven repeat lengths, five late limits.
        QCOMPARE(choices->count(), repeat ? 7 : 5);
        // A script may set what the editor offers, and nothing else (dorvell add
        // --repeat-sound, --late-limit).
        QList<int> offered;
        for (int i = 0; i < choices->count(); ++i)
            offered.append(choices->itemData(i).toInt());
        QCOMPARE(offered, repeat ? repeatChoices() : lateLimitChoices());
        // 45 minutes shows as 60: row 6 of the repeat box and row 3 ("1 h") of the late-limit box.
        QCOMPARE(choices->currentIndex(), repeat ? 6 : 3);
        choices->setCurrentIndex(choice);
        QCOMPARE(choices->currentText(), text);
        dialogButton(&dialog, QDialogButtonBox::Ok)->click();
        QVERIFY(manager.save());
    }
    QSettings file(path("dorvell.ini"), QSettings::IniFormat);
    // A missing key reads as an empty string, which the rows for the first entry expect.
    QCOMPARE(file.value(key).toString(), stored);
    QCOMPARE(file.contains(key), !stored.isEmpty());

    // A second manager on the same settings loads the alarm back from what was saved.
    AlarmManager loaded(mSettings.get());
    const AlarmPtr alarm = loaded.alarm("new");
    QVERIFY(alarm);
    // The empty stored text converts to 0, the value of the first entry.
    QCOMPARE(minutes(alarm), stored.toInt());
    AlarmParamsDialog dialog(mSettings.get(), alarm, nullptr);
    QComboBox *choices = part<QComboBox>(&dialog, qPrintable(box));
    QCOMPARE(choices->currentIndex(), choice);
    if (choice != 0) {
        // Going back to the first entry after a saved choice must remove the key instead of
        // writing 0.
        choices->setCurrentIndex(0);
        dialogButton(&dialog, QDialogButtonBox::Ok)->click();
        QVERIFY(loaded.save());
        QSettings again(path("dorvell.ini"), QSettings::IniFormat);
        QVERIFY(!again.contains(key));
        // A fresh manager loading the file finds no minutes for the alarm.
        QCOMPARE(minutes(AlarmManager(mSettings.get()).alarm("new")), 0);
    }
}

#include "tst_alarmparamsdialog.moc"
