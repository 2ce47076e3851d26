// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripting/CommandClient.h"

#include "AlarmManager.h"
#include "desktop/SingleInstance.h"
#include "scripting/CommandProtocol.h"
#include "settingsfile/SettingsFile.h"

#include <QCoreApplication>
#include <QSettings>

#include <cstdio>

namespace dorvell {

namespace {

// The file itself, while no program serves it.
class FileHost : public CommandHost
{
public:
    explicit FileHost(QSettings *settings) : mSettings(settings), mAlarmManager(settings) {}

    AlarmManager *alarmManager() override { return &mAlarmManager; }
    bool save() override
    {
        // As the program saves: a file that could not be repaired when opened is tried again.
        retrySettingsFileRepair(mSettings);
        return mAlarmManager.save();
    }

private:
    QSettings *mSettings;
    AlarmManager mAlarmManager;
};

int finish(const CommandResult &result)
{
    const QByteArray output = result.output.toUtf8();
    std::fwrite(output.constData(), 1, size_t(output.size()), stdout);
    if (!result.errorText.isEmpty())
        std::fprintf(stderr, "dorvell: %s\n", result.errorText.toUtf8().constData());
    return result.exitCode();
}

} // namespace

int runCommandLine(const CommandRequest &request, const QString &settingsFile)
{
    // Checked here first: a request that cannot be right is not handed anywhere.
    const CommandResult checked = checkRequest(request);
    if (checked.error != CommandError::None)
        return finish(checked);
    // Neither this command nor the program serving the file could read or keep the alarms there.
    const QString problem = settingsFileProblem(settingsFile);
    if (!problem.isEmpty())
        return finish(CommandResult::failure(CommandError::Failed, problem));

    SingleInstance instance(settingsFile);
    instance.setCommand(encodeRequest(request));
    switch (instance.claim()) {
    case SingleInstance::HandedOver: {
        CommandResult result;
        if (!decodeResult(instance.answer(), &result))
            result = CommandResult::failure(
                CommandError::Failed,
                QCoreApplication::translate("dorvell::CommandClient",
                                            "the program running for \"%1\" gave no answer")
                    .arg(instance.settingsFilePath()));
        return finish(result);
    }
    case SingleInstance::Failed:
        return finish(CommandResult::failure(CommandError::Failed, instance.problem()));
    case SingleInstance::Unguarded:
        std::fprintf(stderr, "dorvell: %s\n",
                     qPrintable(QCoreApplication::translate(
                                    "dorvell::SingleInstance",
                                    "cannot guard against a second program on this settings "
                                    "file: %1")
                                    .arg(instance.problem())));
        break;
    case SingleInstance::First:
        break;
    }
    // No program serves the file, and none can start before the lock goes with `instance`.
    const std::unique_ptr<QSettings> settings = openSettings(settingsFile);
    FileHost host(settings.get());
    return finish(runCommand(request, &host));
}

} // namespace dorvell
