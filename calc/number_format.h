#pragma once

#include <string>

namespace calc {

// The user's number settings, each separator one Unicode character in UTF-8.
// A thousands separator that is empty or equal to the decimal separator means no grouping.
struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string thousandsSeparator = ",";
};

}  // namespace calc
