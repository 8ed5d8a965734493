/*
 * Judges rounding by exact arithmetic: a value rounds to a real when it lies between the midpoints
 * to the real's two neighbours. Both functions compare magnitudes, so one set of midpoints serves
 * both signs.
 */
#include "real_rounding.h"

#include <bit>
#include <cmath>
#include <compare>
#include <limits>

namespace fuzz {

namespace {

// 2^1024: the step above the largest real, as if the exponent range went on.
ExactNumber PastLargestReal()
{
    return ExactNumber(false, BigNatural(1), 1024, 0);
}

ExactNumber Midpoint(const ExactNumber& a, const ExactNumber& b)
{
    return (a + b).TimesPowerOfTwo(-1);
}

}  // namespace

bool RoundsToReal(const ExactNumber& value, double r)
{
    const ExactNumber magnitude = value.Abs();
    const double a = std::fabs(r);
    const ExactNumber exactA = ExactNumber::FromReal(a);
    // Zero has an even significand, so the tie at half the smallest subnormal still rounds to it.
    if (a == 0)
        return magnitude <=
               Midpoint(exactA, ExactNumber::FromReal(std::numeric_limits<double>::denorm_min()));
    if (value.IsNegative() != std::signbit(r))
        return false;

    const ExactNumber below = ExactNumber::FromReal(std::nextafter(a, 0.0));
    // nextafter would give infinity here, which is no finite neighbour to take a midpoint with, so
    // 2^1024 takes its place.
    const ExactNumber above =
        a == std::numeric_limits<double>::max()
            ? PastLargestReal()
            : ExactNumber::FromReal(std::nextafter(a, std::numeric_limits<double>::infinity()));
    const auto againstLower = magnitude <=> Midpoint(below, exactA);
    const auto againstUpper = magnitude <=> Midpoint(exactA, above);
    if (againstLower < 0 || againstUpper > 0)
        return false;
    // The lowest bit of the representation is the significand's lowest bit.
    const bool evenSignificand = (std::bit_cast<std::uint64_t>(a) & 1) == 0;
    return (againstLower != 0 && againstUpper != 0) || evenSignificand;
}

bool RoundsPastLargestReal(const ExactNumber& value)
{
    // The tie at the midpoint goes to the even neighbour, which is 2^1024: an overflow.
    return value.Abs() >=
           Midpoint(ExactNumber::FromReal(std::numeric_limits<double>::max()), PastLargestReal());
}

}  // namespace fuzz
