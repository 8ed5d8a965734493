#pragma once

#include <cstdint>

#include "calc/result.h"

namespace calc {

// 16-bit and 32-bit integer steps whose results outside their type are out-of-range errors.
Result<std::int16_t> Add16(std::int16_t a, std::int16_t b);
Result<std::int16_t> Multiply16(std::int16_t a, std::int16_t b);
Result<std::int32_t> Add32(std::int32_t a, std::int32_t b);
Result<std::int32_t> Multiply32(std::int32_t a, std::int32_t b);

// Real steps: an overflow past the largest real is out of range, x / 0 is division by zero,
// a step without a defined result (0 / 0, inf - inf, a NaN operand) is an invalid operation.
Result<double> RealSubtract(double a, double b);
Result<double> RealMultiply(double a, double b);
Result<double> RealDivide(double a, double b);
Result<double> RealPower(double base, double exponent);
Result<double> RealSquareRoot(double x);

}  // namespace calc
