// ParseInteger16, ParseInteger32 and IsInteger against an exact reading of the same text:
// the nearest whole number of the written decimal value, halves to even, then the range.
// Input: one byte that picks the number format, then the text.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "calc/number_parse.h"
#include "format_choice.h"
#include "oracle_check.h"
#include "reference_reading.h"

namespace {

using calc::ErrorKind;
using calc::Result;

// Every value whose leading digit lies above this place is past the 32-bit range.
constexpr std::int64_t kPastEveryRangePlace = 12;

// The steps below work on the magnitude and the sign goes on last, so ties treat both signs alike:
// 2.5 gives 2, -2.5 gives -2, 3.5 gives 4. The result is not yet held to an integer type's range.
Result<std::int64_t> NearestWhole(const fuzz::WrittenDecimal& value)
{
    const std::int64_t place = value.LeadingDigitPlace();
    // At place 0 the first digit stands right after the decimal point, so below 0 the magnitude is
    // under 0.1 and rounds to zero. Place 0 itself must go on, as 0.7 rounds to 1.
    if (value.IsZero() || place < 0)
        return std::int64_t{0};
    // This has to come before the loop: it bounds whole to 12 digits, which fit an int64_t however
    // large the written exponent is.
    if (place > kPastEveryRangePlace)
        return ErrorKind::OutOfRange;

    // Truncate to the whole part, then round up when the dropped fraction exceeds one half,
    // or equals it and the whole part is odd.
    std::int64_t whole = 0;
    // Places past the end of the digits count as 0: 1.25e3 has digits 125 and place 4, giving
    // 1250.
    for (std::int64_t i = 0; i < place; ++i)
        whole = whole * 10 +
                (i < static_cast<std::int64_t>(value.digits.size()) ? value.digits[i] - '0' : 0);
    const fuzz::ExactNumber fraction =
        value.ToExact().Abs() - fuzz::ExactNumber::FromInteger(whole);
    const fuzz::ExactNumber half(false, fuzz::BigNatural(5), 0, -1);
    if (fraction > half || (fraction == half && whole % 2 != 0))
        ++whole;
    return value.negative ? -whole : whole;
}

// Rounding comes before the range check, so the rounded value decides: for 16 bits, 32767.5 ties
// up to 32768 and is out of range, while -32768.5 ties to -32768 and fits.
template <class Integer>
Result<std::int64_t> ExpectedParse(const std::optional<fuzz::WrittenDecimal>& written)
{
    if (!written)
        return ErrorKind::NotANumber;
    const Result<std::int64_t> whole = NearestWhole(*written);
    if (whole && (whole.value() < std::numeric_limits<Integer>::min() ||
                  whole.value() > std::numeric_limits<Integer>::max()))
        return ErrorKind::OutOfRange;
    return whole;
}

std::string Describe(const Result<std::int64_t>& result)
{
    if (result)
        return fuzz::DescribeInteger(result.value());
    return result.error() == ErrorKind::NotANumber ? "not a number" : "out of range";
}

// Brings both widths to one type so that SameOutcome and Describe serve them alike; an error
// passes through unchanged.
template <class Integer>
Result<std::int64_t> Widened(const Result<Integer>& result)
{
    if (!result)
        return result.error();
    return std::int64_t{result.value()};
}

// Values are compared only when both succeeded, errors only when both failed.
bool SameOutcome(const Result<std::int64_t>& a, const Result<std::int64_t>& b)
{
    return a.ok() == b.ok() && (a.ok() ? a.value() == b.value() : a.error() == b.error());
}

void CheckParses(const fuzz::FormattedInput& input)
{
    const auto& [format, text] = input;
    const auto written = fuzz::ReadWrittenDecimal(text, format);
    const auto context = [&] { return fuzz::DescribeInput(input); };

    const Result<std::int64_t> expected16 = ExpectedParse<std::int16_t>(written);
    const Result<std::int64_t> actual16 = Widened(calc::ParseInteger16(text, format));
    FUZZ_REQUIRE(SameOutcome(expected16, actual16), context() + ": ParseInteger16 gave " +
                                                        Describe(actual16) + ", expected " +
                                                        Describe(expected16));

    const Result<std::int64_t> expected32 = ExpectedParse<std::int32_t>(written);
    const Result<std::int64_t> actual32 = Widened(calc::ParseInteger32(text, format));
    FUZZ_REQUIRE(SameOutcome(expected32, actual32), context() + ": ParseInteger32 gave " +
                                                        Describe(actual32) + ", expected " +
                                                        Describe(expected32));

    FUZZ_REQUIRE(calc::IsInteger(text, true, format) == expected32.ok(),
                 context() + ": IsInteger with bAllowLong true disagrees with ParseInteger32");
    // 40000 shows the difference from the check above: it fits 32 bits but not 16, so only
    // bAllowLong true accepts it.
    FUZZ_REQUIRE(calc::IsInteger(text, false, format) == (expected32.ok() && expected16.ok()),
                 context() + ": IsInteger with bAllowLong false disagrees with ParseInteger16");
    // Syntax alone decides here, so 1e99 must be numeric text although both integer parses report
    // it out of range.
    FUZZ_REQUIRE(calc::IsNumericText(text, format) == written.has_value(),
                 context() + ": IsNumericText disagrees with the number syntax");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (const auto input = fuzz::SplitFuzzInput(data, size))
        CheckParses(*input);
    return 0;
}
