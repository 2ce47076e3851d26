// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// Outside any namespace, where rcc defines it. The call also makes the linker keep the
// compiled-in .qm files, which it would otherwise drop from the static library.
static void registerBuiltInTranslations()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(translations);
        return true;
    }();
    Q_UNUSED(registered);
}

namespace dorvell {

namespace {

// Qt lays every window out mirrored when the installed catalogues answer this text with "RTL".
// The program's own catalogues answer it ("RTL" in Arabic, Hebrew and Persian, "LTR" in the
// others), so that the layout follows the program's language also where the system lacks
// Qt's catalogue of it.
//: "LTR" in a language written left to right, "RTL" in one written right to left.
[[maybe_unused]] const char *const layoutDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// File name suffixes to try for one UI language, most specific first: "pt-BR" gives "pt_BR"
// and "pt", "zh-Hans-CN" gives "zh_CN" and "zh". QLocale names the usual territory of a bare
// language ("pt" is "pt_BR"), which is also what a user who writes only the language means.
QStringList candidates(const QString &uiLanguage)
{
    const QLocale locale(uiLanguage);
    QStringList result;
    if (locale.language() == QLocale::C)
        return result;
    result.append(locale.name());
    const QString bare = locale.name().section(QLatin1Char('_'), 0, 0);
    if (bare != result.first())
        result.append(bare);
    return result;
}

// Loads exactly base_<suffix>.qm: the delimiter "-" never occurs in these names, so QTranslator
// does not fall back on shorter names of its own choosing, such as the bare "dorvell.qm".
QTranslator *load(const QString &base, const QString &suffix, const QString &directory)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(base + QLatin1Char('_') + suffix, directory, QStringLiteral("-")) &&
        !translator->isEmpty())
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QVector<QTranslator *> installTranslations(const QStringList &uiLanguages, const QString &directory)
{
    registerBuiltInTranslations();
    QVector<QTranslator *> installed;
    for (const QString &uiLanguage : uiLanguages) {
        if (QLocale(uiLanguage).language() == QLocale::English)
            break;
        for (const QString &suffix : candidates(uiLanguage)) {
            QTranslator *own = load(QStringLiteral("dorvell"), suffix, directory);
            if (!own)
                continue;
            installed.append(own);
            // Qt's own texts in the same language, when the system has them: qtbase_<language>,
            // or for the languages Qt has only the older all-in-one catalogue of (Swedish, for
            // one), qt_<language>.
            const QString qtDirectory = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
            QTranslator *qt = load(QStringLiteral("qtbase"), suffix, qtDirectory);
            if (!qt)
                qt = load(QStringLiteral("qt"), suffix, qtDirectory);
            if (qt)
                installed.append(qt);
            for (QTranslator *translator : installed)
                QCoreApplication::installTranslator(translator);
            return installed;
        }
    }
    return installed;
}

} // namespace dorvell
