#pragma once

#include "exact_number.h"

namespace fuzz {

// True when the finite real r is the real nearest to value, a tie going to the even
// significand: the correctly rounded reading. For r = 0 the sign of zero is not judged.
bool RoundsToReal(const ExactNumber& value, double r);

// True when value's magnitude rounds past the largest real, to infinity.
bool RoundsPastLargestReal(const ExactNumber& value);

}  // namespace fuzz
