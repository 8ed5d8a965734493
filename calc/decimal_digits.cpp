#include "calc/decimal_digits.h"

#include <algorithm>
#include <iterator>

#include "calc/decimal_digit_zeros.h"

namespace calc {

namespace {

static_assert(std::is_sorted(std::begin(kDecimalDigitZeros), std::end(kDecimalDigitZeros)),
              "DigitValue searches the zeros");

struct CodePoint {
    char32_t value;
    std::size_t length;
};

// The code point at the front of UTF-8 text; nullopt for a malformed, overlong or surrogate
// sequence, which no digit is.
std::optional<CodePoint> DecodeFront(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 0;
    char32_t value = 0;
    char32_t lowest = 0;
    if (lead >= 0xC0 && lead < 0xE0) {
        length = 2;
        value = lead & 0x1F;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        value = lead & 0x0F;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead < 0xF5) {
        length = 4;
        value = lead & 0x07;
        lowest = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return CodePoint{value, length};
}

std::optional<int> DigitValue(char32_t c)
{
    const auto after =
        std::upper_bound(std::begin(kDecimalDigitZeros), std::end(kDecimalDigitZeros), c);
    if (after == std::begin(kDecimalDigitZeros))
        return std::nullopt;
    const char32_t offset = c - *std::prev(after);
    if (offset > 9)
        return std::nullopt;
    return static_cast<int>(offset);
}

}  // namespace

std::optional<int> ConsumeOtherScriptDigit(std::string_view& rest)
{
    const auto front = DecodeFront(rest);
    if (!front)
        return std::nullopt;
    const auto value = DigitValue(front->value);
    if (value)
        rest.remove_prefix(front->length);
    return value;
}

}  // namespace calc
