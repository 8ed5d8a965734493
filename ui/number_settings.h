#pragma once

#include "calc/number_format.h"

// The separators of the user's locale at the moment of the call.
calc::NumberFormat UserNumberFormat();
