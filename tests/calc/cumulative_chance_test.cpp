/*
 * Checks the chance of at least one flip within a number of turns, 100 * (1 - (1 - p/100)^turns),
 * both as a result and as the text shown. The percentage goes in as a Currency count of
 * ten-thousandths, so 250000 means 25 percent. Percentages below 0 and above 100 go through the
 * same formula, and the failing cases are powers too large for a double.
 */
#include "calc/cumulative_chance.h"

#include <gtest/gtest.h>

#include "calc/number_text.h"

namespace calc {
namespace {

const NumberFormat kPoint{.decimalSeparator = ".", .thousandsSeparator = ","};

// Turns a failure into the text "fails", so that value() is read only from a successful result and
// an unexpected failure shows as a text mismatch.
std::string ShownChance(std::int64_t percentCount, std::int16_t turns)
{
    const auto chance = CumulativeChance(Currency{percentCount}, turns);
    return chance ? RealText(chance.value(), kPoint) : "fails";
}

TEST(CumulativeChance, ShowsTheChanceOfAFlipWithinTheTurns)
{
    struct Case {
        std::int64_t percentCount;
        std::int16_t turns;
        const char* shown;
    };
    // At 25 percent and two turns 1 - 0.75^2 gives 43.75. Above 200 percent the powers grow and
    // alternate in sign: 300 percent has base -2, giving -300 after two turns and 900 after three.
    // At 99.9999 percent the third power is 1e-18, too small to change 1 in a double, hence
    // exactly 100.
    const Case cases[] = {
        {250000, 1, "25"},
        {250000, 2, "43.75"},
        {250000, 3, "57.8125"},
        {250000, 4, "68.359375"},
        {500000, 10, "99.90234375"},
        {500000, 100, "100"},
        {0, 1, "0"},
        {0, 100, "0"},
        {1000000, 1, "100"},
        {1000000, 57, "100"},
        {999999, 1, "99.9999"},
        {999999, 2, "99.9999999999"},
        {999999, 3, "100"},
        {1500000, 1, "150"},
        {1500000, 2, "75"},
        {1500000, 3, "112.5"},
        {1500000, 4, "93.75"},
        {2000000, 7, "200"},
        {2000000, 8, "0"},
        {3000000, 2, "-300"},
        {3000000, 3, "900"},
        {-500000, 1, "-50"},
        {-500000, 2, "-125"},
        {-500000, 3, "-237.5"},
        {123457, 1, "12.3457"},
        {123457, 2, "23.1672369151"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percentCount << " at turn " << c.turns);
        EXPECT_EQ(ShownChance(c.percentCount, c.turns), c.shown);
    }
}

TEST(CumulativeChance, FailsWhereTheFigureLeavesTheReals)
{
    // |1 - p/100| up to 1154 stays finite for a hundred turns.
    EXPECT_EQ(CumulativeChance(Currency{115500 * 10000LL}, 100).ok(), true);
    // 1 + 1153 reaches the same 1154 from the negative side. Its hundredth power is near 10^306.2,
    // which leaves room for the factor 100.
    EXPECT_EQ(CumulativeChance(Currency{-115300 * 10000LL}, 100).ok(), true);
    EXPECT_EQ(CumulativeChance(Currency{250000 * 10000LL}, 90).ok(), true);
    // The base is 1 - 2500 = -2499: its 90th power is near 10^305.8 and its 91st near 10^309.2,
    // past the largest double of about 1.8e308.
    EXPECT_EQ(CumulativeChance(Currency{250000 * 10000LL}, 91).ok(), false);
    EXPECT_EQ(CumulativeChance(Currency{32000000 * 10000LL}, 55).ok(), true);
    EXPECT_EQ(CumulativeChance(Currency{32000000 * 10000LL}, 56).ok(), false);
    EXPECT_EQ(CumulativeChance(Currency{250000 * 10000LL}, 91).error(), ErrorKind::OutOfRange);
}

// Right after a calculation the box shows the chance for the slider's turn; at turn 1 that is
// the per-turn risk as PercentBox shows it, where the real arithmetic may leave a last digit.
TEST(CumulativeChance, CalculationShowsTheChanceForTheSlidersTurn)
{
    const NumberFormat comma{.decimalSeparator = ",", .thousandsSeparator = "."};
    const struct {
        std::int64_t percentCount;
        std::int16_t turns;
        const NumberFormat& format;
        const char* shown;
    } cases[] = {
        {22115, 1, kPoint, "2.2115"}, {6731, 1, kPoint, "0.6731"},
        {250000, 2, kPoint, "43.75"}, {20192, 50, kPoint, "63.9380626517176"},
        {-14800, 1, comma, "-1,48"},  {0, 1, kPoint, "0"},
        {0, 7, kPoint, "0"},          {250000 * 10000LL, 91, kPoint, "n/a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.percentCount << " at turn " << c.turns);
        EXPECT_EQ(CalculatedChanceText(Currency{c.percentCount}, c.turns, c.format), c.shown);
    }
    // The slider's own figure at turn 1 is the real arithmetic's.
    EXPECT_EQ(CumulativeChanceText(Currency{6731}, 1, kPoint), "0.673100000000004");
}

}  // namespace
}  // namespace calc
