#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "calc/flip_state.h"
#include "calc/number_format.h"

namespace calc {

// Tests the entries in their fixed order and answers the warning text for the first one
// that is not a whole number or lies outside its range, or nothing when all pass.
// The distance ratio is not tested.
[[nodiscard]] std::optional<std::string> FindEntryProblem(const FlipEntries& entries,
                                                          std::int16_t aiTiles,
                                                          const NumberFormat& format);

}  // namespace calc
