/*
 * Runs the 16-bit, 32-bit and real arithmetic steps through tables of operands and expected
 * outcomes. A row holds a function pointer, two operands and a Result built from either a plain
 * value or an ErrorKind, so success and failure sit in one table and one loop checks both. The
 * returned and the expected Result both pass through Describe before they are compared. Many rows
 * lie just inside or just outside the limits of a type, so a step that wraps, or fails one unit
 * too early, shows up.
 */
#include "calc/checked_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "number_test_support.h"

namespace calc {
namespace {

using test_support::Describe;

constexpr ErrorKind kOutOfRange = ErrorKind::OutOfRange;

// The products around the limit show where it lies: 181 * 181 = 32761 passes and 182 * 181 = 32942
// is past 32767. The negative end reaches one further, so -256 * 128 = -32768 is a value, while
// -32768 * -1 = 32768 has no 16-bit form.
TEST(CheckedArithmeticTest, SixteenBitStepsFailOutsideTheirRange)
{
    using Step = Result<std::int16_t> (*)(std::int16_t, std::int16_t);
    const struct {
        const char* name;
        Step step;
        std::int16_t a;
        std::int16_t b;
        Result<std::int16_t> result;
    } rows[] = {
        {"Add16", Add16, 32766, 1, 32767},
        {"Add16", Add16, 32767, 1, kOutOfRange},
        {"Add16", Add16, -32768, -1, kOutOfRange},
        {"Add16", Add16, 32767, -32768, -1},
        {"Multiply16", Multiply16, 181, 181, 32761},
        {"Multiply16", Multiply16, 182, 181, kOutOfRange},
        {"Multiply16", Multiply16, -1, 32767, -32767},
        {"Multiply16", Multiply16, -32768, 1, -32768},
        {"Multiply16", Multiply16, -32768, -1, kOutOfRange},
        {"Multiply16", Multiply16, -256, 128, -32768},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.name << "(" << row.a << ", " << row.b << ")");
        EXPECT_EQ(Describe(row.step(row.a, row.b)), Describe(row.result));
    }
}

// 46340 squared is 2147395600 and fits; 46341 squared is 2147488281, past 2147483647. Signed
// 32-bit overflow is undefined behaviour, so a step has to find it beforehand or in a wider type,
// not by looking at a wrapped result.
TEST(CheckedArithmeticTest, ThirtyTwoBitStepsFailOutsideTheirRange)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    using Step = Result<std::int32_t> (*)(std::int32_t, std::int32_t);
    const struct {
        const char* name;
        Step step;
        std::int32_t a;
        std::int32_t b;
        Result<std::int32_t> result;
    } rows[] = {
        {"Add32", Add32, kMax - 1, 1, kMax},
        {"Add32", Add32, kMax, 1, kOutOfRange},
        {"Add32", Add32, kMin, -1, kOutOfRange},
        {"Add32", Add32, kMax, kMin, -1},
        {"Multiply32", Multiply32, 46340, 46340, 2147395600},
        {"Multiply32", Multiply32, 46341, 46341, kOutOfRange},
        {"Multiply32", Multiply32, kMin, 1, kMin},
        {"Multiply32", Multiply32, kMin, -1, kOutOfRange},
        {"Multiply32", Multiply32, 65536, -32768, kMin},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.name << "(" << row.a << ", " << row.b << ")");
        EXPECT_EQ(Describe(row.step(row.a, row.b)), Describe(row.result));
    }
}

// A NaN operand counts as InvalidOperation even when the divisor is zero, and 0 / 0 is invalid
// too. RealPower(1, NaN) also expects InvalidOperation although std::pow returns 1 there, so
// looking at the result of std::pow is not enough. A zero base with exponent -1 is reported as
// DivisionByZero, not as an overflow to infinity.
TEST(CheckedArithmeticTest, RealStepsReportOverflowDivisionByZeroAndInvalidOperations)
{
    constexpr double kLargest = std::numeric_limits<double>::max();
    constexpr ErrorKind kDivisionByZero = ErrorKind::DivisionByZero;
    constexpr ErrorKind kInvalid = ErrorKind::InvalidOperation;
    using Step = Result<double> (*)(double, double);
    // A lambda without captures converts to a plain function pointer, which lets the one-operand
    // square root fill the two-operand Step; its rows carry an unused 0 as b.
    const Step squareRoot = [](double x, double) { return RealSquareRoot(x); };
    const struct {
        const char* name;
        Step step;
        double a;
        double b;
        Result<double> result;
    } rows[] = {
        {"RealSubtract", RealSubtract, 1, 3, -2.0},
        {"RealSubtract", RealSubtract, -kLargest, kLargest, kOutOfRange},
        {"RealSubtract", RealSubtract, INFINITY, INFINITY, kInvalid},
        {"RealSubtract", RealSubtract, NAN, 1, kInvalid},
        {"RealMultiply", RealMultiply, -2.5, 4, -10.0},
        {"RealMultiply", RealMultiply, 1e200, 1e200, kOutOfRange},
        // Underflow is ordinary rounding.
        {"RealMultiply", RealMultiply, 1e-200, 1e-200, 0.0},
        {"RealMultiply", RealMultiply, 0, INFINITY, kInvalid},
        {"RealDivide", RealDivide, 1, 4, 0.25},
        {"RealDivide", RealDivide, 1, 0, kDivisionByZero},
        {"RealDivide", RealDivide, -1, -0.0, kDivisionByZero},
        {"RealDivide", RealDivide, 0, 0, kInvalid},
        {"RealDivide", RealDivide, NAN, 0, kInvalid},
        {"RealDivide", RealDivide, 1e300, 1e-300, kOutOfRange},
        {"RealPower", RealPower, -2, 3, -8.0},
        {"RealPower", RealPower, -0.5, 2, 0.25},
        {"RealPower", RealPower, 2, -1, 0.5},
        {"RealPower", RealPower, 0.95, 100, 0.0059205292203339975},
        {"RealPower", RealPower, -2, 0.5, kInvalid},
        {"RealPower", RealPower, -8, 1.0 / 3, kInvalid},
        {"RealPower", RealPower, 1, NAN, kInvalid},
        {"RealPower", RealPower, 10, 400, kOutOfRange},
        {"RealPower", RealPower, 0, -1, kDivisionByZero},
        {"RealPower", RealPower, 0.5, 2000, 0.0},
        {"RealSquareRoot", squareRoot, 2, 0, std::sqrt(2.0)},
        {"RealSquareRoot", squareRoot, -0.0, 0, -0.0},
        {"RealSquareRoot", squareRoot, -1, 0, kInvalid},
        {"RealSquareRoot", squareRoot, NAN, 0, kInvalid},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.name << "(" << row.a << ", " << row.b << ")");
        EXPECT_EQ(Describe(row.step(row.a, row.b)), Describe(row.result));
    }
}

}  // namespace
}  // namespace calc
