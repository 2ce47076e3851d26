#include "WindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace dorvell {

namespace {

// True when at least half of `frame` lies on one screen. A window stored on a monitor that has
// been unplugged since would otherwise open where nobody sees it.
bool isMostlyOnAScreen(const QRect &frame)
{
    const qint64 area = qint64(frame.width()) * frame.height();
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect shown = frame.intersected(screen->geometry());
        if (2 * qint64(shown.width()) * shown.height() >= area)
            return true;
    }
    return false;
}

} // namespace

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
    QPoint position = settings->value(positionKey, defaultPosition).toPoint();
    // Before the window is shown its frame is not known; its client size stands in for it.
    if (!isMostlyOnAScreen(QRect(position, window->size())))
        position = centre - QPoint(qRound(window->width() / 2.0), qRound(window->height() / 2.0));
    window->move(position);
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
