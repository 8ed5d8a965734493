#pragma once

#include <QWidget>

#include "calc/chance_by_turn.h"

class ChanceChart;
class QKeyEvent;
class QTableWidget;

// "Flip Chance by Turn": the chance that the city has flipped within 1 to 100 turns, for the
// garrison of the last calculation and for up to five units more, as lines and as a table of
// the texts nFlip shows. It belongs to the main window, which tells it each new calculation and
// each slider move; the title-bar close destroys it and the next "Chart" makes a new one.
class chartForm : public QWidget {
    Q_OBJECT

public:
    explicit chartForm(QWidget* owner);

    void ShowChances(const calc::ChancesByTurn& chances);
    void MarkTurn(int turn);
    // Beside the owner, right of it where the screen has room, else left of it; inside the screen.
    void PlaceBeside(const QWidget& owner);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CopySelectedCells();

    ChanceChart* picChart;
    QTableWidget* grdChance;
    int turn_ = 1;  // the slider's turn, marked in the chart and current in the table
};
