/*
 * Holds compat::to_chars and compat::from_chars to the results of their standard counterparts.
 * Writing is checked in shortest, fixed and scientific form and with too small a buffer; reading
 * is checked for the error, the stopping point and the value left in the target.
 */
#include "compat/charconv.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

namespace {

// The texts std::to_chars writes; the C library's replacement must write the same.
struct ShortestCase {
    double value;
    std::string_view text;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case by its text instead
// of dumping its bytes.
void PrintTo(const ShortestCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class ShortestTextTest : public ::testing::TestWithParam<ShortestCase> {};

TEST_P(ShortestTextTest, MatchesTheStandardLayout)
{
    std::array<char, 64> buffer{};
    const auto [end, error] =
        compat::to_chars(buffer.data(), buffer.data() + buffer.size(), GetParam().value);
    ASSERT_EQ(error, std::errc{});
    // No terminating zero is written, so the returned end pointer alone marks the length.
    EXPECT_EQ(std::string(buffer.data(), end), GetParam().text);
}

// The shorter of plain and exponent form wins, and plain wins a tie: "1e-04" beats the six
// characters of "0.0001", but "0.001" is as long as "1e-03" and stays.
INSTANTIATE_TEST_SUITE_P(
    Reals, ShortestTextTest,
    ::testing::Values(ShortestCase{0.0, "0"}, ShortestCase{-0.0, "-0"}, ShortestCase{0.1, "0.1"},
                      ShortestCase{100.0, "100"}, ShortestCase{-1234.5, "-1234.5"},
                      ShortestCase{1e22, "1e+22"}, ShortestCase{123456789.0, "123456789"},
                      ShortestCase{0.0001, "1e-04"}, ShortestCase{0.001, "0.001"},
                      ShortestCase{1e-5, "1e-05"}, ShortestCase{0.1 + 0.2, "0.30000000000000004"},
                      ShortestCase{5e-324, "5e-324"},
                      ShortestCase{std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
                      ShortestCase{std::numeric_limits<double>::infinity(), "inf"},
                      ShortestCase{-std::numeric_limits<double>::infinity(), "-inf"}));

TEST(FormattedTextTest, FixedAndScientificRoundTheExactValue)
{
    // Room for the largest real in fixed form: 309 whole digits, a point, two decimals and a sign.
    std::array<char, 400> buffer{};
    const auto text = [&](double x, std::chars_format format, int precision) {
        const auto end =
            compat::to_chars(buffer.data(), buffer.data() + buffer.size(), x, format, precision)
                .ptr;
        return std::string(buffer.data(), end);
    };
    EXPECT_EQ(text(2.675, std::chars_format::fixed, 2), "2.67");  // 2.67499999...
    // The sign survives rounding to zero at this level; FixedTwoText is expected to show the same
    // value as "0.00".
    EXPECT_EQ(text(-0.001, std::chars_format::fixed, 2), "-0.00");
    EXPECT_EQ(text(1e300, std::chars_format::fixed, 2).size(), 301u + 3u);
    // Precision counts the digits after the point, so 14 gives fifteen significant digits.
    EXPECT_EQ(text(11.8198074155781, std::chars_format::scientific, 14), "1.18198074155781e+01");
    EXPECT_EQ(text(5e-324, std::chars_format::scientific, 3), "4.941e-324");
}

TEST(FormattedTextTest, TooSmallABufferIsReported)
{
    // "12345.50" needs eight characters. After the error the buffer's content is unspecified, so
    // only the error and the end pointer are checked.
    std::array<char, 4> buffer{};
    const auto [end, error] = compat::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                               12345.5, std::chars_format::fixed, 2);
    EXPECT_EQ(error, std::errc::value_too_large);
    EXPECT_EQ(end, buffer.data() + buffer.size());
}

struct ReadCase {
    std::string_view text;
    std::errc error;
    std::size_t consumed;
    double value;  // what the target holds afterwards; it starts as 7
};

void PrintTo(const ReadCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class ReadRealTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadRealTest, ReadsAsTheStandardDoes)
{
    const ReadCase& c = GetParam();
    // No row that reads successfully yields 7, so a 7 afterwards shows that the target was left
    // alone.
    double value = 7;
    const auto [end, error] =
        compat::from_chars(c.text.data(), c.text.data() + c.text.size(), value);
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(end - c.text.data(), static_cast<std::ptrdiff_t>(c.consumed));
    EXPECT_EQ(value, c.value);
    // -0.0 and 0.0 compare equal, so only the sign bit tells whether "-0" kept its minus.
    EXPECT_EQ(std::signbit(value), std::signbit(c.value));
}

// An exponent without digits is left unread, so "2.5e" consumes 3 characters. Out of range differs
// from invalid: "1e999" is a well-formed number and is consumed whole, though the target stays 7.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadRealTest,
    ::testing::Values(
        ReadCase{"1234.5", std::errc{}, 6, 1234.5}, ReadCase{"-0", std::errc{}, 2, -0.0},
        ReadCase{"1e-2x", std::errc{}, 4, 0.01}, ReadCase{"2.5e", std::errc{}, 3, 2.5},
        // Not read at all: the target keeps its value.
        ReadCase{"+1", std::errc::invalid_argument, 0, 7},
        ReadCase{" 1", std::errc::invalid_argument, 0, 7},
        ReadCase{"--1", std::errc::invalid_argument, 0, 7},
        ReadCase{"", std::errc::invalid_argument, 0, 7},
        ReadCase{"x", std::errc::invalid_argument, 0, 7},
        // Of a hexadecimal text only its zero.
        ReadCase{"0x10", std::errc{}, 1, 0.0},
        // A subnormal is a result; past the largest real or below the smallest is not.
        ReadCase{"1e-310", std::errc{}, 6, 1e-310},
        ReadCase{"1e999", std::errc::result_out_of_range, 5, 7},
        ReadCase{"-1e-999", std::errc::result_out_of_range, 7, 7}));

}  // namespace
