#pragma once

#include <compare>
#include <cstdint>

#include "calc/result.h"

namespace calc {

// A fixed-point amount: a signed 64-bit count of ten-thousandths.
struct Currency {
    std::int64_t count = 0;
    friend auto operator<=>(const Currency&, const Currency&) = default;
};

// The Currency value n: exactly n x 10000 ten-thousandths: 2000 -> {20000000}.
Currency CurrencyFromInteger(std::int16_t n);

// x x 10000 in real arithmetic, rounded to the nearest whole number with halves to even;
// out of range outside 64 bits, and for infinities and NaN.
//   0.03125 -> {312}   0.09375 -> {938}   -1.48 -> {-14800}   9e14 -> {9000000000000000000}
//   0.00015 -> {1} (the real product lies just below 1.5)   1e15 -> out of range   NaN -> out of
//   range
Result<Currency> ToCurrency(double x);

// The real nearest to count / 10000: {22115} -> 2.2115, {-14800} -> -1.48.
double CurrencyToReal(Currency c);

// The exact product n x m: (2, {5000}) -> {10000}, (320, {40000}) -> {12800000};
// (-1, {INT64_MIN}) and (2, {INT64_MAX / 2 + 1}) -> out of range.
Result<Currency> CurrencyTimesInteger(std::int16_t n, Currency m);

}  // namespace calc
