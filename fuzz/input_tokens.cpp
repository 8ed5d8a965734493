/*
 * Cuts a fuzz input into a number format and blank-separated tokens, and reads a token as a real.
 * The tokens are views into the text they were cut from, so that text must outlive them.
 */
#include "input_tokens.h"

#include "format_choice.h"

namespace fuzz {

std::vector<std::string_view> SplitAtBlanks(std::string_view text)
{
    std::vector<std::string_view> tokens;
    while (!text.empty()) {
        const auto start = text.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        const auto end = text.find(' ');
        tokens.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    }
    return tokens;
}

std::optional<TokenInput> SplitTokenInput(const std::uint8_t* data, std::size_t size)
{
    const auto input = SplitFuzzInput(data, size);
    if (!input)
        return std::nullopt;
    return TokenInput{input->format, SplitAtBlanks(input->text)};
}

std::optional<double> ReadRealToken(std::string_view token)
{
    // General goes first, so 10 reads as ten and not sixteen; 1p-1074 stops at the p there and is
    // left to the hex pass.
    for (const auto format : {std::chars_format::general, std::chars_format::hex}) {
        double value = 0;
        const auto [end, error] =
            std::from_chars(token.data(), token.data() + token.size(), value, format);
        if (error == std::errc{} && end == token.data() + token.size())
            return value;
    }
    return std::nullopt;
}

}  // namespace fuzz
