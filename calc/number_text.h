#pragma once

#include <cstdint>
#include <string>

#include "currency.h"
#include "number_format.h"

namespace calc {

// Decimal digits with a leading "-" for negatives, no separators.
std::string IntegerText(std::int32_t n);

// Up to four decimals, trailing zeros dropped, "0" for zero.
std::string CurrencyText(Currency c, const NumberFormat& format);

// Up to 15 significant digits; plain form from 0.0001 up to below 1E+15, exponent form otherwise.
// Infinities and NaN, which no caller passes, give "n/a" here and in FixedTwoText.
std::string RealText(double x, const NumberFormat& format);

// Exactly two decimals, halves away from zero, decided on the real's exact binary value;
// a negative that rounds to zero shows no sign.
std::string FixedTwoText(double x, const NumberFormat& format);

}  // namespace calc
