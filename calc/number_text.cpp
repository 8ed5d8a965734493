#include "calc/number_text.h"

#include <array>
#include <cmath>
#include <string_view>

#include "compat/charconv.h"

namespace calc {

namespace {

template <class Integer>
std::string DecimalDigits(Integer n)
{
    std::array<char, 24> buffer{};
    const auto end = compat::to_chars(buffer.data(), buffer.data() + buffer.size(), n).ptr;
    return std::string(buffer.data(), end);
}

std::string_view WithoutTrailingZeros(std::string_view digits)
{
    return digits.substr(0, digits.find_last_not_of('0') + 1);
}

// A real rounded to a count of significant digits: value = d.ddd... x 10^exponent.
struct SignificantDigits {
    bool negative = false;
    std::string digits;  // no trailing zeros, never empty
    int exponent = 0;
};

// Rounds to nearest from the exact binary value; the magnitude after rounding may reach the
// next power of ten, which the exponent then already shows.
SignificantDigits RoundedToSignificantDigits(double x, int count)
{
    std::array<char, 32> buffer{};
    const auto end = compat::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                      std::chars_format::scientific, count - 1)
                         .ptr;
    std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));

    SignificantDigits rounded;
    rounded.negative = scientific.starts_with('-');
    if (rounded.negative)
        scientific.remove_prefix(1);
    // Layout "d.ddddddddddddddde+xx".
    const auto e = scientific.find('e');
    std::string digits(1, scientific[0]);
    digits += scientific.substr(2, e - 2);
    rounded.digits = std::string(WithoutTrailingZeros(digits));
    std::string_view exponentText = scientific.substr(e + 1);
    const bool negativeExponent = exponentText.starts_with('-');
    exponentText.remove_prefix(1);
    compat::from_chars(exponentText.data(), exponentText.data() + exponentText.size(),
                       rounded.exponent);
    if (negativeExponent)
        rounded.exponent = -rounded.exponent;
    return rounded;
}

std::string PlainLayout(const SignificantDigits& rounded, std::string_view separator)
{
    const auto digitCount = static_cast<int>(rounded.digits.size());
    if (rounded.exponent < 0)
        return "0" + std::string(separator) +
               std::string(static_cast<std::size_t>(-rounded.exponent - 1), '0') + rounded.digits;
    const int wholeDigits = rounded.exponent + 1;
    if (digitCount <= wholeDigits)
        return rounded.digits +
               std::string(static_cast<std::size_t>(wholeDigits - digitCount), '0');
    return rounded.digits.substr(0, static_cast<std::size_t>(wholeDigits)) +
           std::string(separator) + rounded.digits.substr(static_cast<std::size_t>(wholeDigits));
}

std::string ExponentLayout(const SignificantDigits& rounded, std::string_view separator)
{
    std::string text = rounded.digits.substr(0, 1);
    if (rounded.digits.size() > 1)
        text += std::string(separator) + rounded.digits.substr(1);
    text += rounded.exponent < 0 ? "E-" : "E+";
    const std::string exponentDigits = DecimalDigits(std::abs(rounded.exponent));
    if (exponentDigits.size() < 2)
        text += '0';
    return text + exponentDigits;
}

// 2^n and 5^n for the decimals that the fixed forms round to.
std::uint64_t Power(std::uint64_t base, int exponent)
{
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= base;
    return power;
}

// True when x lies exactly halfway between two multiples of 10^-decimals. Such reals are the odd
// multiples of 2^-(decimals + 1), since the half is 1 / (2^(decimals + 1) x 5^decimals) and only
// its power of two has a binary value: the odd multiples of 1/8 for hundredths.
bool IsHalfwayBetweenUnits(double x, int decimals)
{
    return std::fmod(std::fabs(x) * static_cast<double>(Power(2, decimals + 1)), 2.0) == 1.0;
}

// x rounded to `decimals` decimals as "-W.DD", with an exact tie going away from zero.
std::string HalfAwayFromZeroFixed(double x, int decimals)
{
    // A tie has a bit worth 2^-(decimals + 1), so |x| < 2^(52 - decimals) and these integers are
    // exact and in range for the decimals used here.
    const auto halves = static_cast<std::uint64_t>(std::fabs(x) * Power(2, decimals + 1));
    const std::uint64_t units = (halves * Power(5, decimals) + 1) / 2;
    const std::uint64_t unit = Power(10, decimals);
    return (x < 0 ? "-" : "") + DecimalDigits(units / unit) + "." +
           DecimalDigits(units % unit + unit).substr(1);
}

// x rounded to `decimals` decimals as "-W.DD" from its exact binary value; no tie may reach
// here, since to_chars would send it to even.
std::string NearestFixed(double x, int decimals)
{
    // Room for the 309 whole digits of the largest real, sign, point and the decimals.
    std::array<char, 330> buffer{};
    const auto end = compat::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                      std::chars_format::fixed, decimals)
                         .ptr;
    std::string_view fixed(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    // A negative that rounds to zero shows no sign.
    if (fixed.starts_with('-') && fixed.find_first_not_of("-0.") == std::string_view::npos)
        fixed.remove_prefix(1);
    return std::string(fixed);
}

// Exactly `decimals` decimals, halves away from zero, with the point still a ".".
std::string RoundedFixed(double x, int decimals)
{
    return IsHalfwayBetweenUnits(x, decimals) ? HalfAwayFromZeroFixed(x, decimals)
                                              : NearestFixed(x, decimals);
}

}  // namespace

std::string IntegerText(std::int32_t n)
{
    return DecimalDigits(n);
}

std::string CurrencyText(Currency c, const NumberFormat& format)
{
    if (c.count == 0)
        return "0";
    // Unsigned, so that the most negative count has a magnitude too.
    const std::uint64_t magnitude =
        c.count < 0 ? 0 - static_cast<std::uint64_t>(c.count) : static_cast<std::uint64_t>(c.count);
    std::string text = c.count < 0 ? "-" : "";
    text += DecimalDigits(magnitude / 10000);
    const std::uint64_t fraction = magnitude % 10000;
    if (fraction != 0) {
        const std::string fractionDigits = DecimalDigits(fraction + 10000).substr(1);
        text += format.decimalSeparator;
        text += WithoutTrailingZeros(fractionDigits);
    }
    return text;
}

std::string RealText(double x, const NumberFormat& format)
{
    if (x == 0)
        return "0";
    // Callers never pass these; answer the text that the program shows for a missing value.
    if (!std::isfinite(x))
        return kNotAvailable;
    const SignificantDigits rounded = RoundedToSignificantDigits(x, 15);
    const bool plain = rounded.exponent >= -4 && rounded.exponent < 15;
    return (rounded.negative ? "-" : "") + (plain
                                                ? PlainLayout(rounded, format.decimalSeparator)
                                                : ExponentLayout(rounded, format.decimalSeparator));
}

std::string FixedTwoText(double x, const NumberFormat& format)
{
    // Callers never pass these; answer the text that the program shows for a missing value.
    if (!std::isfinite(x))
        return kNotAvailable;
    const std::string fixed = RoundedFixed(x, 2);
    const auto point = fixed.find('.');
    return fixed.substr(0, point) + format.decimalSeparator + fixed.substr(point + 1);
}

std::string FourDecimalsText(double x, const NumberFormat& format)
{
    if (!std::isfinite(x))
        return kNotAvailable;
    if (std::fabs(x) >= 1e6) {
        const SignificantDigits rounded = RoundedToSignificantDigits(x, 5);
        return (rounded.negative ? "-" : "") + ExponentLayout(rounded, format.decimalSeparator);
    }
    const std::string fixed = RoundedFixed(x, 4);
    const auto point = fixed.find('.');
    const std::string_view fraction =
        WithoutTrailingZeros(std::string_view(fixed).substr(point + 1));
    const std::string whole = fixed.substr(0, point);
    return fraction.empty() ? whole : whole + format.decimalSeparator + std::string(fraction);
}

}  // namespace calc
