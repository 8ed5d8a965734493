#pragma once

#include <optional>
#include <string>

#include <QRect>
#include <QWidget>

#include "calc/chance_by_turn.h"

class ChanceChart;
class QAction;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QModelIndex;
class QTableWidget;

// Where the player last put a chart window, kept by its owner so that the next one opens there:
// the frame's top left corner and the client size.
struct ChartPlace {
    std::optional<QRect> given;
};

// "Flip Chance by Turn": the chance that the city has flipped within 1 to 100 turns, for the
// garrison of the last calculation and for up to five units more, as lines and as a table. It
// belongs to the main window, which tells it each new calculation, each failed one and each
// slider move; the title-bar close destroys it and the next "Chart" makes a new one.
class chartForm : public QWidget {
    Q_OBJECT

public:
    chartForm(QWidget* owner, ChartPlace& place);

    void ShowChances(const calc::ChancesByTurn& chances);
    // The figures stay, and the window says that they are from before the failed calculation.
    void ShowCalculationFailed();
    void MarkTurn(int turn);
    // Where the player put the last chart, else beside the owner, leaving `kept` (the owner's
    // controls, in screen coordinates) in view.
    void PlaceBeside(const QWidget& owner, const QRect& kept);
    // Out from under an owner that has grown over it.
    void StepAsideFrom(const QWidget& owner, const QRect& kept);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void grdChanceCurrentChanged(const QModelIndex& current);
    void actCopyTriggered();
    void actCopyAllTriggered();

private:
    void PlaceNextTo(const QWidget& owner, const QRect& kept, const QSize& preferred);
    bool MovedByPlayer() const;
    void ShowDescription();
    void CopyCells(const QList<QModelIndex>& cells);

    ChartPlace& place_;
    QLabel* lblCalculation;
    ChanceChart* picChart;
    QTableWidget* grdChance;
    QAction* actCopy;
    QAction* actCopyAll;
    calc::ChancesByTurn chances_;  // what the table lists, for its copies
    int turn_ = 1;             // the slider's turn, marked in the chart and current in the table
    std::string calculation_;  // what the figures come from
    QString summary_;          // what they show, line by line
    bool outdated_ = false;
    QRect placed_;  // where this window put itself: the frame's top left corner and client size
};
