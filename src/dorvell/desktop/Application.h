// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_APPLICATION_H
#define DORVELL_APPLICATION_H

namespace dorvell {

// Makes the program sharp on high-density screens: layouts and fonts scale with the screen,
// and icons take their "@2x" images there. Qt reads both only before the QApplication exists.
void prepareHighDpi();

// Keeps OpenGL out of the program on X11: it draws every window with Qt's raster engine, but
// Qt's X11 platform loads its GLX integration, and with it Mesa's drivers, when the first
// window is made: about 50 MB more for the rest of the run and tens of milliseconds on the way
// to the first window. A QT_XCB_GL_INTEGRATION set by the user is left as it is. Before the
// QApplication exists.
void prepareWindowSystem();

// Keeps what the sound back end's threads leave behind small: the C library gives each new
// thread a heap arena of its own (up to eight a core), and the pages a ring's threads touched
// there stay with the program after the ring. Two arenas serve a program that waits most of
// its life. A MALLOC_ARENA_MAX or GLIBC_TUNABLES set by the user is left to the C library.
// Before any thread is started.
void prepareMemory();

// Hands the free pages of every heap arena back to the system: after a ring, whose sound
// pipeline freed what it had allocated, the program goes back to waiting.
void releaseFreeMemory();

// Application-wide settings made once at start-up, after the QApplication exists: the program
// keeps running with every window closed, windows and the tray show the clock, and Phonon's
// state type is known to the meta-type system; screen readers learn the roles of its windows.
void prepareApplication();

} // namespace dorvell

#endif
