#include "reference_reading.h"

#include <algorithm>
#include <vector>

#include "calc/decimal_digit_zeros.h"

namespace fuzz {

namespace {

// Exponents beyond this decide nothing that a smaller one would not; they saturate here.
constexpr std::int64_t kExponentSaturation = 1'000'000'000'000;

enum class Kind {
    Blank,
    GroupingBlank,  // a space that also groups digits, where the locale groups with a space
    Sign,
    Digit,
    DecimalSeparator,
    ThousandsSeparator,
    ExponentMark
};

struct Piece {
    Kind kind;
    char character;     // the sign itself, or the digit's value as an ASCII digit
    char32_t zero = 0;  // a digit's script, as the digit zero of its run
};

// The value of a digit of another script that starts rest, its zero and its length in bytes.
struct ScriptDigitRead {
    char value;
    char32_t zero;
    std::size_t length;
};

std::optional<ScriptDigitRead> ScriptDigit(std::string_view rest)
{
    const auto lead = static_cast<unsigned char>(rest.front());
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || rest.size() < length)
        return std::nullopt;
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(rest[i]);
        if (byte < 0x80 || byte > 0xBF)
            return std::nullopt;
        code = code << 6 | (byte & 0x3F);
    }
    const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < shortest[length])
        return std::nullopt;
    for (const char32_t zero : calc::kDecimalDigitZeros) {
        if (code >= zero && code <= zero + 9)
            return ScriptDigitRead{static_cast<char>('0' + (code - zero)), zero, length};
    }
    return std::nullopt;
}

// The blanks dropped around a number; the first three are the spaces.
constexpr std::string_view kBlankForms[] = {" ", "\u00A0", "\u202F", "\t", "\r", "\n"};
constexpr std::size_t kSpaceForms = 3;

// Splits the text into the pieces of the syntax; nullopt at any other character. The
// thousands separator only counts when it differs from the decimal one; when it is a space,
// every space may group.
std::optional<std::vector<Piece>> Classify(std::string_view text, const calc::NumberFormat& format)
{
    const std::string_view decimal = format.decimalSeparator;
    const std::string_view thousands = format.thousandsSeparator == format.decimalSeparator
                                           ? std::string_view{}
                                           : format.thousandsSeparator;
    const auto spaceAt =
        std::find(std::begin(kBlankForms), std::begin(kBlankForms) + kSpaceForms, thousands);
    const bool spacesGroup = !thousands.empty() && spaceAt != std::begin(kBlankForms) + kSpaceForms;
    std::vector<Piece> pieces;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        const char c = rest.front();
        if (!decimal.empty() && rest.starts_with(decimal)) {
            pieces.push_back({Kind::DecimalSeparator, c});
            at += decimal.size();
            continue;
        }
        if (!spacesGroup && !thousands.empty() && rest.starts_with(thousands)) {
            pieces.push_back({Kind::ThousandsSeparator, c});
            at += thousands.size();
            continue;
        }
        const auto blank =
            std::find_if(std::begin(kBlankForms), std::end(kBlankForms),
                         [&](std::string_view form) { return rest.starts_with(form); });
        if (blank != std::end(kBlankForms)) {
            const bool groups = spacesGroup && blank - std::begin(kBlankForms) < kSpaceForms;
            pieces.push_back({groups ? Kind::GroupingBlank : Kind::Blank, c});
            at += blank->size();
            continue;
        }
        if (c == '+' || c == '-')
            pieces.push_back({Kind::Sign, c});
        else if (c >= '0' && c <= '9')
            pieces.push_back({Kind::Digit, c, U'0'});
        else if (c == 'e' || c == 'E')
            pieces.push_back({Kind::ExponentMark, c});
        else if (const auto digit = ScriptDigit(rest)) {
            pieces.push_back({Kind::Digit, digit->value, digit->zero});
            at += digit->length;
            continue;
        } else
            return std::nullopt;
        ++at;
    }
    return pieces;
}

bool IsBlank(const Piece& piece)
{
    return piece.kind == Kind::Blank || piece.kind == Kind::GroupingBlank;
}

// True when every digit is of the script of the first.
bool DigitsOfOneScript(const std::vector<Piece>& pieces)
{
    char32_t zero = 0;
    for (const Piece& piece : pieces) {
        if (piece.kind != Kind::Digit)
            continue;
        if (zero != 0 && piece.zero != zero)
            return false;
        zero = piece.zero;
    }
    return true;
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
    if (!pieces || !DigitsOfOneScript(*pieces))
        return std::nullopt;
    std::size_t i = 0;
    std::size_t end = pieces->size();
    while (i < end && IsBlank((*pieces)[i]))
        ++i;
    while (end > i && IsBlank((*pieces)[end - 1]))
        --end;
    const auto next = [&](Kind kind) { return i < end && (*pieces)[i].kind == kind; };
    const auto nextSeparator = [&] {
        return next(Kind::ThousandsSeparator) || next(Kind::GroupingBlank);
    };

    bool negative = false;
    if (next(Kind::Sign))
        negative = (*pieces)[i++].character == '-';

    // The integer part as groups between thousands separators: with more than one, the first
    // holds one to three digits and no leading zero, every other exactly three.
    std::vector<std::string> groups(1);
    for (; next(Kind::Digit) || (nextSeparator() && !groups.front().empty()); ++i) {
        if ((*pieces)[i].kind == Kind::Digit)
            groups.back() += (*pieces)[i].character;
        else
            groups.emplace_back();
    }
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
        for (++i; next(Kind::Digit); ++i, ++fractionDigits)
            mantissa += (*pieces)[i].character;
    }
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
        for (; next(Kind::Digit); ++i)
            writtenExponent = std::min(writtenExponent * 10 + ((*pieces)[i].character - '0'),
                                       kExponentSaturation);
        if (negativeExponent)
            writtenExponent = -writtenExponent;
    }
    if (i != end)
        return std::nullopt;

    WrittenDecimal value;
    value.negative = negative;
    const auto firstNonZero = mantissa.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return value;
    const auto lastNonZero = mantissa.find_last_not_of('0');
    value.digits = mantissa.substr(firstNonZero, lastNonZero - firstNonZero + 1);
    value.exponent = writtenExponent - fractionDigits +
                     static_cast<std::int64_t>(mantissa.size() - lastNonZero - 1);
    return value;
}

}  // namespace fuzz
