// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/CommandLine.h"
#include "Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

#include <algorithm>

namespace dorvell {

namespace {

// The options a QApplication takes out of the command line for itself (Qt 5's GUI and widget
// modules and its X11 platform), which a QCoreApplication leaves in it: a start that reads its
// options before the GUI exists must not call them unknown.
QStringList withoutGuiOptions(const QStringList &arguments)
{
    // Options whose value is the next argument: both are dropped, unless the option is the last
    // argument, in which case it is kept and left to the parser. Example: `dorvell -display :1
    // list` becomes `dorvell list`.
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
    // Options that stand alone; they and the joined forms below are dropped without touching the
    // next argument.
    static const QStringList flags = {QStringLiteral("reverse"),     QStringLiteral("testability"),
                                      QStringLiteral("widgetcount"), QStringLiteral("nograb"),
                                      QStringLiteral("dograb"),      QStringLiteral("qdevel"),
                                      QStringLiteral("qdebug")};
    // Only these two are recognised with a joined '=' value; `-display=:1` matches no list and is
    // kept for the parser.
    static const QStringList withJoinedValue = {QStringLiteral("style="),
                                                QStringLiteral("stylesheet=")};

    QStringList kept;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Everything from "--" on, the marker included, is kept unchanged: the parser takes it as
        // positional.
        if (argument == QLatin1String("--")) {
            kept.append(arguments.mid(i));
            break;
        }
        // Index 0 is the program's name; an argument without a leading '-' is a positional or the
        // value of one of the program's own options, such as the file after --settings.
        if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
            kept.append(argument);
            continue;
        }
        // Qt takes each of them with one dash or two.
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        // A value-taking option written last has no value to skip and falls through to the branch
        // below, which keeps it.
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

namespace {

// Gives tr() the context dorvell::CommandLine, the same context that text() and the
// QT_TRANSLATE_NOOP marks use, so all of them share one set of translations.
struct CommandLineText
{
    Q_DECLARE_TR_FUNCTIONS(dorvell::CommandLine)
};

// A text marked with QT_TRANSLATE_NOOP in the table below, in the user's language.
QString text(const char *source)
{
    // The table holds only source texts; the translation is looked up here, when the parser's
    // options are built.
    return QCoreApplication::translate("dorvell::CommandLine", source);
}

// The options of `dorvell add` and the field each sets.
struct FieldOption
{
    // name is the option on the command line and field the key it fills in the request's fields;
    // they differ only for repeat-sound and late-limit. valueName is what --help shows after the
    // option.
    const char *name;
    const char *field;
    const char *valueName;
    const char *description;
};

// Each entry becomes one option of the parser and, when set, one text field of the request; values
// are passed on as given, without checks here.
const FieldOption fieldOptions[] = {
    {"name", "name", QT_TRANSLATE_NOOP("dorvell::CommandLine", "text"),
     QT_TRANSLATE_NOOP("dorvell::CommandLine", "add: the alarm's name.")},
    {"kind", "kind", QT_TRANSLATE_NOOP("dorvell::CommandLine", "kind"),
     QT_TRANSLATE_NOOP("dorvell::CommandLine",
                       "add: once, countdown, minutely, hourly, daily (the default), weekly, "
                       "monthly or yearly.")},
    {"time", "time", QT_TRANSLATE_NOOP("dorvell::CommandLine", "time"),
     QT_TRANSLATE_NOOP("dorvell::CommandLine",
                       "add: when it rings, in ISO 8601: 07:30, 07:30:15, 2027-01-05T07:30 or "
                       "with an offset, 2027-01-05T07:30+01:00.")},
    {"in", "in", QT_TRANSLATE_NOOP("dorvell::CommandLine", "duration"),
     QT_TRANSLATE_NOOP("dorvell::CommandLine",
                       "add: a countdown that rings after this long: 90s, 25m, 1h30m.")},
    {"weekdays", "weekdays", QT_TRANSLATE_NOOP("dorvell::CommandLine", "days"),
     QT_TRANSLATE_NOOP("dorvell::CommandLine",
                       "add: the days of a weekly alarm: mon,tue,wed,thu,fri,sat,sun.")},
    {"message", "message", QT_TRANSLATE_NOOP("dorvell::CommandLine", "text"),
     QT_TRANSLATE_NOOP("dorvell::CommandLine", "add: the message of its ring window.")},
    {"sound", "sound", QT_TRANSLATE_NOOP("dorvell::CommandLine", "file"),
     QT_TRANSLATE_NOOP("dorvell::CommandLine", "add: the sound file it plays.")},
    {"command", "command", QT_TRANSLATE_NOOP("dorvell::CommandLine", "command line"),
     QT_TRANSLATE_NOOP("dorvell::CommandLine", "add: the command line it runs.")},
    {"repeat-sound", "repeat_sound_minutes", QT_TRANSLATE_NOOP("dorvell::CommandLine", "minutes"),
     QT_TRANSLATE_NOOP("dorvell::CommandLine",
                       "add: repeat the sound until the ring is answered, for at most 1, 5, 10, "
                       "15, 30 or 60 minutes; 0 (the default) plays it once.")},
    {"late-limit", "late_limit_minutes", QT_TRANSLATE_NOOP("dorvell::CommandLine", "minutes"),
     QT_TRANSLATE_NOOP("dorvell::CommandLine",
                       "add: do not ring when more than 5, 30, 60 or 1440 minutes late; 0 (the "
                       "default) rings however late.")},
};

// Reads the command and its arguments after the options; sets usageError when they are none.
void readCommand(const QCommandLineParser &parser, const QStringList &positional,
                 CommandLine *commandLine)
{
    // positional is never empty here: parseCommandLine calls this only once it found a command.
    CommandRequest &request = commandLine->request;
    request.command = positional.first();
    request.json = parser.isSet(QStringLiteral("json"));
    static const QStringList noArguments = {QStringLiteral("add"), QStringLiteral("list"),
                                            QStringLiteral("next")};
    static const QStringList idOnly = {QStringLiteral("show"), QStringLiteral("remove"),
                                       QStringLiteral("enable"), QStringLiteral("disable"),
                                       QStringLiteral("dismiss")};
    // The number of positionals after the command: none for add, list and next, an id for the five
    // commands in idOnly, an id and minutes for snooze, and -1 for anything else.
    const int arguments = noArguments.contains(request.command)        ? 0
                          : idOnly.contains(request.command)           ? 1
                          : request.command == QLatin1String("snooze") ? 2
                                                                       : -1;
    if (arguments < 0) {
        commandLine->usageError =
            CommandLineText::tr("unknown command \"%1\"").arg(request.command);
        return;
    }
    // Example: `dorvell snooze 4` has two positionals, 2 - 1 = 1 is not 2, so snooze's own message
    // is set and no field is read.
    if (positional.size() - 1 != arguments) {
        commandLine->usageError =
            arguments == 0 ? CommandLineText::tr("%1 takes no arguments").arg(request.command)
            : arguments == 1
                ? CommandLineText::tr("%1 takes the id of an alarm").arg(request.command)
                : CommandLineText::tr("snooze takes the id of an alarm and a number of minutes");
        return;
    }
    if (arguments >= 1)
        request.id = positional.at(1);
    // The minutes travel as text in the fields, like every option value, unchecked here.
    if (arguments == 2)
        request.fields.insert(QStringLiteral("minutes"), positional.at(2));
    // Field options are read for every command, not only add: `list --name x` also carries a name
    // field.
    for (const FieldOption &option : fieldOptions) {
        const QString name = QString::fromLatin1(option.name);
        if (!parser.isSet(name))
            continue;
        QString value = parser.value(name);
        // The running program may run in another folder: a sound file is named in full.
        if (name == QLatin1String("sound") && !value.isEmpty())
            value = QFileInfo(QDir::current(), value).absoluteFilePath();
        request.fields.insert(QString::fromLatin1(option.field), value);
    }
    // --disabled becomes a boolean false under "enabled"; without it no "enabled" field is set at
    // all.
    if (parser.isSet(QStringLiteral("disabled")))
        request.fields.insert(QStringLiteral("enabled"), false);
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    // Set before the parser is used: --version prints this version and --help names the program.
    QCoreApplication::setApplicationName(QStringLiteral("dorvell"));
    QCoreApplication::setApplicationVersion(QStringLiteral(DORVELL_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate(
            "dorvell::CommandLine",
            "An alarm clock in the system tray. Its alarms are kept in dorvell.ini in the folder "
            "it "
            "is started from.\nStarted again for the same folder, it opens the list of the "
            "program already running instead of starting a second one.") +
        QStringLiteral("\n\n") +
        CommandLineText::tr("Commands for scripts, carried out by the program "
                            "running for the settings file, or on the file when "
                            "none runs:\n"
                            "  add [--name ...] (--time TIME | --in DURATION)  "
                            "prints the new alarm's id\n"
                            "  list, show ID, next  [--json]\n"
                            "  remove ID, enable ID, disable ID\n"
                            "  snooze ID MINUTES, dismiss ID  (a ringing alarm)\n"
                            "Exit status: 0 done, 1 failed, 2 usage error, "
                            "3 no such alarm."));
    parser.addHelpOption();
    parser.addVersionOption();
    // --show and --settings are the only options a start without a command accepts (see the check
    // below).
    const QCommandLineOption show(
        QStringLiteral("show"),
        QCoreApplication::translate("dorvell::CommandLine",
                                    "Open the alarm list at once, not only the tray icon."));
    parser.addOption(show);
    const QCommandLineOption settings(
        QStringLiteral("settings"),
        CommandLineText::tr(
            "Keep the alarms in this file instead of dorvell.ini in the working folder."),
        CommandLineText::tr("file"));
    parser.addOption(settings);
    parser.addOption(QCommandLineOption(
        QStringLiteral("json"),
        CommandLineText::tr("list, show, next: answer in JSON (see the manual page).")));
    // Each field option takes a value; its translated description and value name appear in --help.
    for (const FieldOption &option : fieldOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(option.name),
                                            text(option.description), text(option.valueName)));
    parser.addOption(QCommandLineOption(
        QStringLiteral("disabled"), CommandLineText::tr("add: the alarm starts switched off.")));
    // The syntax text only shows in the usage line; the parser takes any number of positionals and
    // readCommand counts them.
    parser.addPositionalArgument(
        QStringLiteral("command"),
        CommandLineText::tr("A command for the alarms (see above); none starts the "
                            "alarm clock."),
        QStringLiteral("[command [arguments]]"));

    CommandLine commandLine;
    // process() answers --help and --version or an error by ending the program; otherwise the
    // defaults are returned and nothing else is read.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        parser.process(arguments);
        return commandLine;
    }
    // A first pass without Qt's GUI options, so a plain start such as `dorvell -style fusion`
    // parses.
    const QStringList own = withoutGuiOptions(arguments);
    bool parsed = parser.parse(own);
    // Qt's help for --help-all lists the GUI application's options too.
    if (parsed && parser.isSet(QStringLiteral("help-all"))) {
        // The help is not printed here: guiHelp hands it on to be printed where the GUI options
        // are known.
        commandLine.guiHelp = true;
        return commandLine;
    }
    QStringList positional = parser.positionalArguments();
    // For a start without a command the filtered list stays in use, so process() below never sees
    // Qt's GUI options.
    QStringList used = own;
    if (!positional.isEmpty()) {
        // A command never makes a GUI application, so Qt's options for one mean nothing to it,
        // and --name is the alarm's name, not the program's.
        used = arguments;
        // The second pass reads what the filter dropped: `dorvell --name Tea add` sets the alarm's
        // name to Tea, while `dorvell -style fusion list` now fails, -style being unknown to the
        // parser.
        parsed = parser.parse(used);
        positional = parser.positionalArguments();
    }
    // Only a failed parse with a command becomes a usage error here; without one, process() below
    // reports the error itself and ends the program.
    if (!parsed && !positional.isEmpty()) {
        commandLine.hasCommand = true;
        commandLine.usageError = parser.errorText();
        return commandLine;
    }
    // process() parses again and ends the program for --help, --version or an error, so the lines
    // below see a successful parse.
    parser.process(used);
    commandLine.showList = parser.isSet(show);
    if (parser.isSet(settings))
        commandLine.settingsFile = parser.value(settings);
    if (commandLine.settingsFile.isEmpty()) {
        // hasCommand is filled in here too, as at every return that carries a usage error.
        commandLine.hasCommand = !positional.isEmpty();
        commandLine.usageError = CommandLineText::tr("--settings needs the name of a file");
        return commandLine;
    }
    // A start without a command accepts only --show and --settings; the first other option found
    // is named, so `dorvell --json` gives "--json is an option of a command such as add or list".
    if (positional.isEmpty()) {
        // The options of a command are no options of the alarm clock.
        for (const QString &name : parser.optionNames()) {
            if (name != QLatin1String("show") && name != QLatin1String("settings")) {
                commandLine.usageError =
                    CommandLineText::tr("--%1 is an option of a command such as add or list")
                        .arg(name);
                break;
            }
        }
        return commandLine;
    }
    // From here on any usage error comes from readCommand, which also fills the request.
    commandLine.hasCommand = true;
    readCommand(parser, positional, &commandLine);
    return commandLine;
}

} // namespace dorvell
