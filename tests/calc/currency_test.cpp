/*
 * Checks conversions between reals, integers and Currency, a 64-bit count of ten-thousandths, and
 * its multiplication by a 16-bit integer. The tables concentrate on ties in rounding and on the
 * two ends of the count. Where an operation can fail, the expected value is a Result, compared
 * through Describe.
 */
#include "calc/currency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "calc/number_text.h"
#include "number_test_support.h"

namespace calc {
namespace {

using test_support::Describe;

constexpr std::int64_t kMaxCount = std::numeric_limits<std::int64_t>::max();
// Its magnitude is one more than kMaxCount, so negating it does not fit.
constexpr std::int64_t kMinCount = std::numeric_limits<std::int64_t>::min();

TEST(CurrencyTest, FromIntegerCountsTenThousandths)
{
    EXPECT_EQ(CurrencyFromInteger(0).count, 0);
    EXPECT_EQ(CurrencyFromInteger(2000).count, 20000000);
    EXPECT_EQ(CurrencyFromInteger(-32768).count, -327680000);
}

// Ties go to the even count: 0.03125 makes 312.5 and gives 312, 0.09375 makes 937.5 and gives 938.
// The range is that of the count, so 9e14 passes with 9e18 while 1e15 would need 1e19.
TEST(CurrencyTest, ToCurrencyRoundsTheRealProductHalfToEven)
{
    const struct {
        double x;
        Result<Currency> currency;
    } rows[] = {
        {0.03125, Currency{312}},
        {0.09375, Currency{938}},
        {0.00005, Currency{0}},
        {0.00035, Currency{4}},
        // The real product lies just below 1.5.
        {0.00015, Currency{1}},
        {-0.00005, Currency{0}},
        {-0.00035, Currency{-4}},
        {-0.00004, Currency{0}},
        {0.5, Currency{5000}},
        {2.2115, Currency{22115}},
        {-1.48, Currency{-14800}},
        {9e14, Currency{9000000000000000000}},
        {-9e14, Currency{-9000000000000000000}},
        {1e15, ErrorKind::OutOfRange},
        {-1e15, ErrorKind::OutOfRange},
        {std::numeric_limits<double>::max(), ErrorKind::OutOfRange},
        // No count exists for these either.
        {INFINITY, ErrorKind::OutOfRange},
        {-INFINITY, ErrorKind::OutOfRange},
        {NAN, ErrorKind::OutOfRange},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(Describe(ToCurrency(row.x)), Describe(row.currency));
    }
}

// The count rounds to the integer 0, which has no sign, so no "-0" can reach the display.
TEST(CurrencyTest, TinyNegativeShowsAsUnsignedZero)
{
    const auto currency = ToCurrency(-0.00004);
    ASSERT_TRUE(currency.ok());
    EXPECT_EQ(CurrencyText(currency.value(), NumberFormat{}), "0");
}

// Compares doubles exactly, without a tolerance. Near 900719925474 neighbouring doubles are 1/8192
// apart, more than one ten-thousandth, so the counts 9007199254740992 and 9007199254740993 are
// expected to give the same double.
TEST(CurrencyTest, CurrencyToRealIsTheNearestReal)
{
    const struct {
        std::int64_t count;
        double real;
    } rows[] = {
        {0, 0.0},
        {1, 0.0001},
        {3, 0.0003},
        {-14800, -1.48},
        {22115, 2.2115},
        {9007199254740992, 900719925474.0992},
        {-9007199254740992, -900719925474.0992},
        {9007199254740993, 900719925474.0993},
        {kMaxCount, 922337203685477.5807},
        {kMinCount, -922337203685477.5808},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.count);
        EXPECT_EQ(CurrencyToReal(Currency{row.count}), row.real);
    }
}

// The products meet the limits exactly. -32768 x 2^48 is -2^63, the lowest count, while the same
// product with a positive sign is one too many.
TEST(CurrencyTest, CurrencyTimesIntegerIsExactOrOutOfRange)
{
    // Expected products must not overflow while the table is built, hence the division before the
    // multiplication in the row for 32767.
    const struct {
        std::int16_t n;
        std::int64_t count;
        Result<Currency> product;
    } rows[] = {
        {2, 5000, Currency{10000}},
        {320, 40000, Currency{12800000}},
        {-32768, 10000, Currency{-327680000}},
        {0, kMinCount, Currency{0}},
        {1, kMinCount, Currency{kMinCount}},
        {-1, kMaxCount, Currency{-kMaxCount}},
        {-1, kMinCount, ErrorKind::OutOfRange},
        {2, kMaxCount / 2 + 1, ErrorKind::OutOfRange},
        {32767, kMaxCount / 32767, Currency{kMaxCount / 32767 * 32767}},
        {32767, kMaxCount / 32767 + 1, ErrorKind::OutOfRange},
        {-32768, std::int64_t{1} << 48, Currency{kMinCount}},
        {-32768, -(std::int64_t{1} << 48), ErrorKind::OutOfRange},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.n << " x " << row.count);
        EXPECT_EQ(Describe(CurrencyTimesInteger(row.n, Currency{row.count})),
                  Describe(row.product));
    }
}

}  // namespace
}  // namespace calc
