// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_COMMANDPROTOCOL_H
#define DORVELL_COMMANDPROTOCOL_H

#include "scripting/AlarmCommands.h"

#include <QByteArray>

namespace dorvell {

// A command handed to the program that serves the settings file, on its single-program socket:
// one line of compact JSON each way.
//   request: {"command": "add", "id": "", "fields": {"name": "Tea", "in": "4m"}, "json": false}
//   answer:  {"exit": 0, "stdout": "26_12_18_...\n", "stderr": ""}
// The line carries no newline of its own: JSON writes every newline in a text as "\n".

QByteArray encodeRequest(const CommandRequest &request);
// False with the reason in `why` for anything but a request of the right shape and types.
bool decodeRequest(const QByteArray &json, CommandRequest *request, QString *why);

QByteArray encodeResult(const CommandResult &result);
// False for anything but an answer of the right shape.
bool decodeResult(const QByteArray &json, CommandResult *result);

} // namespace dorvell

#endif
