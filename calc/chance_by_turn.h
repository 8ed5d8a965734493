#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/currency.h"
#include "calc/flip_state.h"
#include "calc/number_format.h"
#include "calc/result.h"

namespace calc {

// The turns that the slider and the chart cover, and how many units the chart adds at most to
// the garrison of the calculation.
inline constexpr std::int16_t kChartTurns = 100;
inline constexpr std::int16_t kMostAddedUnits = 5;

// What a successful calculation ran from: the state after it and the entries it read, so that
// the same city can be worked out again with another garrison.
struct CalculatedCity {
    FlipState state;
    FlipEntries entries;
};

// One garrison's line: its per-turn risk and, for turns 1 to kChartTurns, the chance of a flip
// within that many turns and its text, rounded to four decimals. A chance that leaves the reals
// is absent and its text "n/a".
struct GarrisonChances {
    std::int16_t garrison = 0;
    Currency flipPercent;
    std::vector<std::optional<double>> chances;
    std::vector<std::string> texts;
};

struct ChancesByTurn {
    // What the figures come from, as CalculationText says it.
    std::string calculation;
    // The garrison of the calculation.
    std::int16_t garrison = 0;
    // TroopBox's text: the garrison at which the risk falls to zero.
    std::string requiredGarrison;
    // The calculated garrison first, then one unit more each; empty when it has no risk.
    std::vector<GarrisonChances> lines;
};

// The per-turn risk that Calculate gives for the city's entries with `garrison` in Garrisons.
Result<Currency> FlipPercentWithGarrison(const CalculatedCity& city, std::int16_t garrison,
                                         const NumberFormat& format);

// The calculated garrison and up to kMostAddedUnits more, stopping before the first garrison
// whose per-turn risk is zero or less. Worked example A (garrison 2, zero risk at 13.5): garrisons
// 2 to 7, per turn 2.2115 down to 1.25; from garrison 10: 10 to 13; from garrison 14: no line.
ChancesByTurn ChancesForGarrisons(const CalculatedCity& city, const NumberFormat& format);

// The first turn whose chance lies above `percent`, if one does within kChartTurns.
std::optional<std::int16_t> FirstTurnAbove(const GarrisonChances& line, double percent);

// The calculation in words, from the figures it read. Worked example A:
//   "Calculated for 2 units with 3 non-resisting and 1 resisting foreigners, 4 city tiles under
//   AI control, total culture 1200 (AI) and 800 (yours), enemy city had more culture: No, city
//   status Normal, distance ratio 0.26: flip risk 2.2115% a turn."
// With 14 units, past zero risk, it ends "...: no flip risk, -0.1923% a turn."
std::string CalculationText(const CalculatedCity& city, const NumberFormat& format);

// A line's name: 1 -> "1 unit", 5 -> "5 units".
std::string UnitsText(std::int16_t units);

// A cell of the chances' table: row 0 is turn 1; line indexes the chances' lines, none for the
// row's own turn.
struct ChanceCell {
    std::size_t row = 0;
    std::optional<std::size_t> line;
};

// The cells as rows of tab-separated texts, as spreadsheets paste them: a header row of
// turnHeader and the lines' names, then each row's turn and its figures. A figure inside the
// cells' bounds that is not among them stays empty, so that columns keep their places; a turn's
// own cell widens the rows only. Empty for no cells. Turns 1 and 2 of example A's first line:
//   "Turn\t2 units\n1\t2.2115\n2\t4.3741\n"
std::string ChanceTableCopy(const ChancesByTurn& chances, std::string_view turnHeader,
                            const std::vector<ChanceCell>& cells);

// The legend's entry for the garrison at which the risk falls to zero: "Zero risk at 13.5 units".
std::string ZeroRiskText(const ChancesByTurn& chances);

// What stands instead of the lines when the calculated garrison has no risk:
//   "No flip risk with 14 units: zero risk at 13.5 units."
std::string NoRiskText(const ChancesByTurn& chances);

// One sentence on a line: the first turns at which its chance passes 50 % and 90 %:
//   "2 units: the chance passes 50% at turn 31 and does not pass 90% within 100 turns."
//   "0 units: the chance passes 50% at turn 1 and 90% at turn 1."
//   "10 units: the chance does not pass 50% within 100 turns."
std::string LineSummary(const GarrisonChances& line);

}  // namespace calc
