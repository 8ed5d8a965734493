#pragma once

#include <optional>
#include <string_view>

namespace calc {

// A digit's value and the first code point of its run of ten, which tells its script.
struct DecimalDigit {
    int value;
    char32_t zero;
};

// Reads one decimal digit other than the ASCII ones from the front of UTF-8 text whose first
// byte is not ASCII, as ConsumeDecimalDigit below.
std::optional<DecimalDigit> ConsumeOtherScriptDigit(std::string_view& rest);

// Reads one decimal digit of any script (Unicode category Nd) from the front of UTF-8 text
// and removes it; leaves the text as it was when it does not start with one.
//   "7" -> 7 of U+0030   "\u0663" (Arabic-Indic) -> 3 of U+0660
//   "\u06F7" (Extended Arabic-Indic) -> 7 of U+06F0   "\u096A" (Devanagari) -> 4 of U+0966
//   "\uFF15" (fullwidth) -> 5 of U+FF10   "\u00B2" (superscript) -> nullopt
// Inline for the ASCII digits that nearly every figure is written in.
inline std::optional<DecimalDigit> ConsumeDecimalDigit(std::string_view& rest)
{
    if (rest.empty())
        return std::nullopt;
    const char front = rest.front();
    if (front >= '0' && front <= '9') {
        rest.remove_prefix(1);
        return DecimalDigit{front - '0', U'0'};
    }
    if (static_cast<unsigned char>(front) < 0x80)
        return std::nullopt;
    return ConsumeOtherScriptDigit(rest);
}

}  // namespace calc
