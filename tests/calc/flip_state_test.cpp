/*
 * Runs FlipState on the worked examples and compares texts and stored fields with what the
 * examples give. PickedState supplies a state for an example; Calculate then reads the typed
 * entries, keeps what it read and worked out in the state, and returns the two box texts or an
 * ErrorKind. The chance and divisor texts are made from the stored fields, so they are asked for
 * only after Calculate has succeeded. A calculation that fails on its ratio leaves the earlier
 * fields alone, and the factor setters keep their value when given an unknown index.
 */
#include "calc/flip_state.h"

#include <gtest/gtest.h>

#include "calc/cumulative_chance.h"
#include "calc/number_text.h"
#include "worked_examples.h"

#include <string>
#include <vector>

namespace calc {
namespace {

const NumberFormat kPoint{.decimalSeparator = ".", .thousandsSeparator = ","};
const NumberFormat kComma{.decimalSeparator = ",", .thousandsSeparator = "."};

using examples::WorkedExample;
using examples::WorkedExampleNamed;

// Works on its own copy of the entries, taken by value, and rewrites all six fields through
// pointers; the example itself keeps its decimal points.
FlipEntries Typed(FlipEntries entries, bool decimalComma)
{
    if (decimalComma)
        for (std::string* text : {&entries.normal, &entries.garrisons, &entries.resister,
                                  &entries.aiCulture, &entries.yourCulture, &entries.dRatio})
            *text = examples::WithDecimalComma(*text);
    return entries;
}

std::string Shown(const std::string& text, bool decimalComma)
{
    return decimalComma ? examples::WithDecimalComma(text) : text;
}

TEST(FlipStateCalculate, WorkedExamplesGiveTheirTexts)
{
    // The flag has to match the format beside it: it decides whether the typed entries and the
    // expected texts are converted to a decimal comma.
    for (const auto& [format, comma] : {std::pair{kPoint, false}, std::pair{kComma, true}}) {
        for (const WorkedExample& example : examples::WorkedExamples()) {
            SCOPED_TRACE(example.name + (comma ? " (decimal comma)" : ""));
            FlipState state = examples::PickedState(example);
            const auto result = state.Calculate(Typed(example.entries, comma), format);
            ASSERT_TRUE(result.ok());
            EXPECT_EQ(result.value().troopBox, Shown(example.results.troopBox, comma));
            EXPECT_EQ(result.value().percentBox, Shown(example.results.percentBox, comma));
            EXPECT_EQ(CalculatedChanceText(state.flipPercent, 1, format),
                      Shown(example.nFlipAfterCalculation, comma));
            // The divisor is formatted with a point in both passes because the example's text is
            // not converted here.
            EXPECT_EQ(CurrencyText(state.distanceDivisor, kPoint), example.distanceDivisor);
        }
    }
}

// An example with one entry or pick changed, and what that gives instead.
TEST(FlipStateCalculate, ExamplesVariedGiveTheirTexts)
{
    struct Case {
        const char* name;
        const char* example;
        void (*vary)(WorkedExample&);
        const char* troopBox;
        const char* percentBox;
    };
    // A ratio of -1 still calculates and gives a percentage of -0.575, so Calculate itself does
    // not refuse the sign.
    const Case cases[] = {
        // 0.09375 rounds up to 0.0938, where D's 0.03125 went to the even 0.0312.
        {"D with three tiles", "D", [](WorkedExample& e) { e.aiTiles = 3; }, "0.0938", "0.0047"},
        {"G with a garrison", "G", [](WorkedExample& e) { e.entries.garrisons = "5"; }, "0",
         "-0.25"},
        {"A with a negative ratio", "A", [](WorkedExample& e) { e.entries.dRatio = "-1"; }, "13.5",
         "-0.575"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy and not a reference, since vary writes to it and the other tests read the same
        // examples.
        WorkedExample example = WorkedExampleNamed(c.example);
        c.vary(example);
        FlipState state = examples::PickedState(example);
        const auto result = state.Calculate(example.entries, kPoint);
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result.value().troopBox, c.troopBox);
        EXPECT_EQ(result.value().percentBox, c.percentBox);
    }
}

TEST(FlipStateCalculate, StoresWhatItRead)
{
    const WorkedExample& a = WorkedExampleNamed("A");
    FlipState state = examples::PickedState(a);
    ASSERT_TRUE(state.Calculate(a.entries, kPoint).ok());
    // Comparing through std::to_string works as long as the example's entries are bare digits,
    // without blanks or separators.
    EXPECT_EQ(std::to_string(state.nonResisting), a.entries.normal);
    EXPECT_EQ(std::to_string(state.garrison), a.entries.garrisons);
    EXPECT_EQ(std::to_string(state.resisting), a.entries.resister);
    EXPECT_EQ(state.foreignWeight, 5);
    EXPECT_EQ(std::to_string(state.aiCulture), a.entries.aiCulture);
    EXPECT_EQ(std::to_string(state.yourCulture), a.entries.yourCulture);
    EXPECT_EQ(state.distanceRatio, std::stod(a.entries.dRatio));
    EXPECT_EQ(CurrencyText(state.requiredGarrison, kPoint), a.results.troopBox);
    EXPECT_EQ(CurrencyText(state.flipPercent, kPoint), a.results.percentBox);
    // The count is in ten-thousandths, so this is 2000.
    EXPECT_EQ(state.distanceBase.count, 20000000);
}

// The second call starts from a state that holds the results of the first, and these must not feed
// into the new ones.
TEST(FlipStateCalculate, RepeatsGiveTheSameTexts)
{
    const WorkedExample& a = WorkedExampleNamed("A");
    FlipState state = examples::PickedState(a);
    const auto first = state.Calculate(a.entries, kPoint);
    const auto second = state.Calculate(a.entries, kPoint);
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_EQ(first.value().percentBox, second.value().percentBox);
    EXPECT_EQ(first.value().troopBox, second.value().troopBox);
}

TEST(FlipStateCalculate, RatioThatCannotCompleteChangesNothing)
{
    struct Case {
        const char* dRatio;
        ErrorKind error;
    };
    // 1e-9 is not zero but has no digit left in four decimals, and it is reported like "0" and
    // "-0". 5e11 is an ordinary double, so its OutOfRange arises in the calculation and not in
    // reading the text.
    const Case cases[] = {
        {"", ErrorKind::NotANumber},       {"n/a", ErrorKind::NotANumber},
        {"abc", ErrorKind::NotANumber},    {"1e400", ErrorKind::OutOfRange},
        {"0", ErrorKind::DivisionByZero},  {"1e-9", ErrorKind::DivisionByZero},
        {"-0", ErrorKind::DivisionByZero}, {"5e11", ErrorKind::OutOfRange},
    };
    const WorkedExample& a = WorkedExampleNamed("A");
    FlipState before = examples::PickedState(a);
    ASSERT_TRUE(before.Calculate(a.entries, kPoint).ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dRatio);
        FlipState state = before;
        // The other five entries are plain integers, so the ratio alone makes this fail. Storing
        // them before the ratio has been worked through would show in the comparisons below.
        const auto result = state.Calculate({.normal = "7",
                                             .garrisons = "9",
                                             .resister = "8",
                                             .aiCulture = "400",
                                             .yourCulture = "300",
                                             .dRatio = c.dRatio},
                                            kPoint);
        ASSERT_FALSE(result.ok());
        EXPECT_EQ(result.error(), c.error);
        EXPECT_EQ(state.nonResisting, before.nonResisting);
        EXPECT_EQ(state.garrison, before.garrison);
        EXPECT_EQ(state.aiCulture, before.aiCulture);
        EXPECT_EQ(state.distanceRatio, before.distanceRatio);
        EXPECT_EQ(state.distanceDivisor, before.distanceDivisor);
        EXPECT_EQ(state.requiredGarrison, before.requiredGarrison);
        EXPECT_EQ(state.flipPercent, before.flipPercent);
    }
}

TEST(FlipStateFactors, SettersTakeOnlyKnownIndexes)
{
    FlipState state;
    state.LoadDefaults();
    EXPECT_EQ(state.cultureFactor, 1);
    EXPECT_EQ(state.statusFactor.count, 10000);
    EXPECT_EQ(state.aiTiles, 0);

    state.SetCultureFactor(0);
    EXPECT_EQ(state.cultureFactor, 2);
    state.SetCultureFactor(2);
    EXPECT_EQ(state.cultureFactor, 2);
    state.SetCultureFactor(1);
    EXPECT_EQ(state.cultureFactor, 1);

    // Indexes 0, 1 and 2 set 0.5, 1 and 2. The steps share one state and their order matters: 3
    // and -1 are unknown and must leave the count of the step before, 5000 and then 20000.
    const std::vector<std::pair<std::int16_t, std::int64_t>> statusSteps = {
        {0, 5000}, {3, 5000}, {2, 20000}, {-1, 20000}, {1, 10000}, {0, 5000}};
    for (const auto& [index, count] : statusSteps) {
        state.SetStatusFactor(index);
        EXPECT_EQ(state.statusFactor.count, count) << "after index " << index;
    }

    state.SetAiTiles(12);
    EXPECT_EQ(state.aiTiles, 12);
}

}  // namespace
}  // namespace calc
