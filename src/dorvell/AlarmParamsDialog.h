// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_ALARMPARAMSDIALOG_H
#define DORVELL_ALARMPARAMSDIALOG_H

#include "Alarm.h"
#include "windows/WindowGeometry.h"

#include <QDialog>

class QCloseEvent;
class QSettings;
class QToolButton;

namespace Ui {
class AlarmParamsDialog;
}

namespace dorvell {

class Sound;

// Edits one alarm in place: OK writes every field back and recomputes the next run, Cancel
// leaves the alarm untouched.
class AlarmParamsDialog : public QDialog, private AlarmParamsDialogKeys
{
    Q_OBJECT

public:
    AlarmParamsDialog(QSettings *settings, AlarmPtr alarm, QWidget *parent);
    ~AlarmParamsDialog() override;

protected:
    void closeEvent(QCloseEvent *event) override;

protected slots:
    void on_typeBox_currentIndexChanged(int index);
    void on_openButton_clicked();
    void on_removeButton_clicked();
    void on_playButton_clicked();
    void accept() override;
    void reject() override;

private:
    void fillRepeatBox();
    void fillLateLimitBox();
    void setTimeRow(const QString &prefix, const QString &displayFormat, const QString &suffix);
    void makeRoomForEveryDay(int type);
    QDate dateWithoutRoom() const;
    void stopPreview();
    void storeGeometry();

    Ui::AlarmParamsDialog *mUi;
    QSettings *mSettings;
    AlarmPtr mAlarm;
    Sound *mSound;
    boost::array<QToolButton *, 7> mWeekButtons;
    // The type the time field is set up for.
    int mHeldType;
    // The date and time of day the time field opened with.
    QDateTime mOpenedTime;
    // While that is monthly or annual: the date the time field held before
    // makeRoomForEveryDay() moved its hidden parts. Invalid otherwise.
    QDate mDateBeforeRoom;
};

} // namespace dorvell

#endif
