// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_TRANSLATIONS_H
#define DORVELL_TRANSLATIONS_H

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QVector>

class QTranslator;

namespace dorvell {

// Where the program's own .qm files are: compiled into the resources, so that a build run from
// the source tree finds them as well as an installed one.
inline QString builtInTranslations()
{
    return QStringLiteral(":/translations");
}

// Installs translators for the first of the user's UI languages that the program speaks: its
// own texts from `directory` and Qt's (the standard buttons, the file dialog) from Qt's
// translations folder. English is the source language, so an English entry earlier in the list
// wins over any later one. A language not shipped, or a .qm file that is missing, empty or
// damaged, is passed over without a word: the program then speaks English. Returns the
// translators installed, owned by the application object.
QVector<QTranslator *>
installTranslations(const QStringList &uiLanguages = QLocale::system().uiLanguages(),
                    const QString &directory = builtInTranslations());

} // namespace dorvell

#endif
