#include "AlarmParamsDialog.h"

#include "Sound.h"
#include "ui_AlarmParamsDialog.h"

#include <QFile>
#include <QFileDialog>
#include <QSettings>

namespace dorvell {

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
    mUi->dateTimeEdit->setDateTime(mAlarm->time());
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
    // A display format without a date pins the date range to the shown day; undo that first.
    mUi->dateTimeEdit->setMaximumDate(QDate(7999, 12, 31));
    mUi->dateTimeEdit->setMinimumDate(QDate(1752, 9, 14));

    switch (type) {
    case ALARM_COUNTDOWN:
        mUi->dateTimeEdit->setDateTime(QDate::currentDate().startOfDay());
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
        time = QDateTime::currentDateTime().addSecs(duration.hour() * 3600 +
                                                    duration.minute() * 60 + duration.second());
        type = ALARM_ONCE;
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
