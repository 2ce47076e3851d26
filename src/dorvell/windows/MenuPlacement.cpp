// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/MenuPlacement.h"

#include "windows/WindowGeometry.h"

#include <QMenu>
#include <QScreen>
#include <QWidget>

namespace dorvell {

QPoint menuPosition(const QRect &button, const QSize &size, const QRect &area,
                    Qt::LayoutDirection direction)
{
    QPoint position(direction == Qt::RightToLeft ? button.left()
                                                 : button.right() + 1 - size.width(),
                    button.bottom() + 1);
    if (area.isEmpty())
        return position;
    if (position.y() + size.height() > area.bottom() + 1 &&
        button.top() - size.height() >= area.top())
        position.setY(button.top() - size.height());
    // Left and top last: a menu larger than the area shows its first entries.
    position.setX(qMax(area.left(), qMin(position.x(), area.right() + 1 - size.width())));
    position.setY(qMax(area.top(), qMin(position.y(), area.bottom() + 1 - size.height())));
    return position;
}

void popUpBelow(QMenu *menu, const QWidget *button)
{
    menu->ensurePolished();
    const QRect at(button->mapToGlobal(QPoint(0, 0)), button->size());
    QRect area;
    if (platformReportsWindowPositions()) {
        if (const QScreen *screen = button->screen())
            area = screen->availableGeometry();
    } else {
        // On Wayland the program does not know where its window is, and Qt 5 lets the
        // compositor place a menu only where it is asked to, even past the screen's edge: the
        // one place known to be on the screen is the window itself, which the menu then covers.
        const QWidget *window = button->window();
        area = QRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    }
    menu->popup(menuPosition(at, menu->sizeHint(), area, button->layoutDirection()));
}

} // namespace dorvell
