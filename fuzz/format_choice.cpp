/*
 * Splits raw fuzzer bytes into a number format and the text to read with it, and describes that
 * pair for failure messages. The first byte selects an entry of a fixed table, so changing one
 * character replays the same text under another format. Moving or inserting table entries changes
 * what saved inputs test.
 */
#include "format_choice.h"

#include <array>

#include "oracle_check.h"

namespace fuzz {

namespace {

// Single- and multi-byte separators, no grouping at all, and a thousands separator equal to
// the decimal one, which also means no grouping.
const std::array<calc::NumberFormat, 13> kFormats = {{
    {.decimalSeparator = ".", .thousandsSeparator = ","},
    {.decimalSeparator = ",", .thousandsSeparator = "."},
    {.decimalSeparator = ",", .thousandsSeparator = "\u202F"},
    {.decimalSeparator = ",", .thousandsSeparator = "\u00A0"},
    {.decimalSeparator = ".", .thousandsSeparator = "'"},
    {.decimalSeparator = ".", .thousandsSeparator = ""},
    {.decimalSeparator = ",", .thousandsSeparator = ""},
    {.decimalSeparator = ".", .thousandsSeparator = "."},
    {.decimalSeparator = ",", .thousandsSeparator = ","},
    {.decimalSeparator = "\u066B", .thousandsSeparator = "\u066C"},
    {.decimalSeparator = ".", .thousandsSeparator = "\u202F"},
    {.decimalSeparator = ".", .thousandsSeparator = "\u00A0"},
    {.decimalSeparator = ",", .thousandsSeparator = "'"},
}};

}  // namespace

calc::NumberFormat ChooseNumberFormat(char selector)
{
    // The cast wraps characters below '0' to large values, so the index cannot be negative: '/'
    // gives 255 % 13 = 8 and ':' gives 10.
    const auto index = static_cast<unsigned char>(selector - '0') % kFormats.size();
    return kFormats[index];
}

std::optional<FormattedInput> SplitFuzzInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return std::nullopt;
    // The text is a view into the caller's buffer, which must outlive the returned input.
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    return FormattedInput{ChooseNumberFormat(input.front()), input.substr(1)};
}

std::string DescribeInput(const FormattedInput& input)
{
    return "text " + DescribeText(input.text) + " with decimal " +
           DescribeText(input.format.decimalSeparator) + " and thousands " +
           DescribeText(input.format.thousandsSeparator);
}

}  // namespace fuzz
