#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/number_format.h"

namespace fuzz {

// The number format that one input byte picks: the byte's distance from '0', modulo the
// number of formats. '0' is "." decimal with "," thousands and the digits after it pick the
// next formats, so seed files stay readable.
calc::NumberFormat ChooseNumberFormat(char selector);

// A fuzz input: its first byte picks the number format, the rest is the text to work on.
struct FormattedInput {
    calc::NumberFormat format;
    std::string_view text;
};

// Nothing for an empty input.
std::optional<FormattedInput> SplitFuzzInput(const std::uint8_t* data, std::size_t size);

// The input as a broken oracle's details name it: its text and both separators, quoted.
std::string DescribeInput(const FormattedInput& input);

}  // namespace fuzz
