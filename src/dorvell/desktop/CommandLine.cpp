// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/CommandLine.h"
#include "Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>

namespace dorvell {

namespace {

// The options a QApplication takes out of the command line for itself (Qt 5's GUI and widget
// modules and its X11 platform), which a QCoreApplication leaves in it: a start that reads its
// options before the GUI exists must not call them unknown.
QStringList withoutGuiOptions(const QStringList &arguments)
{
    static const QStringList withValue = {QStringLiteral("platform"),
                                          QStringLiteral("platformpluginpath"),
                                          QStringLiteral("platformtheme"),
                                          QStringLiteral("plugin"),
                                          QStringLiteral("qwindowgeometry"),
                                          QStringLiteral("geometry"),
                                          QStringLiteral("qwindowicon"),
                                          QStringLiteral("icon"),
                                          QStringLiteral("qwindowtitle"),
                                          QStringLiteral("title"),
                                          QStringLiteral("session"),
                                          QStringLiteral("style"),
                                          QStringLiteral("stylesheet"),
                                          QStringLiteral("display"),
                                          QStringLiteral("name"),
                                          QStringLiteral("visual")};
    static const QStringList flags = {QStringLiteral("reverse"),     QStringLiteral("testability"),
                                      QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                                      QStringLiteral("dograb"),      QStringLiteral("qdevel"),
                                      QStringLiteral("qdebug")};
    static const QStringList withJoinedValue = {QStringLiteral("style="),
                                                QStringLiteral("stylesheet=")};

    QStringList kept;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--")) {
            kept.append(arguments.mid(i));
            break;
        }
        if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
            kept.append(argument);
            continue;
        }
        // Qt takes each of them with one dash or two.
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        if (withValue.contains(name) && i + 1 < arguments.size())
            ++i;
        else if (!flags.contains(name) &&
                 std::none_of(withJoinedValue.cbegin(), withJoinedValue.cend(),
                              [&name](const QString &prefix) { return name.startsWith(prefix); }))
            kept.append(argument);
    }
    return kept;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCoreApplication::setApplicationName(QStringLiteral("dorvell"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DORVELL_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "dorvell::CommandLine",
        "An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder it "
        "is started from.\nStarted again for the same folder, it opens the list of the "
        "program already running instead of starting a second one."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption show(
        QStringLiteral("show"),
        QCoreApplication::translate("dorvell::CommandLine",
                                    "Open the alarm list at once, not only the tray icon."));
    parser.addOption(show);

    CommandLine commandLine;
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        parser.process(arguments);
    } else {
        const QStringList own = withoutGuiOptions(arguments);
        // Qt's help for --help-all lists the GUI application's options too.
        if (parser.parse(own) && parser.isSet(QStringLiteral("help-all"))) {
            commandLine.guiHelp = true;
            return commandLine;
        }
        parser.process(own);
    }
    commandLine.showList = parser.isSet(show);
    return commandLine;
}

} // namespace dorvell
