#include "WindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace dorvell {

void restoreWindowGeometry(QWidget *window, QSettings *settings, const QString &sizeKey,
                           const QString &positionKey, const QSize &referenceSize)
{
    window->resize(settings->value(sizeKey, window->size()).toSize());

    const QSize reference = referenceSize.isValid() ? referenceSize : window->size();
    QPoint centre;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        centre = screen->geometry().center();
    const QPoint defaultPosition =
        centre - QPoint(qRound(reference.width() / 2.0), qRound(reference.height() / 2.0));
    window->move(settings->value(positionKey, defaultPosition).toPoint());
}

bool platformReportsWindowPositions()
{
    // A Wayland client is never told where the compositor put its windows: Qt reports every
    // top-level window at 0,0 there.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void storeWindowGeometry(const QWidget *window, QSettings *settings, const QString &sizeKey,
                         const QString &positionKey)
{
    settings->setValue(sizeKey, window->size());
    // Where the position is unknown, the one stored before stays for the next X11 session.
    if (platformReportsWindowPositions())
        settings->setValue(positionKey, window->pos());
}

} // namespace dorvell
