#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/number_format.h"
#include "exact_number.h"

namespace fuzz {

// The exact value that a number text writes: digits x 10^exponent, with the digits free of
// leading and trailing zeros (none at all for zero).
struct WrittenDecimal {
    bool negative = false;
    std::string digits;
    std::int64_t exponent = 0;

    bool IsZero() const { return digits.empty(); }
    // A nonzero value lies in [10^(p-1), 10^p) for this p.
    std::int64_t LeadingDigitPlace() const
    {
        return static_cast<std::int64_t>(digits.size()) + exponent;
    }
    // Only for exponents of a sane size: the caller screens huge ones out first.
    ExactNumber ToExact() const;
};

// Reads a text by the calculator's number syntax, written here from scratch so that the
// oracles do not share a reading with the code they check. nullopt when it is not a number.
std::optional<WrittenDecimal> ReadWrittenDecimal(std::string_view text,
                                                 const calc::NumberFormat& format);

}  // namespace fuzz
