// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_DBUSTRAY_H
#define DORVELL_DBUSTRAY_H

#include <functional>

class QObject;

namespace dorvell {

// Asks whether Qt serves this program's tray icon over D-Bus as a StatusNotifierItem, as it
// does whenever the session has a tray host that speaks that protocol (KDE Plasma, GNOME's
// AppIndicator extension, XFCE, Cinnamon, swaybar, ...) and over XEmbed otherwise. Such hosts
// report a click on the icon, never a double-click. Qt keeps its choice to itself, but an icon
// it serves over D-Bus owns a bus name made of the program's process id, or (served by KDE
// Plasma's Qt integration) is listed by the session's watcher under a connection of this
// process; so the answer is taken from the bus, not guessed from the desktop's name. Ask once
// the icon is visible; Plasma's integration registers it only a moment later.
//
// The bus is asked without waiting for it: `answer` is called once, from the event loop, never
// before this returns; not at all if `context` is deleted first.
void checkTrayIconServedOverDBus(QObject *context, const std::function<void(bool)> &answer);

} // namespace dorvell

#endif
