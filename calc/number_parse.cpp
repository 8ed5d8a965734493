#include "calc/number_parse.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>

#include "calc/decimal_digits.h"
#include "compat/charconv.h"

namespace calc {

namespace {

// The exact value written by a number text: digits x 10^exponent. The digits have no leading
// or trailing zeros; zero has no digits and exponent 0.
struct DecimalValue {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

// Exponents are read up to this size and no further, which keeps every later sum in 64 bits;
// far beyond it the value is out of range or zero for every parse anyway.
constexpr std::int64_t kExponentCap = 1'000'000'000'000'000;

// What is dropped around the number: blanks, the tab or line end that a pasted spreadsheet cell
// or terminal line brings along, and the no-break spaces of a formatted figure.
constexpr std::string_view kBlanks[] = {" ", "\t", "\r", "\n", "\u00A0", "\u202F"};

// The blank that text starts with, or ends with when atEnd; empty when there is none.
std::string_view BlankAtEdge(std::string_view text, bool atEnd)
{
    for (const std::string_view blank : kBlanks) {
        if (atEnd ? text.ends_with(blank) : text.starts_with(blank))
            return blank;
    }
    return {};
}

std::string_view TrimBlanks(std::string_view text)
{
    for (auto blank = BlankAtEdge(text, false); !blank.empty(); blank = BlankAtEdge(text, false))
        text.remove_prefix(blank.size());
    for (auto blank = BlankAtEdge(text, true); !blank.empty(); blank = BlankAtEdge(text, true))
        text.remove_suffix(blank.size());
    return text;
}

// Removes a separator from the front of rest if it is there; an empty separator never matches.
bool ConsumeSeparator(std::string_view& rest, std::string_view separator)
{
    if (separator.empty() || !rest.starts_with(separator))
        return false;
    rest.remove_prefix(separator.size());
    return true;
}

std::optional<char> ConsumeSign(std::string_view& rest)
{
    if (rest.empty() || (rest.front() != '+' && rest.front() != '-'))
        return std::nullopt;
    const char sign = rest.front();
    rest.remove_prefix(1);
    return sign;
}

// The script of the digits read so far. A figure is written in one script: "1\u0662" is a slip
// of the input method, and reading it as 12 would give another figure than the one meant.
class DigitScript {
public:
    // Reads one digit from the front of rest if it is in the script of the digits before it.
    std::optional<int> ConsumeDigit(std::string_view& rest)
    {
        std::string_view after = rest;
        const auto digit = ConsumeDecimalDigit(after);
        if (!digit || (zero_ && *zero_ != digit->zero))
            return std::nullopt;
        zero_ = digit->zero;
        rest = after;
        return digit->value;
    }

private:
    std::optional<char32_t> zero_;
};

// Appends the digits at the front of rest to digits as ASCII digits and answers how many there
// were.
std::int64_t ConsumeDigits(std::string_view& rest, std::string& digits, DigitScript& script)
{
    std::int64_t count = 0;
    while (const auto digit = script.ConsumeDigit(rest)) {
        digits += static_cast<char>('0' + *digit);
        ++count;
    }
    return count;
}

// The separators that group the integer digits: none when the thousands separator is empty or
// the decimal one. Where it is a space of any kind, all three are taken: a keyboard types the
// plain one and spreadsheets paste the no-break ones, whichever the locale names.
class Grouping {
public:
    explicit Grouping(const NumberFormat& format)
    {
        const std::string_view thousands = format.thousandsSeparator;
        if (thousands.empty() || thousands == format.decimalSeparator)
            return;
        if (std::find(std::begin(kSpaces), std::end(kSpaces), thousands) == std::end(kSpaces)) {
            forms_[count_++] = thousands;
            return;
        }
        for (const std::string_view space : kSpaces) {
            if (space != format.decimalSeparator)
                forms_[count_++] = space;
        }
    }

    bool StandsAtFront(std::string_view rest) const
    {
        const auto forms = Forms();
        return std::any_of(forms.begin(), forms.end(),
                           [&](std::string_view form) { return rest.starts_with(form); });
    }

    // Removes a separator from the front of rest if one is there.
    bool Consume(std::string_view& rest) const
    {
        for (const std::string_view form : Forms()) {
            if (rest.starts_with(form)) {
                rest.remove_prefix(form.size());
                return true;
            }
        }
        return false;
    }

private:
    static constexpr std::string_view kSpaces[] = {" ", "\u00A0", "\u202F"};

    std::span<const std::string_view> Forms() const { return {forms_.data(), count_}; }

    std::array<std::string_view, std::size(kSpaces)> forms_{};
    std::size_t count_ = 0;
};

// The integer digits, with grouping separators dropped. A separator stands only between groups
// of three digits after a first group of one to three that does not start with 0: "1,000" and
// "12,345,678" are numbers, while in "0,26", "1,5" or "1,0,00" it stands for a decimal separator
// of another locale or is a slip, and reading past it would give another figure. Answers false
// for such a separator.
bool ConsumeIntegerDigits(std::string_view& rest, std::string& digits, const Grouping& grouping,
                          DigitScript& script)
{
    const std::size_t start = digits.size();
    const std::int64_t firstGroup = ConsumeDigits(rest, digits, script);
    if (firstGroup == 0 || !grouping.StandsAtFront(rest))
        return true;
    if (firstGroup > 3 || digits[start] == '0')
        return false;
    while (grouping.Consume(rest)) {
        if (ConsumeDigits(rest, digits, script) != 3)
            return false;
    }
    return true;
}

// "E" or "e", an optional sign and at least one digit; nullopt when no complete exponent is there.
std::optional<std::int64_t> ConsumeExponent(std::string_view& rest, DigitScript& script)
{
    if (rest.empty() || (rest.front() != 'E' && rest.front() != 'e'))
        return std::nullopt;
    rest.remove_prefix(1);
    const bool negative = ConsumeSign(rest) == '-';
    auto digit = script.ConsumeDigit(rest);
    if (!digit)
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (; digit; digit = script.ConsumeDigit(rest))
        magnitude = std::min(magnitude * 10 + *digit, kExponentCap);
    return negative ? -magnitude : magnitude;
}

DecimalValue Normalized(bool negative, std::string mantissa, std::int64_t exponent)
{
    const auto lastNonZero = mantissa.find_last_not_of('0');
    if (lastNonZero == std::string::npos)
        return DecimalValue{negative, {}, 0};
    const auto trailingZeros = static_cast<std::int64_t>(mantissa.size() - lastNonZero - 1);
    mantissa.resize(lastNonZero + 1);
    mantissa.erase(0, mantissa.find_first_not_of('0'));
    return DecimalValue{negative, std::move(mantissa), exponent + trailingZeros};
}

// Reads a text by the number syntax; nullopt when it does not follow it.
std::optional<DecimalValue> ReadDecimal(std::string_view text, const NumberFormat& format)
{
    std::string_view rest = TrimBlanks(text);
    const bool negative = ConsumeSign(rest) == '-';
    DigitScript script;
    std::string mantissa;
    if (!ConsumeIntegerDigits(rest, mantissa, Grouping(format), script))
        return std::nullopt;
    std::int64_t fractionDigits = 0;
    if (ConsumeSeparator(rest, format.decimalSeparator))
        fractionDigits = ConsumeDigits(rest, mantissa, script);
    if (mantissa.empty())
        return std::nullopt;
    std::int64_t exponent = 0;
    if (!rest.empty()) {
        const auto written = ConsumeExponent(rest, script);
        if (!written || !rest.empty())
            return std::nullopt;
        exponent = *written;
    }
    return Normalized(negative, std::move(mantissa), exponent - fractionDigits);
}

// More whole digits than this are past every integer type that is parsed.
constexpr std::int64_t kMaxWholeDigits = 10;

// The nearest whole number with halves to even, decided on the exact digits.
Result<std::int64_t> NearestWhole(const DecimalValue& value)
{
    const auto digitCount = static_cast<std::int64_t>(value.digits.size());
    const std::int64_t wholeDigits = digitCount + value.exponent;
    if (wholeDigits > kMaxWholeDigits)
        return ErrorKind::OutOfRange;
    std::int64_t whole = 0;
    for (std::int64_t i = 0; i < wholeDigits; ++i)
        whole = whole * 10 + (i < digitCount ? value.digits[static_cast<std::size_t>(i)] - '0' : 0);
    // A fraction below 0.1 cannot round up; otherwise its first digit and whether any digit
    // follows (the last digit is never zero) place it against the half.
    if (wholeDigits >= 0 && wholeDigits < digitCount) {
        const char firstDropped = value.digits[static_cast<std::size_t>(wholeDigits)];
        const bool moreFollow = wholeDigits + 1 < digitCount;
        const bool aboveHalf = firstDropped > '5' || (firstDropped == '5' && moreFollow);
        const bool exactHalf = firstDropped == '5' && !moreFollow;
        if (aboveHalf || (exactHalf && whole % 2 != 0))
            ++whole;
    }
    return value.negative ? -whole : whole;
}

template <class Integer>
Result<Integer> ParseInteger(std::string_view text, const NumberFormat& format)
{
    const auto value = ReadDecimal(text, format);
    if (!value)
        return ErrorKind::NotANumber;
    const auto whole = NearestWhole(*value);
    if (!whole)
        return whole.error();
    if (whole.value() < std::numeric_limits<Integer>::min() ||
        whole.value() > std::numeric_limits<Integer>::max())
        return ErrorKind::OutOfRange;
    return static_cast<Integer>(whole.value());
}

// With value = 0.digits x 10^point: from 10^309 on it is past the largest real, and below
// 10^-324 it is under half the smallest subnormal and rounds to zero.
constexpr std::int64_t kHighestRealPoint = 309;
constexpr std::int64_t kLowestRealPoint = -323;

// Every halfway point between neighbouring reals has fewer significant digits than this, so
// digits beyond it matter only as "something nonzero follows".
constexpr std::size_t kDecisiveDigits = 800;

Result<double> NearestReal(const DecimalValue& value)
{
    const double zero = value.negative ? -0.0 : 0.0;
    if (value.digits.empty())
        return zero;
    const std::int64_t point = static_cast<std::int64_t>(value.digits.size()) + value.exponent;
    if (point > kHighestRealPoint)
        return ErrorKind::OutOfRange;
    if (point < kLowestRealPoint)
        return zero;

    std::string ascii = value.negative ? "-0." : "0.";
    if (value.digits.size() > kDecisiveDigits) {
        ascii.append(value.digits, 0, kDecisiveDigits - 1);
        ascii += '1';
    } else {
        ascii += value.digits;
    }
    ascii += 'e';
    char exponentText[24];
    const auto exponentEnd =
        compat::to_chars(std::begin(exponentText), std::end(exponentText), point).ptr;
    ascii.append(exponentText, exponentEnd);

    double real = 0;
    const auto [end, error] = compat::from_chars(ascii.data(), ascii.data() + ascii.size(), real);
    // Out of range covers underflow as well; only a magnitude past the largest real is an error.
    if (error == std::errc::result_out_of_range)
        return point > 0 ? Result<double>(ErrorKind::OutOfRange) : Result<double>(zero);
    return real;
}

}  // namespace

Result<std::int16_t> ParseInteger16(std::string_view text, const NumberFormat& format)
{
    return ParseInteger<std::int16_t>(text, format);
}

Result<std::int32_t> ParseInteger32(std::string_view text, const NumberFormat& format)
{
    return ParseInteger<std::int32_t>(text, format);
}

Result<double> ParseReal(std::string_view text, const NumberFormat& format)
{
    const auto value = ReadDecimal(text, format);
    if (!value)
        return ErrorKind::NotANumber;
    return NearestReal(*value);
}

bool IsNumericText(std::string_view text, const NumberFormat& format)
{
    return ReadDecimal(text, format).has_value();
}

bool IsInteger(std::string_view sInput, bool bAllowLong, const NumberFormat& format)
{
    return ParseInteger32(sInput, format).ok() &&
           (bAllowLong || ParseInteger16(sInput, format).ok());
}

}  // namespace calc
