#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

// A natural number of any size, for exact reference arithmetic that shares no code with the
// conversions it checks. Only what the oracles need: build, scale up, add, subtract, compare.
class BigNatural {
public:
    BigNatural() = default;
    explicit BigNatural(std::uint64_t value);

    // The value of a string of ASCII digits; the empty string is zero.
    static BigNatural FromDigits(std::string_view digits);

    bool IsZero() const { return limbs_.empty(); }

    BigNatural& MultiplyBy(std::uint32_t factor);
    BigNatural& MultiplyByPowerOfTwo(std::uint64_t exponent);
    BigNatural& MultiplyByPowerOfTen(std::uint64_t exponent);
    BigNatural& Add(const BigNatural& other);
    // Requires other <= *this.
    BigNatural& Subtract(const BigNatural& other);

    friend std::strong_ordering operator<=>(const BigNatural& a, const BigNatural& b);
    friend bool operator==(const BigNatural& a, const BigNatural& b) = default;

private:
    void Trim();

    std::vector<std::uint32_t> limbs_;  // least significant first, no high zero limbs
};

}  // namespace fuzz
