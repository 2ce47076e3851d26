// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_RINGWIDGET_H
#define DORVELL_RINGWIDGET_H

#include "Alarm.h"
#include "windows/WindowGeometry.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QMenu;
class QSettings;
class QTimer;

namespace Ui {
class RingWidget;
}

namespace dorvell {

class MainWidget;
class RingNotification;
class SnoozeDialog;
class Sound;

// The window of one alarm that went off: shows its message, plays its sound, runs its
// command, and on closing moves the alarm to its next run or snoozes it.
class RingWidget : public QWidget, private RingWidgetKeys
{
    Q_OBJECT

public:
    RingWidget(QSettings *settings, AlarmPtr alarm, MainWidget *mainWidget, QWidget *parent);
    ~RingWidget() override;

    // The one line that says the alarm's sound could not be played; empty while it plays.
    QString soundFailure() const;

    // The moment the alarm was due (its next run when it was found due): a ring more than a
    // minute after it says so, in the window and the notification.
    void setDueAt(const QDateTime &due);
    // "Due at 07:00 — 6 h 40 min late" for an alarm due at `due` and seen at `at`.
    static QString dueLine(const QDateTime &due, const QDateTime &at);

    AlarmPtr alarm() const { return mAlarm; }
    // Answers the ring as its buttons do, for a script: snoozes it for `seconds`, or closes it.
    void snoozeFor(int seconds) { snooze(seconds); }
    void dismiss() { close(); }

    // Opened on top; it takes the focus only when none of the program's windows has it.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent *event) override;

private slots:
    void on_snooze5Button_clicked();
    void snooze10();
    void snooze15();
    void snooze30();
    void snooze60();
    void snoozeDialog();
    void on_moreButton_clicked();
    void on_closeButton_clicked();
    void showSoundFailure(const QString &reason);
    void checkRepeatLimit();

private:
    // One of the fixed lengths offered by the button and the menu.
    void snoozeMinutes(int minutes);
    void snooze(int seconds);
    void runCommand() const;
    // A line under the message, made on first use; the notification's body follows every line.
    void showNote(QLabel *&label, const QString &objectName, const QString &line);
    void stopSound();

    Ui::RingWidget *mUi;
    QSettings *mSettings;
    AlarmPtr mAlarm;
    MainWidget *mMainWidget;
    int mSnoozeSecs;
    QMenu *mSnoozeMenu;
    QLabel *mLate = nullptr;
    QLabel *mSoundFailure = nullptr;
    // Says when the sound server's output is muted, nearly silent or missing.
    QLabel *mSoundOutput = nullptr;
    RingNotification *mNotification = nullptr;
    // The snooze dialog while its exec() runs inside snoozeDialog().
    QPointer<SnoozeDialog> mSnoozeDialog;
    // Asked to close while the snooze dialog ran: done once the dialog has returned.
    bool mCloseWhenDialogEnds = false;
    bool mClosed = false;
    // The sound while it plays; a sound that repeats until answered stops at mRepeatEnd
    // (milliseconds since the epoch on the wall clock), checked by mRepeatCheck.
    QPointer<Sound> mSound;
    QDateTime mRangAt;
    qint64 mRepeatEnd = 0;
    QTimer *mRepeatCheck = nullptr;
    QLabel *mNotAnswered = nullptr;
};

} // namespace dorvell

#endif
