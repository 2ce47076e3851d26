// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/ButtonText.h"

#include <QRegularExpression>

namespace dorvell {

QString withoutAccelerator(const QString &text)
{
    // Languages without Latin letters give the letter after the text, in brackets of either
    // width: "关闭(&C)", "閉じる（&C）". The bracket goes with it.
    static const QRegularExpression bracketed(QStringLiteral("\\s?[(（]&[^&][)）]"));
    QString result = text;
    result.remove(bracketed);
    QString plain;
    plain.reserve(result.size());
    for (int i = 0; i < result.size(); ++i) {
        if (result.at(i) == QLatin1Char('&') && i + 1 < result.size())
            ++i; // "&&" is a "&" shown; "&x" is the accelerator x
        plain += result.at(i);
    }
    return plain;
}

QString actionName(const QString &buttonText)
{
    static const QRegularExpression ellipsis(QStringLiteral("\\s*(\\.\\.\\.|…)$"));
    return withoutAccelerator(buttonText).remove(ellipsis).trimmed();
}

} // namespace dorvell
