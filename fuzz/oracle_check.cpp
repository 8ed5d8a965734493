/*
 * Ends the process with a message when a check fails, and builds the readable values that such
 * messages carry.
 */
#include "oracle_check.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

void ReportBrokenOracle(std::string_view where, std::string_view condition,
                        const std::string& details)
{
    std::string message = "broken oracle at ";
    message += where;
    message += "\n  condition: ";
    message += condition;
    message += "\n  ";
    message += details;
    message += '\n';
    std::fwrite(message.data(), 1, message.size(), stderr);
    // abort need not flush open streams, so the message is pushed out first.
    std::fflush(stderr);
    std::abort();
}

std::string DescribeReal(double x)
{
    // The longest result, such as -2.2250738585072014e-308, takes 24 characters, so to_chars
    // cannot run out of room.
    std::array<char, 32> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x).ptr;
    return std::string(buffer.data(), end);
}

std::string DescribeInteger(std::int64_t n)
{
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n).ptr;
    return std::string(buffer.data(), end);
}

std::string DescribeText(std::string_view text)
{
    constexpr std::string_view kHexDigits = "0123456789ABCDEF";
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\') {
            quoted += c;
        } else {
            // Quotes and backslashes are escaped too, so the output reads one way only; a newline
            // becomes \x0A.
            quoted += "\\x";
            quoted += kHexDigits[byte >> 4];
            quoted += kHexDigits[byte & 0xF];
        }
    }
    return quoted + '"';
}

}  // namespace fuzz
