// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RingWidget.h"

#include "MainWidget.h"
#include "OutputCheck.h"
#include "SnoozeDialog.h"
#include "Sound.h"
#include "Utility.h"
#include "desktop/RingNotification.h"
#include "desktop/TrayToolTip.h"
#include "time/Clock.h"
#include "ui_RingWidget.h"
#include "windows/MenuPlacement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStyle>
#include <QTimer>

namespace dorvell {

RingWidget::RingWidget(QSettings *settings, AlarmPtr alarm, MainWidget *mainWidget, QWidget *parent)
    : QWidget(parent), mUi(new Ui::RingWidget), mSettings(settings), mAlarm(alarm),
      mMainWidget(mainWidget), mSnoozeSecs(0), mSnoozeMenu(nullptr)
{
    mUi->setupUi(this);
    // The window's first 320 pixels hold the three buttons only below the style's smallest
    // width for a button: the short ones may shrink to their text where there is no room.
    for (QPushButton *button : {mUi->moreButton, mUi->closeButton}) {
        const int frame =
            button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
            button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        button->setMinimumWidth(
            button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width() + 2 * frame);
    }
    mUi->textEdit->setPlainText(mAlarm->message());
    // Screen readers read a window's description when it opens: the message, not just the title.
    setAccessibleDescription(mAlarm->message());

    mSnoozeMenu = new QMenu(this);
    mSnoozeMenu->addAction(tr("Snooze 10 minutes..."), this, &RingWidget::snooze10);
    mSnoozeMenu->addAction(tr("Snooze 15 minutes..."), this, &RingWidget::snooze15);
    mSnoozeMenu->addAction(tr("Snooze 30 minutes..."), this, &RingWidget::snooze30);
    mSnoozeMenu->addAction(tr("Snooze 60 minutes..."), this, &RingWidget::snooze60);
    mSnoozeMenu->addAction(tr("More..."), this, &RingWidget::snoozeDialog);

    // Beside the window, for where the window is not seen at once; its actions are the
    // window's own buttons.
    mNotification =
        new RingNotification(this, mAlarm->name(), mAlarm->message(), mUi->snooze5Button->text());
    connect(mNotification, &RingNotification::snoozeRequested, this,
            &RingWidget::on_snooze5Button_clicked);
    connect(mNotification, &RingNotification::closeRequested, this, &QWidget::close);

    mRangAt = Clock::currentDateTime();
    mSound = new Sound(mAlarm->fileName(), this);
    connect(mSound, &Sound::failed, this, &RingWidget::showSoundFailure);
    if (mAlarm->repeatMinutes() > 0) {
        // Until the window is answered, for at most the chosen time on the wall clock: a
        // computer that slept or a clock set forward ends it as the time passed would.
        mSound->setRepeating(true);
        mRepeatEnd = mRangAt.toMSecsSinceEpoch() + qint64(mAlarm->repeatMinutes()) * 60000;
        mRepeatCheck = new QTimer(this);
        mRepeatCheck->setTimerType(Qt::VeryCoarseTimer);
        connect(mRepeatCheck, &QTimer::timeout, this, &RingWidget::checkRepeatLimit);
        mRepeatCheck->start(1000);
    }
    mSound->play();
    // A sound played into a muted or silent output is as unheard as one that failed: that is
    // said too, once the sound server has answered (the window does not wait for it).
    if (!mAlarm->fileName().isEmpty()) {
        auto *check = new OutputCheck(this);
        connect(check, &OutputCheck::finished, this, [this, check] {
            if (!mClosed && !check->line().isEmpty())
                showNote(mSoundOutput, QStringLiteral("soundOutputLabel"), check->line());
        });
        check->start();
    }

    runCommand();

    setWindowTitle(mAlarm->name());
    restoreWindowGeometry(this, mSettings, sizeKey(), positionKey(), QSize(320, 100));
    // Every ring window opens at the place the last one was closed: alarms of the same moment,
    // or one that rings while another's window is still open, would hide one another there.
    QList<const QWidget *> open;
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget != this && widget->isVisible() && qobject_cast<const RingWidget *>(widget))
            open.append(widget);
    }
    stepAsideFrom(this, open);
}

RingWidget::~RingWidget()
{
    delete mUi;
}

// The shell parses the line, so quoting and redirections work as typed. It runs detached:
// a long command must not hold up the window or other alarms, and leaves no zombie behind.
void RingWidget::runCommand() const
{
    const QString commandLine = mAlarm->commandLine();
    if (commandLine.isEmpty())
        return;
    QProcess::startDetached(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), commandLine});
}

// A silent ring would leave the person waiting for a sound that never comes, so the window
// and the notification say why, in one line under the message.
void RingWidget::showSoundFailure(const QString &reason)
{
    showNote(mSoundFailure, QStringLiteral("soundFailureLabel"),
             tr("The sound file \"%1\" could not be played: %2")
                 .arg(QDir::toNativeSeparators(mAlarm->fileName()), reason));
}

// An alarm rings late where the computer slept through its time (or was busy, or the clock
// was set forward): a 07:00 alarm that rings at 13:40 must not read as one of now.
void RingWidget::setDueAt(const QDateTime &due)
{
    const qint64 onTimeMSecs = 60 * 1000;
    if (due.msecsTo(mRangAt) <= onTimeMSecs)
        return;
    showNote(mLate, QStringLiteral("lateLabel"), dueLine(due, mRangAt));
}

QString RingWidget::dueLine(const QDateTime &due, const QDateTime &at)
{
    const qint64 minutes = qMax<qint64>(0, due.msecsTo(at)) / 60000;
    return tr("Due at %1 — %2 late")
        .arg(QLocale().toString(due.time(), QLocale::ShortFormat),
             TrayToolTip::durationText(minutes));
}

void RingWidget::showNote(QLabel *&label, const QString &objectName, const QString &line)
{
    if (!label) {
        label = new QLabel(this);
        label->setObjectName(objectName);
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        mUi->verticalLayout->insertWidget(mUi->verticalLayout->count() - 1, label);
    }
    label->setText(line);
    label->setToolTip(line);
    label->show();
    QStringList lines;
    for (const QLabel *note : {mLate, mSoundFailure, mSoundOutput, mNotAnswered}) {
        if (note)
            lines.append(note->text());
    }
    const QString notes = lines.join(QLatin1Char('\n'));
    setAccessibleDescription(mAlarm->message() + QLatin1Char('\n') + notes);
    mNotification->setBody(
        mAlarm->message().isEmpty() ? notes : mAlarm->message() + QStringLiteral("\n\n") + notes);
}

// Past the limit the sound stops, but the window and the notification stay: the alarm was
// not answered, and they say since when.
void RingWidget::checkRepeatLimit()
{
    if (Clock::currentMSecsSinceEpoch() < mRepeatEnd)
        return;
    mRepeatCheck->stop();
    stopSound();
    showNote(
        mNotAnswered, QStringLiteral("notAnsweredLabel"),
        tr("Not answered since %1").arg(QLocale().toString(mRangAt.time(), QLocale::ShortFormat)));
}

void RingWidget::stopSound()
{
    if (mRepeatCheck)
        mRepeatCheck->stop();
    delete mSound;
}

QString RingWidget::soundFailure() const
{
    return mSoundFailure ? mSoundFailure->text() : QString();
}

// An alarm that opens behind the window the person works in goes unseen: the ring window comes
// to the front and asks for attention. It takes the focus only from another program (or from
// nothing): while the person types in one of our own windows (another ring window, the list, the
// editor), their next keys belong there, and a Space or an Alt+S landing in the new window would
// press its buttons unseen. The choice is made before the platform window is made (Qt hands the
// attribute on then, not at the show event, which comes later); the raise follows the map, as
// one asked before it reaches the window manager before the window is its to stack.
void RingWidget::setVisible(bool visible)
{
    const bool opening = visible && !isVisible();
    if (opening)
        setAttribute(Qt::WA_ShowWithoutActivating, QApplication::activeWindow() != nullptr);
    QWidget::setVisible(visible);
    if (!opening)
        return;
    raise();
    if (!testAttribute(Qt::WA_ShowWithoutActivating))
        activateWindow();
    QApplication::alert(this);
}

// A close that comes while the snooze dialog is open (from the notification, the window
// manager, or the session) must not delete the window: the dialog is its child and runs its
// own event loop on the window's stack, in snoozeDialog(). The dialog is ended instead, as a
// Cancel would, and the window closes once the dialog has returned; a snooze asked meanwhile
// is kept for that close.
void RingWidget::closeEvent(QCloseEvent *event)
{
    if (mClosed) {
        // Closed once already: the alarm has moved on, nothing is done twice.
        event->accept();
        return;
    }
    if (mSnoozeDialog) {
        mCloseWhenDialogEnds = true;
        mSnoozeDialog->reject();
        event->ignore();
        return;
    }
    mClosed = true;
    // Silent at once, not only when the window is deleted once control is back in the loop.
    stopSound();
    mSnoozeMenu->hide();
    mNotification->withdraw();
    storeWindowGeometry(this, mSettings, sizeKey(), positionKey());
    if (mSnoozeSecs != 0)
        mAlarm->setNextRun(Clock::currentDateTime().addSecs(mSnoozeSecs));
    else
        mAlarm->updateNextRun();
    mAlarm->setRunning(false);
    mMainWidget->refreshNextRun();
    event->accept();
}

void RingWidget::snooze(int seconds)
{
    // The first answer stands: one that already waits for the snooze dialog to end, or one
    // given after the window closed (from a menu left open), changes nothing.
    if (mCloseWhenDialogEnds || mClosed)
        return;
    mSnoozeSecs = seconds;
    close();
}

void RingWidget::snoozeMinutes(int minutes)
{
    snooze(minutes * 60);
}

void RingWidget::on_snooze5Button_clicked()
{
    snoozeMinutes(5);
}

void RingWidget::snooze10()
{
    snoozeMinutes(10);
}

void RingWidget::snooze15()
{
    snoozeMinutes(15);
}

void RingWidget::snooze30()
{
    snoozeMinutes(30);
}

void RingWidget::snooze60()
{
    snoozeMinutes(60);
}

void RingWidget::snoozeDialog()
{
    if (mClosed || mSnoozeDialog)
        return;
    SnoozeDialog dialog(this);
    mSnoozeDialog = &dialog;
    dialog.exec();
    mSnoozeDialog = nullptr;
    if (mCloseWhenDialogEnds) {
        // Asked for while the dialog ran; its stack frame is gone once this slot returns, so
        // the deletion that follows the close comes after it.
        mCloseWhenDialogEnds = false;
        close();
        return;
    }
    if (dialog.result() != QDialog::Accepted)
        return;
    snooze(durationSecs(dialog.snoozeTime().time()));
}

// What closing the window does, for whoever looks for a button to stop the alarm.
void RingWidget::on_closeButton_clicked()
{
    close();
}

// Below the button, as menus of buttons open: opened beside it, the menu ran past the screen's
// edge where the window stands near it.
void RingWidget::on_moreButton_clicked()
{
    popUpBelow(mSnoozeMenu, mUi->moreButton);
}

} // namespace dorvell
