// ParseReal and IsNumericText against an exact reading of the same text: a parse that
// succeeds gives the correctly rounded real, judged by exact comparison with the halfway
// points to its neighbours; only a magnitude that rounds past the largest real is out of range.
// Input: one byte that picks the number format, then the text.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "calc/number_parse.h"
#include "format_choice.h"
#include "oracle_check.h"
#include "real_rounding.h"
#include "reference_reading.h"

namespace {

// Values with a leading digit at these places or beyond round past the largest real
// (about 1.8e308) or to zero (below half of 4.9e-324), whatever their digits.
constexpr std::int64_t kOverflowPlace = 310;
constexpr std::int64_t kUnderflowPlace = -324;

void CheckParse(const fuzz::FormattedInput& input)
{
    const auto& [format, text] = input;
    const auto written = fuzz::ReadWrittenDecimal(text, format);
    const calc::Result<double> parsed = calc::ParseReal(text, format);
    const auto context = [&] {
        return fuzz::DescribeInput(input) + ": ParseReal gave " +
               (parsed                                          ? fuzz::DescribeReal(parsed.value())
                : parsed.error() == calc::ErrorKind::NotANumber ? "not a number"
                                                                : "another error");
    };

    FUZZ_REQUIRE(calc::IsNumericText(text, format) == written.has_value(),
                 context() + "; IsNumericText disagrees with the number syntax");
    if (!written) {
        FUZZ_REQUIRE(!parsed && parsed.error() == calc::ErrorKind::NotANumber,
                     context() + ", expected not a number");
        return;
    }

    const std::int64_t place = written->LeadingDigitPlace();
    if (written->IsZero() || place <= kUnderflowPlace) {
        FUZZ_REQUIRE(
            parsed && parsed.value() == 0 && std::signbit(parsed.value()) == written->negative,
            context() + ", expected a zero of the text's sign");
        return;
    }
    const bool pastLargest =
        place >= kOverflowPlace || fuzz::RoundsPastLargestReal(written->ToExact());
    if (pastLargest) {
        FUZZ_REQUIRE(!parsed && parsed.error() == calc::ErrorKind::OutOfRange,
                     context() + ", expected out of range");
        return;
    }
    FUZZ_REQUIRE(parsed && fuzz::RoundsToReal(written->ToExact(), parsed.value()),
                 context() + ", which is not the nearest real");
    FUZZ_REQUIRE(parsed.value() != 0 || std::signbit(parsed.value()) == written->negative,
                 context() + ", a zero of the wrong sign");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (const auto input = fuzz::SplitFuzzInput(data, size))
        CheckParse(*input);
    return 0;
}
