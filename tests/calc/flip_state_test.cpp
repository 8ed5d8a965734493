#include "calc/flip_state.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace calc {
namespace {

const NumberFormat kPoint{.decimalSeparator = ".", .thousandsSeparator = ","};
const NumberFormat kComma{.decimalSeparator = ",", .thousandsSeparator = "."};

// Option indexes: culture 0 "Yes", 1 "No"; status 0 "WLTKD", 1 "Normal", 2 "Rioting"; -1 none.
struct WorkedExample {
    const char* name;
    const char* normal;
    const char* garrisons;
    const char* resister;
    std::int16_t aiTiles;
    const char* aiCulture;
    const char* yourCulture;
    int culture;
    int status;
    const char* dRatio;
    std::int64_t divisorCount;
    const char* troopBox;
    const char* percentBox;
};

const WorkedExample kExamples[] = {
    {"A ordinary", "3", "2", "1", 4, "1200", "800", 1, 1, "0.26", 5200000, "13.5", "2.2115"},
    {"B WLTKD, more enemy culture", "5", "1", "2", 2, "3000", "2000", 0, 0, "1.5", 30000000, "16.5",
     "0.5167"},
    {"C rioting, large garrison", "2", "40", "3", 6, "900", "1000", 1, 2, "0.5", 10000000, "25.2",
     "-1.48"},
    {"D tie in rounding", "0", "0", "0", 1, "1", "32", 1, 1, "1", 20000000, "0.0312", "0.0016"},
    {"D with three tiles", "0", "0", "0", 3, "1", "32", 1, 1, "1", 20000000, "0.0938", "0.0047"},
    {"E above 100 percent", "10", "0", "10", 12, "100000", "1000", 0, 2, "0.25", 5000000, "16800",
     "3360"},
    {"F divisor at four decimals", "4", "1", "2", 3, "1500", "1000", 1, 1, "0.0123456789", 246914,
     "16.5", "62.7749"},
    {"G all zero", "0", "0", "0", 0, "1", "1", -1, -1, "1", 20000000, "0", "0"},
    {"G with a garrison", "0", "5", "0", 0, "1", "1", -1, -1, "1", 20000000, "0", "-0.25"},
    {"negative ratio turns the sign", "3", "2", "1", 4, "1200", "800", 1, 1, "-1", -20000000,
     "13.5", "-0.575"},
};

// The same entries as typed under a decimal comma.
std::string WithComma(std::string text)
{
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text;
}

FlipState Prepared(const WorkedExample& example)
{
    FlipState state;
    state.LoadDefaults();
    state.SetAiTiles(example.aiTiles);
    if (example.culture >= 0)
        state.SetCultureFactor(static_cast<std::int16_t>(example.culture));
    if (example.status >= 0)
        state.SetStatusFactor(static_cast<std::int16_t>(example.status));
    return state;
}

TEST(FlipStateCalculate, WorkedExamplesGiveTheirTexts)
{
    for (const auto& [format, commaTexts] : {std::pair{kPoint, false}, std::pair{kComma, true}}) {
        for (const WorkedExample& example : kExamples) {
            SCOPED_TRACE(std::string(example.name) + (commaTexts ? " (decimal comma)" : ""));
            auto typed = [commaTexts = commaTexts](const char* text) {
                return commaTexts ? WithComma(text) : std::string(text);
            };
            FlipState state = Prepared(example);
            const auto result = state.Calculate({.normal = example.normal,
                                                 .garrisons = example.garrisons,
                                                 .resister = example.resister,
                                                 .aiCulture = example.aiCulture,
                                                 .yourCulture = example.yourCulture,
                                                 .dRatio = typed(example.dRatio)},
                                                format);
            ASSERT_TRUE(result.ok());
            EXPECT_EQ(result.value().troopBox, typed(example.troopBox));
            EXPECT_EQ(result.value().percentBox, typed(example.percentBox));
            EXPECT_EQ(state.distanceDivisor.count, example.divisorCount);
        }
    }
}

// The entries of example A as typed under a decimal point.
const FlipEntries kOrdinaryEntries{.normal = "3",
                                   .garrisons = "2",
                                   .resister = "1",
                                   .aiCulture = "1200",
                                   .yourCulture = "800",
                                   .dRatio = "0.26"};

TEST(FlipStateCalculate, StoresWhatItRead)
{
    FlipState state = Prepared(kExamples[0]);
    ASSERT_TRUE(state.Calculate(kOrdinaryEntries, kPoint).ok());
    EXPECT_EQ(state.nonResisting, 3);
    EXPECT_EQ(state.garrison, 2);
    EXPECT_EQ(state.resisting, 1);
    EXPECT_EQ(state.foreignWeight, 5);
    EXPECT_EQ(state.aiCulture, 1200);
    EXPECT_EQ(state.yourCulture, 800);
    EXPECT_EQ(state.distanceRatio, 0.26);
    EXPECT_EQ(state.requiredGarrison.count, 135000);
    EXPECT_EQ(state.flipPercent.count, 22115);
    EXPECT_EQ(state.distanceBase.count, 20000000);
}

TEST(FlipStateCalculate, RepeatsGiveTheSameTexts)
{
    FlipState state = Prepared(kExamples[0]);
    const auto first = state.Calculate(kOrdinaryEntries, kPoint);
    const auto second = state.Calculate(kOrdinaryEntries, kPoint);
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
    const Case cases[] = {
        {"", ErrorKind::NotANumber},       {"n/a", ErrorKind::NotANumber},
        {"abc", ErrorKind::NotANumber},    {"1e400", ErrorKind::OutOfRange},
        {"0", ErrorKind::DivisionByZero},  {"1e-9", ErrorKind::DivisionByZero},
        {"-0", ErrorKind::DivisionByZero}, {"5e11", ErrorKind::OutOfRange},
    };
    FlipState before = Prepared(kExamples[0]);
    ASSERT_TRUE(before.Calculate(kOrdinaryEntries, kPoint).ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dRatio);
        FlipState state = before;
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
