#pragma once

#include <string>
#include <string_view>

namespace calc {

// UTF-8 text with every character that shows as nothing, or as a space that cannot be told from
// a blank, written as its code "<U+200B>", so that a message quoting a typed entry shows what
// was typed: "\u200B5" -> "<U+200B>5", "1\u00A0000" -> "1<U+00A0>000", "\t7" -> "<U+0009>7".
// Blanks, visible characters and bytes that are not UTF-8 stay as they are.
std::string VisibleText(std::string_view text);

}  // namespace calc
