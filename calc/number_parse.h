#pragma once

#include <cstdint>
#include <string_view>

#include "number_format.h"
#include "result.h"

namespace calc {

// Number syntax shared by every parse: blanks (U+0020) around an optional sign, a mantissa
// of digits (thousands separators allowed anywhere after the first integer digit, and
// ignored) with an optional decimal separator and fraction, an optional exponent. Texts are UTF-8.

// The nearest whole number of the text's exact decimal value, halves to even.
Result<std::int16_t> ParseInteger16(std::string_view text, const NumberFormat& format);
Result<std::int32_t> ParseInteger32(std::string_view text, const NumberFormat& format);

// The correctly rounded nearest real of the text's decimal value; underflow gives a subnormal
// or a signed zero, and only a magnitude past the largest real is out of range.
Result<double> ParseReal(std::string_view text, const NumberFormat& format);

// True when the text follows the number syntax.
bool IsNumericText(std::string_view text, const NumberFormat& format);

// True when the text reads as a 32-bit whole number, and also as a 16-bit one unless allowLong.
bool IsInteger(std::string_view sInput, bool bAllowLong, const NumberFormat& format);

}  // namespace calc
