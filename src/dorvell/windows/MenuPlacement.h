// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_MENUPLACEMENT_H
#define DORVELL_MENUPLACEMENT_H

#include <QPoint>
#include <QRect>
#include <QSize>

class QMenu;
class QWidget;

namespace dorvell {

// The top-left corner, in global coordinates, of a menu of `size` opened from the button at
// `button`: just below it, or just above it where there is no room below in `area`; its right
// edge on the button's right edge (its left edge on the button's left, right to left). Where it
// would still leave `area` it is moved back into it, so that every entry can be reached.
QPoint menuPosition(const QRect &button, const QSize &size, const QRect &area,
                    Qt::LayoutDirection direction);

// Pops `menu` up as the menu of `button`, within the available area of the button's screen
// (within the button's window where positions are not known).
void popUpBelow(QMenu *menu, const QWidget *button);

} // namespace dorvell

#endif
