/*
 * Checks how typed text is read as 16-bit, 32-bit and real numbers, and what IsInteger and
 * IsNumericText answer for it. The parameterised tests write their rows with a decimal point and
 * comma groups; the fixture converts the text to the format under test, so one table holds for all
 * the formats in kFormats. Results are compared through Describe, which takes values and errors
 * alike. The grouping tests set up their own formats instead, and the last test compares random
 * numbers with ReadCText, which takes no NumberFormat.
 */
#include "calc/number_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "calc/number_text.h"
#include "compat/bit.h"
#include "compat/charconv.h"
#include "number_test_support.h"

namespace calc {
namespace {

using test_support::Describe;
using test_support::Localized;
using test_support::NamedFormat;

constexpr ErrorKind kNotANumber = ErrorKind::NotANumber;
constexpr ErrorKind kOutOfRange = ErrorKind::OutOfRange;

// Gives a test the format it runs with, and local() to rewrite a row's separators for that format.
// A row parsed without local() would be judged by the wrong separators.
class NumberParseTest : public ::testing::TestWithParam<NamedFormat> {
protected:
    const NumberFormat& format() const { return GetParam().format; }
    std::string local(std::string_view text) const { return Localized(text, format()); }
};

INSTANTIATE_TEST_SUITE_P(Formats, NumberParseTest, ::testing::ValuesIn(test_support::kFormats),
                         test_support::FormatName);

struct ParseRow {
    std::string text;
    Result<std::int16_t> integer16;
    Result<std::int32_t> integer32;
    Result<double> real;
    bool isInteger;
};

TEST_P(NumberParseTest, EveryParseAgreesOnTheEdgeCases)
{
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4, and the range is tested
    // afterwards: 32767.5 becomes 32768, too large for 16 bits but not for 32. 3000000000 reads as
    // a real and is still no integer, because it exceeds both sizes.
    const ParseRow rows[] = {
        {" 7 ", 7, 7, 7.0, true},
        {"+12", 12, 12, 12.0, true},
        {"2.5", 2, 2, 2.5, true},
        {"3.5", 4, 4, 3.5, true},
        {"-0.5", 0, 0, -0.5, true},
        {"1e3", 1000, 1000, 1000.0, true},
        {"1,000", 1000, 1000, 1000.0, true},
        {"0,26", kNotANumber, kNotANumber, kNotANumber, false},
        {"32767.5", kOutOfRange, 32768, 32767.5, true},
        {"40000", kOutOfRange, 40000, 40000.0, true},
        {"3000000000", kOutOfRange, kOutOfRange, 3000000000.0, false},
        {"1e400", kOutOfRange, kOutOfRange, kOutOfRange, false},
        {"", kNotANumber, kNotANumber, kNotANumber, false},
        {"abc", kNotANumber, kNotANumber, kNotANumber, false},
        {"n/a", kNotANumber, kNotANumber, kNotANumber, false},
        {"12abc", kNotANumber, kNotANumber, kNotANumber, false},
        {"1.2.3", kNotANumber, kNotANumber, kNotANumber, false},
    };
    for (const auto& row : rows) {
        const std::string text = local(row.text);
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_EQ(Describe(ParseInteger16(text, format())), Describe(row.integer16));
        EXPECT_EQ(Describe(ParseInteger32(text, format())), Describe(row.integer32));
        EXPECT_EQ(Describe(ParseReal(text, format())), Describe(row.real));
        EXPECT_EQ(IsInteger(text, true, format()), row.isInteger);
        // IsNumericText judges the form alone: 1e400 is written as a number although ParseReal
        // reports OutOfRange for it, so only NotANumber means no.
        EXPECT_EQ(IsNumericText(text, format()), row.real.ok() || row.real.error() != kNotANumber);
    }
}

TEST_P(NumberParseTest, SyntaxAcceptsExactlyTheNumberForms)
{
    // Digits may be missing on one side of the decimal point but not on both, and an exponent
    // needs at least one digit. Spaces, tabs and the no-break spaces U+00A0 and U+202F may
    // surround the number.
    const char* const numbers[] = {
        "5",   "   -5   ", "+.5",     ".5",      "5.",       "-5.e3",
        "00",  "1E5",      "1e+5",    "1e-5",    "1,000.25", "1.5E+300",
        "0e0", "\t5",      "\u00A05", "5\u00A0", "\u202F5",  "\u00A0\t 5 \t\u00A0",
    };
    // strtod would read "0x1A", "inf" and "nan", so the form has to be checked apart from such a
    // conversion. The ideographic space U+3000, the zero-width space and the vertical tab are no
    // blanks. ",5" is absent because it does read as a number in a format that groups with U+202F.
    const char* const nonNumbers[] = {
        "",    "   ",   "+",       "-",       ".",       ",",         "+,5",   "e5",      ".e5",
        "5e",  "5e+",   "5e-",     "1.2.3",   "1.000,5", "1e5.5",     "1e5e5", "1e,5",    "--5",
        "+-5", "- 5",   "5-",      "(5)",     "$5",      "5%",        "0x1A",  "\u30005", "inf",
        "nan", "1_000", "\u200B5", "5\u200B", "\v5",     "- \u00A05",
    };
    for (const char* number : numbers) {
        SCOPED_TRACE(local(number));
        EXPECT_TRUE(IsNumericText(local(number), format()));
    }
    for (const char* nonNumber : nonNumbers) {
        SCOPED_TRACE(local(nonNumber));
        EXPECT_FALSE(IsNumericText(local(nonNumber), format()));
        EXPECT_EQ(Describe(ParseReal(local(nonNumber), format())), Describe(kNotANumber));
        EXPECT_EQ(Describe(ParseInteger32(local(nonNumber), format())), Describe(kNotANumber));
    }
}

struct IntegerRow {
    std::string text;
    Result<std::int16_t> integer16;
    Result<std::int32_t> integer32;
};

TEST_P(NumberParseTest, IntegerParsesRoundTheExactDecimalValueHalfToEven)
{
    // These zeros are cancelled by an exponent: 1 with a thousand zeros times 10^-1000 is 1, and
    // 15 behind a thousand decimal zeros times 10^1001 is 1.5, which rounds to 2. Going through a
    // double for the digits alone would overflow or lose them.
    const std::string thousandZeros(1000, '0');
    // -32768.5 lies halfway between -32769 and -32768 and goes to the even -32768, which fits;
    // 2147483647.5 goes to 2147483648 and is out of range. A zero stays zero whatever its
    // exponent, so "0e999999999999" is no overflow.
    const IntegerRow rows[] = {
        {"0.5", 0, 0},
        {"1.5", 2, 2},
        {"-1.5", -2, -2},
        {"-2.5", -2, -2},
        {"2.51", 3, 3},
        {"2.5000000000", 2, 2},
        {"25e-1", 2, 2},
        {"0.35e1", 4, 4},
        {"-0", 0, 0},
        // Decided on the text, not on its nearest real, which is exactly 2.5 or 0.5.
        {"2.50000000000000000001", 3, 3},
        {"2.49999999999999999999", 2, 2},
        {"0.50000000000000000000001", 1, 1},
        {"-0.50000000000000000000001", -1, -1},
        // The range test comes after rounding.
        {"32767.4", 32767, 32767},
        {"32766.5", 32766, 32766},
        {"-32768.5", -32768, -32768},
        {"-32769.5", kOutOfRange, -32770},
        {"2147483646.5", kOutOfRange, 2147483646},
        {"2147483647.5", kOutOfRange, kOutOfRange},
        {"-2147483648.5", kOutOfRange, -2147483648},
        {"-2147483649", kOutOfRange, kOutOfRange},
        {"9999999999.5", kOutOfRange, kOutOfRange},
        // Long digit strings and exponents that fit no machine integer.
        {"00000000000000000000000000012", 12, 12},
        {std::string(100, '9'), kOutOfRange, kOutOfRange},
        {"1" + thousandZeros + "e-1000", 1, 1},
        {"0." + thousandZeros + "15e1001", 2, 2},
        {"1e999999999999", kOutOfRange, kOutOfRange},
        {"1e99999999999999999999999999", kOutOfRange, kOutOfRange},
        {"1e-999999", 0, 0},
        {"1e-99999999999999999999999999", 0, 0},
        {"0e999999999999", 0, 0},
    };
    for (const auto& row : rows) {
        const std::string text = local(row.text);
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_EQ(Describe(ParseInteger16(text, format())), Describe(row.integer16));
        EXPECT_EQ(Describe(ParseInteger32(text, format())), Describe(row.integer32));
    }
}

TEST_P(NumberParseTest, IsIntegerAsksForTheSizeRequested)
{
    // The second argument of IsInteger decides the size: true allows 32 bits, false only 16.
    // -32769 and 40000 pass only with true, 3000000000 with neither, and 2.5 with both because it
    // rounds to 2.
    const struct {
        const char* text;
        bool allowingLong;
        bool shortOnly;
    } rows[] = {
        {"2.5", true, true},          {"1e3", true, true},     {"-5", true, true},
        {"-32768", true, true},       {"-32769", true, false}, {"40000", true, false},
        {"3000000000", false, false}, {"", false, false},      {"n/a", false, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(IsInteger(local(row.text), true, format()), row.allowingLong);
        EXPECT_EQ(IsInteger(local(row.text), false, format()), row.shortOnly);
    }
}

TEST_P(NumberParseTest, ParseRealGivesTheCorrectlyRoundedReal)
{
    // Values slightly above this still round down to it: 1.7976931348623158e308 does, while
    // 1.7976931348623159e308 is past the halfway point to the next step and is OutOfRange.
    constexpr double kLargest = std::numeric_limits<double>::max();
    // The lower edge works alike: 2.4703282292062328e-324 is just over half of this value and
    // rounds up to it, 2.4703282292062327e-324 is just under half and becomes 0.
    constexpr double kSmallestSubnormal = std::numeric_limits<double>::denorm_min();
    // Exactly halfway between 1 and the next real up.
    const std::string halfwayAboveOne = "1.00000000000000011102230246251565404236316680908203125";
    // A tie goes to the double with the even last bit: 9007199254740993 is 2^53 + 1, halfway
    // between the doubles ending in 992 and 994, and gives the first. A single 1 far behind the
    // tie lifts the result, even after two thousand zeros, so digits past a double's precision
    // cannot simply be cut off.
    const struct {
        std::string text;
        Result<double> real;
    } rows[] = {
        {"0.1", 0.1},
        {"1,234.5e-2", 12.345},
        {"123456789012345678901234567890", 123456789012345678901234567890.0},
        {"9007199254740993", 9007199254740992.0},
        {"9007199254740993.000000000000000000001", 9007199254740994.0},
        {halfwayAboveOne, 1.0},
        {halfwayAboveOne + std::string(2000, '0') + "1", std::nextafter(1.0, 2.0)},
        {"1.7976931348623157e308", kLargest},
        {"1.7976931348623158e308", kLargest},
        {"1.7976931348623159e308", kOutOfRange},
        {"-1.7976931348623159e308", kOutOfRange},
        {"1" + std::string(400, '0'), kOutOfRange},
        {"1e99999999999999999999", kOutOfRange},
        {"0." + std::string(400, '0') + "1e400", 0.1},
        // Underflow is no error: subnormals and zero, keeping the sign.
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"4.9406564584124654e-324", kSmallestSubnormal},
        {"2.4703282292062328e-324", kSmallestSubnormal},
        {"2.4703282292062327e-324", 0.0},
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"1e-99999999999999999999", 0.0},
        {"0." + std::string(1'000'000, '0') + "1", 0.0},
        {"-0", -0.0},
        {"-0.000e5", -0.0},
        {"+0", 0.0},
    };
    for (const auto& row : rows) {
        const std::string text = local(row.text);
        SCOPED_TRACE(text.substr(0, 60));
        EXPECT_EQ(Describe(ParseReal(text, format())), Describe(row.real));
    }
}

// A separator anywhere else was meant as a decimal separator or is a slip: reading past it would
// make "0,26" twenty-six, a silent other figure.
TEST_P(NumberParseTest, ThousandsSeparatorStandsOnlyBetweenGroupsOfThree)
{
    // The first group has one to three digits and does not start with 0, the others have exactly
    // three, and separators stand only in the whole part. So "1234,567" and "0,260" fail, while
    // "1,000e-3" is 1.
    const struct {
        std::string text;
        Result<double> real;
        Result<std::int32_t> integer32;
    } rows[] = {
        {"1,000", 1000.0, 1000},
        {"12,345,678", 12345678.0, 12345678},
        {"999,999", 999999.0, 999999},
        {"-1,000.5", -1000.5, -1000},
        {"+1,000", 1000.0, 1000},
        {" 1,000 ", 1000.0, 1000},
        {"1,000.", 1000.0, 1000},
        {"1,000e-3", 1.0, 1},
        {"1,234,567,890,123", 1234567890123.0, kOutOfRange},
        {"0,26", kNotANumber, kNotANumber},
        {"1,5", kNotANumber, kNotANumber},
        {"-1,5", kNotANumber, kNotANumber},
        {"1,50", kNotANumber, kNotANumber},
        {"1,0000", kNotANumber, kNotANumber},
        {"1,0,00", kNotANumber, kNotANumber},
        {"1,000,0", kNotANumber, kNotANumber},
        {"1,000,00.5", kNotANumber, kNotANumber},
        {"1234,567", kNotANumber, kNotANumber},
        {"12,34,567", kNotANumber, kNotANumber},
        {"0,260", kNotANumber, kNotANumber},
        {"00,260", kNotANumber, kNotANumber},
        {"1,,000", kNotANumber, kNotANumber},
        {"1,.5", kNotANumber, kNotANumber},
        {"1,e3", kNotANumber, kNotANumber},
        {"1.000,000", kNotANumber, kNotANumber},
        {"1e1,000", kNotANumber, kNotANumber},
    };
    for (const auto& row : rows) {
        const std::string text = local(row.text);
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_EQ(Describe(ParseReal(text, format())), Describe(row.real));
        EXPECT_EQ(Describe(ParseInteger32(text, format())), Describe(row.integer32));
        EXPECT_EQ(IsNumericText(text, format()), row.real.ok());
    }
    // A separator at an edge is a slip, except where it is a space: there it is a blank.
    const bool blankSeparator = format().thousandsSeparator == "\u202F";
    // With U+202F as the separator "1," becomes a 1 and a trailing no-break space, which is
    // dropped like other blanks around a number.
    for (const char* text : {"1,", "1,000,", ",5", ",1,000"}) {
        SCOPED_TRACE(local(text));
        EXPECT_EQ(IsNumericText(local(text), format()), blankSeparator);
    }
}

// What a keyboard or input method of another script types, alone or beside the separators.
TEST_P(NumberParseTest, DigitsOfEveryScriptReadAsTheirValues)
{
    // All digits of a number, its groups, fraction and exponent included, must come from one
    // script. Only decimal digits count: superscripts, fractions, circled and Roman numerals have
    // a value but do not read. The byte rows are malformed UTF-8, such as "3" spelt in two bytes,
    // and must not decode to a digit.
    const struct {
        std::string text;
        Result<double> real;
        Result<std::int16_t> integer16;
    } rows[] = {
        {"\u0663", 3.0, 3},                                        // Arabic-Indic
        {"\u0661\u0662\u0660\u0660", 1200.0, 1200},                // Arabic-Indic
        {"\u0660.\u0662\u0666", 0.26, 0},                          // Arabic-Indic
        {"\u0661,\u0662\u0660\u0660", 1200.0, 1200},               // Arabic-Indic
        {"\u06F8\u06F0\u06F0", 800.0, 800},                        // Extended Arabic-Indic
        {"-\u06F2.\u06F5", -2.5, -2},                              // Extended Arabic-Indic
        {"\u096A\u0968", 42.0, 42},                                // Devanagari
        {"\u09ED", 7.0, 7},                                        // Bengali
        {"\u0E59\u0E59", 99.0, 99},                                // Thai
        {"\uFF11\uFF10\uFF10\uFF10", 1000.0, 1000},                // fullwidth
        {"\U0001D7CF\U0001D7D0", 12.0, 12},                        // mathematical bold
        {"\U0001E951\U0001E950", 10.0, 10},                        // Adlam
        {"\U00011F53", 3.0, 3},                                    // Kawi
        {" \u0665e\u0662 ", 500.0, 500},                           // exponent digits too
        {"1\u0662", kNotANumber, kNotANumber},                     // two scripts
        {"\u0661\u06F2", kNotANumber, kNotANumber},                // two scripts of Arabic
        {"\u0661.5", kNotANumber, kNotANumber},                    // a fraction in another
        {"\u0665e2", kNotANumber, kNotANumber},                    // an exponent in another
        {"\u0661,\u0662\u06600", kNotANumber, kNotANumber},        // a group in another
        {"\u0663\u0663\u0663\u0663\u0663", 33333.0, kOutOfRange},  // range as for ASCII digits
        {"\u00B2", kNotANumber, kNotANumber},                      // superscript two
        {"\u00BD", kNotANumber, kNotANumber},                      // one half
        {"\u2463", kNotANumber, kNotANumber},                      // circled four
        {"\u2163", kNotANumber, kNotANumber},                      // Roman numeral four
        {"\u3007", kNotANumber, kNotANumber},                      // ideographic zero
        {"\u4E09", kNotANumber, kNotANumber},                      // ideographic three
        {"\u0669\u00B2", kNotANumber, kNotANumber},
        {"\xD9", kNotANumber, kNotANumber},              // a digit's first byte alone
        {"\xD9\xA3\xA3", kNotANumber, kNotANumber},      // a stray continuation byte
        {"\xC0\xB3", kNotANumber, kNotANumber},          // "3" in two bytes (overlong)
        {"\xE0\x80\xB3", kNotANumber, kNotANumber},      // "3" in three bytes
        {"\xED\xA0\x80", kNotANumber, kNotANumber},      // a surrogate
        {"\xF4\x90\x80\xB0", kNotANumber, kNotANumber},  // past U+10FFFF
    };
    for (const auto& row : rows) {
        const std::string text = local(row.text);
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_EQ(Describe(ParseReal(text, format())), Describe(row.real));
        EXPECT_EQ(Describe(ParseInteger16(text, format())), Describe(row.integer16));
        EXPECT_EQ(IsInteger(text, true, format()), row.real.ok());
    }
}

// A spreadsheet cell or a terminal line copies with a tab or line end beside the figure, and a
// formatted figure with no-break spaces; they are dropped on both sides alike.
TEST_P(NumberParseTest, PastedNumberReadsWithoutTheBlanksAroundIt)
{
    // The blanks are space, tab, line feed, carriage return, U+00A0 and U+202F; vertical tab and
    // form feed are not among them. A line end between digits or a tab between sign and digits
    // makes the text fail, and blanks alone are no number.
    const struct {
        std::string text;
        Result<std::int32_t> integer32;
    } rows[] = {
        {"800\n", 800},           {"800\t", 800},         {"800\r\n", 800},
        {" 800 \n", 800},         {"800\n\n", 800},       {"800\t \n", 800},
        {"1,000\n", 1000},        {"-2.5\t", -2},         {"1e3\r\n", 1000},
        {"\u0663\n", 3},          {"\t800", 800},         {"\n800", 800},
        {"\r\n800\t", 800},       {"\u00A0800", 800},     {"800\u00A0", 800},
        {"\u202F800\u202F", 800}, {"\t-2.5", -2},         {"8\n00", kNotANumber},
        {"800\n5", kNotANumber},  {"\n", kNotANumber},    {" \t\u00A0", kNotANumber},
        {"800\v", kNotANumber},   {"\f800", kNotANumber}, {"-\t800", kNotANumber},
        {"0,26\n", kNotANumber},
    };
    for (const auto& row : rows) {
        const std::string text = local(row.text);
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_EQ(Describe(ParseInteger32(text, format())), Describe(row.integer32));
        EXPECT_EQ(IsNumericText(text, format()), row.integer32.ok());
    }
}

// Where the locale groups with a space of some kind, a keyboard types the plain one and a
// spreadsheet pastes a no-break one; every one of the three groups, in the same places as any
// other separator. Elsewhere a space inside a number is not a separator.
TEST(NumberParseGroupingTest, SpaceOfAnyKindGroupsWhereTheLocaleGroupsWithASpace)
{
    // The rows are already written with the decimal comma of these formats, so they are not
    // converted. One number may mix the kinds of space, two spaces in a row are no separator, and
    // the outer spaces of " 1 000 " are blanks while the inner one groups.
    const NumberFormat spaceFormats[] = {
        {.decimalSeparator = ",", .thousandsSeparator = "\u202F"},
        {.decimalSeparator = ",", .thousandsSeparator = "\u00A0"},
        {.decimalSeparator = ",", .thousandsSeparator = " "},
    };
    const struct {
        std::string text;
        Result<double> real;
    } rows[] = {
        {"1 000", 1000.0},           {"1\u00A0000", 1000.0},
        {"1\u202F000", 1000.0},      {"12 345\u00A0678,5", 12345678.5},
        {" 1 000 ", 1000.0},         {"-1\u00A0000", -1000.0},
        {"1 00", kNotANumber},       {"1  000", kNotANumber},
        {"1 000 0", kNotANumber},    {"0 260", kNotANumber},
        {"1\u2009000", kNotANumber},  // a thin space is no separator anywhere
        {"1.000", kNotANumber},
    };
    for (const NumberFormat& format : spaceFormats) {
        for (const auto& row : rows) {
            SCOPED_TRACE("text \"" + row.text + "\" grouped by \"" + format.thousandsSeparator +
                         "\"");
            EXPECT_EQ(Describe(ParseReal(row.text, format)), Describe(row.real));
        }
    }
    const NumberFormat commaGroups{.decimalSeparator = ".", .thousandsSeparator = ","};
    for (const char* spaced : {"1 000", "1\u00A0000", "1\u202F000"}) {
        SCOPED_TRACE(spaced);
        EXPECT_FALSE(IsNumericText(spaced, commaGroups));
    }
}

TEST(NumberParseGroupingTest, NoGroupingWhenTheThousandsSeparatorIsEmptyOrTheDecimalOne)
{
    // An empty separator switches grouping off; it cannot be searched for like the others, since
    // an empty text matches at every position.
    const NumberFormat withoutThousands{.decimalSeparator = ".", .thousandsSeparator = ""};
    EXPECT_EQ(Describe(ParseReal("1000.5", withoutThousands)), "1000.5");
    EXPECT_FALSE(IsNumericText("1,000", withoutThousands));

    // When both separators are the same, the decimal reading wins: "1,5" is 1.5 and rounds to 2,
    // and the second comma of "1,000,5" would be a second decimal separator.
    const NumberFormat commaForBoth{.decimalSeparator = ",", .thousandsSeparator = ","};
    EXPECT_EQ(Describe(ParseReal("1,5", commaForBoth)), "1.5");
    EXPECT_EQ(Describe(ParseInteger32("1,5", commaForBoth)), "2");
    EXPECT_FALSE(IsNumericText("1,000,5", commaForBoth));
}

TEST(NumberParseGroupingTest, MultiByteSeparatorMustBeWhole)
{
    // U+202F is the three bytes E2 80 AF in UTF-8, so matching only its first bytes would let
    // broken text through as a separator.
    const NumberFormat narrowSpace{.decimalSeparator = ",", .thousandsSeparator = "\u202F"};
    EXPECT_EQ(Describe(ParseInteger32("1\u202F234\u202F567", narrowSpace)), "1234567");
    // The first two bytes of U+202F, then digits.
    EXPECT_FALSE(
        IsNumericText("1\xE2\x80"
                      "000",
                      narrowSpace));
    // The first two bytes of U+00A0 are not a space.
    EXPECT_FALSE(
        IsNumericText("1\xC2"
                      "000",
                      narrowSpace));
}

// The generator is passed by reference so that each call moves it on. The digits may start with
// zeros, and a count of 0 gives an empty text.
std::string RandomDigits(std::mt19937_64& random, std::size_t count)
{
    std::uniform_int_distribution<int> digit(0, 9);
    std::string digits;
    for (std::size_t i = 0; i < count; ++i)
        digits += static_cast<char>('0' + digit(random));
    return digits;
}

// Groups of three from the right, joined by the thousands separator.
std::string Grouped(const std::string& digits, const std::string& separator)
{
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // For "1234567" this holds at i = 1 and i = 4, where six and three digits remain, giving
        // 1, 234 and 567; i > 0 keeps a separator off the front.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

double ReadCText(const std::string& text)
{
    double real = 0;
    compat::from_chars(text.data(), text.data() + text.size(), real);
    return real;
}

TEST(NumberRoundTripProperty, ParseRealAndRealTextMatchAnIndependentReading)
{
    // A fixed seed gives the same numbers in every run, so a failure can be repeated.
    std::mt19937_64 random(20240611);
    const NumberFormat format{.decimalSeparator = ",", .thousandsSeparator = "\u202F"};

    // Random decimal texts in the user's format against the same number written for "C".
    std::uniform_int_distribution<std::size_t> digitCount(0, 25);
    // Kept clear of overflow and underflow, which the tables cover.
    std::uniform_int_distribution<int> exponent(-280, 280);
    // Twenty-five whole digits at e280 stay below 1e305, and the last of 26 fraction digits at
    // e-280 is worth 1e-306, so a nonzero value is a normal double.
    for (int i = 0; i < 20000; ++i) {
        // A grouped whole part has no leading zero.
        std::string whole = RandomDigits(random, digitCount(random));
        // Where all digits are zeros, or there are none, find_first_not_of returns npos and erase
        // clears the whole text.
        whole.erase(0, whole.find_first_not_of('0'));
        // An empty whole part gets at least one fraction digit, as a separator without any digit
        // would be no number.
        const std::string fraction =
            RandomDigits(random, digitCount(random) + (whole.empty() ? 1 : 0));
        const std::string sign = random() % 2 ? "-" : "";
        const std::string power = test_support::DescribeValue(exponent(random));
        // Parts 1234, 5 and 7 become "1234.5e7" here and, grouped and with a comma, the user's
        // text below. Only this text gets a "0" for an empty whole part, so ParseReal also meets
        // numbers that begin with the decimal separator.
        const std::string cText =
            sign + (whole.empty() ? "0" : whole) + "." + fraction + "e" + power;
        const std::string userText =
            sign + Grouped(whole, format.thousandsSeparator) + "," + fraction + "E" + power;
        SCOPED_TRACE(userText);
        const auto parsed = ParseReal(userText, format);
        ASSERT_TRUE(parsed.ok());
        ASSERT_EQ(Describe(parsed), test_support::DescribeValue(ReadCText(cText)));
    }

    // Random reals of every magnitude: the text read back lies within half a unit of its
    // fifteenth significant digit.
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns reach all exponents, subnormals included. Infinities and NaN are
        // skipped because they have no decimal text to compare, and zero because it has no
        // logarithm for the bound below.
        const double x = compat::bit_cast<double>(random());
        if (!std::isfinite(x) || x == 0)
            continue;
        const std::string text =
            RealText(x, NumberFormat{.decimalSeparator = ".", .thousandsSeparator = ","});
        SCOPED_TRACE(text);
        const double back = ReadCText(text);
        // The fifteenth digit is 14 places below the first: for 123.4 the logarithm rounds down to
        // 2 and half a unit is 0.5e-12.
        const double halfUnit = 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 14);
        // Reading the text back rounds once more, by up to half a unit in the last place.
        const double halfUlp = 0.5 * (std::nextafter(std::fabs(x), INFINITY) - std::fabs(x));
        // The factor 1 + 1e-9 absorbs the rounding in pow and in the sum of the two bounds.
        ASSERT_LE(std::fabs(back - x), (halfUnit + halfUlp) * (1 + 1e-9))
            << test_support::DescribeValue(x);
        // The text keeps only fifteen digits, so ParseReal has to return the value read back from
        // the text, which may differ from x.
        ASSERT_EQ(Describe(ParseReal(RealText(x, format), format)),
                  test_support::DescribeValue(back));
    }
}

}  // namespace
}  // namespace calc
