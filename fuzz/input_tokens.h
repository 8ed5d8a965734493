#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace fuzz {

// Fuzz inputs of the conversion targets are short blank-separated texts, so that seeds stay
// readable and mutations of digits stay meaningful.
std::vector<std::string_view> SplitAtBlanks(std::string_view text);

// A real written in decimal ("2.5", "1e-310", "inf", "nan") or as a hexadecimal significand
// with a binary exponent ("1p-1074"), for reals that decimal texts reach only by luck.
std::optional<double> ReadRealToken(std::string_view token);

template <class Integer>
std::optional<Integer> ReadIntegerToken(std::string_view token)
{
    Integer value{};
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (error != std::errc{} || end != token.data() + token.size())
        return std::nullopt;
    return value;
}

}  // namespace fuzz
