#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace calc {

// One Unicode code point and the number of UTF-8 bytes that wrote it.
struct CodePoint {
    char32_t value;
    std::size_t length;
};

// The code point at the front of UTF-8 text; nullopt for empty text and for a malformed,
// overlong or surrogate sequence.
//   "7..." -> U+0037, 1 byte   "\u0663..." -> U+0663, 2 bytes   "\xC0\xB3" -> nullopt
std::optional<CodePoint> DecodeFront(std::string_view text);

}  // namespace calc
