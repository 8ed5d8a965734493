#include "calc/currency.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "compat/charconv.h"

namespace calc {

namespace {

constexpr std::int64_t kCountsPerUnit = 10000;

// The nearest whole number with halves to even, independent of the floating-point rounding mode.
double RoundHalfToEven(double x)
{
    const double awayFromZero = std::round(x);
    // Near a half the difference is exact, so this recognises true ties only.
    if (std::fabs(awayFromZero - x) == 0.5)
        return 2 * std::round(x / 2);
    return awayFromZero;
}

}  // namespace

Currency CurrencyFromInteger(std::int16_t n)
{
    return Currency{n * kCountsPerUnit};
}

Result<Currency> ToCurrency(double x)
{
    // Infinities and NaN have no count either, so they are out of range too.
    const double product = x * static_cast<double>(kCountsPerUnit);
    if (!std::isfinite(product))
        return ErrorKind::OutOfRange;
    const double whole = RoundHalfToEven(product);
    // Both bounds are powers of two, hence exact as reals.
    constexpr double kLowest = -9223372036854775808.0;
    constexpr double kPastHighest = 9223372036854775808.0;
    if (whole < kLowest || whole >= kPastHighest)
        return ErrorKind::OutOfRange;
    return Currency{static_cast<std::int64_t>(whole)};
}

double CurrencyToReal(Currency c)
{
    // Up to 2^53 the count is exact as a real, and one correctly rounded division gives the
    // nearest real. Beyond, conversion and division would round twice, so read the exact
    // decimal value instead.
    constexpr std::int64_t kExactInReals = std::int64_t{1} << 53;
    if (c.count >= -kExactInReals && c.count <= kExactInReals)
        return static_cast<double>(c.count) / static_cast<double>(kCountsPerUnit);
    char text[32];
    char* end = compat::to_chars(std::begin(text), std::end(text) - 3, c.count).ptr;
    end = std::copy_n("e-4", 3, end);
    double real = 0;
    compat::from_chars(text, end, real);
    return real;
}

Result<Currency> CurrencyTimesInteger(std::int16_t n, Currency m)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(std::int64_t{n}, m.count, &product))
        return ErrorKind::OutOfRange;
    return Currency{product};
}

}  // namespace calc
