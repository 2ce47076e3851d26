// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/Application.h"
#include "windows/Accessibility.h"

#include <QApplication>
#include <QIcon>
#include <phonon/phononnamespace.h>

#include <malloc.h>

namespace dorvell {

void prepareHighDpi()
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
}

void prepareWindowSystem()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
}

void prepareMemory()
{
    // Any GLIBC_TUNABLES, even one about something else, leaves the arena count to the C library.
    if (!qEnvironmentVariableIsSet("MALLOC_ARENA_MAX") &&
        !qEnvironmentVariableIsSet("GLIBC_TUNABLES"))
        mallopt(M_ARENA_MAX, 2);
}

void releaseFreeMemory()
{
    // A pad of 0 keeps no spare free memory at the top of the heap.
    malloc_trim(0);
}

void prepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("dorvell"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icon_clock.png")));
    // Registered so that Phonon::State can travel through queued signal connections, which copy it
    // as a meta-type.
    qRegisterMetaType<Phonon::State>();
    prepareAccessibility();
}

} // namespace dorvell
