#include "AlarmParamsDialog.h"

#include "Clock.h"
#include "Sound.h"
#include "WallClock.h"
#include "ui_AlarmParamsDialog.h"

#include <QFile>
#include <QFileDialog>
#include <QSettings>

namespace dorvell {

namespace {

// The alarm's time as the editor can hold it. A stored time inside an hour that the clocks skip
// here is no valid local time, and the time field would ignore it and show its own default,
// which OK would then store. A once alarm shows the moment it rings (the gap rule moves it on
// by whole hours); every other type keeps the day, month and time of day it shows, on the next
// year where that time exists: the date underneath is not part of its schedule.
QDateTime editableTime(const Alarm &alarm)
{
    const QDateTime time = alarm.time();
    if (time.isValid() || !time.date().isValid() || !time.time().isValid())
        return time;
    if (alarm.type() == ALARM_ONCE)
        return wallclock::toLocal(wallclock::moment(wallclock::wall(time.date(), time.time())));
    for (int years = 1; years <= 28; ++years) {
        const QDateTime candidate(
            QDate(time.date().year() + years, time.date().month(), time.date().day()), time.time());
        if (candidate.isValid())
            return candidate;
    }
    return time;
}

} // namespace

AlarmParamsDialog::AlarmParamsDialog(QSettings *settings, boost::shared_ptr<Alarm> alarm,
                                     QWidget *parent)
    : QDialog(parent), mUi(new Ui::AlarmParamsDialog), mSettings(settings), mAlarm(alarm),
      mSound(nullptr)
{
    Q_ASSERT(settings != NULL);
    Q_ASSERT(alarm.get() != NULL);

    // From here on every change of the current type runs on_typeBox_currentIndexChanged; the
    // first entry added below already sets up the countdown row.
    mUi->setupUi(this);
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
    mUi->messageEdit->setPlainText(mAlarm->message());
    mUi->fileEdit->setText(mAlarm->fileName());

    mUi->commandBox->addItem(QStringLiteral("loginctl lock-session"));
    mUi->commandBox->setEditText(mAlarm->commandLine());

    // After the type set-up, which may have reset the value for a countdown.
    mUi->dateTimeEdit->setDateTime(editableTime(*mAlarm));
    makeRoomForEveryDay(mAlarm->type());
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
    // A countdown is a duration, held in UTC so that no hour of it is skipped or repeated on
    // a day clocks change; every other type holds a local date and time.
    const Qt::TimeSpec heldAs = type == ALARM_COUNTDOWN ? Qt::UTC : Qt::LocalTime;
    if (edit->timeSpec() != heldAs) {
        const QDateTime held = edit->dateTime();
        edit->setTimeSpec(heldAs);
        edit->setDateTime(QDateTime(held.date(), held.time(), heldAs));
    }
    // A display format without a date pins the date range to the shown day; undo that first.
    edit->setMaximumDate(QDate(7999, 12, 31));
    edit->setMinimumDate(QDate(1752, 9, 14));

    switch (type) {
    case ALARM_COUNTDOWN:
        edit->setDateTime(QDateTime(Clock::currentDateTime().date(), QTime(0, 0), Qt::UTC));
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
        break;
    }
    // After the new format is set: under a format without a date, moving the date would pin
    // the range to the new day.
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
    // The path as it stands in the field, which the user may have typed.
    const QString fileName = mUi->fileEdit->text();
    if (!QFile::exists(fileName))
        return;
    mSound = new Sound(fileName, this);
    mSound->play();
    mUi->playButton->setIcon(QIcon(QStringLiteral(":/icon_stop.png")));
}

void AlarmParamsDialog::accept()
{
    int type = mUi->typeBox->itemData(mUi->typeBox->currentIndex(), Qt::UserRole).toInt();
    QDateTime time = mUi->dateTimeEdit->dateTime();
    if (type == ALARM_COUNTDOWN) {
        // The countdown runs from the moment of OK, not from when the dialog opened.
        const QTime duration = time.time();
        time = Clock::currentDateTime().addSecs(duration.hour() * 3600 + duration.minute() * 60 +
                                                duration.second());
        type = ALARM_ONCE;
    }
    if (type == ALARM_MONTHLY || type == ALARM_ANNUALLY) {
        // The hidden month and year go back to what they were before room was made for every
        // day, where the day entered exists there.
        const QDate entered = time.date();
        const QDate before(mDateBeforeRoom.year(),
                           type == ALARM_MONTHLY ? mDateBeforeRoom.month() : entered.month(),
                           entered.day());
        const QDateTime kept(before, time.time());
        if (kept.isValid())
            time = kept;
    }

    mAlarm->setType(static_cast<AlarmType>(type));
    mAlarm->setTime(time);
    mAlarm->setMessage(mUi->messageEdit->toPlainText());
    mAlarm->setFileName(mUi->fileEdit->text());
    mAlarm->setName(mUi->nameEdit->text());
    mAlarm->setCommandLine(mUi->commandBox->currentText());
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
