#pragma once

#include <optional>
#include <string_view>

namespace calc {

// Reads one decimal digit of any script (Unicode category Nd) from the front of UTF-8 text
// and removes it; leaves the text as it was when it does not start with one.
//   "7" -> 7   "\u0663" (Arabic-Indic) -> 3   "\u06F7" (Extended Arabic-Indic) -> 7
//   "\u096A" (Devanagari) -> 4   "\uFF15" (fullwidth) -> 5   "\u00B2" (superscript) -> nullopt
std::optional<int> ConsumeDecimalDigit(std::string_view& rest);

}  // namespace calc
