// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_TEST_INIENTRYCHECKS_H
#define DORVELL_TEST_INIENTRYCHECKS_H

#include "settingsfile/SettingsFile.h"

#include <algorithm>

namespace dorvell {
namespace test {

// Whether QSettings can be asked for `entry` and gives back its text as the reader split it: a
// key it can name (it reads "a//b" as "a/b", and a key that starts or ends with a slash is not
// one it names), holding no encoded value (one that starts with '@', which it decodes).
inline bool readsBackAsText(const IniEntry &entry)
{
    if (entry.key.isEmpty() || entry.key.startsWith(QLatin1Char('/')) ||
        entry.key.endsWith(QLatin1Char('/')) || entry.key.contains(QLatin1String("//")))
        return false;
    return std::none_of(entry.values.begin(), entry.values.end(),
                        [](const QString &value) { return value.startsWith(QLatin1Char('@')); });
}

} // namespace test
} // namespace dorvell

#endif
