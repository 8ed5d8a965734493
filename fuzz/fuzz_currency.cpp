// ToCurrency, CurrencyToReal, CurrencyTimesInteger and CurrencyText against exact references:
// the real product x * 10000 rounded half to even by the floating-point unit, the correctly
// rounded real of count / 10000, the 128-bit product, and the exact value that the text writes.
// Input: one byte that picks the number format, then blank-separated a real x, a 16-bit n and
// a 64-bit count, each optional.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "calc/currency.h"
#include "calc/number_parse.h"
#include "calc/number_text.h"
#include "format_choice.h"
#include "input_tokens.h"
#include "oracle_check.h"
#include "real_rounding.h"
#include "reference_reading.h"
#include "shown_forms.h"

namespace {

using calc::Currency;
using fuzz::ExactNumber;

// The count is in units of 10^-4, so 12345 becomes exactly 1.2345 without passing through a
// double.
ExactNumber ExactValue(Currency c)
{
    return ExactNumber::FromInteger(c.count).TimesPowerOfTen(-4);
}

std::string DescribeCount(Currency c)
{
    return fuzz::DescribeInteger(c.count) + " ten-thousandths";
}

// Recomputes the rounded product independently and compares counts. 0.03125 * 10000 is exactly
// 312.5 and must give 312, while 0.09375 gives 937.5 and must give 938.
void CheckToCurrency(double x)
{
    const calc::Result<Currency> actual = calc::ToCurrency(x);
    const std::string context = "ToCurrency(" + fuzz::DescribeReal(x) + ") gave " +
                                (actual ? DescribeCount(actual.value()) : std::string("an error"));
    const double product = x * 10000.0;
    // In the default rounding mode nearbyint sends halves to even.
    const double whole = std::isfinite(product) ? std::nearbyint(product) : product;
    constexpr double kTwoToThe63 = 9223372036854775808.0;
    // 2^63 is exact as a double but one past the largest 64-bit count, so the upper bound is
    // excluded while -2^63 is allowed. Leaving here also keeps the casts below in range, since
    // casting a larger double is undefined.
    if (!std::isfinite(whole) || whole < -kTwoToThe63 || whole >= kTwoToThe63) {
        // error() asserts that the result failed, so !actual has to be tested first.
        FUZZ_REQUIRE(!actual && actual.error() == calc::ErrorKind::OutOfRange,
                     context + ", expected out of range");
        return;
    }
    FUZZ_REQUIRE(actual && actual.value().count == static_cast<std::int64_t>(whole),
                 context + ", expected " + fuzz::DescribeInteger(static_cast<std::int64_t>(whole)));
}

void CheckCurrencyTimesInteger(std::int16_t n, Currency m)
{
    const calc::Result<Currency> actual = calc::CurrencyTimesInteger(n, m);
    const std::string context = "CurrencyTimesInteger(" + fuzz::DescribeInteger(n) + ", " +
                                DescribeCount(m) + ") gave " +
                                (actual ? DescribeCount(actual.value()) : std::string("an error"));
    // A 16-bit times a 64-bit factor cannot overflow 128 bits, so the range test sees the true
    // product and not a wrapped one.
    const __int128 product = static_cast<__int128>(n) * m.count;
    if (product < std::numeric_limits<std::int64_t>::min() ||
        product > std::numeric_limits<std::int64_t>::max()) {
        FUZZ_REQUIRE(!actual && actual.error() == calc::ErrorKind::OutOfRange,
                     context + ", expected out of range");
        return;
    }
    FUZZ_REQUIRE(actual && actual.value().count == static_cast<std::int64_t>(product), context);
}

// The text writes exactly the count's value, and ParseReal of it is CurrencyToReal of the count:
// both are the real nearest to that one decimal value.
void CheckCurrencyTextAndReal(Currency c, const calc::NumberFormat& format)
{
    const std::string text = calc::CurrencyText(c, format);
    const double real = calc::CurrencyToReal(c);
    const std::string context = "count " + DescribeCount(c) + ": CurrencyText gave " +
                                fuzz::DescribeText(text) + ", CurrencyToReal gave " +
                                fuzz::DescribeReal(real);

    // The reference is the exact decimal value, so the check does not inherit the rounding of a
    // floating-point division by 10000.
    FUZZ_REQUIRE(fuzz::RoundsToReal(ExactValue(c), real),
                 context + "; CurrencyToReal is not the nearest real");
    FUZZ_REQUIRE(c.count != 0 || text == "0", context + "; zero is \"0\"");
    FUZZ_REQUIRE(fuzz::IsPlainForm(text, format, 4),
                 context + "; not the form [-]d[.dddd] without trailing zeros");
    // Holds in both directions: a negative count needs the minus sign, and zero or a positive
    // count must not have one.
    FUZZ_REQUIRE(text.starts_with('-') == (c.count < 0), context + "; the sign is wrong");
    // Values are compared, not notation: a text of 1.5 matches the count 15000 although the powers
    // of ten may differ. The form check before this is what rejects trailing zeros.
    const auto written = fuzz::ReadWrittenDecimal(text, format);
    FUZZ_REQUIRE(written && written->ToExact() == ExactValue(c),
                 context + "; the text does not write the count");
    const calc::Result<double> parsed = calc::ParseReal(text, format);
    FUZZ_REQUIRE(parsed && parsed.value() == real,
                 context + "; ParseReal of the text differs from CurrencyToReal");
}

// Each token feeds as many checks as it can, and one that cannot be read skips just the checks
// that need it. A lone real still exercises the text and the conversion back.
void CheckConversions(const fuzz::TokenInput& input)
{
    const calc::NumberFormat& format = input.format;
    const auto x = fuzz::ReadRealToken(input.Token(0));
    const auto n = fuzz::ReadIntegerToken<std::int16_t>(input.Token(1));
    const auto count = fuzz::ReadIntegerToken<std::int64_t>(input.Token(2));

    if (x) {
        CheckToCurrency(*x);
        // Whether a failure was right has already been judged by CheckToCurrency; here it just
        // leaves no count to go on with.
        if (const calc::Result<Currency> converted = calc::ToCurrency(*x)) {
            CheckCurrencyTextAndReal(converted.value(), format);
            if (n)
                CheckCurrencyTimesInteger(*n, converted.value());
        }
    }
    // Counts given directly reach values that a real cannot: above 2^53 a double skips odd whole
    // numbers, so no rounded product equals 2^53 + 1.
    if (count) {
        CheckCurrencyTextAndReal(Currency{*count}, format);
        if (n)
            CheckCurrencyTimesInteger(*n, Currency{*count});
    }
    if (n) {
        // 7 must become the count 70000. The result is used without an error test because even
        // -32768 scales to only -327680000.
        const Currency value = calc::CurrencyFromInteger(*n);
        FUZZ_REQUIRE(
            ExactValue(value) == ExactNumber::FromInteger(*n),
            "CurrencyFromInteger(" + fuzz::DescribeInteger(*n) + ") gave " + DescribeCount(value));
        CheckCurrencyTextAndReal(value, format);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (const auto input = fuzz::SplitTokenInput(data, size))
        CheckConversions(*input);
    // Returned for unusable input as well; 0 is libFuzzer's ordinary answer and lets the input
    // join the corpus.
    return 0;
}
