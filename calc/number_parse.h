#pragma once

#include <cstdint>
#include <string_view>

#include "calc/number_format.h"
#include "calc/result.h"

namespace calc {

// Number syntax shared by every parse: an optional sign, a mantissa of digits with an optional
// decimal separator and fraction, an optional exponent; around it blanks, tabs, line ends and
// the no-break spaces U+00A0 and U+202F. Digits are those of any script (Unicode Nd), all of one
// script. Thousands separators stand only between groups of three integer digits, after a first
// group of one to three that does not start with 0, and are ignored; where the separator is a
// space of any kind, the blank, U+00A0 and U+202F all count as one. Texts are UTF-8.

// The nearest whole number of the text's exact decimal value, halves to even. With "." and ",":
//   ParseInteger16(" 7 ") -> 7          ParseInteger16("1,000") -> 1000
//   ParseInteger16("\t800\n") -> 800    ParseInteger16("\u0663") -> 3 (Arabic-Indic three)
//   ParseInteger16("1\u0662") -> not a number (two scripts)
//   ParseInteger16("0,26") -> not a number, ParseInteger16("1,5") -> not a number
//   ParseInteger16("2.5") -> 2          ParseInteger16("3.5") -> 4
//   ParseInteger16("2.50000000000000000001") -> 3 (decided on the text, not on its real)
//   ParseInteger16("32767.5") -> out of range, ParseInteger32("32767.5") -> 32768
//   ParseInteger32("3000000000") -> out of range, ParseInteger32("12abc") -> not a number
Result<std::int16_t> ParseInteger16(std::string_view text, const NumberFormat& format);
Result<std::int32_t> ParseInteger32(std::string_view text, const NumberFormat& format);

// The correctly rounded nearest real of the text's decimal value; underflow gives a subnormal
// or a signed zero, and only a magnitude past the largest real is out of range.
//   ParseReal("1,234.5e-2") -> 12.345   ParseReal("-1e-400") -> -0.0
//   ParseReal("1.7976931348623159e308") -> out of range, ParseReal("n/a") -> not a number
Result<double> ParseReal(std::string_view text, const NumberFormat& format);

// True when the text follows the number syntax: "+.5", "5.", "1e-5" and "\t5" do; "1,00",
// "5e", "inf" and, unless the thousands separator is a space, "1 000" do not.
bool IsNumericText(std::string_view text, const NumberFormat& format);

// True when the text reads as a 32-bit whole number, and also as a 16-bit one unless allowLong.
//   IsInteger("40000", true) -> true    IsInteger("40000", false) -> false
//   IsInteger("2.5", false) -> true     IsInteger("3000000000", true) -> false
bool IsInteger(std::string_view sInput, bool bAllowLong, const NumberFormat& format);

}  // namespace calc
