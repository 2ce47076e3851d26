// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_TEST_LANGUAGES_H
#define DORVELL_TEST_LANGUAGES_H

#include "desktop/Translations.h"

#include <QDir>
#include <QStringList>

namespace dorvell {
namespace test {

// The languages the program ships, as its compiled-in catalogues dorvell_<language>.qm name
// them: a table over these takes in a language added to the build.
inline QStringList shippedLanguages()
{
    installTranslations(QStringList()); // makes the compiled-in catalogues known, installs none
    QStringList result;
    for (const QString &name :
         QDir(builtInTranslations())
             .entryList({QStringLiteral("dorvell_*.qm")}, QDir::Files, QDir::Name))
        result << name.mid(8, name.size() - 11);
    return result;
}

} // namespace test
} // namespace dorvell

#endif
