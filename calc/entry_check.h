#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calc/flip_state.h"
#include "calc/number_format.h"

namespace calc {

// Tests the entries in their fixed order and answers the warning text for the first one
// that is not a whole number or lies outside its range, or nothing when all pass. The warning
// quotes the entry as typed, with the characters that show as nothing written as their codes.
// The distance ratio is not tested.
[[nodiscard]] std::optional<std::string> FindEntryProblem(const FlipEntries& entries,
                                                          std::int16_t aiTiles,
                                                          const NumberFormat& format);

// False for a distance ratio that reads as a number below zero: a ratio of two distances never
// is one, and it would turn the sign of the risk. Whether any other text can be used is the
// calculation's to tell.
//   "0.26" -> true   "-0.26" -> false   "-1e-9" -> false   "" -> true   "n/a" -> true
bool IsPossibleDistanceRatio(std::string_view dRatio, const NumberFormat& format);

}  // namespace calc
