/*
 * Works out where a window's frame can stand on the screens. AvailableAreas supplies the usable
 * rectangles and FrameMargins the border around the client area. FitFrame then picks the frame's
 * top-left corner from rectangles alone.
 */
#include "ui/screen_fit.h"

#include <algorithm>
#include <limits>

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace {

// The place nearest to lowest..highest; a window longer than the span starts at its start.
int Within(int place, int lowest, int highest)
{
    // The outer max lets lowest win when highest falls below it, a case std::clamp does not allow.
    return std::max(lowest, std::min(place, highest));
}

}  // namespace

// With no areas the frame's own place comes back unchanged.
QPoint FitFrame(const QRect& frame, const QList<QRect>& areas)
{
    QPoint best = frame.topLeft();
    bool bestFits = false;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (const QRect& area : areas) {
        // QRect's right() is left + width - 1, hence the + 1: a 342-wide frame at 1700 in an area
        // 0 to 1919 moves to 1578.
        const QPoint place(Within(frame.left(), area.left(), area.right() + 1 - frame.width()),
                           Within(frame.top(), area.top(), area.bottom() + 1 - frame.height()));
        const bool fits = frame.width() <= area.width() && frame.height() <= area.height();
        const QPoint move = place - frame.topLeft();
        const qint64 distance = qint64(move.x()) * move.x() + qint64(move.y()) * move.y();
        // An area that holds the whole frame beats a nearer one that does not; on equal distance
        // the earlier area stays.
        if ((fits && !bestFits) || (fits == bestFits && distance < bestDistance)) {
            best = place;
            bestFits = fits;
            bestDistance = distance;
        }
    }
    return best;
}

QList<QRect> AvailableAreas()
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

QMargins FrameMargins(const QWidget* window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QWindow* handle = window->windowHandle();
    // Until the window is exposed its real margins may be unknown, so the style's metrics give an
    // estimate.
    if (handle && handle->isExposed() && !handle->frameMargins().isNull())
        return handle->frameMargins();
    const int border =
        2 * window->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, window);
    return {border,
            window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window) + border,
            border, border};
}
