// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SnoozeDialog.h"

#include "ui_SnoozeDialog.h"

namespace dorvell {

SnoozeDialog::SnoozeDialog(QWidget *parent) : QDialog(parent), mUi(new Ui::SnoozeDialog)
{
    mUi->setupUi(this);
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
