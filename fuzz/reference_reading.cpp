/*
 * Reads the text of a number into a sign, significant digits and a power of ten, without rounding
 * or a range check, so that parses can be compared with its exact value. Classify first turns the
 * bytes into pieces, which settles separators and digits of other scripts. ReadWrittenDecimal then
 * walks the pieces once with a single index, in the order of the syntax, and rejects the text when
 * a required piece is missing or any piece is left over.
 */
#include "reference_reading.h"

#include <algorithm>
#include <vector>

#include "calc/decimal_digit_zeros.h"

namespace fuzz {

namespace {

// Exponents beyond this decide nothing that a smaller one would not; they saturate here.
constexpr std::int64_t kExponentSaturation = 1'000'000'000'000;

// Blank and TrailingSpace are kept apart because a blank may stand before or after the number, but
// a tab or line break only after it.
enum class Kind {
    Blank,
    TrailingSpace,
    Sign,
    Digit,
    DecimalSeparator,
    ThousandsSeparator,
    ExponentMark
};

struct Piece {
    Kind kind;
    char character;  // the sign itself, or the digit's value as an ASCII digit
};

// The value of a digit of another script that starts rest, and its length in bytes.
std::optional<std::pair<char, std::size_t>> ScriptDigit(std::string_view rest)
{
    const auto lead = static_cast<unsigned char>(rest.front());
    // The lead byte of a UTF-8 sequence tells its length; 0 marks ASCII and continuation bytes,
    // which start no such digit.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || rest.size() < length)
        return std::nullopt;
    // The mask keeps the lead byte's payload: 5 bits for length 2, 4 for length 3, 3 for length 4.
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(rest[i]);
        if (byte < 0x80 || byte > 0xBF)
            return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    // Indexed by length, the smallest code that needs that many bytes. It rejects overlong forms:
    // C0 B0 would decode to 0x30, an ASCII zero, but lies below 0x80.
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < shortest[length])
        return std::nullopt;
    for (const char32_t zero : calc::kDecimalDigitZeros) {
        if (code >= zero && code <= zero + 9)
            return std::pair{static_cast<char>('0' + (code - zero)), length};
    }
    return std::nullopt;
}

// Splits the text into the pieces of the syntax; nullopt at any other character. The
// thousands separator only counts when it differs from the decimal one.
std::optional<std::vector<Piece>> Classify(std::string_view text, const calc::NumberFormat& format)
{
    const std::string_view decimal = format.decimalSeparator;
    const std::string_view thousands = format.thousandsSeparator == format.decimalSeparator
                                           ? std::string_view{}
                                           : format.thousandsSeparator;
    std::vector<Piece> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        const char c = rest.front();
        // Separators are tried before single characters, so a blank that is the thousands
        // separator is never classed as Blank. They may be several bytes long, and an empty one
        // must be skipped because every text starts with it.
        if (!decimal.empty() && rest.starts_with(decimal)) {
            pieces.push_back({Kind::DecimalSeparator, c});
            at += decimal.size();
        } else if (!thousands.empty() && rest.starts_with(thousands)) {
            pieces.push_back({Kind::ThousandsSeparator, c});
            at += thousands.size();
        } else {
            if (c == ' ')
                pieces.push_back({Kind::Blank, c});
            else if (c == '\t' || c == '\r' || c == '\n')
                pieces.push_back({Kind::TrailingSpace, c});
            else if (c == '+' || c == '-')
                pieces.push_back({Kind::Sign, c});
            else if (c >= '0' && c <= '9')
                pieces.push_back({Kind::Digit, c});
            else if (c == 'e' || c == 'E')
                pieces.push_back({Kind::ExponentMark, c});
            else if (const auto digit = ScriptDigit(rest)) {
                pieces.push_back({Kind::Digit, digit->first});
                at += digit->second;
                // The index has already moved by the digit's whole length, so the single-byte step
                // below must not run.
                continue;
            } else
                return std::nullopt;
            ++at;
        }
    }
    return pieces;
}

}  // namespace

ExactNumber WrittenDecimal::ToExact() const
{
    return ExactNumber(negative, BigNatural::FromDigits(digits), 0, exponent);
}

std::optional<WrittenDecimal> ReadWrittenDecimal(std::string_view text,
                                                 const calc::NumberFormat& format)
{
    const auto pieces = Classify(text, format);
    if (!pieces)
        return std::nullopt;
    std::size_t i = 0;
    const auto next = [&](Kind kind) { return i < pieces->size() && (*pieces)[i].kind == kind; };

    while (next(Kind::Blank))
        ++i;
    bool negative = false;
    if (next(Kind::Sign))
        negative = (*pieces)[i++].character == '-';

    // The integer part as groups between thousands separators: with more than one, the first
    // holds one to three digits and no leading zero, every other exactly three.
    std::vector<std::string> groups(1);
    // A thousands separator counts only after a first digit. Two in a row, or one at the end,
    // leave an empty group that the size check below rejects.
    for (; next(Kind::Digit) || (next(Kind::ThousandsSeparator) && !groups.front().empty()); ++i) {
        if ((*pieces)[i].kind == Kind::Digit)
            groups.back() += (*pieces)[i].character;
        else
            groups.emplace_back();
    }
    // A single group has no such limits, so 0012345 is accepted while 0,123 and 1234,567 are not,
    // with a comma as the separator.
    if (groups.size() > 1) {
        if (groups.front().size() > 3 || groups.front().front() == '0')
            return std::nullopt;
        for (std::size_t g = 1; g < groups.size(); ++g) {
            if (groups[g].size() != 3)
                return std::nullopt;
        }
    }
    std::string mantissa;
    for (const auto& group : groups)
        mantissa += group;
    std::int64_t fractionDigits = 0;
    if (next(Kind::DecimalSeparator)) {
        // Each fraction digit joins the mantissa and is counted, to be taken off the exponent at
        // the end. Separators are not grouped here, so a thousands separator ends the fraction.
        for (++i; next(Kind::Digit); ++i, ++fractionDigits)
            mantissa += (*pieces)[i].character;
    }
    // Digits on one side of the decimal separator are enough, but a separator alone is no number.
    if (mantissa.empty())
        return std::nullopt;

    std::int64_t writtenExponent = 0;
    if (next(Kind::ExponentMark)) {
        ++i;
        bool negativeExponent = false;
        if (next(Kind::Sign))
            negativeExponent = (*pieces)[i++].character == '-';
        if (!next(Kind::Digit))
            return std::nullopt;
        // Capping after each digit keeps the next product near 10^13, far inside int64_t, however
        // many exponent digits follow.
        for (; next(Kind::Digit); ++i)
            writtenExponent = std::min(writtenExponent * 10 + ((*pieces)[i].character - '0'),
                                       kExponentSaturation);
        if (negativeExponent)
            writtenExponent = -writtenExponent;
    }
    while (next(Kind::Blank) || next(Kind::TrailingSpace))
        ++i;
    if (i != pieces->size())
        return std::nullopt;

    WrittenDecimal value;
    value.negative = negative;
    const auto firstNonZero = mantissa.find_first_not_of('0');
    // A zero keeps its sign but drops the written exponent, so 0e5 and 0 read alike.
    if (firstNonZero == std::string::npos)
        return value;
    const auto lastNonZero = mantissa.find_last_not_of('0');
    value.digits = mantissa.substr(firstNonZero, lastNonZero - firstNonZero + 1);
    // The exponent makes up for the fraction digits and for the trailing zeros cut off. 1200.50e3
    // has mantissa 120050, so digits become 12005 and the exponent is 3 - 2 + 1 = 2, which is
    // 1200500.
    value.exponent = writtenExponent - fractionDigits +
                     static_cast<std::int64_t>(mantissa.size() - lastNonZero - 1);
    return value;
}

}  // namespace fuzz
