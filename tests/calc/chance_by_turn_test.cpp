/*
 * Checks the chart of flip chances for a city: the line for each garrison, the cumulative chance
 * for each turn, and the sentences and spreadsheet text built from them. Cases start from a worked
 * example or hand-written entries, which Calculated runs through the city's own Calculate.
 * ChancesForGarrisons then turns that city into figures, and the summary, risk and copy functions
 * are tested on its output. Expected values come partly from the worked examples' result boxes, so
 * the chart must agree with what the calculation itself shows. The city must be calculated before
 * any chart function is given it, and with the same number format.
 */
#include "calc/chance_by_turn.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "calc/number_parse.h"
#include "calc/number_text.h"
#include "worked_examples.h"

namespace calc {
namespace {

// The two formats swap the same pair of characters, so a ratio written for one is misread or
// refused under the other: in "0.26" the point is the decimal separator for kPoint but the
// thousands separator for kComma.
const NumberFormat kPoint{.decimalSeparator = ".", .thousandsSeparator = ","};
const NumberFormat kComma{.decimalSeparator = ",", .thousandsSeparator = "."};

// A city as the main window leaves it after a successful calculation. Option indexes: culture
// 0 "Yes", 1 "No"; status 0 "WLTKD", 1 "Normal", 2 "Rioting".
CalculatedCity Calculated(FlipEntries entries, std::int16_t aiTiles, int culture, int status,
                          const NumberFormat& format = kPoint)
{
    // The defaults are loaded first so that the setters below have the last word. Calculate reads
    // the entries kept in the city itself, so the texts and the state stay a matching pair. The
    // check on its result is an EXPECT because an ASSERT cannot be used in a function that returns
    // a value.
    CalculatedCity city;
    city.entries = std::move(entries);
    city.state.LoadDefaults();
    city.state.SetAiTiles(aiTiles);
    city.state.SetCultureFactor(static_cast<std::int16_t>(culture));
    city.state.SetStatusFactor(static_cast<std::int16_t>(status));
    EXPECT_TRUE(city.state.Calculate(city.entries, format).ok());
    return city;
}

using examples::WorkedExampleNamed;

// What replaces a worked example's own entries.
struct Variation {
    // A field left empty keeps the example's own entry, so a case names only what it changes.
    std::optional<std::string> garrisons = std::nullopt;
    std::optional<std::string> dRatio = std::nullopt;
};

// The format does not translate the entries. A caller that passes kComma has to replace a ratio
// written with a decimal point as well, as the decimal comma case below does.
CalculatedCity Example(const char* name, const Variation& variation = {},
                       const NumberFormat& format = kPoint)
{
    const examples::WorkedExample& example = WorkedExampleNamed(name);
    // The entries are copied before they are changed, so one case cannot alter the example that
    // later cases read.
    FlipEntries entries = example.entries;
    entries.garrisons = variation.garrisons.value_or(entries.garrisons);
    entries.dRatio = variation.dRatio.value_or(entries.dRatio);
    return Calculated(entries, example.aiTiles, example.culture, example.status, format);
}

CalculatedCity ExampleA(const char* garrisons)
{
    return Example("A", {.garrisons = garrisons});
}
CalculatedCity ExampleA()
{
    return Example("A");
}
CalculatedCity ExampleE()
{
    return Example("E");
}

// Example A's garrison for zero risk, as TroopBox shows it.
std::string ZeroRiskA()
{
    // Taken from the example instead of being written out again. The cases below place the
    // crossing between 13 units, with 0.0962% left, and 14 units, with -0.0962%.
    return WorkedExampleNamed("A").results.troopBox;
}

// The largest pressure the entry check lets through, over a tiny distance divisor: the figures
// leave the reals before the hundredth turn.
CalculatedCity Overflowing()
{
    // Gives 31200000000% a turn, a factor of 3.12e8. The chance after n turns is 100 * (1 - (1 -
    // 3.12e8)^n), so its size grows by about 8.5 decimal places with each turn.
    return Calculated({.normal = "100",
                       .garrisons = "0",
                       .resister = "100",
                       .aiCulture = "500000",
                       .yourCulture = "1",
                       .dRatio = "0.001"},
                      12, 0, 2);
}

// Reduces the lines to their garrisons, in order, so that one comparison covers which lines exist,
// how many there are and how they are sorted.
std::vector<std::int16_t> Garrisons(const ChancesByTurn& figures)
{
    std::vector<std::int16_t> garrisons;
    for (const GarrisonChances& line : figures.lines)
        garrisons.push_back(line.garrison);
    return garrisons;
}

TEST(ChancesForGarrisons, GiveALineForEachGarrisonWithARisk)
{
    struct Case {
        const char* name;
        CalculatedCity city;
        std::vector<std::int16_t> garrisons;
        std::string requiredGarrison;
    };
    // Lines start at the calculated garrison and go up to five units beyond it, but stop before
    // the first garrison whose risk is not above zero. From 2 units that gives 2 to 7; from 10 it
    // gives 10 to 13, because 14 is already below zero. The required garrison is expected even
    // where there are no lines.
    const Case cases[] = {
        {"A: five units added", ExampleA(), {2, 3, 4, 5, 6, 7}, ZeroRiskA()},
        {"A near zero risk: 13 still has one", ExampleA("10"), {10, 11, 12, 13}, ZeroRiskA()},
        {"A at 13.4 reads 13", ExampleA("13.4"), {13}, ZeroRiskA()},
        {"A past zero risk", ExampleA("14"), {}, ZeroRiskA()},
        {"E above 100 percent",
         ExampleE(),
         {0, 1, 2, 3, 4, 5},
         WorkedExampleNamed("E").results.troopBox},
        {"zero risk ends the lines",
         Calculated({.normal = "0",
                     .garrisons = "0",
                     .resister = "0",
                     .aiCulture = "1",
                     .yourCulture = "1",
                     .dRatio = "1"},
                    0, -1, -1),
         {},
         "0"},
        {"a negative ratio turns every risk below zero",
         Example("A", {.dRatio = "-1"}),
         {},
         ZeroRiskA()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChancesByTurn figures = ChancesForGarrisons(c.city, kPoint);
        EXPECT_EQ(Garrisons(figures), c.garrisons);
        EXPECT_EQ(figures.requiredGarrison, c.requiredGarrison);
        // Chances and texts are both indexed by turn minus one, so both need an entry for every
        // turn of the chart, even for a turn whose chance has left the reals.
        for (const GarrisonChances& line : figures.lines) {
            EXPECT_EQ(line.chances.size(), static_cast<std::size_t>(kChartTurns));
            EXPECT_EQ(line.texts.size(), static_cast<std::size_t>(kChartTurns));
        }
    }
}

TEST(ChancesForGarrisons, ShowEachTurnToFourDecimals)
{
    struct Case {
        const char* name;
        CalculatedCity city;
        NumberFormat format;
        std::size_t line;
        const char* percentBox;  // the per-turn risk Calculate shows for that garrison
        std::vector<std::string> turns1_2_10_100;
    };
    // With 2.0192% a turn, turn 2 gives 1 - 0.979808^2, or 3.9976%. Above 100% the factor is
    // negative: for E with one unit it is 1 - 33.598 = -32.598, and its square makes turn 2
    // -106162.9604. Even turns are therefore far below zero and odd ones far above, and the chart
    // shows them without clamping.
    const Case cases[] = {
        {"A, one unit more",
         ExampleA(),
         kPoint,
         1,
         "2.0192",
         {"2.0192", "3.9976", "18.4527", "86.9954"}},
        {"A, five units more",
         ExampleA(),
         kPoint,
         5,
         "1.25",
         {"1.25", "2.4844", "11.8198", "71.5743"}},
        // The real arithmetic's noise (0.673100000000004 at turn 1) rounds away.
        {"A from 10 units",
         ExampleA("10"),
         kPoint,
         0,
         "0.6731",
         {"0.6731", "1.3417", "6.5307", "49.1035"}},
        {"A with a decimal comma",
         Example("A",
                 {.dRatio = examples::WithDecimalComma(WorkedExampleNamed("A").entries.dRatio)},
                 kComma),
         kComma,
         1,
         "2,0192",
         {"2,0192", "3,9976", "18,4527", "86,9954"}},
        {"E, one unit more",
         ExampleE(),
         kPoint,
         1,
         "3359.8",
         {"3359.8", "-106162.9604", "-1.3549E+17", "-2.0849E+153"}},
        {"past the reals",
         Overflowing(),
         kPoint,
         0,
         "31200000000",
         {"3.12E+10", "-9.7344E+18", "-8.7407E+86", "n/a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChancesByTurn figures = ChancesForGarrisons(c.city, c.format);
        // Stops the test before the index below could run past the lines.
        ASSERT_GT(figures.lines.size(), c.line);
        const GarrisonChances& line = figures.lines[c.line];
        // The risk per turn and the chance at turn 1 are the same quantity but are written by
        // different rules: the overflowing city shows 31200000000 here and 3.12E+10 in the table.
        EXPECT_EQ(CurrencyText(line.flipPercent, c.format), c.percentBox);
        const std::vector<std::string> shown = {line.texts[0], line.texts[1], line.texts[9],
                                                line.texts[99]};
        EXPECT_EQ(shown, c.turns1_2_10_100);
    }
}

// The line of the calculated garrison is what the slider shows, in every example with a risk
// (E's figures are never clamped).
TEST(ChancesForGarrisons, ShowTheCalculatedGarrisonAsTheSliderDoes)
{
    for (const examples::WorkedExample& example : examples::WorkedExamples()) {
        SCOPED_TRACE(example.name);
        const ChancesByTurn figures = ChancesForGarrisons(Example(example.name.c_str()), kPoint);
        // An example without a risk has no line to compare, and the slider's figures belong only
        // to the garrison that was entered, so the first line must be for that one.
        if (figures.lines.empty() ||
            figures.lines[0].garrison != std::stoi(example.entries.garrisons))
            continue;
        const GarrisonChances& line = figures.lines[0];
        EXPECT_EQ(CurrencyText(line.flipPercent, kPoint), example.results.percentBox);
        // The table rounds what the slider shows to four decimals.
        for (const examples::TurnChance& chance : example.cumulative)
            EXPECT_EQ(line.texts.at(chance.turn - 1),
                      FourDecimalsText(ParseReal(chance.nFlip, kPoint).value(), kPoint))
                << "turn " << chance.turn;
    }
}

// A copy keeps its columns in place: the turns always, the lines between the leftmost and the
// rightmost chosen, and an empty field for a cell left out between them.
TEST(ChanceTableCopy, LaysTheCellsOutForASpreadsheet)
{
    const ChancesByTurn chances = ChancesForGarrisons(ExampleA(), kPoint);
    struct Case {
        const char* what;
        std::vector<ChanceCell> cells;
        std::string copied;
    };
    const Case cases[] = {
        {"nothing", {}, ""},
        {"one figure", {{.row = 1, .line = 0}}, "Turn\t2 units\n2\t4.3741\n"},
        {"a gap kept",
         {{.row = 0, .line = 0}, {.row = 1, .line = 1}},
         "Turn\t2 units\t3 units\n1\t2.2115\t\n2\t\t3.9976\n"},
        {"a turn's own cell widens the rows only",
         {{.row = 2, .line = std::nullopt}, {.row = 0, .line = 1}},
         "Turn\t3 units\n1\t2.0192\n2\t\n3\t\n"},
        {"only turns", {{.row = 99, .line = std::nullopt}}, "Turn\n100\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChanceTableCopy(chances, "Turn", c.cells), c.copied) << c.what;
}

TEST(ChancesForGarrisons, LeaveAChanceOutWhereItLeavesTheReals)
{
    // The line is copied because the figures it comes from are a temporary that is gone after this
    // statement; a reference would dangle.
    const GarrisonChances line = ChancesForGarrisons(Overflowing(), kPoint).lines.at(0);
    // 3.12e8 to the 36th power, times 100, still fits in a real; to the 37th it does not.
    EXPECT_TRUE(line.chances[35].has_value());
    EXPECT_NE(line.texts[35], "n/a");
    // Index 36 is turn 37, the first to overflow. Every later turn has to stay without a chance
    // too, not just that one.
    for (std::size_t turn = 36; turn < line.chances.size(); ++turn) {
        SCOPED_TRACE(turn + 1);
        EXPECT_FALSE(line.chances[turn].has_value());
        EXPECT_EQ(line.texts[turn], "n/a");
    }
}

TEST(FlipPercentWithGarrison, IsWhatCalculateShowsForThatGarrison)
{
    const CalculatedCity city = ExampleA();
    struct Case {
        std::int16_t garrison;
        const char* percentBox;
    };
    // Each unit takes about 0.1923 points off the risk: 2.5962 without a garrison, 2.5962 - 13 *
    // 0.1923 = 0.0962 with 13. The result is not held at zero, so 1000 units give -189.7115.
    const Case cases[] = {{2, WorkedExampleNamed("A").results.percentBox.c_str()},
                          {0, "2.5962"},
                          {13, "0.0962"},
                          {14, "-0.0962"},
                          {1000, "-189.7115"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.garrison);
        const auto percent = FlipPercentWithGarrison(city, c.garrison, kPoint);
        // The value may only be read once the calculation has succeeded, so a failure ends the
        // test here.
        ASSERT_TRUE(percent.ok());
        EXPECT_EQ(CurrencyText(percent.value(), kPoint), c.percentBox);
    }
    // The city's own state is not touched by working out another garrison.
    EXPECT_EQ(city.state.garrison, 2);
    EXPECT_EQ(CurrencyText(city.state.flipPercent, kPoint),
              WorkedExampleNamed("A").results.percentBox);
}

TEST(LineSummary, TellsWhereTheChancePassesHalfAndNineTenths)
{
    struct Case {
        const char* name;
        CalculatedCity city;
        std::size_t line;
        const char* summary;
    };
    // At 2.2115% a turn the chance is about 48.9% after 30 turns and just over 50% after 31, while
    // turn 100 reaches only about 89.3%. From 10 units turn 100 gives 49.1035%, so neither mark is
    // passed. E starts at 3360%, which puts both marks at turn 1 although later even turns fall
    // below zero.
    const Case cases[] = {
        {"A: passes half only", ExampleA(), 0,
         "2 units: the chance passes 50% at turn 31 and does not pass 90% within 100 turns."},
        {"A from 10: passes neither", ExampleA("10"), 0,
         "10 units: the chance does not pass 50% within 100 turns."},
        {"E: both at once", ExampleE(), 0,
         "0 units: the chance passes 50% at turn 1 and 90% at turn 1."},
        {"E: one unit", ExampleE(), 1,
         "1 unit: the chance passes 50% at turn 1 and 90% at turn 1."},
        {"chances that leave the reals are not counted", Overflowing(), 0,
         "0 units: the chance passes 50% at turn 1 and 90% at turn 1."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LineSummary(ChancesForGarrisons(c.city, kPoint).lines.at(c.line)), c.summary);
    }
}

TEST(ChancesForGarrisons, NameTheGarrisonForZeroRisk)
{
    // A city small enough that a single unit brings the risk to zero, which tests the singular "1
    // unit" for the required garrison.
    const auto oneCitizen = [](const char* garrisons) {
        return Calculated({.normal = "1",
                           .garrisons = garrisons,
                           .resister = "0",
                           .aiCulture = "1",
                           .yourCulture = "1",
                           .dRatio = "1"},
                          0, 1, 1);
    };
    struct Case {
        const char* name;
        CalculatedCity city;
        std::string zeroRisk;
        std::string noRisk;
    };
    // The word follows each number separately, so "0 units" and "1 unit" can stand in one
    // sentence. NoRiskText is also called for example A, which does have lines: it words the
    // sentence from the garrisons and leaves it to the caller to decide whether it applies.
    const Case cases[] = {
        {"A", ExampleA(), "Zero risk at " + ZeroRiskA() + " units",
         "No flip risk with 2 units: zero risk at " + ZeroRiskA() + " units."},
        {"A past zero risk", ExampleA("14"), "Zero risk at " + ZeroRiskA() + " units",
         "No flip risk with 14 units: zero risk at " + ZeroRiskA() + " units."},
        {"one unit is enough", oneCitizen("1"), "Zero risk at 1 unit",
         "No flip risk with 1 unit: zero risk at 1 unit."},
        {"no garrison", oneCitizen("0"), "Zero risk at 1 unit",
         "No flip risk with 0 units: zero risk at 1 unit."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChancesByTurn figures = ChancesForGarrisons(c.city, kPoint);
        EXPECT_EQ(ZeroRiskText(figures), c.zeroRisk);
        EXPECT_EQ(NoRiskText(figures), c.noRisk);
    }
}

TEST(CalculationText, NamesEveryFigureTheCalculationRead)
{
    // The texts are beginnings, not whole sentences: the last case ends before its figure and so
    // checks only the wording, the singular "1 unit" and "1 city tile", and the decimal comma.
    const struct {
        const char* name;
        CalculatedCity city;
        NumberFormat format;
        const char* text;
    } cases[] = {
        {"A", ExampleA(), kPoint,
         "Calculated for 2 units with 3 non-resisting and 1 resisting foreigners, 4 city tiles "
         "under AI control, total culture 1200 (AI) and 800 (yours), enemy city had more "
         "culture: No, city status Normal, distance ratio 0.26: flip risk 2.2115% a turn."},
        {"E", ExampleE(), kPoint,
         "Calculated for 0 units with 10 non-resisting and 10 resisting foreigners, 12 city tiles "
         "under AI control, total culture 100000 (AI) and 1000 (yours), enemy city had more "
         "culture: Yes, city status Rioting, distance ratio 0.25: flip risk 3360% a turn."},
        {"A past zero risk: the figure does not read as a risk", ExampleA("14"), kPoint,
         "Calculated for 14 units with 3 non-resisting and 1 resisting foreigners, 4 city tiles "
         "under AI control, total culture 1200 (AI) and 800 (yours), enemy city had more "
         "culture: No, city status Normal, distance ratio 0.26: no flip risk, -"},
        {"one of each, decimal comma",
         Calculated({.normal = "1",
                     .garrisons = "1",
                     .resister = "1",
                     .aiCulture = "900",
                     .yourCulture = "1000",
                     .dRatio = "0,5"},
                    1, 1, 0, kComma),
         kComma,
         "Calculated for 1 unit with 1 non-resisting and 1 resisting foreigners, 1 city tile "
         "under AI control, total culture 900 (AI) and 1000 (yours), enemy city had more "
         "culture: No, city status WLTKD, distance ratio 0,5: flip risk "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = CalculationText(c.city, c.format);
        EXPECT_TRUE(text.starts_with(c.text)) << text;
        // The figures carry the same sentence, so a caller that holds only them shows the same
        // text.
        EXPECT_EQ(ChancesForGarrisons(c.city, c.format).calculation, text);
    }
}

TEST(FirstTurnAbove, IsTheFirstTurnStrictlyAbove)
{
    // A per-turn risk of 50 %: 50, 75, 87.5, 93.75 ...
    GarrisonChances line;
    // Currency counts ten-thousandths, so 500000 is 50%.
    line.flipPercent = Currency{500000};
    for (std::int16_t turns = 1; turns <= kChartTurns; ++turns)
        line.chances.push_back(100.0 * (1.0 - std::pow(0.5, turns)));
    // Turn 1 is exactly 50, which does not count as above, so the answer is turn 2 with 75. For 90
    // it is turn 4 with 93.75. In doubles the chance rounds to exactly 100 from turn 54 on, but it
    // never exceeds it, so the last check finds no turn.
    EXPECT_EQ(FirstTurnAbove(line, 50.0), std::optional<std::int16_t>(2));
    EXPECT_EQ(FirstTurnAbove(line, 90.0), std::optional<std::int16_t>(4));
    EXPECT_EQ(FirstTurnAbove(line, 100.0), std::nullopt);
}

}  // namespace
}  // namespace calc
