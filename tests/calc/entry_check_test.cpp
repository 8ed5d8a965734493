/*
 * Checks the messages FindEntryProblem gives for typed entries, and which ratio texts
 * IsPossibleDistanceRatio accepts. Most tests take a set of valid entries, overwrite one field and
 * compare the returned message with one assembled from kEntries; std::nullopt means no problem. A
 * typed entry can fail in two ways: its text does not read as an integer, and then it is quoted
 * back, or its rounded value lies outside the range. The entries are examined in a fixed order and
 * the first problem found is the one returned.
 */
#include "calc/entry_check.h"

#include <gtest/gtest.h>

#include <string>

namespace calc {
namespace {

const NumberFormat kPoint{.decimalSeparator = ".", .thousandsSeparator = ","};
const NumberFormat kComma{.decimalSeparator = ",", .thousandsSeparator = "."};

const FlipEntries kValid{.normal = "3",
                         .garrisons = "2",
                         .resister = "1",
                         .aiCulture = "1200",
                         .yourCulture = "900",
                         .dRatio = ""};

const std::string kTail = " is not recognised as an integer.";

// What one text field expects. The member pointer picks the field of FlipEntries to overwrite, so
// one loop serves all the rows. lowest and highest are themselves allowed, and the last two texts
// are the nearest integers outside them.
struct Entry {
    const char* name;
    std::string FlipEntries::*text;
    std::string notIntegerPrefix;
    std::string rangeMessage;
    const char* lowest;
    const char* highest;
    const char* belowLowest;
    const char* aboveHighest;
};

// Rows stand in the order FindEntryProblem examines them, which is not the field order of
// FlipEntries: the garrisons come last. Other tests pick rows by number, 2 for the AI culture or 4
// for the garrisons, so inserting or moving a row changes what they check.
const Entry kEntries[] = {
    {"non-resisting", &FlipEntries::normal,
     "Please re-enter the number of non-resisting foreign citizens, ",
     "Please re-enter the number of non-resisting foreign citizens, you must enter an integer "
     "between 0 and 100.",
     "0", "100", "-1", "101"},
    {"resisting", &FlipEntries::resister,
     "Please re-enter the number of resisting foreign citizens, ",
     "Please re-enter the number of resisting foreign citizens, you must enter an integer "
     "between 0 and 100.",
     "0", "100", "-1", "101"},
    {"AI culture", &FlipEntries::aiCulture, "Please re-enter the total culture of the AI civ, ",
     "Please re-enter the total culture of the AI civ, you must enter an integer greater than 0 "
     "and not greater than 500000.",
     "1", "500000", "0", "500001"},
    {"your culture", &FlipEntries::yourCulture, "Please re-enter your total culture, ",
     "Please re-enter your total culture, you must enter an integer greater than 0 and not "
     "greater than 500000.",
     "1", "500000", "0", "500001"},
    {"garrison", &FlipEntries::garrisons, "Please re-enter the number of garrisoned units, ",
     "Please re-enter the number of garrisoned units, you must enter an integer between 0 and "
     "1000.",
     "0", "1000", "-1", "1001"},
};

// Changes one field of a copy of kValid. The tile count 2 is in range, so a returned problem can
// only come from that field.
std::optional<std::string> ProblemWith(const Entry& entry, const std::string& text,
                                       const NumberFormat& format = kPoint)
{
    FlipEntries entries = kValid;
    entries.*entry.text = text;
    return FindEntryProblem(entries, 2, format);
}

TEST(EntryCheck, ValidEntriesPass)
{
    EXPECT_EQ(FindEntryProblem(kValid, 2, kPoint), std::nullopt);
    for (std::int16_t tiles = 0; tiles <= 12; ++tiles)
        EXPECT_EQ(FindEntryProblem(kValid, tiles, kPoint), std::nullopt) << tiles;
}

TEST(EntryCheck, EachEntryHasBothMessagesAndInclusiveEnds)
{
    for (const Entry& entry : kEntries) {
        SCOPED_TRACE(entry.name);
        EXPECT_EQ(ProblemWith(entry, entry.lowest), std::nullopt);
        EXPECT_EQ(ProblemWith(entry, entry.highest), std::nullopt);
        EXPECT_EQ(ProblemWith(entry, entry.belowLowest), entry.rangeMessage);
        EXPECT_EQ(ProblemWith(entry, entry.aboveHighest), entry.rangeMessage);
        // 3000000000 is a whole number but does not fit 32 bits, so it gets the not-an-integer
        // message and not the range one. Quotes inside the entry are repeated as they are, which
        // makes "q" appear in doubled quotes.
        for (const std::string typed :
             {"", "abc", " 12abc ", "n/a", "3000000000", "1.2.3", "1\u0662", "\"q\""}) {
            EXPECT_EQ(ProblemWith(entry, typed),
                      entry.notIntegerPrefix + '"' + typed + '"' + kTail);
        }
    }
}

TEST(EntryCheck, AiTilesRange)
{
    // The tile count arrives as a number and not as text, so it has a range message only.
    const std::string message =
        "Please re-enter the number of tiles under foreign control, you must enter an integer "
        "between 0 and 20.";
    EXPECT_EQ(FindEntryProblem(kValid, 20, kPoint), std::nullopt);
    EXPECT_EQ(FindEntryProblem(kValid, 21, kPoint), message);
    EXPECT_EQ(FindEntryProblem(kValid, -1, kPoint), message);
}

TEST(EntryCheck, FirstFailingStepWins)
{
    // All the entries examined start out wrong, the tile count 99 included, and each step below
    // repairs the one just reported. The order this fixes is non-resisting, resisting, tiles, AI
    // culture, your culture, garrisons.
    FlipEntries entries{.normal = "x",
                        .garrisons = "",
                        .resister = "y",
                        .aiCulture = "0",
                        .yourCulture = "0",
                        .dRatio = ""};
    const auto firstPrefix = kEntries[0].notIntegerPrefix;
    EXPECT_EQ(FindEntryProblem(entries, 99, kPoint), firstPrefix + "\"x\"" + kTail);

    entries.normal = "5";
    EXPECT_EQ(FindEntryProblem(entries, 99, kPoint),
              kEntries[1].notIntegerPrefix + "\"y\"" + kTail);

    entries.resister = "5";
    EXPECT_NE(FindEntryProblem(entries, 99, kPoint)->find("tiles under foreign control"),
              std::string::npos);

    // 3 tiles are in range, so the AI culture "0" is next: it reads as an integer and fails on its
    // range, unlike the empty garrisons at the end.
    EXPECT_EQ(FindEntryProblem(entries, 3, kPoint), kEntries[2].rangeMessage);
    entries.aiCulture = "1";
    EXPECT_EQ(FindEntryProblem(entries, 3, kPoint), kEntries[3].rangeMessage);
    entries.yourCulture = "1";
    EXPECT_EQ(FindEntryProblem(entries, 3, kPoint), kEntries[4].notIntegerPrefix + "\"\"" + kTail);
}

TEST(EntryCheck, TextsThatReadAsWholeNumbersPassAsTheirValue)
{
    struct Case {
        int entry;
        const char* text;
        bool passes;
    };
    // The text is rounded half to even before the range is tested: 100.5 becomes 100 and passes,
    // 100.51 becomes 101 and fails, -0.5 becomes 0. 1e3 is over the limit of 100 in row 0 but
    // equals the garrison limit of 1000 in row 4, where the extended Arabic-Indic 1001 fails.
    const Case cases[] = {
        {0, " 7 ", true},
        {0, "2.5", true},
        {0, "100.5", true},
        {0, "100.51", false},
        {0, "1e2", true},
        {0, "1e3", false},
        {4, "1e3", true},
        {0, "+12", true},
        {0, "-0.5", true},
        {2, "1,000", true},
        {3, "800\n", true},
        {0, "\u0663", true},
        {4, "\u06F1\u06F0\u06F0\u06F1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Entry& entry = kEntries[c.entry];
        const auto problem = ProblemWith(entry, c.text);
        if (c.passes)
            EXPECT_EQ(problem, std::nullopt);
        else
            EXPECT_EQ(problem, entry.rangeMessage);
    }
}

TEST(EntryCheck, DecimalCommaReadsTheUsersNumbers)
{
    const Entry& nonResisting = kEntries[0];
    EXPECT_EQ(ProblemWith(nonResisting, "2,5", kComma), std::nullopt);
    EXPECT_EQ(ProblemWith(nonResisting, "100,51", kComma), nonResisting.rangeMessage);
    EXPECT_EQ(ProblemWith(kEntries[2], "1.000", kComma), std::nullopt);
    EXPECT_EQ(ProblemWith(nonResisting, "2,5,1", kComma),
              nonResisting.notIntegerPrefix + "\"2,5,1\"" + kTail);
}

// A thousands separator where none can stand is a figure meant in another locale: warned about,
// quoted as typed, never read as another number.
TEST(EntryCheck, MisplacedThousandsSeparatorIsNotAnInteger)
{
    // Dropping the separator would turn "0,26" into 26 and "80,0" into 800, both inside their
    // ranges, so no range message would catch the slip.
    const struct {
        int entry;
        const char* text;
        const NumberFormat& format;
    } cases[] = {
        {0, "0,26", kPoint}, {4, "1,5", kPoint}, {2, "1,2,000", kPoint}, {3, "80,0", kPoint},
        {0, "0.26", kComma}, {4, "1.5", kComma}, {2, "1.2.3,4", kComma}, {3, " 800.0", kComma},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Entry& entry = kEntries[c.entry];
        EXPECT_EQ(ProblemWith(entry, c.text, c.format),
                  entry.notIntegerPrefix + '"' + c.text + '"' + kTail);
    }
}

// A character that shows as nothing, or as a space that cannot be told from a blank, is written
// as its code in the warning, so that "\u200B5" is not seen refused as "5"; the rest of the
// message, and every visible character of the entry, stay as they are.
TEST(EntryCheck, WarningShowsTheCharactersThatShowAsNothing)
{
    // Plain spaces, visible letters and a typed "<U+200B>" stay as they are, and so does the byte
    // 0xFF, which is not valid UTF-8. That byte is written apart from the "5" after it because a
    // hex escape takes in all the hex digits that follow.
    const struct {
        int entry;
        const char* typed;
        const char* quoted;
        const NumberFormat& format;
    } cases[] = {
        {0, "\u200B5", "<U+200B>5", kPoint},
        {1, "5\u2060", "5<U+2060>", kPoint},
        {2, "\uFEFF1200", "<U+FEFF>1200", kPoint},
        {3, "9\u200D00", "9<U+200D>00", kPoint},
        {4, "1\u00AD0", "1<U+00AD>0", kPoint},
        {0, "\u202E5", "<U+202E>5", kPoint},
        {2, "1\u00A0000", "1<U+00A0>000", kPoint},
        {2, "1\u2009000", "1<U+2009>000", kComma},
        {4, "1\t2", "1<U+0009>2", kPoint},
        {3, "800.0\n", "800.0<U+000A>", kComma},
        {0, "\x7F", "<U+007F>", kPoint},
        {0, "5\uFE0F", "5<U+FE0F>", kPoint},
        {0, "\U000E0035", "<U+E0035>", kPoint},
        {0, " 5 x", " 5 x", kPoint},
        {0, "\u00E95", "\u00E95", kPoint},
        {0, "<U+200B>5", "<U+200B>5", kPoint},
        {0,
         "\xFF"
         "5",
         "\xFF"
         "5",
         kPoint},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quoted);
        const Entry& entry = kEntries[c.entry];
        EXPECT_EQ(ProblemWith(entry, c.typed, c.format),
                  entry.notIntegerPrefix + '"' + c.quoted + '"' + kTail);
    }
}

// A ratio of two distances is never below zero; the calculation judges every other text.
TEST(EntryCheck, NegativeDistanceRatioIsRefused)
{
    // A text that gives no value counts as possible: "-1e400" overflows and "-" is no number, so
    // neither can be compared with zero. "-0" equals zero and is not below it.
    const struct {
        const char* ratio;
        const NumberFormat& format;
        bool possible;
    } cases[] = {
        {"0.26", kPoint, true},    {"1", kPoint, true},     {"-0.26", kPoint, false},
        {"-1e-9", kPoint, false},  {" -2 ", kPoint, false}, {"-0,26", kComma, false},
        {"-1,000", kPoint, false}, {"-0", kPoint, true},    {"0", kPoint, true},
        {"", kPoint, true},        {"n/a", kPoint, true},   {"-", kPoint, true},
        {"-1e400", kPoint, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        EXPECT_EQ(IsPossibleDistanceRatio(c.ratio, c.format), c.possible);
    }
}

}  // namespace
}  // namespace calc
