// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWidget.h"

#include "AlarmManager.h"
#include "AlarmParamsDialog.h"
#include "Version.h"
#include "scripting/AlarmCommands.h"
#include "settingsfile/SettingsFile.h"
#include "time/Clock.h"
#include "ui_MainWidget.h"
#include "windows/ButtonText.h"
#include "windows/ColumnFit.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QSettings>
#include <QStandardItemModel>
#include <QStyle>
#include <QVBoxLayout>

#include <cstdio>

namespace dorvell {

MainWidget::MainWidget(QSettings *settings, AlarmManager *alarmManager, QWidget *parent)
    : QWidget(parent), mUi(new Ui::MainWidget), mSettings(settings), mModel(nullptr),
      mAlarmManager(alarmManager)
{
    mUi->setupUi(this);
    mUi->treeView->installEventFilter(this);

    mModel = new QStandardItemModel(0, 4, this);
    mModel->setHeaderData(0, Qt::Horizontal, tr("On"));
    mModel->setHeaderData(1, Qt::Horizontal, tr("Name"));
    mModel->setHeaderData(2, Qt::Horizontal, tr("Type"));
    mModel->setHeaderData(3, Qt::Horizontal, tr("Next Run"));
    for (const AlarmPtr &alarm : mAlarmManager->alarms())
        mModel->appendRow(makeRowItems(alarm));
    mUi->treeView->setModel(mModel);
    const ColumnFit *columnFit = new ColumnFit(mUi->treeView);

    // A first run starts with an empty table, which by itself does not say what to do.
    mEmptyHint = new QLabel(tr("No alarms yet. Press %1 or the + key to set your first alarm.")
                                .arg(withoutAccelerator(mUi->addButton->text())));
    mEmptyHint->setObjectName(QStringLiteral("emptyHint"));
    mEmptyHint->setAlignment(Qt::AlignCenter);
    mEmptyHint->setWordWrap(true);
    mEmptyHint->setEnabled(false);
    mEmptyHint->setAttribute(Qt::WA_TransparentForMouseEvents);
    QVBoxLayout *hintLayout = new QVBoxLayout(mUi->treeView->viewport());
    hintLayout->addWidget(mEmptyHint);
    connect(mModel, &QStandardItemModel::rowsInserted, this, &MainWidget::showEmptyHintIfEmpty);
    connect(mModel, &QStandardItemModel::rowsRemoved, this, &MainWidget::showEmptyHintIfEmpty);
    showEmptyHintIfEmpty();

    // Shown by the program while an alarm is set and nothing can wake the computer from sleep.
    mWakeUpWarning =
        new QLabel(tr("This computer will not wake up for alarms while it sleeps"), this);
    mWakeUpWarning->setObjectName(QStringLiteral("wakeUpWarning"));
    mWakeUpWarning->setWordWrap(true);
    mWakeUpWarning->setContentsMargins(6, 3, 6, 0);
    mWakeUpWarning->hide();
    mUi->verticalLayout->insertWidget(1, mWakeUpWarning);

    setWindowTitle(windowTitle().arg(QLatin1String(DORVELL_VERSION)));
    // First opened wide enough for the columns just fitted, where the 640 pixels of the form
    // are not: longer words in some languages, long names, would otherwise need a scroll bar.
    const QMargins margins = layout()->contentsMargins();
    resize(qMax(width(), margins.left() + columnFit->contentsWidth() + margins.right()), height());
    restoreWindowGeometry(this, mSettings, sizeKey(), positionKey(), size());
}

void MainWidget::showEmptyHintIfEmpty()
{
    mEmptyHint->setVisible(mModel->rowCount() == 0);
}

void MainWidget::setWakeUpWarningShown(bool shown)
{
    mWakeUpWarning->setVisible(shown);
}

MainWidget::~MainWidget()
{
    delete mUi;
}

QList<QStandardItem *> MainWidget::makeRowItems(AlarmPtr alarm)
{
    const QVariant id = alarm->id();

    QStandardItem *on = new QStandardItem();
    on->setData(id, Qt::UserRole);
    on->setData(alarm->isEnabled() ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    on->setEditable(false);

    QList<QStandardItem *> items{on};
    for (const QString &text : {alarm->name(), alarm->description(), nextRunText(alarm)}) {
        QStandardItem *item = new QStandardItem(text);
        item->setData(id, Qt::UserRole);
        item->setEditable(false);
        items.append(item);
    }
    return items;
}

QString MainWidget::nextRunText(AlarmPtr alarm)
{
    if (alarm->isRunning())
        return tr("<running>");
    if (alarm->isNextRunNever())
        return tr("<never>");
    // Field by field: a local date-time made for each row would cost looks at the zone file.
    const QDateTime nextRun(alarm->nextRunDate(), alarm->nextRunTime(), Qt::UTC);
    return tr("%1 at %2").arg(nextRun.toString(tr("dd.MM.yy")), nextRun.toString(tr("hh:mm:ss")));
}

void MainWidget::refreshNextRun()
{
    for (int row = 0; row < mModel->rowCount(); ++row) {
        const QModelIndex index = mModel->index(row, 3);
        const AlarmPtr alarm = alarmAt(index);
        if (alarm)
            mModel->setData(index, nextRunText(alarm));
    }
}

void MainWidget::markMissed(const QHash<QString, QString> &missed)
{
    mMissed = missed;
    for (int row = 0; row < mModel->rowCount(); ++row) {
        const AlarmPtr alarm = alarmAt(mModel->index(row, 1));
        if (alarm && mMissed.contains(alarm->id()))
            showMissedMark(row, mMissed.value(alarm->id()));
    }
}

void MainWidget::unmarkMissed(const QString &id)
{
    if (mMissed.remove(id) == 0)
        return;
    for (int row = 0; row < mModel->rowCount(); ++row) {
        const AlarmPtr alarm = alarmAt(mModel->index(row, 1));
        if (alarm && alarm->id() == id)
            showMissedMark(row, QString());
    }
}

// On the name: a warning sign and bold type to be seen, the line as its tool tip and, for a
// screen reader, as the cell's description. An empty line takes the mark away.
void MainWidget::showMissedMark(int row, const QString &line)
{
    QStandardItem *name = mModel->item(row, 1);
    QFont font = name->font();
    font.setBold(!line.isEmpty());
    name->setFont(font);
    const QString text = line.isEmpty() ? QString() : tr("Missed: %1").arg(line);
    name->setData(line.isEmpty() ? QVariant() : style()->standardIcon(QStyle::SP_MessageBoxWarning),
                  Qt::DecorationRole);
    name->setData(text.isEmpty() ? QVariant() : text, Qt::ToolTipRole);
    name->setData(text.isEmpty() ? QVariant() : text, Qt::AccessibleDescriptionRole);
}

void MainWidget::refreshAlarms()
{
    const QModelIndex current = mUi->treeView->currentIndex();
    const QString currentId = current.data(Qt::UserRole).toString();
    const int scrolled = mUi->treeView->verticalScrollBar()->value();
    mModel->removeRows(0, mModel->rowCount());
    for (const AlarmPtr &alarm : mAlarmManager->alarms())
        mModel->appendRow(makeRowItems(alarm));
    const int row = rowOf(currentId);
    if (row >= 0)
        mUi->treeView->setCurrentIndex(mModel->index(row, current.column()));
    mUi->treeView->verticalScrollBar()->setValue(scrolled);
    // The rows are new: the marks of missed alarms go back on them.
    markMissed(QHash<QString, QString>(mMissed));
}

int MainWidget::rowOf(const QString &id) const
{
    if (id.isEmpty())
        return -1;
    const QModelIndexList found =
        mModel->match(mModel->index(0, 0), Qt::UserRole, id, 1, Qt::MatchExactly);
    return found.isEmpty() ? -1 : found.first().row();
}

void MainWidget::replaceRow(int row, AlarmPtr alarm)
{
    mModel->removeRows(row, 1);
    mModel->insertRow(row, makeRowItems(alarm));
}

// Every cell of a row carries its alarm's id.
AlarmPtr MainWidget::alarmAt(const QModelIndex &index) const
{
    if (!index.isValid())
        return AlarmPtr();
    return mAlarmManager->alarm(index.data(Qt::UserRole).toString());
}

void MainWidget::toggleCurrentAlarm()
{
    const QModelIndex current = mUi->treeView->currentIndex();
    const int row = current.row();
    const int column = current.column();
    const AlarmPtr alarm = alarmAt(current);
    if (!alarm)
        return;
    alarm->setEnabled(!alarm->isEnabled());
    // Changed in place, not rebuilt: a rebuilt row would turn the second click of a
    // double-click into a fresh press, which toggles again instead of opening the editor.
    mModel->setData(mModel->index(row, 0), alarm->isEnabled() ? Qt::Checked : Qt::Unchecked,
                    Qt::CheckStateRole);
    mModel->setData(mModel->index(row, 3), nextRunText(alarm));
    mUi->treeView->setCurrentIndex(mModel->index(row, column));
    emit alarmsChanged();
}

void MainWidget::on_treeView_clicked(const QModelIndex &index)
{
    if (index.row() != -1 && index.column() == 0)
        toggleCurrentAlarm();
}

void MainWidget::on_treeView_doubleClicked(const QModelIndex &index)
{
    // The first click of the pair switched the alarm; a double-click means "open", so that
    // switch is taken back before the editor comes up.
    if (index.row() != -1 && index.column() == 0)
        toggleCurrentAlarm();
    on_editButton_clicked();
}

void MainWidget::on_addButton_clicked()
{
    const QDateTime now = Clock::currentDateTime();
    const QString id = makeAlarmId(*mAlarmManager, now);
    WeekMask noDays;
    noDays.fill(false);
    const AlarmPtr alarm(
        new Alarm(id, ALARM_DAYLY, true, QString(), QString(), now, noDays, QString(), QString()));

    AlarmParamsDialog dialog(mSettings, alarm, this);
    dialog.exec();
    if (dialog.result() != QDialog::Accepted)
        return;
    mAlarmManager->add(alarm);
    mModel->appendRow(makeRowItems(alarm));
    emit alarmsChanged();
}

void MainWidget::on_editButton_clicked()
{
    const QModelIndex current = mUi->treeView->currentIndex();
    const int column = current.column();
    const AlarmPtr alarm = alarmAt(current);
    if (!alarm)
        return;

    AlarmParamsDialog dialog(mSettings, alarm, this);
    dialog.exec();
    if (dialog.result() != QDialog::Accepted)
        return;
    mMissed.remove(alarm->id());
    // While the editor was open, another program may have changed the file, and the rows
    // with it; an alarm deleted there is edited here, and so kept.
    if (!mAlarmManager->alarm(alarm->id())) {
        mAlarmManager->add(alarm);
        refreshAlarms();
    }
    const int row = rowOf(alarm->id());
    replaceRow(row, alarm);
    mUi->treeView->setCurrentIndex(mModel->index(row, column));
    emit alarmEdited(alarm->id());
    emit alarmsChanged();
}

void MainWidget::on_deleteButton_clicked()
{
    const QModelIndex current = mUi->treeView->currentIndex();
    if (!current.isValid())
        return;
    const AlarmPtr alarm = alarmAt(current);
    if (alarm)
        mAlarmManager->remove(alarm);
    mModel->removeRows(current.row(), 1);
    if (alarm) {
        mMissed.remove(alarm->id());
        emit alarmEdited(alarm->id());
        emit alarmsChanged();
    }
}

bool MainWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    switch (static_cast<QKeyEvent *>(event)->key()) {
    case Qt::Key_Space:
        if (mUi->treeView->currentIndex().row() != -1)
            toggleCurrentAlarm();
        return false; // the view still gets the key
    case Qt::Key_Plus:
        on_addButton_clicked();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        on_editButton_clicked();
        return true;
    case Qt::Key_Delete:
        on_deleteButton_clicked();
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

QString MainWidget::settingsFilePath() const
{
    return QFileInfo(mSettings->fileName()).absoluteFilePath();
}

bool MainWidget::saveAlarms()
{
    // A settings file that could not be rewritten at start-up may have become writable since;
    // every failed save promised the user another try.
    retrySettingsFileRepair(mSettings);
    AlarmMergeResult merged;
    const bool saved = mAlarmManager->save(&merged);
    if (!merged.isEmpty()) {
        refreshAlarms();
        emit alarmsChanged();
    }
    return saved;
}

void MainWidget::reportFailedSave(SaveOccasion occasion, const QString &cause)
{
    const QString path = settingsFilePath();
    switch (occasion) {
    case SaveOccasion::Unattended:
        std::fprintf(stderr, "dorvell: %s: the alarms could not be written to \"%s\"\n",
                     qPrintable(cause), qPrintable(path));
        return;
    case SaveOccasion::ProgramEnds: {
        QMessageBox box(QMessageBox::Warning, tr("Alarms not saved"),
                        tr("The alarms could not be written to \"%1\". Changes made since the "
                           "last successful save are lost when the program ends.")
                            .arg(path),
                        QMessageBox::Ok);
        box.exec();
        return;
    }
    case SaveOccasion::ListClosed: {
        // Not modal: the list is gone already, and the program goes on.
        QMessageBox *box = new QMessageBox(
            QMessageBox::Warning, tr("Alarms not saved"),
            tr("The alarms could not be written to \"%1\". Your changes are kept and will be "
               "saved the next time this list is closed.")
                .arg(path),
            QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setObjectName(QStringLiteral("saveErrorBox"));
        box->show();
        return;
    }
    }
}

void MainWidget::closeEvent(QCloseEvent *event)
{
    // The person has seen what was missed.
    for (const QString &id : mMissed.keys())
        unmarkMissed(id);
    storeWindowGeometry(this, mSettings, sizeKey(), positionKey());
    if (!saveAlarms())
        reportFailedSave(SaveOccasion::ListClosed);
    event->accept();
}

} // namespace dorvell
