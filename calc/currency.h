#pragma once

#include <compare>
#include <cstdint>

#include "result.h"

namespace calc {

// A fixed-point amount: a signed 64-bit count of ten-thousandths.
struct Currency {
    std::int64_t count = 0;
    friend auto operator<=>(const Currency&, const Currency&) = default;
};

// The Currency value n: exactly n x 10000 ten-thousandths.
Currency CurrencyFromInteger(std::int16_t n);

// x x 10000 in real arithmetic, rounded to the nearest whole number with halves to even;
// out of range outside 64 bits, and for infinities and NaN.
Result<Currency> ToCurrency(double x);

// The real nearest to count / 10000.
double CurrencyToReal(Currency c);

// The exact product n x m.
Result<Currency> CurrencyTimesInteger(std::int16_t n, Currency m);

}  // namespace calc
