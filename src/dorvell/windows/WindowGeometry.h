// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DORVELL_WINDOWGEOMETRY_H
#define DORVELL_WINDOWGEOMETRY_H

#include <QList>
#include <QSize>
#include <QString>

class QSettings;
class QWidget;

namespace dorvell {

class MainWidgetKeys
{
protected:
    static QString sizeKey() { return QLatin1String("main_widget/size"); }
    static QString positionKey() { return QLatin1String("main_widget/position"); }
};

class AlarmParamsDialogKeys
{
protected:
    static QString sizeKey() { return QLatin1String("alarm_params_dialog/size"); }
    static QString positionKey() { return QLatin1String("alarm_params_dialog/position"); }
    static QString lastDirKey() { return QLatin1String("alarm_params_dialog/last_dir"); }
};

class RingWidgetKeys
{
protected:
    static QString sizeKey() { return QLatin1String("ring_widget/size"); }
    static QString positionKey() { return QLatin1String("ring_widget/position"); }
};

// Resizes the window to its stored size (default: its current size), then moves it to its
// stored position (default: centred on the primary screen for a window of `referenceSize`;
// an invalid reference size means the window's restored size). A window that would then lie
// mostly off every screen is centred on the primary screen instead. Wherever it goes, its title
// bar lands within the screen's available area (below a panel at the top); a stored size larger
// than that area is made to fit it, frame included, and such a window lies wholly on it. The
// frame is known only once the window is shown: it is checked again then.
void restoreWindowGeometry(QWidget *window, QSettings *settings, const QString &sizeKey,
                           const QString &positionKey, const QSize &referenceSize = QSize());

// Moves a window that is about to open, already restored, out of the way of the `open` windows
// that stand where it would (within a title bar's height): a title bar's height down and to
// the right at a time, so that each of them keeps its title bar in sight, and back to the
// top-left corner of the screen's available area where the next step would take its frame past
// the area's right or bottom edge. Where positions are not known (Wayland) it leaves the window
// where it is: the compositor places it.
void stepAsideFrom(QWidget *window, const QList<const QWidget *> &open);

// Stores the window's size and, where the platform reports it, its position.
void storeWindowGeometry(const QWidget *window, QSettings *settings, const QString &sizeKey,
                         const QString &positionKey);

// False on Wayland, where a client cannot know where its windows are.
bool platformReportsWindowPositions();

} // namespace dorvell

#endif
