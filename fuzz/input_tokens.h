#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/number_format.h"

namespace fuzz {

// Fuzz inputs of the conversion targets are short blank-separated texts, so that seeds stay
// readable and mutations of digits stay meaningful.
std::vector<std::string_view> SplitAtBlanks(std::string_view text);

// Such an input: the number format that its first byte picks and the tokens of the rest.
struct TokenInput {
    calc::NumberFormat format;
    std::vector<std::string_view> tokens;

    // The token at index i, empty where the input has fewer.
    std::string_view Token(std::size_t i) const
    {
        return i < tokens.size() ? tokens[i] : std::string_view{};
    }
};

// Nothing for an empty input.
std::optional<TokenInput> SplitTokenInput(const std::uint8_t* data, std::size_t size);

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
