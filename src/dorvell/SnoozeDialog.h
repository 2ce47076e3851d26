// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_SNOOZEDIALOG_H
#define DORVELL_SNOOZEDIALOG_H

#include <QDateTime>
#include <QDialog>

namespace Ui {
class SnoozeDialog;
}

namespace dorvell {

// Asks for a snooze length of up to 23:59:59.
class SnoozeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SnoozeDialog(QWidget *parent);
    ~SnoozeDialog() override;

    QDateTime snoozeTime() const;

private:
    Ui::SnoozeDialog *mUi;
};

} // namespace dorvell

#endif
