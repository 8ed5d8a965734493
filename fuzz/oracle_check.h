#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// Writes what broke and the details to stderr and aborts, so that libFuzzer keeps the input.
[[noreturn]] void ReportBrokenOracle(std::string_view where, std::string_view condition,
                                     const std::string& details);

// Readable forms for the details: reals in their shortest exact form, texts quoted with
// every byte outside printable ASCII escaped.
std::string DescribeReal(double x);
std::string DescribeInteger(std::int64_t n);
std::string DescribeText(std::string_view text);

}  // namespace fuzz

#define FUZZ_STRINGIZE_DETAIL(x) #x
#define FUZZ_STRINGIZE(x) FUZZ_STRINGIZE_DETAIL(x)

// Checks an oracle; details is an expression giving a std::string, built only on failure.
#define FUZZ_REQUIRE(condition, details)                                                  \
    do {                                                                                  \
        if (!(condition))                                                                 \
            ::fuzz::ReportBrokenOracle(__FILE__ ":" FUZZ_STRINGIZE(__LINE__), #condition, \
                                       (details));                                        \
    } while (false)
