// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_COMMANDLINE_H
#define DORVELL_COMMANDLINE_H

#include "scripting/AlarmCommands.h"

#include <QStringList>

namespace dorvell {

// What the program was asked for on its command line (after Qt took its own options).
struct CommandLine
{
    // Open the list window at once, as the menu entry does: on a desktop without a tray that
    // is the only way to reach it.
    bool showList = false;
    // --help-all was asked for before the GUI application existed: the help with Qt's options
    // for a GUI application can only be written by one (see parseCommandLine).
    bool guiHelp = false;
    // The settings file: --settings, or dorvell.ini in the working folder.
    QString settingsFile = QStringLiteral("dorvell.ini");
    // A command for the alarms (dorvell add ..., dorvell list, ...): carried out instead of
    // starting the program.
    bool hasCommand = false;
    CommandRequest request;
    // Why the command line is no command that can be carried out; the program then ends with
    // exit status 2.
    QString usageError;
};

// Reads the arguments. --help and --version print the usage or the version and end the
// program with 0; an unknown option ends it with 1 after saying so (with 2 in a command, as
// every usage error of a command does: see CommandLine::usageError). None of them needs the
// display: under a QCoreApplication the options Qt's GUI application takes for itself
// (-platform, -display, -style, ...) are passed over here and left to it, and --help-all,
// which lists them, returns with guiHelp set instead.
CommandLine parseCommandLine(const QStringList &arguments);

} // namespace dorvell

#endif
