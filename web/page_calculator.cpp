/*
 * Keeps the calculator's state between the page's calls and turns the core's results into texts
 * and rows the page can show. The setters and Calculate work on state_, and a successful
 * calculation is also saved in calculatedCity_, from which Chart, ChartSource and ChartCopy work
 * out their answers anew. chartOutdated_ records that a failed or refused attempt has followed
 * that success. The distance updates go through panel_ and state_, and format_ supplies the
 * separators throughout.
 */
#include "web/page_calculator.h"

#include <limits>

#include "calc/cumulative_chance.h"
#include "calc/entry_check.h"
#include "calc/number_text.h"
#include "design/window_texts.h"

namespace web {

PageCalculator::PageCalculator()
{
    state_.LoadDefaults();
}

// The new separators apply from the next call on, to the chart as well, since its texts are made
// again from the saved city whenever they are asked for.
void PageCalculator::SetNumberFormat(const std::string& decimalSeparator,
                                     const std::string& thousandsSeparator)
{
    format_ = {.decimalSeparator = decimalSeparator, .thousandsSeparator = thousandsSeparator};
}

void PageCalculator::SetAiTiles(int index)
{
    // The cast narrows to 16 bits, so the index must lie within -32768 to 32767; the same holds
    // for the two setters below.
    state_.SetAiTiles(static_cast<std::int16_t>(index));
}

void PageCalculator::SetCultureFactor(int index)
{
    state_.SetCultureFactor(static_cast<std::int16_t>(index));
}

void PageCalculator::SetStatusFactor(int index)
{
    state_.SetStatusFactor(static_cast<std::int16_t>(index));
}

// The check also depends on state_.aiTiles, so SetAiTiles has to come before it when the choice
// has changed.
std::string PageCalculator::EntryProblem(const calc::FlipEntries& entries) const
{
    return calc::FindEntryProblem(entries, state_.aiTiles, format_).value_or(std::string());
}

CalculationShown PageCalculator::Calculate(const calc::FlipEntries& entries, int turns)
{
    // An impossible ratio is turned away before state_.Calculate runs. Both failures return a
    // default CalculationShown: calculated is false and the three texts are empty.
    if (!calc::IsPossibleDistanceRatio(entries.dRatio, format_)) {
        RefuseEntries();
        return {};
    }
    const auto result = state_.Calculate(entries, format_);
    if (!result) {
        RefuseEntries();
        return {};
    }
    // Saved only after success, so a failed attempt leaves the previous city for the chart to
    // show.
    calculatedCity_ = calc::CalculatedCity{.state = state_, .entries = entries};
    chartOutdated_ = false;
    return {.calculated = true,
            .percentBox = result.value().percentBox,
            .troopBox = result.value().troopBox,
            .nFlip = calc::CalculatedChanceText(state_.flipPercent,
                                                static_cast<std::int16_t>(turns), format_)};
}

void PageCalculator::RefuseEntries()
{
    // Before the first success there is no chart to be outdated, so the flag stays false; after
    // one, it is true until the next success clears it.
    chartOutdated_ = calculatedCity_.has_value();
}

std::string PageCalculator::TurnText(int turns) const
{
    return calc::IntegerText(turns);
}

std::string PageCalculator::CumulativeText(int turns) const
{
    // Reads the current state_, not the saved city that the chart uses.
    return calc::CumulativeChanceText(state_.flipPercent, static_cast<std::int16_t>(turns),
                                      format_);
}

PanelShown PageCalculator::UpdatePlayerDistance(const std::string& neswText,
                                                const std::string& nwseText)
{
    // The update runs before ShownPanel's body, so the figures read from panel_ there are the ones
    // after the edit.
    return ShownPanel(distance::UpdatePlayerDistance(panel_, state_, neswText, nwseText, format_));
}

PanelShown PageCalculator::UpdateAiDistance(const std::string& neswText,
                                            const std::string& nwseText)
{
    return ShownPanel(distance::UpdateAiDistance(panel_, state_, neswText, nwseText, format_));
}

// ratioPassed tells a ratio that was passed on as empty text from none at all, as passedRatio is
// "" in both cases.
PanelShown PageCalculator::ShownPanel(const std::optional<std::string>& passedRatio) const
{
    return {.tbxDistanceAI = panel_.tbxDistanceAI,
            .tbxdistance = panel_.tbxdistance,
            .tbxDistanceRatio = panel_.tbxDistanceRatio,
            .cmdOKEnabled = panel_.cmdOKEnabled,
            .ratioPassed = passedRatio.has_value(),
            .passedRatio = passedRatio.value_or(std::string())};
}

ChartShown PageCalculator::Chart() const
{
    if (!calculatedCity_)
        return {};
    const calc::ChancesByTurn chances = calc::ChancesForGarrisons(*calculatedCity_, format_);
    ChartShown shown;
    shown.source = design::ChartSource(chances.calculation, chartOutdated_);
    // The bound is included, so index 0 holds turn 1 and index 99 holds turn 100.
    for (int turn = 1; turn <= calc::kChartTurns; ++turn)
        shown.turns.push_back(calc::IntegerText(turn));
    for (const calc::GarrisonChances& line : chances.lines) {
        ChartLine chartLine{.name = calc::UnitsText(line.garrison),
                            .summary = calc::LineSummary(line),
                            .chances = {},
                            .texts = line.texts};
        // A missing chance still takes its place as NaN, which keeps the later figures at the
        // index of their turn.
        for (const std::optional<double>& chance : line.chances)
            chartLine.chances.push_back(chance.value_or(std::numeric_limits<double>::quiet_NaN()));
        shown.lines.push_back(std::move(chartLine));
    }
    // With no lines the sentence from NoRiskText stands alone; otherwise the legend's entry gets
    // its closing full stop here.
    shown.zeroRisk =
        chances.lines.empty() ? calc::NoRiskText(chances) : calc::ZeroRiskText(chances) + ".";
    return shown;
}

// Gives the same text as Chart().source without building the lines, for when only chartOutdated_
// has changed.
std::string PageCalculator::ChartSource() const
{
    if (!calculatedCity_)
        return {};
    return design::ChartSource(calc::CalculationText(*calculatedCity_, format_), chartOutdated_);
}

// The two lists are read in pairs: rows {0, 4} with lines {1, 1} name turns 1 and 5 of the second
// line. Lists of unequal length, or no saved city, give "". Indexes must be 0 or more, since the
// cast to size_t would turn -1 into the largest value.
std::string PageCalculator::ChartCopy(const std::vector<int>& rows,
                                      const std::vector<int>& lines) const
{
    if (!calculatedCity_ || rows.size() != lines.size())
        return {};
    std::vector<calc::ChanceCell> cells;
    for (std::size_t i = 0; i < rows.size(); ++i)
        cells.push_back(
            {.row = static_cast<std::size_t>(rows[i]), .line = static_cast<std::size_t>(lines[i])});
    return calc::ChanceTableCopy(calc::ChancesForGarrisons(*calculatedCity_, format_),
                                 design::kChartTurnHeader, cells);
}

}  // namespace web
