// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SnoozeDialog.h"

#include "ui_SnoozeDialog.h"

namespace dorvell {

SnoozeDialog::SnoozeDialog(QWidget *parent) : QDialog(parent), mUi(new Ui::SnoozeDialog)
{
    mUi->setupUi(this);
    // The hours on the left also in a window laid out right to left. A time field takes the
    // order of its fields from the direction it had when it got its format, and it got the
    // locale's while the form was built ("05:30:07" for 07:30:05 there): it gets it again.
    const QString format = mUi->timeEdit->displayFormat();
    mUi->timeEdit->setLayoutDirection(Qt::LeftToRight);
    mUi->timeEdit->setDisplayFormat(format);
}

SnoozeDialog::~SnoozeDialog()
{
    delete mUi;
}

QDateTime SnoozeDialog::snoozeTime() const
{
    return mUi->timeEdit->dateTime();
}

} // namespace dorvell
