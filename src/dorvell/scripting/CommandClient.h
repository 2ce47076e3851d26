// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_COMMANDCLIENT_H
#define DORVELL_COMMANDCLIENT_H

#include "scripting/AlarmCommands.h"

namespace dorvell {

// Carries out a command from the command line for the settings file `settingsFile`: through the
// program that serves the file when one runs, else on the file itself under the same lock, so
// that no program starts on it meanwhile. Writes the answer and the reason of a failure, and
// returns the exit status. Needs a QCoreApplication only: no display, no tray.
int runCommandLine(const CommandRequest &request, const QString &settingsFile);

} // namespace dorvell

#endif
