// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlarmParamsDialog.h"

#include "Sound.h"
#include "Utility.h"
#include "time/Clock.h"
#include "time/Schedule.h"
#include "ui_AlarmParamsDialog.h"

#include <QFileDialog>
#include <QPointer>
#include <QSettings>

namespace dorvell {

namespace {

// The time field holds the alarm's wall date and time of day in UTC, which has every time of
// day on every day, for every type. A field that held local time would take on a day the
// clocks change only the times of that day (typed into, it moves a skipped hour one way or
// another), Qt narrows its range to that day whenever no date is shown, and it would not tell
// which of two passes a once alarm names.
QDateTime held(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, Qt::UTC);
}

} // namespace

AlarmParamsDialog::AlarmParamsDialog(QSettings *settings, AlarmPtr alarm, QWidget *parent)
    : QDialog(parent), mUi(new Ui::AlarmParamsDialog), mSettings(settings), mAlarm(alarm),
      mSound(nullptr), mHeldType(-1)
{
    Q_ASSERT(settings != nullptr);
    Q_ASSERT(alarm.get() != nullptr);

    // From here on every change of the current type runs on_typeBox_currentIndexChanged; the
    // first entry added below already sets up the countdown row.
    mUi->setupUi(this);
    // Times, dates and paths read left to right also in a window laid out right to left. A
    // date-time field reverses the order of its fields when it is given its format right to
    // left ("05:30:07" for 07:30:05), so it is turned before the type list gives it one.
    for (QWidget *field :
         {static_cast<QWidget *>(mUi->dateTimeEdit), static_cast<QWidget *>(mUi->fileEdit),
          static_cast<QWidget *>(mUi->commandBox)})
        field->setLayoutDirection(Qt::LeftToRight);
    // Modal to the list it came from, not to the whole program: an alarm that rings while the
    // editor is open must be answerable in its own window (and its snooze dialog).
    setWindowModality(Qt::WindowModal);
    for (int type = ALARM_COUNTDOWN; type <= ALARM_LAST_TYPE; ++type)
        mUi->typeBox->addItem(Alarm::typeName(type), type);
    for (int i = 0; i < mUi->typeBox->count(); ++i) {
        if (mUi->typeBox->itemData(i).toInt() == mAlarm->type()) {
            mUi->typeBox->setCurrentIndex(i);
            break;
        }
    }

    mUi->nameEdit->setText(mAlarm->name());
    mWeekButtons = {{mUi->monButton, mUi->tueButton, mUi->wedButton, mUi->thuButton, mUi->friButton,
                     mUi->satButton, mUi->sunButton}};
    // Each day as wide as its name needs, 30 pixels at least: squeezed into a row too narrow
    // for all seven, the buttons would clip the names ("Mon" too).
    for (QToolButton *button : mWeekButtons)
        button->setMinimumWidth(qMax(button->minimumWidth(), button->sizeHint().width()));
    mUi->messageEdit->setPlainText(mAlarm->message());
    mUi->fileEdit->setText(mAlarm->fileName());
    fillRepeatBox();

    mUi->commandBox->addItem(QStringLiteral("loginctl lock-session"));
    mUi->commandBox->setEditText(mAlarm->commandLine());
    fillLateLimitBox();

    // After the type set-up, which may have reset the value for a countdown; any room it made
    // for every day was made on that value.
    mDateBeforeRoom = QDate();
    // The wall time the schedule reads: a once time the clocks skip as stored (it rings by the
    // gap rule); for every other type, one the clocks skip on the next year where that time
    // exists, as OK would store it.
    mOpenedTime = Schedule::wallTimeOf(Alarm::repeatOf(mAlarm->type()), mAlarm->time());
    if (mOpenedTime.isValid())
        mUi->dateTimeEdit->setDateTime(mOpenedTime);
    makeRoomForEveryDay(mHeldType);
    for (int i = 0; i < 7; ++i)
        mWeekButtons[i]->setChecked(mAlarm->weekDay(i));

    dorvell::restoreWindowGeometry(this, mSettings, sizeKey(), positionKey());
}

AlarmParamsDialog::~AlarmParamsDialog()
{
    delete mSound;
    mAlarm.reset();
    delete mUi;
}

void AlarmParamsDialog::closeEvent(QCloseEvent *event)
{
    storeGeometry();
    QDialog::closeEvent(event);
}

void AlarmParamsDialog::on_typeBox_currentIndexChanged(int index)
{
    const int type = mUi->typeBox->itemData(index, Qt::UserRole).toInt();
    mUi->weeklyWidget->setVisible(type == ALARM_WEEKLY);
    QDateTimeEdit *edit = mUi->dateTimeEdit;
    // The date and time shown carry over to the new type, with the month and year moved to make
    // room for every day given back, so that passing "Monthly" or "Annually" moves nothing.
    const QDate date = dateWithoutRoom();
    const QTime time = edit->time();
    mDateBeforeRoom = QDate();
    if (edit->timeSpec() != Qt::UTC)
        edit->setTimeSpec(Qt::UTC);
    // The whole range, each end at its whole day: a display format without a date narrows the
    // range to the shown day and keeps the ends' times of day, which an earlier narrowing would
    // otherwise have moved.
    edit->setDateTimeRange(held(QDate(1752, 9, 14), QTime(0, 0)),
                           held(QDate(7999, 12, 31), QTime(23, 59, 59, 999)));

    switch (type) {
    case ALARM_COUNTDOWN:
        setTimeRow(tr("Run after"), tr("hh:mm:ss", "ALARM_COUNTDOWN"), tr("", "ALARM_COUNTDOWN"));
        break;
    case ALARM_ONCE:
        setTimeRow(tr("Run once at"), tr("dd.MM.yyyy hh:mm:ss"), tr("", "ALARM_ONCE"));
        break;
    case ALARM_MINUTELY:
        setTimeRow(tr("Run at", "ALARM_MINUTELY"), tr("ss"), tr("seconds every minute"));
        break;
    case ALARM_HOURLY:
        setTimeRow(tr("Run at", "ALARM_HOURLY"), tr("mm:ss"), tr("every hour"));
        break;
    case ALARM_DAYLY:
        setTimeRow(tr("Run at", "ALARM_DAYLY"), tr("hh:mm:ss", "ALARM_DAYLY"), tr("every day"));
        break;
    case ALARM_WEEKLY:
        setTimeRow(tr("Run at", "ALARM_WEEKLY"), tr("hh:mm:ss", "ALARM_WEEKLY"), tr("every week"));
        break;
    case ALARM_MONTHLY:
        setTimeRow(tr("Run at", "ALARM_MONTHLY"), tr("dd hh:mm:ss"), tr("every month"));
        break;
    case ALARM_ANNUALLY:
        setTimeRow(tr("Run at", "ALARM_ANNUALLY"), tr("dd.MM hh:mm:ss"), tr("every year"));
        break;
    default:
        Q_ASSERT(!"Unreachable code executed.");
        return;
    }
    // After the new format is set: under a format without a date, setting the value narrows
    // the range to its day, which the format itself may have narrowed to another.
    if (type == ALARM_COUNTDOWN)
        edit->setDateTime(QDateTime(Clock::currentDateTime().date(), QTime(0, 0), Qt::UTC));
    else
        edit->setDateTime(held(date, time));
    mHeldType = type;
    makeRoomForEveryDay(type);
}

void AlarmParamsDialog::on_openButton_clicked()
{
    if (mSound)
        stopPreview();
    const QString fileName = QFileDialog::getOpenFileName(
        this, tr("Open Audio File..."), mSettings->value(lastDirKey()).toString(),
        tr("Audio Files (*.wav *.mp3 *.flac *.ape *.wv *.ogg);;All Files (*.*)"));
    if (fileName.isEmpty())
        return;
    mUi->fileEdit->setText(fileName);
    // The whole path, not its folder: the next file dialog then preselects this file.
    mSettings->setValue(lastDirKey(), fileName);
}

void AlarmParamsDialog::on_removeButton_clicked()
{
    stopPreview();
    mUi->fileEdit->setText(QString());
}

void AlarmParamsDialog::on_playButton_clicked()
{
    if (mSound) {
        stopPreview();
        return;
    }
    // The path as it stands in the field, which the user may have typed. Whether it names a
    // file that can be played is for the Sound to find out: looking here could block the
    // dialog (a named pipe, a network mount that stopped answering).
    const QString fileName = mUi->fileEdit->text();
    if (fileName.isEmpty())
        return;
    mSound = new Sound(fileName, this);
    // Queued: the Sound is deleted, which must not happen while it is saying why it failed.
    connect(
        mSound, &Sound::failed, this,
        [this, sound = QPointer<Sound>(mSound)] {
            if (sound && sound == mSound)
                stopPreview();
        },
        Qt::QueuedConnection);
    mSound->play();
    mUi->playButton->setIcon(QIcon(QStringLiteral(":/icon_stop.png")));
}

void AlarmParamsDialog::accept()
{
    int type = mUi->typeBox->itemData(mUi->typeBox->currentIndex(), Qt::UserRole).toInt();
    const QDateTime shown = mUi->dateTimeEdit->dateTime();
    QDateTime time;
    if (type == ALARM_COUNTDOWN) {
        // The countdown runs from the moment of OK, not from when the dialog opened.
        time = Clock::currentDateTime().addSecs(durationSecs(shown.time()));
        type = ALARM_ONCE;
    } else if (type == ALARM_ONCE) {
        // Left as it opened, a once alarm keeps what it had: the pass a time the clocks go back
        // over named, a time they skip as stored.
        if (mAlarm->type() == ALARM_ONCE && shown.date() == mOpenedTime.date() &&
            shown.time() == mOpenedTime.time())
            time = mAlarm->time();
        else
            time =
                Schedule::onceTimeAt(shown.date(), shown.time(), Clock::currentMSecsSinceEpoch());
    } else {
        // The wall time shown, as the local time a record holds; one the clocks skip on that
        // date is kept on the next year that has it.
        time = Schedule::onAYearThatHasIt(dateWithoutRoom(), shown.time());
    }

    mAlarm->setType(static_cast<AlarmType>(type));
    mAlarm->setTime(time);
    mAlarm->setMessage(mUi->messageEdit->toPlainText());
    mAlarm->setFileName(mUi->fileEdit->text());
    mAlarm->setName(mUi->nameEdit->text());
    mAlarm->setCommandLine(mUi->commandBox->currentText());
    mAlarm->setRepeatMinutes(mUi->repeatBox->currentData().toInt());
    mAlarm->setLateLimitMinutes(mUi->lateLimitBox->currentData().toInt());
    // All seven days, also while the weekday row is hidden.
    for (int i = 0; i < 7; ++i)
        mAlarm->setWeekDay(i, mWeekButtons[i]->isChecked());
    mAlarm->updateNextRun();

    storeGeometry();
    QDialog::accept();
}

void AlarmParamsDialog::reject()
{
    storeGeometry();
    QDialog::reject();
}

// Once, as the sound always played, or again and again until the ring is answered, for at
// most as long as chosen: a sound nobody hears must not go on for hours.
void AlarmParamsDialog::fillRepeatBox()
{
    QComboBox *box = mUi->repeatBox;
    box->addItem(tr("Play once"), 0);
    box->addItem(tr("Repeat until answered, up to 1 minute"), 1);
    box->addItem(tr("Repeat until answered, up to 5 minutes"), 5);
    box->addItem(tr("Repeat until answered, up to 10 minutes"), 10);
    box->addItem(tr("Repeat until answered, up to 15 minutes"), 15);
    box->addItem(tr("Repeat until answered, up to 30 minutes"), 30);
    box->addItem(tr("Repeat until answered, up to 60 minutes"), 60);
    // A length written by hand between two offered ones shows as the next longer.
    const int minutes = mAlarm->repeatMinutes();
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i).toInt() >= minutes) {
            box->setCurrentIndex(i);
            break;
        }
    }
}

// However late, as alarms always rang, or not past a chosen lateness: a wake-up call that
// comes after a whole morning asleep, or a reminder of a train long gone, only startles.
void AlarmParamsDialog::fillLateLimitBox()
{
    QComboBox *box = mUi->lateLimitBox;
    box->addItem(tr("never"), 0);
    box->addItem(tr("5 min"), 5);
    box->addItem(tr("30 min"), 30);
    box->addItem(tr("1 h"), 60);
    box->addItem(tr("1 day"), 24 * 60);
    // A limit written by hand between two offered ones shows as the next longer, one beyond
    // them all as the longest.
    const int minutes = mAlarm->lateLimitMinutes();
    box->setCurrentIndex(box->count() - 1);
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemData(i).toInt() >= minutes) {
            box->setCurrentIndex(i);
            break;
        }
    }
}

void AlarmParamsDialog::setTimeRow(const QString &prefix, const QString &displayFormat,
                                   const QString &suffix)
{
    mUi->prefixLabel->setText(prefix);
    mUi->dateTimeEdit->setDisplayFormat(displayFormat);
    mUi->suffixLabel->setText(suffix);
}

// The edit lets a day be entered only if the month and year it holds, though hidden, have
// it. So a monthly alarm holds a month with 31 days and an annual one a leap year, the day
// and month kept: every day the type allows can then be entered.
void AlarmParamsDialog::makeRoomForEveryDay(int type)
{
    if (type != ALARM_MONTHLY && type != ALARM_ANNUALLY)
        return;
    QDate date = mUi->dateTimeEdit->date();
    mDateBeforeRoom = date;
    if (type == ALARM_MONTHLY) {
        while (date.daysInMonth() < 31) // months never run short twice in a row
            date = date.addMonths(1);
    } else if (type == ALARM_ANNUALLY) {
        const int step = date.year() < 7996 ? 1 : -1; // the last leap year the edit takes
        while (!QDate::isLeapYear(date.year()))
            date = date.addYears(step);
    }
    if (date != mUi->dateTimeEdit->date())
        mUi->dateTimeEdit->setDate(date);
}

// The date the field shows, with the hidden month (monthly) or year (annually) back where they
// were before room was made, where the day entered exists there.
QDate AlarmParamsDialog::dateWithoutRoom() const
{
    const QDate entered = mUi->dateTimeEdit->date();
    if (!mDateBeforeRoom.isValid())
        return entered;
    const QDate before(mDateBeforeRoom.year(),
                       mHeldType == ALARM_MONTHLY ? mDateBeforeRoom.month() : entered.month(),
                       entered.day());
    return before.isValid() ? before : entered;
}

void AlarmParamsDialog::stopPreview()
{
    delete mSound;
    mSound = nullptr;
    mUi->playButton->setIcon(QIcon(QStringLiteral(":/icon_play.png")));
}

void AlarmParamsDialog::storeGeometry()
{
    dorvell::storeWindowGeometry(this, mSettings, sizeKey(), positionKey());
}

} // namespace dorvell
