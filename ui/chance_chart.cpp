/*
 * Draws chances by turn as one line for each garrison, with a percent axis, a mark at the chosen
 * turn and a legend. ShowChances and MarkTurn only store what they are given and ask for a
 * repaint; paintEvent then works out the layout afresh from the figures and the font. The
 * resulting Plot is passed to each drawing step, and its At() turns a turn and a percent into a
 * point, so axes, lines and mark agree. DrawLines must run before DrawLegend, which needs its
 * answer. Without any lines a message takes the place of the whole chart.
 */
#include "ui/chance_chart.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QPainter>
#include <QPainterPath>
#include <QPalette>

#include "calc/number_text.h"
#include "ui/number_settings.h"
#include "ui/utf8_text.h"

namespace {

// The axis widens to take in figures this far outside 0 to 100 %, and no further.
constexpr double kLowestShown = -100.0;
// Both limits are multiples of 25 and of 50, so rounding out to whole ticks cannot push the axis
// past them.
constexpr double kHighestShown = 200.0;
constexpr int kTurnTicks[] = {1, 20, 40, 60, 80, 100};

// Hues far apart on the colour wheel; each line also has a dash pattern of its own, so lines
// stay apart for a reader who does not tell the hues apart.
constexpr int kHues[] = {215, 25, 130, 0, 285, 175};
// LinePen picks hue and style with the same slot, counted by the length of kHues, so this list
// must not be the shorter one.
constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                    Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};

QString PercentText(double percent)
{
    return FromUtf8(calc::RealText(percent, UserNumberFormat())) + QLatin1Char('%');
}

// Ticks every 25 % on the usual axis, every 50 % on a widened one.
double TickStep(double lowest, double highest)
{
    // A span of exactly 150, such as 0 to 150, still has ticks every 25; 0 to 175 has them every
    // 50.
    return highest - lowest > 150.0 ? 50.0 : 25.0;
}

// The lowest and highest percent that the axis shows for these figures.
std::pair<double, double> PercentSpan(const calc::ChancesByTurn& chances)
{
    double lowest = 0.0;
    double highest = 100.0;
    for (const calc::GarrisonChances& line : chances.lines) {
        for (const std::optional<double>& chance : line.chances) {
            if (!chance)
                continue;
            // Starting from 0 and 100, the span can only grow, so the usual axis is always within
            // it and its width is never zero. A figure of -30 lowers the bottom to -30, one of
            // -250 only to -100.
            lowest = std::max(kLowestShown, std::min(lowest, *chance));
            highest = std::min(kHighestShown, std::max(highest, *chance));
        }
    }
    // Out to whole ticks; an axis that comes out wider takes the wider ticks and their bounds.
    double step = 25.0;
    std::pair<double, double> span{std::floor(lowest / step) * step,
                                   std::ceil(highest / step) * step};
    // With a highest figure of 160 the first rounding gives 0 to 175, which calls for the wider
    // step, and the second gives 0 to 200. Rounding out never narrows the span, so TickStep finds
    // the same step again when it is given the final bounds.
    step = TickStep(span.first, span.second);
    return {std::floor(lowest / step) * step, std::ceil(highest / step) * step};
}

}  // namespace

ChanceChart::ChanceChart(QWidget* parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
}

void ChanceChart::ShowChances(const calc::ChancesByTurn& chances)
{
    chances_ = chances;
    update();
}

void ChanceChart::MarkTurn(int turn)
{
    // Marking the turn already marked costs no repaint.
    if (turn == turn_)
        return;
    turn_ = turn;
    update();
}

QSize ChanceChart::sizeHint() const
{
    return QSize(460, 180);
}

QSize ChanceChart::minimumSizeHint() const
{
    const int line = fontMetrics().lineSpacing();
    // Measured in line heights, so that it grows with the font. PlotFor takes 3.9 of the 8 lines
    // for the margins above and below, which leaves about 4.1 for the plot.
    return QSize(LegendWidth() + 12 * line, 8 * line);
}

QPointF ChanceChart::Plot::At(int turn, double percent) const
{
    // Far figures are held a span beyond the edge, so that the path stays drawable; the clip cuts
    // it at the edge.
    const double span = highest - lowest;
    const double held = std::clamp(percent, lowest - span, highest + span);
    // Turn 1 falls on the left edge and turn kChartTurns on the right, hence the two subtractions
    // of 1. On the next line the height is subtracted because y grows downward: on a 0 to 100
    // axis, 25 % stands a quarter of the height above the bottom.
    const double x = area.left() + area.width() * (turn - 1) / (calc::kChartTurns - 1);
    const double y = area.bottom() - area.height() * (held - lowest) / span;
    return QPointF(x, y);
}

int ChanceChart::LegendWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    // The zero-risk text has no line sample beside it and is measured alone. The garrisons' texts
    // each need two line heights more, the room DrawLegend leaves for the sample and its gap.
    int widest = metrics.horizontalAdvance(FromUtf8(calc::ZeroRiskText(chances_)));
    for (const calc::GarrisonChances& line : chances_.lines)
        widest =
            std::max(widest, metrics.horizontalAdvance(FromUtf8(calc::UnitsText(line.garrison))) +
                                 2 * metrics.lineSpacing());
    return widest + metrics.averageCharWidth();
}

ChanceChart::Plot ChanceChart::PlotFor(const QRectF& inside) const
{
    const QFontMetrics metrics = fontMetrics();
    const auto [lowest, highest] = PercentSpan(chances_);
    int labelWidth = 0;
    // Each label is measured, since the widest need not be the last: "-100%" can take more room
    // than "200%".
    for (double tick = lowest; tick <= highest; tick += TickStep(lowest, highest))
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(PercentText(tick)));
    const int line = metrics.lineSpacing();
    Plot plot;
    plot.lowest = lowest;
    plot.highest = highest;
    // The margins hold what is drawn outside the plot: tick labels on the left, the turn mark's
    // label above, turn numbers and the caption below, and the legend on the right. The extra line
    // on the right is the gap at which DrawLegend starts.
    plot.area =
        inside.adjusted(labelWidth + line / 2, 1.4 * line, -(LegendWidth() + line), -2.5 * line);
    return plot;
}

void ChanceChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (chances_.lines.empty()) {
        DrawNoRisk(painter);
        return;
    }
    const Plot plot = PlotFor(QRectF(rect()).adjusted(4, 0, -4, 0));
    DrawAxes(painter, plot);
    // The turn mark is drawn after the lines so that it lies over them.
    const bool offScale = DrawLines(painter, plot);
    DrawTurnMark(painter, plot);
    DrawLegend(painter, plot, offScale);
}

void ChanceChart::DrawNoRisk(QPainter& painter) const
{
    painter.setPen(palette().color(QPalette::Text));
    const int margin = fontMetrics().lineSpacing();
    painter.drawText(rect().adjusted(margin, margin, -margin, -margin),
                     Qt::AlignCenter | Qt::TextWordWrap, FromUtf8(calc::NoRiskText(chances_)));
}

void ChanceChart::DrawAxes(QPainter& painter, const Plot& plot) const
{
    const QColor text = palette().color(QPalette::Text);
    QColor grid = palette().color(QPalette::Mid);
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.lineSpacing();

    for (double tick = plot.lowest; tick <= plot.highest;
         tick += TickStep(plot.lowest, plot.highest)) {
        const double y = plot.At(1, tick).y();
        // Ticks are whole multiples of 25 and exact as doubles, so comparing them with == is
        // sound. The lines at 0 and 100 are heavier, which keeps the usual range visible on a
        // widened axis.
        painter.setPen(QPen(grid, tick == 0.0 || tick == 100.0 ? 1.0 : 0.5, Qt::DotLine));
        painter.drawLine(QPointF(plot.area.left(), y), QPointF(plot.area.right(), y));
        painter.setPen(text);
        const QRectF label(0, y - line / 2.0, plot.area.left() - line / 4.0, line);
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, PercentText(tick));
    }
    for (int turn : kTurnTicks) {
        // Only x is used here, so the percent passed does not matter.
        const double x = plot.At(turn, 0.0).x();
        painter.setPen(QPen(grid, 0.5, Qt::DotLine));
        painter.drawLine(QPointF(x, plot.area.top()), QPointF(x, plot.area.bottom()));
        painter.setPen(text);
        const QRectF label(x - 2 * line, plot.area.bottom() + 2, 4 * line, line);
        painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, FromUtf8(calc::IntegerText(turn)));
    }
    const QRectF caption(plot.area.left(), plot.area.bottom() + line + 2, plot.area.width(), line);
    painter.drawText(caption, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Turns"));
    painter.setPen(QPen(text, 1.0));
    // A brush would fill the rectangle and cover the grid just drawn.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot.area);
}

bool ChanceChart::DrawLines(QPainter& painter, const Plot& plot) const
{
    bool offScale = false;
    const double mark = fontMetrics().lineSpacing() / 3.0;
    painter.save();
    // This clip reaches one arrowhead beyond the plot on each side, or the arrowheads, which point
    // outward from the edge, would be cut off.
    painter.setClipRect(plot.area.adjusted(-mark, -mark, mark, mark));
    for (std::size_t index = 0; index < chances_.lines.size(); ++index) {
        const calc::GarrisonChances& line = chances_.lines[index];
        const QPen pen = LinePen(index);
        QPainterPath path;
        QPainterPath beyond;
        bool open = false;
        std::optional<double> previous;
        for (std::size_t turn = 0; turn < line.chances.size(); ++turn) {
            const std::optional<double> chance = line.chances[turn];
            const QPointF point =
                plot.At(static_cast<int>(turn) + 1, chance ? *chance : plot.lowest);
            const bool inScale = chance && *chance >= plot.lowest && *chance <= plot.highest;
            offScale = offScale || !inScale;
            // A figure past the reals leaves a gap, as nFlip shows "n/a" there. A step that
            // stays beyond the scale is not drawn: only an arrowhead at the edge tells of it.
            const bool previousInScale =
                previous && *previous >= plot.lowest && *previous <= plot.highest;
            // A step is drawn if at least one of its ends is in scale. On an axis up to 200, the
            // figures 150, 250, 300 and 180 give a step up to 250, nothing from 250 to 300, and a
            // step down from 300 to 180. The clip cuts both at the top edge, and 250 and 300 each
            // get an arrowhead.
            if (chance && previous && (inScale || previousInScale)) {
                // The index counts from 0 and At() from 1, so the bare index is the number of the
                // turn before. A new piece starts there, which lets a line resume after a gap or a
                // stretch out of scale.
                if (!open)
                    path.moveTo(plot.At(static_cast<int>(turn), *previous));
                path.lineTo(point);
                open = true;
            } else {
                open = false;
            }
            if (chance && !inScale) {
                // The arrowhead's base lies on the edge that the figure passed and its tip one
                // mark further out: upward, with a negative offset, above the scale and downward
                // below it.
                const double edge = *chance > plot.highest ? plot.area.top() : plot.area.bottom();
                const double tip = *chance > plot.highest ? -mark : mark;
                beyond.moveTo(point.x() - mark / 2, edge);
                beyond.lineTo(point.x(), edge + tip);
                beyond.lineTo(point.x() + mark / 2, edge);
                beyond.closeSubpath();
            }
            previous = chance;
        }
        // The line itself is cut exactly at the plot's edge. Restoring brings back the wider clip
        // for the arrowheads.
        painter.save();
        painter.setClipRect(plot.area);
        painter.setPen(pen);
        painter.drawPath(path);
        painter.restore();
        painter.setPen(Qt::NoPen);
        painter.setBrush(pen.color());
        painter.drawPath(beyond);
        // The next garrison's path would otherwise be filled with this one's colour.
        painter.setBrush(Qt::NoBrush);
    }
    painter.restore();
    return offScale;
}

void ChanceChart::DrawTurnMark(QPainter& painter, const Plot& plot) const
{
    const double x = plot.At(turn_, 0.0).x();
    const QColor mark = palette().color(QPalette::Highlight);
    painter.setPen(QPen(mark, 1.5));
    painter.drawLine(QPointF(x, plot.area.top()), QPointF(x, plot.area.bottom()));
    const QString label = QStringLiteral("Turn %1").arg(FromUtf8(calc::IntegerText(turn_)));
    const QFontMetrics metrics = fontMetrics();
    const double width = metrics.horizontalAdvance(label) + 4;
    // Beside the line, on whichever side there is room.
    const double left = x + width + 2 < plot.area.right() ? x + 2 : x - width - 2;
    painter.setPen(palette().color(QPalette::Text));
    // The label stands above the plot and uses one of the 1.4 line heights that PlotFor keeps free
    // there.
    painter.drawText(
        QRectF(left, plot.area.top() - metrics.lineSpacing(), width, metrics.lineSpacing()),
        Qt::AlignCenter, label);
}

void ChanceChart::DrawLegend(QPainter& painter, const Plot& plot, bool offScale) const
{
    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.lineSpacing();
    const double left = plot.area.right() + line;
    double top = plot.area.top();
    for (std::size_t index = 0; index < chances_.lines.size(); ++index) {
        const double middle = top + line / 2.0;
        painter.setPen(LinePen(index));
        // The sample is 1.5 line heights long and the text starts at 2, in step with the width
        // LegendWidth allows.
        painter.drawLine(QPointF(left, middle), QPointF(left + 1.5 * line, middle));
        painter.setPen(palette().color(QPalette::Text));
        painter.drawText(QRectF(left + 2 * line, top, width() - left - 2 * line, line),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         FromUtf8(calc::UnitsText(chances_.lines[index].garrison)));
        top += line;
    }
    // After the loop, top is just below the last entry. With three garrisons this text starts 3.5
    // line heights below the plot's top, and the note on arrowheads 5 below it.
    painter.drawText(QRectF(left, top + line / 2.0, width() - left, line),
                     Qt::AlignLeft | Qt::AlignVCenter, FromUtf8(calc::ZeroRiskText(chances_)));
    if (offScale)
        painter.drawText(
            QRectF(left, top + 2 * line, width() - left, plot.area.bottom() - top),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
            QStringLiteral("Arrowheads: figures beyond the scale; the table has them all."));
}

QPen ChanceChart::LinePen(std::size_t line) const
{
    // Dark schemes get light lines and light schemes dark ones, whatever the base colour is.
    const bool dark = palette().color(QPalette::Base).lightness() < 128;
    // A seventh line takes the first hue and style again; only the very first line is 2.0 wide, so
    // the two still differ in width.
    const std::size_t slot = line % std::size(kHues);
    QPen pen(QColor::fromHsl(kHues[slot], 200, dark ? 165 : 95), line == 0 ? 2.0 : 1.5);
    pen.setStyle(kStyles[slot]);
    // Other caps would lengthen every dash at both ends and narrow the gaps that tell the patterns
    // apart.
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}
