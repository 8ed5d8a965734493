#pragma once

#include "number_format.h"

namespace fuzz {

// The number format that one input byte picks: the byte's distance from '0', modulo the
// number of formats. '0' is "." decimal with "," thousands and the digits after it pick the
// next formats, so seed files stay readable.
calc::NumberFormat ChooseNumberFormat(char selector);

}  // namespace fuzz
