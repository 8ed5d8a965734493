#pragma once

namespace calc {

// x raised to the power y, correctly rounded but in rare cases (within 0.54 ULP), with the same
// bits on every platform: C libraries differ in pow's last digit, so the program carries its
// own. Special values as C's pow: pow(x, 0) = 1, pow(-8, 1/3.) is NaN, pow(0, -1) = inf.
double PortablePow(double x, double y);

}  // namespace calc
