/*
 * Rewrites a string so that characters with no visible mark appear as their codes. The text is
 * decoded from the front one character at a time, each is looked up in a sorted range table, and
 * everything else is copied byte for byte.
 */
#include "calc/visible_text.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "calc/code_point.h"

namespace calc {

namespace {

struct CodeRange {
    char32_t first;
    // Inclusive, so a single character has first == last.
    char32_t last;
};

// Controls, format characters, fillers, variation selectors and the spaces other than the blank:
// none of them shows as a mark of its own.
constexpr CodeRange kUnseen[] = {
    {0x0000, 0x001F}, {0x007F, 0x00A0}, {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C},
    {0x115F, 0x1160}, {0x17B4, 0x17B5}, {0x180B, 0x180F},   {0x2000, 0x200F},   {0x2028, 0x202F},
    {0x205F, 0x206F}, {0x3000, 0x3000}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF9, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

// Not std::ranges::is_sorted: emscripten's libc++ 13 has no ranges algorithms.
static_assert(std::is_sorted(std::begin(kUnseen), std::end(kUnseen),
                             [](const CodeRange& a, const CodeRange& b) {
                                 // Only the starts are compared; the ranges must also not overlap,
                                 // since the lookup tests just one.
                                 return a.first < b.first;
                             }),
              "IsUnseen searches them");

bool IsUnseen(char32_t c)
{
    // Finds the first range starting beyond c, so only the one before can hold it: U+200B stops at
    // 0x2028 and is tested against 0x2000-0x200F.
    const auto after = std::upper_bound(std::begin(kUnseen), std::end(kUnseen), c,
                                        [](char32_t v, const CodeRange& r) { return v < r.first; });
    return after != std::begin(kUnseen) && c <= std::prev(after)->last;
}

}  // namespace

std::string VisibleText(std::string_view text)
{
    std::string visible;
    while (!text.empty()) {
        const auto front = DecodeFront(text);
        // An undecodable byte counts as length 1, so the loop still advances.
        const std::size_t length = front ? front->length : 1;
        if (front && IsUnseen(front->value)) {
            // The longest code from the table, "<U+E0FFF>", takes 9 characters and the terminator.
            char code[16];
            std::snprintf(code, sizeof code, "<U+%04X>", static_cast<unsigned>(front->value));
            visible += code;
        } else {
            visible.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    return visible;
}

}  // namespace calc
