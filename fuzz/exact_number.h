#pragma once

#include <compare>
#include <cstdint>

#include "big_natural.h"

namespace fuzz {

// An exact signed number: magnitude x 2^powerOfTwo x 10^powerOfTen. Every finite real and
// every decimal text has such a form, so the oracles can compare them without rounding.
// Comparisons scale both sides to a common unit, so keep the powers within a few thousand.
class ExactNumber {
public:
    ExactNumber() = default;
    ExactNumber(bool negative, BigNatural magnitude, std::int64_t powerOfTwo,
                std::int64_t powerOfTen);

    // The exact value of a finite real.
    static ExactNumber FromReal(double x);
    static ExactNumber FromInteger(std::int64_t n);
    // 10^exponent.
    static ExactNumber PowerOfTen(std::int64_t exponent);

    bool IsZero() const { return magnitude_.IsZero(); }
    bool IsNegative() const { return negative_ && !IsZero(); }

    ExactNumber Abs() const;
    ExactNumber Negated() const;
    // The value times 2^exponent and 10^exponent, exactly.
    ExactNumber TimesPowerOfTwo(std::int64_t exponent) const;
    ExactNumber TimesPowerOfTen(std::int64_t exponent) const;

    friend ExactNumber operator+(const ExactNumber& a, const ExactNumber& b);
    friend ExactNumber operator-(const ExactNumber& a, const ExactNumber& b);
    friend std::strong_ordering operator<=>(const ExactNumber& a, const ExactNumber& b);
    friend bool operator==(const ExactNumber& a, const ExactNumber& b);

private:
    // Both magnitudes in the common unit 2^min x 10^min of the two numbers.
    static void ToCommonUnit(const ExactNumber& a, const ExactNumber& b, BigNatural& aScaled,
                             BigNatural& bScaled, std::int64_t& powerOfTwo,
                             std::int64_t& powerOfTen);

    bool negative_ = false;
    BigNatural magnitude_;
    std::int64_t powerOfTwo_ = 0;
    std::int64_t powerOfTen_ = 0;
};

}  // namespace fuzz
