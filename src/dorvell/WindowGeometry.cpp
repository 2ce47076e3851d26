#include "WindowGeometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace dorvell {

namespace {

// The length of the overlap of [a, a + length) and [b, b + otherLength), in 64 bits: a stored
// position may lie anywhere in int's range, and its far edge beyond it.
qint64 overlap(qint64 a, qint64 length, qint64 b, qint64 otherLength)
{
    return qMax<qint64>(0, qMin(a + length, b + otherLength) - qMax(a, b));
}

// True when at least half of a window at `position` of `size` lies on one screen. A window
// stored on a monitor that has been unplugged since would otherwise open where nobody sees it.
bool isMostlyOnAScreen(const QPoint &position, const QSize &size)
{
    const qint64 area = qint64(size.width()) * size.height();
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect on = screen->geometry();
        const qint64 shown = overlap(position.x(), size.width(), on.x(), on.width()) *
                             overlap(position.y(), size.height(), on.y(), on.height());
        if (2 * shown >= area)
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
    if (!isMostlyOnAScreen(position, window->size()))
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
