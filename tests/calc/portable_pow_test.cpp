#include "calc/portable_pow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "number_test_support.h"

namespace calc {
namespace {

using test_support::DescribeValue;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Every bit of the result, written with seventeen significant digits where the shortest exact
// text has fewer. The same on every platform: C libraries disagree on some of these (mingw-w64's
// pow on 0.95^100, glibc's fused multiply-add variant on 0.85^26 and 0.75^34).
TEST(PortablePowTest, ResultsAreTheSameBitsEverywhere)
{
    const struct {
        double x;
        double y;
        double result;
    } rows[] = {
        // Chances to stay over a number of turns.
        {0.95, 100, 0.0059205292203339975},
        {0.9, 10, 0.34867844010000010},
        {0.99, 365, 0.025517964452291125},
        {0.85, 26, 0.014618138374376709},
        {0.75, 34, 5.6504489467856220e-05},
        {0.65, 45, 3.8115449772604429e-09},
        {0.8, 12.5, 0.061464568543964593},
        {0.3, 30, 2.0589113209464878e-16},
        {0.123456789, 3.5, 0.00066115368078903229},
        {1.0000001, 1e7, 2.7182816941320818},
        // Exact results.
        {0.75, 7, 0.13348388671875},
        {10, -3, 0.001},
        {-1.5, 3, -3.375},
        {-0.5, 2, 0.25},
        {2, 0.5, 1.4142135623730951},
        // Subnormal operand and results, and the edges of the range.
        {1e-310, 0.5, 9.9999999999999857e-156},
        {2, -1074, 4.9406564584124654e-324},
        {0.5, 1074.5, 4.9406564584124654e-324},
        {1.5, 1700, 2.2653765189682277e+299},
        {1.5, 2000, kInfinity},
        {-1.5, 2001, -kInfinity},
        {0.5, 2000, 0},
        {-0.5, 2001, -0.0},
        // Special values as C's pow.
        {3, 0, 1},
        {1, kInfinity, 1},
        {-1, kInfinity, 1},
        {0.5, kInfinity, 0},
        {0.5, -kInfinity, kInfinity},
        {0, -1, kInfinity},
        {-0.0, -1, -kInfinity},
        {-0.0, 3, -0.0},
        {-kInfinity, 3, -kInfinity},
        {-kInfinity, -2, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << DescribeValue(row.x) << " ^ " << DescribeValue(row.y));
        EXPECT_EQ(DescribeValue(PortablePow(row.x, row.y)), DescribeValue(row.result));
    }
}

TEST(PortablePowTest, NoRealResultIsNotANumber)
{
    const struct {
        double x;
        double y;
    } rows[] = {{-8, 1.0 / 3}, {-2, 0.5}, {NAN, 2}, {2, NAN}, {-kInfinity, NAN}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << DescribeValue(row.x) << " ^ " << DescribeValue(row.y));
        EXPECT_TRUE(std::isnan(PortablePow(row.x, row.y)));
    }
    // C's pow has these two answer 1 even for NaN.
    EXPECT_EQ(PortablePow(1, NAN), 1);
    EXPECT_EQ(PortablePow(NAN, 0), 1);
}

}  // namespace
}  // namespace calc
