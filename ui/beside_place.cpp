#include "ui/beside_place.h"

#include <algorithm>
#include <tuple>

namespace {

// Between the owner's frame and the window's.
constexpr int kGap = 8;

int Within(int place, int lowest, int highest)
{
    return std::max(lowest, std::min(place, highest));
}

qint64 Surface(const QRect& rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

qint64 Covered(const QRect& window, const QRect& under)
{
    return Surface(window.intersected(under));
}

// The window in a free strip beside the owner, as large as the strip lets it, as near the
// owner's top (or left) edge as it can; empty when the strip is smaller than the minimum.
QRect InStrip(const QRect& strip, bool across, const BesideRequest& request)
{
    if (strip.width() < request.minimum.width() || strip.height() < request.minimum.height())
        return {};
    const QSize size = request.preferred.boundedTo(strip.size());
    return {across ? Within(request.owner.left(), strip.left(), strip.right() + 1 - size.width())
                   : strip.left(),
            across ? strip.top()
                   : Within(request.owner.top(), strip.top(), strip.bottom() + 1 - size.height()),
            size.width(), size.height()};
}

}  // namespace

QRect BesideFrame(const BesideRequest& request)
{
    const QRect& owner = request.owner;
    const QRect& area = request.area;
    const int right = area.right() + 1;
    const int bottom = area.bottom() + 1;
    const QRect toRight(QPoint(owner.right() + 1 + kGap, area.top()),
                        QPoint(area.right(), area.bottom()));
    const QRect toLeft(area.topLeft(), QPoint(owner.left() - kGap - 1, area.bottom()));
    const QRect below(QPoint(area.left(), owner.bottom() + 1 + kGap), area.bottomRight());
    const QRect above(area.topLeft(), QPoint(area.right(), owner.top() - kGap - 1));
    // A strip with no room at all comes out with a negative size, which no minimum fits.
    const QRect sides[] = {InStrip(toRight, false, request), InStrip(toLeft, false, request),
                           InStrip(below, true, request), InStrip(above, true, request)};
    const QRect* roomiest = nullptr;
    for (const QRect& side : sides)
        if (!side.isEmpty() && (!roomiest || Surface(side) > Surface(*roomiest)))
            roomiest = &side;
    if (roomiest)
        return *roomiest;

    // No side has room: the window at its smallest, at each place where one of its edges meets
    // an edge of the area, of the owner or of the kept part.
    const QSize size = request.minimum.boundedTo(area.size());
    const QRect& kept = request.kept;
    const int lefts[] = {area.left(),       right - size.width(),       owner.left() - size.width(),
                         owner.right() + 1, kept.left() - size.width(), kept.right() + 1};
    const int tops[] = {area.top(),         bottom - size.height(),     owner.top() - size.height(),
                        owner.bottom() + 1, kept.top() - size.height(), kept.bottom() + 1};
    QRect best;
    std::tuple<qint64, qint64> least{-1, -1};
    for (int left : lefts) {
        for (int top : tops) {
            const QRect place(Within(left, area.left(), right - size.width()),
                              Within(top, area.top(), bottom - size.height()), size.width(),
                              size.height());
            const std::tuple<qint64, qint64> covered{Covered(place, kept), Covered(place, owner)};
            if (std::get<0>(least) < 0 || covered < least) {
                best = place;
                least = covered;
            }
        }
    }
    return best;
}
