// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_QUITANSWER_H
#define DORVELL_QUITANSWER_H

#include "Daemon.h"
#include "TestSupport.h"

#include <QMessageBox>

namespace dorvell {
namespace test {

// What came of quitting: the event loop's exit code, and the message box that came up
// meanwhile (a save that failed), if one did.
struct QuitAnswer
{
    int exitCode = -1;
    bool boxSeen = false;
    QString boxText;
};

// Quits the program as the tray menu's Quit does, from its running event loop, and answers a
// message box that comes up meanwhile with OK.
inline QuitAnswer quitAnsweringMessageBox(Daemon *daemon)
{
    QuitAnswer result;
    auto seen = answerModal<QMessageBox>([&result](QMessageBox *box) {
        result.boxText = box->text();
        box->accept();
    });
    QTimer::singleShot(0, daemon, &Daemon::quit);
    result.exitCode = QCoreApplication::exec();
    result.boxSeen = bool(*seen);
    return result;
}

} // namespace test
} // namespace dorvell

#endif
