/*
 * Works out how the chance of a flip grows over the turns, for a calculated city and for the same
 * city with more units, and puts the figures into words. ChancesForGarrisons comes first: it
 * reruns the calculation for each garrison through FlipPercentWithGarrison and hands the risk to
 * LineFor, which fills one line turn by turn. The summaries and the table copy then only read
 * those results. Index 0 of a line's vectors is turn 1, which FirstTurnAbove and ChanceTableCopy
 * rely on.
 */
#include "calc/chance_by_turn.h"

#include <algorithm>

#include "calc/checked_arithmetic.h"
#include "calc/cumulative_chance.h"
#include "calc/number_text.h"

namespace calc {

namespace {

// A turn whose chance fails still takes its place in both vectors, as nullopt and kNotAvailable,
// so that one index means the same turn in each and later turns do not shift.
GarrisonChances LineFor(std::int16_t garrison, Currency flipPercent, const NumberFormat& format)
{
    GarrisonChances line;
    line.garrison = garrison;
    line.flipPercent = flipPercent;
    line.chances.reserve(kChartTurns);
    line.texts.reserve(kChartTurns);
    for (std::int16_t turns = 1; turns <= kChartTurns; ++turns) {
        const auto chance = CumulativeChance(flipPercent, turns);
        line.chances.push_back(chance ? std::optional<double>(chance.value()) : std::nullopt);
        line.texts.push_back(chance ? FourDecimalsText(chance.value(), format)
                                    : std::string(kNotAvailable));
    }
    return line;
}

// The label is cut to a whole number while the search uses percent as given, so the two agree only
// for whole percents: 50.0 gives "50% at turn 31". An empty string tells LineSummary that no turn
// passes.
std::string PassText(const GarrisonChances& line, double percent)
{
    const std::string level = IntegerText(static_cast<std::int32_t>(percent)) + "%";
    const auto turn = FirstTurnAbove(line, percent);
    return turn ? level + " at turn " + IntegerText(*turn) : std::string();
}

// "13.5 units", "1 unit".
std::string RequiredUnitsText(const ChancesByTurn& chances)
{
    return chances.requiredGarrison + (chances.requiredGarrison == "1" ? " unit" : " units");
}

}  // namespace

// Works on copies, because Calculate changes the state it runs on and the city must stay as it was
// for the next garrison. The garrison goes in as text, like any entry, and the risk is read from
// the state as Currency rather than from the result texts.
Result<Currency> FlipPercentWithGarrison(const CalculatedCity& city, std::int16_t garrison,
                                         const NumberFormat& format)
{
    FlipState again = city.state;
    FlipEntries entries = city.entries;
    entries.garrisons = IntegerText(garrison);
    const auto shown = again.Calculate(entries, format);
    if (!shown)
        return shown.error();
    return again.flipPercent;
}

ChancesByTurn ChancesForGarrisons(const CalculatedCity& city, const NumberFormat& format)
{
    ChancesByTurn figures;
    figures.calculation = CalculationText(city, format);
    figures.garrison = city.state.garrison;
    figures.requiredGarrison = CurrencyText(city.state.requiredGarrison, format);
    for (std::int16_t added = 0; added <= kMostAddedUnits; ++added) {
        // Past 32767 Add16 fails, and the lines end there instead of wrapping to a negative
        // garrison.
        const auto garrison = Add16(city.state.garrison, added);
        if (!garrison)
            break;
        const auto flipPercent = FlipPercentWithGarrison(city, garrison.value(), format);
        // A failed calculation ends the lines just as zero risk does. Stopping rather than
        // skipping keeps the garrisons consecutive; a stop at added = 0 leaves lines empty.
        if (!flipPercent || flipPercent.value().count <= 0)
            break;
        figures.lines.push_back(LineFor(garrison.value(), flipPercent.value(), format));
    }
    return figures;
}

std::optional<std::int16_t> FirstTurnAbove(const GarrisonChances& line, double percent)
{
    for (std::size_t turn = 0; turn < line.chances.size(); ++turn) {
        // Compares the unrounded chance, and strictly: exactly 50 does not pass 50%. Absent
        // chances are skipped.
        if (line.chances[turn] && *line.chances[turn] > percent)
            return static_cast<std::int16_t>(turn + 1);
    }
    return std::nullopt;
}

std::string CalculationText(const CalculatedCity& city, const NumberFormat& format)
{
    const FlipState& state = city.state;
    // Currency counts ten-thousandths, so 10000 is a factor of exactly 1.
    const char* status = state.statusFactor.count < 10000   ? "WLTKD"
                         : state.statusFactor.count > 10000 ? "Rioting"
                                                            : "Normal";
    return "Calculated for " + UnitsText(state.garrison) + " with " +
           IntegerText(state.nonResisting) + " non-resisting and " + IntegerText(state.resisting) +
           " resisting foreigners, " + IntegerText(state.aiTiles) +
           (state.aiTiles == 1 ? " city tile" : " city tiles") +
           " under AI control, total culture " + IntegerText(state.aiCulture) + " (AI) and " +
           IntegerText(state.yourCulture) +
           " (yours), enemy city had more culture: " + (state.cultureFactor == 2 ? "Yes" : "No") +
           ", city status " + status + ", distance ratio " + RealText(state.distanceRatio, format) +
           (state.flipPercent.count > 0 ? ": flip risk " : ": no flip risk, ") +
           CurrencyText(state.flipPercent, format) + "% a turn.";
}

std::string UnitsText(std::int16_t units)
{
    return IntegerText(units) + (units == 1 ? " unit" : " units");
}

std::string ChanceTableCopy(const ChancesByTurn& chances, std::string_view turnHeader,
                            const std::vector<ChanceCell>& cells)
{
    if (cells.empty())
        return {};
    std::size_t top = cells.front().row, bottom = top;
    std::optional<std::size_t> left, right;
    for (const ChanceCell& cell : cells) {
        top = std::min(top, cell.row);
        bottom = std::max(bottom, cell.row);
        if (cell.line) {
            left = std::min(left.value_or(*cell.line), *cell.line);
            right = std::max(right.value_or(*cell.line), *cell.line);
        }
    }
    // An absent cell.line equals no line number, so a turn's own cell never marks a figure as
    // chosen.
    auto chosen = [&](std::size_t row, std::size_t line) {
        return std::any_of(cells.begin(), cells.end(), [&](const ChanceCell& cell) {
            return cell.row == row && cell.line == line;
        });
    };
    // The lines from the leftmost chosen to the rightmost; none where only turns were chosen.
    const std::size_t first = left.value_or(0), end = right ? *right + 1 : 0;
    std::string text(turnHeader);
    for (std::size_t line = first; line < end; ++line)
        text += '\t' + UnitsText(chances.lines.at(line).garrison);
    text += '\n';
    for (std::size_t row = top; row <= bottom; ++row) {
        text += IntegerText(static_cast<std::int32_t>(row) + 1);
        for (std::size_t line = first; line < end; ++line)
            text +=
                '\t' + (chosen(row, line) ? chances.lines.at(line).texts.at(row) : std::string());
        text += '\n';
    }
    return text;
}

std::string ZeroRiskText(const ChancesByTurn& chances)
{
    return "Zero risk at " + RequiredUnitsText(chances);
}

std::string NoRiskText(const ChancesByTurn& chances)
{
    return "No flip risk with " + UnitsText(chances.garrison) + ": zero risk at " +
           RequiredUnitsText(chances) + ".";
}

std::string LineSummary(const GarrisonChances& line)
{
    const std::string half = PassText(line, 50.0);
    const std::string most = PassText(line, 90.0);
    const std::string within = " within " + IntegerText(kChartTurns) + " turns.";
    std::string sentence = UnitsText(line.garrison) + ": the chance ";
    // A chance above 90 is also above 50, so without a turn for 50% there is none for 90% to
    // report.
    if (half.empty())
        return sentence + "does not pass 50%" + within;
    sentence += "passes " + half;
    if (most.empty())
        return sentence + " and does not pass 90%" + within;
    return sentence + " and " + most + ".";
}

}  // namespace calc
