#pragma once

#include <cstdint>
#include <string>

#include "calc/currency.h"
#include "calc/number_format.h"

namespace calc {

// What the program shows where a figure cannot be given.
inline constexpr char kNotAvailable[] = "n/a";

// Decimal digits with a leading "-" for negatives, no separators: -2147483648 -> "-2147483648".
std::string IntegerText(std::int32_t n);

// Up to four decimals, trailing zeros dropped, "0" for zero. In ten-thousandths, with ".":
//   135000 -> "13.5"   22115 -> "2.2115"   1 -> "0.0001"   -500 -> "-0.05"   100000 -> "10"
std::string CurrencyText(Currency c, const NumberFormat& format);

// Up to 15 significant digits; plain form from 0.0001 up to below 1E+15, exponent form otherwise.
// Infinities and NaN, which no caller passes, give "n/a" here and in FixedTwoText.
//   1.0 / 3 -> "0.333333333333333"   0.1 + 0.2 -> "0.3"   -0.0 -> "0"   0.0001 -> "0.0001"
//   0.00001 -> "1E-05"   1e15 -> "1E+15"   999999999999999.6 -> "1E+15" (the form follows the
//   rounded value)   12345678901234567.0 -> "1.23456789012346E+16"
std::string RealText(double x, const NumberFormat& format);

// Exactly two decimals, halves away from zero, decided on the real's exact binary value;
// a negative that rounds to zero shows no sign.
//   12 -> "12.00"   0.125 -> "0.13"   -0.125 -> "-0.13"   99.999 -> "100.00"
//   2.675 -> "2.67" (its real lies below the half)   -0.001 -> "0.00"
std::string FixedTwoText(double x, const NumberFormat& format);

// At most four decimals, nearest with halves away from zero as in FixedTwoText, trailing zeros
// dropped; below 1E+06 in plain form, from there in exponent form with at most four decimals,
// so that no text is longer than "-999999.9999". For the chart's cells, where a figure must fit
// and carry no noise of the reals.
//   0.134999999999996 -> "0.135"   2.86379770709999 -> "2.8638"   100 -> "100"   0.00004 -> "0"
//   -0.00004 -> "0"   0.03125 -> "0.0313" (an exact half)   1.23456e20 -> "1.2346E+20"
std::string FourDecimalsText(double x, const NumberFormat& format);

}  // namespace calc
