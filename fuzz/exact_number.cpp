/*
 * Signed numbers held exactly as a big integer times a power of two and a power of ten. Scaling
 * changes just the exponents; adding and comparing first bring both operands to the smaller of
 * each exponent, so nothing is ever divided or rounded. One value can have many forms, so equality
 * goes through the ordering instead of comparing fields. The sign flag may be set on a zero, which
 * is why the operators ask IsNegative and not the flag.
 */
#include "exact_number.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <utility>

namespace fuzz {

ExactNumber::ExactNumber(bool negative, BigNatural magnitude, std::int64_t powerOfTwo,
                         std::int64_t powerOfTen)
    : negative_(negative),
      magnitude_(std::move(magnitude)),
      powerOfTwo_(powerOfTwo),
      powerOfTen_(powerOfTen)
{
}

ExactNumber ExactNumber::FromReal(double x)
{
    assert(std::isfinite(x));
    const auto bits = std::bit_cast<std::uint64_t>(x);
    const bool negative = (bits >> 63) != 0;
    const auto biasedExponent = static_cast<std::int64_t>((bits >> 52) & 0x7FF);
    std::uint64_t significand = bits & ((std::uint64_t{1} << 52) - 1);
    // Subnormals share the exponent of the smallest normal, without the hidden bit.
    if (biasedExponent != 0)
        significand |= std::uint64_t{1} << 52;
    // The exponent bias 1023 plus the 52 fraction bits, since the significand is taken as a whole
    // number: 1.0 has biased exponent 1023 and becomes 2^52 * 2^-52.
    const std::int64_t exponent = std::max<std::int64_t>(biasedExponent, 1) - 1075;
    return ExactNumber(negative, BigNatural(significand), exponent, 0);
}

ExactNumber ExactNumber::FromInteger(std::int64_t n)
{
    // Negating after the cast to unsigned gives 2^63 for the smallest 64-bit integer, where
    // negating n itself would overflow.
    const std::uint64_t magnitude =
        n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    return ExactNumber(n < 0, BigNatural(magnitude), 0, 0);
}

ExactNumber ExactNumber::PowerOfTen(std::int64_t exponent)
{
    return ExactNumber(false, BigNatural(1), 0, exponent);
}

ExactNumber ExactNumber::Abs() const
{
    return ExactNumber(false, magnitude_, powerOfTwo_, powerOfTen_);
}

ExactNumber ExactNumber::Negated() const
{
    // This sets the flag on a zero too, but IsNegative still answers false for it, so 0 and its
    // negation compare equal.
    return ExactNumber(!negative_, magnitude_, powerOfTwo_, powerOfTen_);
}

ExactNumber ExactNumber::TimesPowerOfTwo(std::int64_t exponent) const
{
    return ExactNumber(negative_, magnitude_, powerOfTwo_ + exponent, powerOfTen_);
}

ExactNumber ExactNumber::TimesPowerOfTen(std::int64_t exponent) const
{
    return ExactNumber(negative_, magnitude_, powerOfTwo_, powerOfTen_ + exponent);
}

void ExactNumber::ToCommonUnit(const ExactNumber& a, const ExactNumber& b, BigNatural& aScaled,
                               BigNatural& bScaled, std::int64_t& powerOfTwo,
                               std::int64_t& powerOfTen)
{
    // Taking the minimum keeps the differences below nonnegative, as the casts to unsigned need.
    // For 3 * 10^2 and 5 * 10^-1 the unit is 10^-1 and the magnitudes become 3000 and 5.
    powerOfTwo = std::min(a.powerOfTwo_, b.powerOfTwo_);
    powerOfTen = std::min(a.powerOfTen_, b.powerOfTen_);
    aScaled = a.magnitude_;
    aScaled.MultiplyByPowerOfTwo(static_cast<std::uint64_t>(a.powerOfTwo_ - powerOfTwo))
        .MultiplyByPowerOfTen(static_cast<std::uint64_t>(a.powerOfTen_ - powerOfTen));
    bScaled = b.magnitude_;
    bScaled.MultiplyByPowerOfTwo(static_cast<std::uint64_t>(b.powerOfTwo_ - powerOfTwo))
        .MultiplyByPowerOfTen(static_cast<std::uint64_t>(b.powerOfTen_ - powerOfTen));
}

ExactNumber operator+(const ExactNumber& a, const ExactNumber& b)
{
    BigNatural aScaled;
    BigNatural bScaled;
    std::int64_t powerOfTwo = 0;
    std::int64_t powerOfTen = 0;
    ExactNumber::ToCommonUnit(a, b, aScaled, bScaled, powerOfTwo, powerOfTen);
    if (a.IsNegative() == b.IsNegative())
        return ExactNumber(a.IsNegative(), std::move(aScaled.Add(bScaled)), powerOfTwo, powerOfTen);
    // Opposite signs: the larger magnitude keeps its sign.
    if (aScaled >= bScaled)
        return ExactNumber(a.IsNegative(), std::move(aScaled.Subtract(bScaled)), powerOfTwo,
                           powerOfTen);
    // Reached only when b has the larger magnitude, so Subtract's precondition holds in both
    // branches.
    return ExactNumber(b.IsNegative(), std::move(bScaled.Subtract(aScaled)), powerOfTwo,
                       powerOfTen);
}

ExactNumber operator-(const ExactNumber& a, const ExactNumber& b)
{
    return a + b.Negated();
}

std::strong_ordering operator<=>(const ExactNumber& a, const ExactNumber& b)
{
    if (a.IsNegative() != b.IsNegative())
        return a.IsNegative() ? std::strong_ordering::less : std::strong_ordering::greater;
    BigNatural aScaled;
    BigNatural bScaled;
    std::int64_t powerOfTwo = 0;
    std::int64_t powerOfTen = 0;
    ExactNumber::ToCommonUnit(a, b, aScaled, bScaled, powerOfTwo, powerOfTen);
    // Of two negative numbers the one with the larger magnitude is smaller, hence the swap: -3
    // against -2 compares 2 with 3 and gives less.
    return a.IsNegative() ? bScaled <=> aScaled : aScaled <=> bScaled;
}

bool operator==(const ExactNumber& a, const ExactNumber& b)
{
    // 10 * 10^0 and 1 * 10^1 differ in every field that holds the value, yet are equal here.
    return (a <=> b) == std::strong_ordering::equal;
}

}  // namespace fuzz
