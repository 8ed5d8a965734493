#pragma once

#include <string_view>

#include "calc/number_format.h"

namespace fuzz {

// The shapes that the calculator's number texts may take, checked character by character.
// A "digits" part has no leading zeros ("0" alone is fine); fractions are written with the
// format's decimal separator and never show thousands separators.

// [-]digits SEP dd: exactly two decimals.
bool IsFixedTwoForm(std::string_view text, const calc::NumberFormat& format);

// [-]digits[SEP d...d] with at most maxDecimals decimals, the last one not zero.
bool IsPlainForm(std::string_view text, const calc::NumberFormat& format, std::size_t maxDecimals);

// [-]d[SEP d...d]E(+|-)nn: one nonzero leading digit, no trailing zero in the fraction, an
// exponent of at least two digits and without leading zeros beyond those two.
bool IsExponentForm(std::string_view text, const calc::NumberFormat& format);

}  // namespace fuzz
