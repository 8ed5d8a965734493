#include "compat/charconv.h"

#if defined(COMPAT_REAL_TO_CHARS_MISSING) || defined(COMPAT_REAL_FROM_CHARS_MISSING)

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace compat {

#if defined(COMPAT_REAL_TO_CHARS_MISSING)

namespace {

std::string Printed(const char* format, int precision, double value)
{
    const int length = std::snprintf(nullptr, 0, format, precision, value);
    std::string text(static_cast<std::size_t>(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format, precision, value);
    return text;
}

std::to_chars_result Copied(const std::string& text, char* first, char* last)
{
    if (static_cast<std::size_t>(last - first) < text.size())
        return {last, std::errc::value_too_large};
    return {std::copy(text.begin(), text.end(), first), std::errc{}};
}

// The same digits without exponent: "d.ddde+XX" as "ddd00", "dd.d" or "0.00ddd".
std::string FixedLayout(const std::string& scientific)
{
    const bool negative = scientific.front() == '-';
    const std::string mantissa =
        scientific.substr(negative ? 1 : 0, scientific.find('e') - (negative ? 1 : 0));
    std::string digits = mantissa.substr(0, 1);
    if (mantissa.size() > 2)
        digits += mantissa.substr(2);
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    const auto count = static_cast<int>(digits.size());
    std::string fixed;
    if (exponent < 0)
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    else if (exponent + 1 >= count)
        fixed = digits + std::string(static_cast<std::size_t>(exponent + 1 - count), '0');
    else
        fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                digits.substr(static_cast<std::size_t>(exponent + 1));
    return (negative ? "-" : "") + fixed;
}

}  // namespace

std::to_chars_result to_chars(char* first, char* last, double value)
{
    if (!std::isfinite(value))
        return Copied(Printed("%.*g", 0, value), first, last);
    // The fewest significant digits that read back exactly; seventeen always do.
    std::string scientific;
    for (int precision = 0; precision <= 16; ++precision) {
        scientific = Printed("%.*e", precision, value);
        if (std::strtod(scientific.c_str(), nullptr) == value)
            break;
    }
    // Of the two layouts the shorter, and the one without exponent when they are as long.
    const std::string fixed = FixedLayout(scientific);
    return Copied(fixed.size() <= scientific.size() ? fixed : scientific, first, last);
}

std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format format,
                              int precision)
{
    const char* conversion = format == std::chars_format::fixed        ? "%.*f"
                             : format == std::chars_format::scientific ? "%.*e"
                                                                       : "%.*g";
    return Copied(Printed(conversion, precision, value), first, last);
}

#endif

#if defined(COMPAT_REAL_FROM_CHARS_MISSING)

std::from_chars_result from_chars(const char* first, const char* last, double& value)
{
    std::string text(first, last);
    const std::size_t unsignedStart = text.starts_with('-') ? 1 : 0;
    // strtod reads these too; std::from_chars reads no sign but minus and no leading space,
    // and of "0x1p3" only the zero.
    if (unsignedStart == text.size() || text[unsignedStart] == '+' || text[unsignedStart] == '-' ||
        std::isspace(static_cast<unsigned char>(text.front())))
        return {first, std::errc::invalid_argument};
    const std::size_t afterZero = unsignedStart + 1;
    if (text.size() > afterZero && text[unsignedStart] == '0' &&
        (text[afterZero] == 'x' || text[afterZero] == 'X'))
        text.resize(afterZero);

    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    if (end == text.c_str())
        return {first, std::errc::invalid_argument};
    const char* ptr = first + (end - text.c_str());
    // strtod reports a subnormal result as out of range too; std::from_chars only a result
    // that overflowed or vanished to zero, and then leaves value alone.
    if (errno == ERANGE && (std::isinf(read) || read == 0))
        return {ptr, std::errc::result_out_of_range};
    value = read;
    return {ptr, std::errc{}};
}

#endif

}  // namespace compat

#endif
