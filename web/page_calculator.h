#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/chance_by_turn.h"
#include "calc/flip_state.h"
#include "calc/number_format.h"
#include "distance/distance_panel.h"

namespace web {

// What "Calculate" shows: the three result texts, or calculated false when the entries passed
// the check but the calculation could not complete (a ratio it cannot use).
struct CalculationShown {
    bool calculated = false;
    std::string percentBox;
    std::string troopBox;
    std::string nFlip;
};

// The panel's shown figures after an edit of an axis box, and the ratio passed on into dRatio.
struct PanelShown {
    std::string tbxDistanceAI;
    std::string tbxdistance;
    std::string tbxDistanceRatio;
    bool cmdOKEnabled = false;
    bool ratioPassed = false;
    std::string passedRatio;
};

// One garrison's line of the chart: chances is NaN where the figure is no real.
struct ChartLine {
    std::string name;
    std::string summary;
    std::vector<double> chances;
    std::vector<std::string> texts;
};

struct ChartShown {
    // Where the figures come from, and whether a failed calculation came after them.
    std::string source;
    // The turns' texts, 1 to 100, which head the table's rows.
    std::vector<std::string> turns;
    std::vector<ChartLine> lines;
    // The legend's zero-risk entry, or the sentence that stands instead of lines.
    std::string zeroRisk;
};

// The main window's state behind the page: the page hands it the typed texts and shows what it
// answers, as the desktop window does with the same core.
class PageCalculator {
public:
    PageCalculator();

    // The separators of the player's language, which the page reads from the browser.
    void SetNumberFormat(const std::string& decimalSeparator,
                         const std::string& thousandsSeparator);

    void SetAiTiles(int index);
    void SetCultureFactor(int index);
    void SetStatusFactor(int index);

    // The warning for the first entry that fails the check, or "" when all pass.
    std::string EntryProblem(const calc::FlipEntries& entries) const;
    // nFlip shows the chance for the slider's turn. One that cannot complete leaves the chart
    // with the last successful one's figures, said to be older.
    CalculationShown Calculate(const calc::FlipEntries& entries, int turns);
    // A calculation that the entry check refused: the chart's figures are older than it.
    void RefuseEntries();

    std::string TurnText(int turns) const;
    std::string CumulativeText(int turns) const;

    PanelShown UpdatePlayerDistance(const std::string& neswText, const std::string& nwseText);
    PanelShown UpdateAiDistance(const std::string& neswText, const std::string& nwseText);

    bool HasChart() const { return calculatedCity_.has_value(); }
    ChartShown Chart() const;
    // The chart's cells (rows[i] and lines[i], row 0 turn 1) laid out for a spreadsheet.
    std::string ChartCopy(const std::vector<int>& rows, const std::vector<int>& lines) const;
    // Where the chart's figures come from, after an outdating or a new calculation.
    std::string ChartSource() const;

private:
    PanelShown ShownPanel(const std::optional<std::string>& passedRatio) const;

    calc::FlipState state_;
    distance::PanelView panel_;
    calc::NumberFormat format_;
    std::optional<calc::CalculatedCity> calculatedCity_;
    bool chartOutdated_ = false;
};

}  // namespace web
