/*
 * Pins the exact text that integers, currency counts and reals turn into. Most tests walk a table
 * of values and expected texts, written once with "." as decimal separator and rewritten through
 * Localized for the format under test, so one table serves each entry of kFormats. The last test
 * switches the process-wide C locale and puts it back afterwards.
 */
#include "calc/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "calc/number_parse.h"
#include "compat/charconv.h"
#include "number_test_support.h"

namespace calc {
namespace {

using test_support::Localized;
using test_support::NamedFormat;

class NumberTextTest : public ::testing::TestWithParam<NamedFormat> {
protected:
    const NumberFormat& format() const { return GetParam().format; }
    std::string local(std::string_view text) const { return Localized(text, format()); }
};

// Runs the fixture's tests once per entry of kFormats. GoogleTest needs the names from FormatName
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Formats, NumberTextTest, ::testing::ValuesIn(test_support::kFormats),
                         test_support::FormatName);

TEST(IntegerTextTest, PlainDigitsWithMinusSign)
{
    // The least value is written as -2147483647 - 1 because 2147483648 does not fit a 32-bit int.
    const struct {
        std::int32_t n;
        const char* text;
    } rows[] = {
        {0, "0"},
        {-5, "-5"},
        {32767, "32767"},
        {2147483647, "2147483647"},
        {-2147483647 - 1, "-2147483648"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(IntegerText(row.n), row.text);
}

TEST_P(NumberTextTest, CurrencyTextDropsTrailingZerosOfTheFraction)
{
    // Counts are ten-thousandths: 22115 is 2.2115, and 500 is 0.0500, shown as "0.05". A zero
    // fraction goes together with its separator, and whole digits are not grouped. The magnitude
    // of the least count does not fit std::int64_t, so a conversion that simply negates it first
    // would overflow.
    const struct {
        std::int64_t count;
        const char* text;
    } rows[] = {
        {135000, "13.5"},
        {22115, "2.2115"},
        {500, "0.05"},
        {-14800, "-1.48"},
        {168000000, "16800"},
        {1, "0.0001"},
        {0, "0"},
        {-500, "-0.05"},
        {-1, "-0.0001"},
        {10010, "1.001"},
        {100000, "10"},
        {std::numeric_limits<std::int64_t>::max(), "922337203685477.5807"},
        {std::numeric_limits<std::int64_t>::min(), "-922337203685477.5808"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        EXPECT_EQ(CurrencyText(Currency{row.count}, format()), local(row.text));
    }
}

TEST_P(NumberTextTest, RealTextShowsFifteenSignificantDigits)
{
    // Exponent form starts at 1E+15 and below 0.0001, judged on the value rounded to fifteen
    // digits. So 999999999999999.6 becomes 1.00000000000000E+15 and shows as "1E+15", while
    // 999999999999999.4 still rounds to fifteen nines and stays plain.
    const struct {
        double x;
        const char* text;
    } rows[] = {
        {1.0 / 3, "0.333333333333333"},
        {100, "100"},
        {0.0001, "0.0001"},
        {1e15, "1E+15"},
        {0.00001, "1E-05"},
        {0.0000123, "1.23E-05"},
        {123456789012345, "123456789012345"},
        {99.99, "99.99"},
        {-1.5, "-1.5"},
        {0.0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {0.5, "0.5"},
        {-123.456, "-123.456"},
        {1e14, "100000000000000"},
        {123456789.123456789, "123456789.123457"},
        {0.000123456789012345678, "0.000123456789012346"},
        {-0.00015, "-0.00015"},
        {12345678901234567.0, "1.23456789012346E+16"},
        // Plain or exponent form follows the magnitude after rounding.
        {999999999999999.4, "999999999999999"},
        {999999999999999.6, "1E+15"},
        {0.0000999999999999999, "9.99999999999999E-05"},
        {0.00009999999999999999, "0.0001"},
        {1e100, "1E+100"},
        {-1e20, "-1E+20"},
        {-1e-5, "-1E-05"},
        {1.5e-300, "1.5E-300"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(RealText(row.x, format()), local(row.text));
    }
}

TEST(RealTextTest, NonFiniteRealsShowAsNotAvailable)
{
    // Both infinities give the same text, without a sign.
    EXPECT_EQ(RealText(INFINITY, NumberFormat{}), "n/a");
    EXPECT_EQ(RealText(-INFINITY, NumberFormat{}), "n/a");
    EXPECT_EQ(RealText(NAN, NumberFormat{}), "n/a");
}

TEST_P(NumberTextTest, FixedTwoTextRoundsTheExactRealHalvesAwayFromZero)
{
    // Rounding must look at the exact real, not at a scaled copy: 2.675 is stored slightly below
    // the half and gives "2.67", yet 2.675 * 100 in doubles is exactly 267.5 and would round up.
    // The row 562949953421312.125 is 2^49 + 1/8; from 2^50 on reals are at least 1/4 apart, so no
    // such halves exist there.
    const struct {
        double x;
        const char* text;
    } rows[] = {
        {12, "12.00"},
        {0, "0.00"},
        {0.004, "0.00"},
        {1.5, "1.50"},
        {std::sqrt(5.0), "2.24"},
        {99.999, "100.00"},
        // Exact halves, which are the odd multiples of 1/8.
        {0.125, "0.13"},
        {0.375, "0.38"},
        {0.625, "0.63"},
        {0.875, "0.88"},
        {-0.125, "-0.13"},
        {562949953421312.125, "562949953421312.13"},
        // Decimal halves whose real lies above or below the half.
        {0.135, "0.14"},
        {2.675, "2.67"},
        {-2.675, "-2.67"},
        {1.005, "1.00"},
        {0.015, "0.01"},
        {-0.005, "-0.01"},
        // Negatives that round to zero carry no sign.
        {-0.0, "0.00"},
        {-0.001, "0.00"},
        {-0.004999, "0.00"},
        {1e-300, "0.00"},
        {1267650600228229401496703205376.0, "1267650600228229401496703205376.00"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FixedTwoText(row.x, format()), local(row.text));
    }
}

TEST(FixedTwoTextTest, HugeRealsKeepEveryWholeDigit)
{
    for (const double x : {1e300, -1e300, std::numeric_limits<double>::max()}) {
        const std::string text = FixedTwoText(x, NumberFormat{});
        SCOPED_TRACE(text);
        // Must stop the test on failure, since the size minus 3 below would wrap around for a text
        // shorter than the suffix.
        ASSERT_TRUE(text.ends_with(".00"));
        const std::string_view whole(text.data(), text.size() - 3);
        double back = 0;
        const auto [end, error] =
            compat::from_chars(whole.data(), whole.data() + whole.size(), back);
        EXPECT_EQ(error, std::errc{});
        // Reading has to reach the end, which rules out a separator among the whole digits, as
        // from_chars would stop there.
        EXPECT_EQ(end, whole.data() + whole.size());
        EXPECT_EQ(back, x);
        // Reading back alone would accept a shorter exponent form, so the length is checked too:
        // 1e300 needs 300 + 1 = 301 characters, and -1e300 one more for the sign.
        EXPECT_EQ(whole.size(), std::floor(std::log10(std::fabs(x))) + 1 + (x < 0 ? 1 : 0));
    }
}

TEST_P(NumberTextTest, FourDecimalsTextDropsTheNoiseOfTheReals)
{
    // Below a million the text has at most four decimals; from 1e6 on it is an exponent form whose
    // mantissa has at most four. Unlike in RealText, the form follows the value before rounding:
    // 999999.99996 rounds up to "1000000" but stays plain, while 1e6 itself shows as "1E+06".
    const struct {
        double x;
        const char* text;
    } rows[] = {
        {0, "0"},
        {100, "100"},
        {43.75, "43.75"},
        // The chance within two turns at 0.0675 % and at 1.4318 %, as the reals leave them.
        {0.134999999999996, "0.135"},
        {2.86379770709999, "2.8638"},
        {99.90234375, "99.9023"},
        {99.99999999, "100"},
        {0.00004, "0"},
        {0.00005, "0.0001"},
        {-0.00004, "0"},
        {-237.5, "-237.5"},
        // Exact halves, the odd multiples of 1/32, go away from zero; a decimal half goes where
        // its real lies.
        {0.03125, "0.0313"},
        {-0.03125, "-0.0313"},
        {1.00005, "1.0001"},
        {-106162.9604, "-106162.9604"},
        {999999.99994, "999999.9999"},
        {999999.99996, "1000000"},
        {1e6, "1E+06"},
        {31200000000.0, "3.12E+10"},
        {123456789012345678.0, "1.2346E+17"},
        {-2.5e300, "-2.5E+300"},
        {NAN, "n/a"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(FourDecimalsText(row.x, format()), local(row.text));
    }
}

// The program runs under a toolkit that sets the C locale from the environment; the
// conversions must not follow it.
class GermanCLocaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With a null name setlocale only reports the current locale. The name is copied because a
        // later setlocale call may overwrite the returned string.
        saved_ = std::setlocale(LC_ALL, nullptr);
        // The POSIX name, then the one Windows' C library knows.
        for (const char* name : {"de_DE.UTF-8", "German_Germany.1252"})
            if (std::setlocale(LC_ALL, name))
                return;
        // Skipping here keeps the test body from running, but TearDown still runs and sets the
        // saved locale again.
        GTEST_SKIP() << "no German locale is installed";
    }
    // The C locale belongs to the whole process, so without this later tests would run under the
    // German one.
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_F(GermanCLocaleTest, ConversionsIgnoreTheCLocale)
{
    const NumberFormat dotDecimal{.decimalSeparator = ".", .thousandsSeparator = ","};
    // German swaps the roles of the two separators, so a conversion that followed the C locale
    // would misread this text and would write "1234,5" below.
    const auto parsed = ParseReal("1,234.5", dotDecimal);
    ASSERT_TRUE(parsed.ok());
    EXPECT_EQ(parsed.value(), 1234.5);
    EXPECT_EQ(RealText(1234.5, dotDecimal), "1234.5");
    EXPECT_EQ(RealText(1.23e-5, dotDecimal), "1.23E-05");
    EXPECT_EQ(FixedTwoText(2.5, dotDecimal), "2.50");
    EXPECT_EQ(CurrencyText(Currency{12345}, dotDecimal), "1.2345");
}

}  // namespace
}  // namespace calc
