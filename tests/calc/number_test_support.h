#pragma once

#include <array>
#include <ostream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "calc/currency.h"
#include "calc/number_format.h"
#include "calc/result.h"
#include "compat/charconv.h"

namespace calc::test_support {

// Readable text for a value or an error, so that comparing two descriptions shows both sides
// on failure. Reals use their shortest exact form, which also tells -0 from 0.
template <class Value>
std::string DescribeValue(Value value)
{
    std::array<char, 32> buffer{};
    const auto end = compat::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr;
    return std::string(buffer.data(), end);
}

inline std::string DescribeValue(Currency value)
{
    return DescribeValue(value.count) + " ten-thousandths";
}

inline std::string Describe(ErrorKind error)
{
    switch (error) {
        case ErrorKind::NotANumber:
            return "error NotANumber";
        case ErrorKind::OutOfRange:
            return "error OutOfRange";
        case ErrorKind::DivisionByZero:
            return "error DivisionByZero";
        case ErrorKind::InvalidOperation:
            return "error InvalidOperation";
    }
    return "error ?";
}

template <class Value>
std::string Describe(const Result<Value>& result)
{
    return result.ok() ? DescribeValue(result.value()) : Describe(result.error());
}

// Tables are written with "." as decimal and "," as thousands separator; this rewrites such a
// text for another format.
inline std::string Localized(std::string_view text, const NumberFormat& format)
{
    std::string localized;
    for (const char c : text) {
        if (c == '.')
            localized += format.decimalSeparator;
        else if (c == ',')
            localized += format.thousandsSeparator;
        else
            localized += c;
    }
    return localized;
}

struct NamedFormat {
    const char* name;
    NumberFormat format;
};

// The formats that every table runs under: single-byte and multi-byte separators, either way round.
inline const std::array<NamedFormat, 4> kFormats = {{
    {"DotDecimalCommaThousands", {.decimalSeparator = ".", .thousandsSeparator = ","}},
    {"CommaDecimalDotThousands", {.decimalSeparator = ",", .thousandsSeparator = "."}},
    {"CommaDecimalNarrowNoBreakSpaceThousands",
     {.decimalSeparator = ",", .thousandsSeparator = "\u202F"}},
    {"ArabicSeparators", {.decimalSeparator = "\u066B", .thousandsSeparator = "\u066C"}},
}};

inline void PrintTo(const NamedFormat& named, std::ostream* out)
{
    *out << named.name;
}

inline std::string FormatName(const ::testing::TestParamInfo<NamedFormat>& info)
{
    return info.param.name;
}

}  // namespace calc::test_support
