#ifndef DORVELL_COMMANDLINE_H
#define DORVELL_COMMANDLINE_H

#include <QStringList>

namespace dorvell {

// What the program was asked for on its command line (after Qt took its own options).
struct CommandLine
{
    // Open the list window at once, as the menu entry does: on a desktop without a tray that
    // is the only way to reach it.
    bool showList = false;
};

// Reads the arguments. --help prints the usage and ends the program with 0; an unknown option
// ends it with 1 after saying so.
CommandLine parseCommandLine(const QStringList &arguments);

} // namespace dorvell

#endif
