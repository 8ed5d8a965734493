/*
 * Recognises decimal digits beyond ASCII by binary search in a sorted table that holds the zero of
 * each run of ten, so a digit's value is its distance from that zero.
 */
#include "calc/decimal_digits.h"

#include <algorithm>
#include <iterator>

#include "calc/code_point.h"
#include "calc/decimal_digit_zeros.h"

namespace calc {

namespace {

static_assert(std::is_sorted(std::begin(kDecimalDigitZeros), std::end(kDecimalDigitZeros)),
              "DigitOf searches the zeros");

std::optional<DecimalDigit> DigitOf(char32_t c)
{
    const auto after =
        std::upper_bound(std::begin(kDecimalDigitZeros), std::end(kDecimalDigitZeros), c);
    if (after == std::begin(kDecimalDigitZeros))
        return std::nullopt;
    // The largest zero not above c: U+096A finds U+0966 and gives 4. A distance over 9 means c
    // lies past the end of that run.
    const char32_t zero = *std::prev(after);
    if (c - zero > 9)
        return std::nullopt;
    return DecimalDigit{static_cast<int>(c - zero), zero};
}

}  // namespace

std::optional<DecimalDigit> ConsumeOtherScriptDigit(std::string_view& rest)
{
    const auto front = DecodeFront(rest);
    if (!front)
        return std::nullopt;
    const auto digit = DigitOf(front->value);
    if (digit)
        rest.remove_prefix(front->length);
    return digit;
}

}  // namespace calc
