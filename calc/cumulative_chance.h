#pragma once

#include <cstdint>

#include "currency.h"
#include "result.h"

namespace calc {

// The chance in percent of at least one flip within `turns` turns, each turn an independent
// trial at the per-turn risk flipPercent: (1 - (1 - p / 100)^turns) x 100, unrounded.
// Fails when the figure leaves the range of a real.
Result<double> CumulativeChance(Currency flipPercent, std::int16_t turns);

}  // namespace calc
