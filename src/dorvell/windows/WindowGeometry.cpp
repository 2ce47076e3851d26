// SPDX-FileCopyrightText: 2026 Dorvell developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/WindowGeometry.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QWidget>

#include <limits>

namespace dorvell {

namespace {

// The length of the overlap of [a, a + length) and [b, b + otherLength), in 64 bits: a stored
// position may lie anywhere in int's range, and its far edge beyond it.
qint64 overlap(qint64 a, qint64 length, qint64 b, qint64 otherLength)
{
    return qMax<qint64>(0, qMin(a + length, b + otherLength) - qMax(a, b));
}

// The screen that shows the most of a window at `position` of `size`; the primary screen when
// none shows any of it.
QScreen *screenShowing(const QPoint &position, const QSize &size)
{
    QScreen *best = QGuiApplication::primaryScreen();
    qint64 bestShown = 0;
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect on = screen->geometry();
        const qint64 shown = overlap(position.x(), size.width(), on.x(), on.width()) *
                             overlap(position.y(), size.height(), on.y(), on.height());
        if (shown > bestShown) {
            best = screen;
            bestShown = shown;
        }
    }
    return best;
}

// True when at least half of a window at `position` of `size` lies on one screen. A window
// stored on a monitor that has been unplugged since would otherwise open where nobody sees it.
bool isMostlyOnAScreen(const QPoint &position, const QSize &storedSize)
{
    // A window not yet laid out (or stored with an empty size) still has a corner that must be
    // on a screen; with no area at all, "half of nothing" would hold anywhere.
    const QSize size = storedSize.expandedTo(QSize(1, 1));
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

// In 64 bits: a window may have been put where its far edges lie beyond int's range.
QMargins marginsOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    const auto margin = [](qint64 outer, qint64 within) {
        return int(qBound<qint64>(0, outer - within, std::numeric_limits<int>::max()));
    };
    return QMargins(margin(inner.left(), frame.left()), margin(inner.top(), frame.top()),
                    margin(frame.right(), inner.right()), margin(frame.bottom(), inner.bottom()));
}

// The frame the window manager will put round a window, which is known only once the window is
// shown: that of another shown window, or else a generous guess from the style's title bar.
QMargins expectedFrame(const QWidget *window)
{
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && !marginsOf(other).isNull())
            return marginsOf(other);
    }
    const int border = qMax(4, window->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth));
    const int title = 2 * window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QMargins(border, title, border, border);
}

// The available area of `screen`: without the panels and docks that keep room for themselves.
QRect availableArea(const QScreen *screen)
{
    return screen ? screen->availableGeometry() : QRect();
}

// Once the window manager has framed the window, the frame itself must fit the screen's
// available area, and its title bar must lie on it. The frame guessed before showing may have
// been too small for that; this sets it right, once, when the real frame is known. It judges
// the frame at the place the window was put, not where the window is said to be at that moment:
// while a window manager frames a window (openbox, on X11), the window is reported for a moment
// at the screen's corner, inside a frame not yet moved to its place, and "correcting" that
// would send the window to the corner for good.
class FrameCheck : public QObject
{
public:
    explicit FrameCheck(QWidget *window)
        : QObject(window), mWindow(window), mPosition(window->pos()), mSize(window->size())
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The place may still change between restoring and showing (a ring window steps aside
        // from those already open); once shown, it is the window manager's to report.
        if (watched == mWindow && event->type() == QEvent::Show) {
            mPosition = mWindow->pos();
            mSize = mWindow->size();
        }
        if (watched == mWindow &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
             event->type() == QEvent::Show) &&
            mWindow->isVisible() && !marginsOf(mWindow).isNull()) {
            // Queued: the window may still be in the middle of its own geometry change.
            QMetaObject::invokeMethod(
                this, [this] { check(); }, Qt::QueuedConnection);
            mWindow->removeEventFilter(this);
        }
        return false;
    }

private:
    void check()
    {
        const QRect frame(mPosition, mSize.grownBy(marginsOf(mWindow)));
        const QRect area = availableArea(screenShowing(frame.topLeft(), frame.size()));
        if (area.isEmpty()) {
            deleteLater();
            return;
        }
        const QSize tooBig = (frame.size() - area.size()).expandedTo(QSize(0, 0));
        if (tooBig.width() > 0 || tooBig.height() > 0)
            mWindow->resize(mSize - tooBig);
        QPoint position = frame.topLeft();
        if (tooBig.width() > 0)
            position.setX(area.left());
        if (tooBig.height() > 0 || position.y() < area.top())
            position.setY(area.top());
        if (position != frame.topLeft())
            mWindow->move(position);
        deleteLater();
    }

    QWidget *mWindow;
    // Where and how large the program made the window when it was shown.
    QPoint mPosition;
    QSize mSize;
};

} // namespace

void restoreWindowGeometry(QWidget *window, QSettings *settings, const QString &sizeKey,
                           const QString &positionKey, const QSize &referenceSize)
{
    const QSize storedSize = settings->value(sizeKey, window->size()).toSize();
    const QVariant storedPosition = settings->value(positionKey);

    // A window larger than its screen (stored on a bigger monitor, or by hand) would open with
    // its title bar or its buttons out of reach: it gets no more than the screen has room for,
    // frame included.
    const QMargins frame = expectedFrame(window);
    const QRect area =
        availableArea(storedPosition.isValid() ? screenShowing(storedPosition.toPoint(), storedSize)
                                               : QGuiApplication::primaryScreen());
    QSize size = storedSize;
    if (!area.isEmpty())
        size = size.boundedTo(area.size().shrunkBy(frame).expandedTo(QSize(1, 1)));
    window->resize(size);
    const bool bounded = size != storedSize;

    const QSize reference = referenceSize.isValid() ? referenceSize : window->size();
    QPoint centre;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        centre = screen->geometry().center();
    QPoint position = storedPosition.isValid() ? storedPosition.toPoint()
                                               : centre - QPoint(qRound(reference.width() / 2.0),
                                                                 qRound(reference.height() / 2.0));
    // Before the window is shown its frame is not known; its client size stands in for it.
    if (!isMostlyOnAScreen(position, window->size()))
        position = centre - QPoint(qRound(window->width() / 2.0), qRound(window->height() / 2.0));

    // The title bar lands on the screen, below any panel at its top; a window that had to be
    // made smaller lies wholly on it.
    const QRect on = availableArea(screenShowing(position, window->size()));
    if (!on.isEmpty()) {
        const QSize outer = window->size().grownBy(frame);
        position.setY(qBound(on.top(), position.y(), qMax(on.top(), on.bottom() - frame.top())));
        if (bounded) {
            position.setX(
                qBound(on.left(), position.x(), qMax(on.left(), on.right() + 1 - outer.width())));
            position.setY(qMin(position.y(), qMax(on.top(), on.bottom() + 1 - outer.height())));
        }
    }
    window->move(position);
    if (platformReportsWindowPositions())
        new FrameCheck(window);
}

void stepAsideFrom(QWidget *window, const QList<const QWidget *> &open)
{
    if (open.isEmpty() || !platformReportsWindowPositions())
        return;
    // A title bar's height down and to the right leaves the title bar and the left edge of the
    // window behind in sight.
    const QMargins frame = expectedFrame(window);
    const int step = qMax(frame.top(), window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    const QSize outer = window->size().grownBy(frame);
    const auto taken = [&](const QPoint &at) {
        for (const QWidget *other : open) {
            const QPoint apart = other->pos() - at;
            if (qAbs(apart.x()) < step && qAbs(apart.y()) < step)
                return true;
        }
        return false;
    };
    QPoint position = window->pos();
    const QRect area = availableArea(screenShowing(position, window->size()));
    // Every open window takes at most one place of each round, and the round starts once more
    // from the corner: when all of them are taken, the last place tried is as good as any.
    for (int tries = 2 * open.size() + 1; tries > 0 && taken(position); --tries) {
        position += QPoint(step, step);
        if (!area.isEmpty() && (qint64(position.x()) + outer.width() > qint64(area.right()) + 1 ||
                                qint64(position.y()) + outer.height() > qint64(area.bottom()) + 1))
            position = area.topLeft();
    }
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
