// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scripting/CommandProtocol.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace dorvell {

namespace {

// Supplies tr() under the context dorvell::CommandProtocol for the one error text below.
struct CommandProtocolText
{
    Q_DECLARE_TR_FUNCTIONS(dorvell::CommandProtocol)
};

} // namespace

QByteArray encodeRequest(const CommandRequest &request)
{
    QJsonObject object;
    object.insert(QStringLiteral("command"), request.command);
    object.insert(QStringLiteral("id"), request.id);
    object.insert(QStringLiteral("fields"), QJsonObject::fromVariantMap(request.fields));
    object.insert(QStringLiteral("json"), request.json);
    // Compact output has no line breaks, which keeps each request on the single line the socket
    // carries.
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool decodeRequest(const QByteArray &json, CommandRequest *request, QString *why)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    const QJsonObject object = document.object();
    const QJsonValue command = object.value(QStringLiteral("command"));
    const QJsonValue id = object.value(QStringLiteral("id"));
    const QJsonValue fields = object.value(QStringLiteral("fields"));
    const QJsonValue wantsJson = object.value(QStringLiteral("json"));
    // On a parse error the object is empty and every value above undefined, so the error is tested
    // as well. Only "command" is required; a missing id, fields or json reads as an empty string,
    // an empty map and false.
    if (error.error != QJsonParseError::NoError || !document.isObject() || !command.isString() ||
        !(id.isString() || id.isUndefined()) || !(fields.isObject() || fields.isUndefined()) ||
        !(wantsJson.isBool() || wantsJson.isUndefined())) {
        *why = CommandProtocolText::tr("the request is not a command of the right shape");
        // Nothing is written to *request on failure.
        return false;
    }
    request->command = command.toString();
    request->id = id.toString();
    request->fields = fields.toObject().toVariantMap();
    request->json = wantsJson.toBool();
    return true;
}

QByteArray encodeResult(const CommandResult &result)
{
    QJsonObject object;
    // decodeResult turns this number straight back into a CommandError, so it must stay within 0
    // to NotFound.
    object.insert(QStringLiteral("exit"), result.exitCode());
    object.insert(QStringLiteral("stdout"), result.output);
    object.insert(QStringLiteral("stderr"), result.errorText);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

bool decodeResult(const QByteArray &json, CommandResult *result)
{
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    const QJsonValue exit = object.value(QStringLiteral("exit"));
    // toInt(-1) yields -1 for a missing or fractional exit such as 2.5, so the range test rejects
    // it; isDouble rejects an exit written as the string "0".
    const int code = exit.toInt(-1);
    if (!exit.isDouble() || code < 0 || code > int(CommandError::NotFound) ||
        !object.value(QStringLiteral("stdout")).isString() ||
        !object.value(QStringLiteral("stderr")).isString())
        return false;
    // Only a fully checked answer reaches *result; invalid JSON leaves the object empty and fails
    // the test above.
    result->error = CommandError(code);
    result->output = object.value(QStringLiteral("stdout")).toString();
    result->errorText = object.value(QStringLiteral("stderr")).toString();
    return true;
}

} // namespace dorvell
