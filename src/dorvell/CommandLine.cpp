/*
 * Builds a parser with a help option and a --show option, reads the given arguments with it and
 * returns what was asked for as a CommandLine.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace dorvell {

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "dorvell::CommandLine",
        "An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it "
        "is started from.\nStarted again for the same folder, it opens the list of the "
        "program already running instead of starting a second one."));
    parser.addHelpOption();
    const QCommandLineOption show(
        QStringLiteral("show"),
        QCoreApplication::translate("dorvell::CommandLine",
                                    "Open the alarm list at once, not only the tray icon."));
    parser.addOption(show);
    // process() deals with --help and unknown options itself and ends the program there, so only a
    // successful parse reaches the lines below.
    parser.process(arguments);

    CommandLine commandLine;
    commandLine.showList = parser.isSet(show);
    return commandLine;
}

} // namespace dorvell
