// RealText, FixedTwoText and IntegerText: each text has its shape, writes a value within its
// rounding of the number (checked exactly on the real's binary value), and reads back with
// the parses.
// Input: one byte that picks the number format, then a real ("0.125", "1e-310", "1p-1074")
// and optionally a 32-bit integer, blank-separated.

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "calc/number_parse.h"
#include "calc/number_text.h"
#include "format_choice.h"
#include "input_tokens.h"
#include "oracle_check.h"
#include "real_rounding.h"
#include "reference_reading.h"
#include "shown_forms.h"

namespace {

using fuzz::ExactNumber;

// The text's exact value; the text's shape has been checked, so it is a number.
ExactNumber ShownValue(std::string_view text, const calc::NumberFormat& format)
{
    return fuzz::ReadWrittenDecimal(text, format)->ToExact();
}

// The p with 10^p <= |x| < 10^(p+1), for finite nonzero x.
std::int64_t DecimalPlaceOf(double x)
{
    const ExactNumber magnitude = ExactNumber::FromReal(std::fabs(x));
    auto place = static_cast<std::int64_t>(std::floor(std::log10(std::fabs(x))));
    while (ExactNumber::PowerOfTen(place) > magnitude)
        --place;
    while (ExactNumber::PowerOfTen(place + 1) <= magnitude)
        ++place;
    return place;
}

// Both texts must read back with ParseReal to the real nearest to what they write. Rounded to
// 15 digits, the largest reals show a value past the largest real, which no parse can give.
void CheckReadsBack(std::string_view text, const calc::NumberFormat& format,
                    const std::string& context)
{
    const calc::Result<double> parsed = calc::ParseReal(text, format);
    const ExactNumber shown = ShownValue(text, format);
    if (fuzz::RoundsPastLargestReal(shown)) {
        FUZZ_REQUIRE(!parsed && parsed.error() == calc::ErrorKind::OutOfRange,
                     context + ": ParseReal does not find it out of range");
        return;
    }
    FUZZ_REQUIRE(parsed && fuzz::RoundsToReal(shown, parsed.value()),
                 context + ": ParseReal does not read it back to its nearest real");
}

void CheckRealText(double x, const calc::NumberFormat& format)
{
    const std::string text = calc::RealText(x, format);
    const std::string context =
        "RealText(" + fuzz::DescribeReal(x) + ") gave " + fuzz::DescribeText(text);
    if (!std::isfinite(x)) {
        FUZZ_REQUIRE(text == "n/a", context);
        return;
    }
    if (x == 0) {
        FUZZ_REQUIRE(text == "0", context);
        return;
    }
    FUZZ_REQUIRE(fuzz::IsPlainForm(text, format, std::numeric_limits<std::size_t>::max()) ||
                     fuzz::IsExponentForm(text, format),
                 context + ", not a plain or exponent form");
    const auto written = fuzz::ReadWrittenDecimal(text, format);
    FUZZ_REQUIRE(written->digits.size() <= 15, context + ", more than 15 significant digits");

    // Within half a unit of the 15th significant digit of x itself.
    const ExactNumber shown = written->ToExact();
    const std::int64_t place = DecimalPlaceOf(x);
    const ExactNumber halfUnit = ExactNumber(false, fuzz::BigNatural(5), 0, place - 15);
    FUZZ_REQUIRE((shown - ExactNumber::FromReal(x)).Abs() <= halfUnit,
                 context + ", not the nearest 15-digit value");

    const bool plainRange =
        shown.Abs() >= ExactNumber::PowerOfTen(-4) && shown.Abs() < ExactNumber::PowerOfTen(15);
    FUZZ_REQUIRE(
        plainRange ? fuzz::IsPlainForm(text, format, std::numeric_limits<std::size_t>::max())
                   : fuzz::IsExponentForm(text, format),
        context + (plainRange ? ", expected the plain form" : ", expected the exponent form"));
    CheckReadsBack(text, format, context);
}

void CheckFixedTwoText(double x, const calc::NumberFormat& format)
{
    const std::string text = calc::FixedTwoText(x, format);
    const std::string context =
        "FixedTwoText(" + fuzz::DescribeReal(x) + ") gave " + fuzz::DescribeText(text);
    if (!std::isfinite(x)) {
        FUZZ_REQUIRE(text == "n/a", context);
        return;
    }
    FUZZ_REQUIRE(fuzz::IsFixedTwoForm(text, format), context + ", not of the form [-]d.dd");
    const ExactNumber shown = ShownValue(text, format);
    FUZZ_REQUIRE(!(text.starts_with('-') && shown.IsZero()), context + ", a minus sign on zero");

    // Nearest hundredth of the exact binary value, a tie going away from zero.
    const ExactNumber exact = ExactNumber::FromReal(x);
    const ExactNumber error = (shown - exact).Abs();
    const ExactNumber halfHundredth(false, fuzz::BigNatural(5), 0, -3);
    FUZZ_REQUIRE(error <= halfHundredth, context + ", not the nearest hundredth");
    FUZZ_REQUIRE(error != halfHundredth || shown.Abs() > exact.Abs(),
                 context + ", a tie not away from zero");
    CheckReadsBack(text, format, context);
}

void CheckIntegerText(std::int32_t n, const calc::NumberFormat& format)
{
    const std::string text = calc::IntegerText(n);
    const std::string context =
        "IntegerText(" + fuzz::DescribeInteger(n) + ") gave " + fuzz::DescribeText(text);
    FUZZ_REQUIRE(fuzz::IsPlainForm(text, format, 0), context + ", not plain digits");
    const calc::Result<std::int32_t> parsed = calc::ParseInteger32(text, format);
    FUZZ_REQUIRE(parsed && parsed.value() == n,
                 context + ", which ParseInteger32 does not read back");
}

void CheckTexts(const fuzz::TokenInput& input)
{
    const calc::NumberFormat& format = input.format;
    if (const auto x = fuzz::ReadRealToken(input.Token(0))) {
        CheckRealText(*x, format);
        CheckFixedTwoText(*x, format);
        // The low half of the real's bits, so that mutations of the real reach every int32 too.
        CheckIntegerText(static_cast<std::int32_t>(std::bit_cast<std::uint64_t>(*x)), format);
    }
    if (const auto n = fuzz::ReadIntegerToken<std::int32_t>(input.Token(1)))
        CheckIntegerText(*n, format);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (const auto input = fuzz::SplitTokenInput(data, size))
        CheckTexts(*input);
    return 0;
}
