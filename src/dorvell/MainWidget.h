// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_MAINWIDGET_H
#define DORVELL_MAINWIDGET_H

#include "Alarm.h"
#include "windows/WindowGeometry.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QLabel;
class QModelIndex;
class QSettings;
class QStandardItem;
class QStandardItemModel;

namespace Ui {
class MainWidget;
}

namespace dorvell {

class AlarmManager;

// When the alarms are saved, which says how a failed save is told.
enum class SaveOccasion {
    // The list was closed: a box over where it was; the changes are saved at the next close.
    ListClosed,
    // The program ends and someone may answer: a box, answered before it goes.
    ProgramEnds,
    // Nobody may be there to answer (a termination signal, the end of the session): one line
    // on the standard error.
    Unattended,
};

// The alarm list: one row per alarm with its on/off state, name, schedule and next run.
class MainWidget : public QWidget, private MainWidgetKeys
{
    Q_OBJECT

public:
    MainWidget(QSettings *settings, AlarmManager *alarmManager, QWidget *parent = nullptr);
    ~MainWidget() override;

    void refreshNextRun();
    // Rebuilds the rows from the alarm manager, after it took in changes made elsewhere; the
    // current alarm stays current.
    void refreshAlarms();

    // Writes the alarms; false when they did not reach the file.
    bool saveAlarms();
    // Tells that the alarms did not reach the settings file, as fits `occasion`; an unattended
    // report starts with `cause` ("signal 15").
    void reportFailedSave(SaveOccasion occasion, const QString &cause = QString());
    QString settingsFilePath() const;
    // Shows or hides the line saying that this computer will not wake up for alarms while it
    // sleeps.
    void setWakeUpWarningShown(bool shown);

    // Marks the rows of alarms that fell due while the program was not running (id → the line
    // that says what was missed) until the person has seen them: the list closed after being
    // shown, the alarm edited or ringing again.
    void markMissed(const QHash<QString, QString> &missed);

public slots:
    void unmarkMissed(const QString &id);

signals:
    // The alarm was edited or deleted in the list.
    void alarmEdited(const QString &id);
    // An alarm was added, edited, switched on or off, or deleted in the list, or the list took
    // in what another program changed in the file while saving.
    void alarmsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_treeView_clicked(const QModelIndex &index);
    void on_treeView_doubleClicked(const QModelIndex &index);
    void on_addButton_clicked();
    void on_editButton_clicked();
    void on_deleteButton_clicked();

private:
    // The alarm of the row `index` is in; null when there is none.
    AlarmPtr alarmAt(const QModelIndex &index) const;
    // The row of the alarm with `id`; -1 when there is none.
    int rowOf(const QString &id) const;
    void toggleCurrentAlarm();
    void replaceRow(int row, AlarmPtr alarm);
    void showEmptyHintIfEmpty();
    static QList<QStandardItem *> makeRowItems(AlarmPtr alarm);
    static QString nextRunText(AlarmPtr alarm);
    void showMissedMark(int row, const QString &line);

    // Alarms marked missed: id → the line that says what was missed.
    QHash<QString, QString> mMissed;

    Ui::MainWidget *mUi;
    QSettings *mSettings;
    QStandardItemModel *mModel;
    AlarmManager *mAlarmManager;
    // Over an empty table: how to set the first alarm.
    QLabel *mEmptyHint = nullptr;
    // Under the table: the computer will not wake up for alarms.
    QLabel *mWakeUpWarning = nullptr;
};

} // namespace dorvell

#endif
