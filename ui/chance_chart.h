#pragma once

#include <QWidget>

#include "calc/chance_by_turn.h"

class QPainter;
class QPaintEvent;

// The lines of the cumulative chance by turn, drawn with the window's palette and font: turns
// along, percent up, a legend on the right, the slider's turn marked. The axis spans 0 to 100 %,
// widened to take in figures down to -100 % and up to 200 %. A line that leaves that scale is
// cut at its edge, each turn beyond it is an arrowhead on the edge, and the legend says so: the
// table below holds every figure.
class ChanceChart : public QWidget {
    Q_OBJECT

public:
    explicit ChanceChart(QWidget* parent = nullptr);

    void ShowChances(const calc::ChancesByTurn& chances);
    void MarkTurn(int turn);
    int MarkedTurn() const { return turn_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Plot {
        QRectF area;
        double lowest = 0.0;
        double highest = 100.0;
        QPointF At(int turn, double percent) const;
    };

    Plot PlotFor(const QRectF& inside) const;
    int LegendWidth() const;
    void DrawNoRisk(QPainter& painter) const;
    void DrawAxes(QPainter& painter, const Plot& plot) const;
    bool DrawLines(QPainter& painter, const Plot& plot) const;
    void DrawTurnMark(QPainter& painter, const Plot& plot) const;
    void DrawLegend(QPainter& painter, const Plot& plot, bool offScale) const;
    QPen LinePen(std::size_t line) const;

    calc::ChancesByTurn chances_;
    int turn_ = 1;
};
