#pragma once

#include <cstdint>
#include <string>

#include "calc/currency.h"
#include "calc/number_format.h"
#include "calc/result.h"

namespace calc {

// The chance in percent of at least one flip within `turns` turns, each turn an independent
// trial at the per-turn risk flipPercent: (1 - (1 - p / 100)^turns) x 100, unrounded.
// Fails when the figure leaves the range of a real. Shown with RealText:
//   (25%, 1) -> 25   (25%, 2) -> 43.75   (25%, 3) -> 57.8125   (50%, 100) -> 100
//   (150%, 2) -> 75   (200%, 8) -> 0   (-50%, 2) -> -125
//   (250000%, 90) passes, (250000%, 91) -> out of range
Result<double> CumulativeChance(Currency flipPercent, std::int16_t turns);

// What nFlip shows for that chance: RealText of it, or "n/a" where it is not a real.
//   (25%, 2) -> "43.75"   (250000%, 91) -> "n/a"
std::string CumulativeChanceText(Currency flipPercent, std::int16_t turns,
                                 const NumberFormat& format);

// What nFlip shows right after a calculation, with the slider at `turns`: at turn 1 the per-turn
// risk as PercentBox shows it, at any other turn the chance within that many turns.
//   (2.2115%, 1) -> "2.2115"   (0.6731%, 1) -> "0.6731"   (25%, 2) -> "43.75"
std::string CalculatedChanceText(Currency flipPercent, std::int16_t turns,
                                 const NumberFormat& format);

}  // namespace calc
