#include "calc/checked_arithmetic.h"

#include <cmath>
#include <limits>

#include "calc/portable_pow.h"

namespace calc {

namespace {

// Narrows an exactly computed wider result to Integer, or reports that it does not fit.
template <class Integer>
Result<Integer> Narrowed(std::int64_t exact)
{
    if (exact < std::numeric_limits<Integer>::min() || exact > std::numeric_limits<Integer>::max())
        return ErrorKind::OutOfRange;
    return static_cast<Integer>(exact);
}

// Classifies the outcome of a real step on operands a and b: NaN anywhere has no defined
// result, and an infinity that only the step itself produced is an overflow.
Result<double> Checked(double result, double a, double b)
{
    if (std::isnan(a) || std::isnan(b) || std::isnan(result))
        return ErrorKind::InvalidOperation;
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
        return ErrorKind::OutOfRange;
    return result;
}

}  // namespace

Result<std::int16_t> Add16(std::int16_t a, std::int16_t b)
{
    return Narrowed<std::int16_t>(std::int64_t{a} + b);
}

Result<std::int16_t> Multiply16(std::int16_t a, std::int16_t b)
{
    return Narrowed<std::int16_t>(std::int64_t{a} * b);
}

Result<std::int32_t> Add32(std::int32_t a, std::int32_t b)
{
    return Narrowed<std::int32_t>(std::int64_t{a} + b);
}

Result<std::int32_t> Multiply32(std::int32_t a, std::int32_t b)
{
    return Narrowed<std::int32_t>(std::int64_t{a} * b);
}

Result<double> RealSubtract(double a, double b)
{
    return Checked(a - b, a, b);
}

Result<double> RealMultiply(double a, double b)
{
    return Checked(a * b, a, b);
}

Result<double> RealDivide(double a, double b)
{
    if (b == 0 && !std::isnan(a))
        return a == 0 ? ErrorKind::InvalidOperation : ErrorKind::DivisionByZero;
    return Checked(a / b, a, b);
}

Result<double> RealPower(double base, double exponent)
{
    // 0 raised to a negative power is a pole, not an overflow.
    if (base == 0 && exponent < 0)
        return ErrorKind::DivisionByZero;
    return Checked(PortablePow(base, exponent), base, exponent);
}

Result<double> RealSquareRoot(double x)
{
    if (x < 0)
        return ErrorKind::InvalidOperation;
    return Checked(std::sqrt(x), x, 0);
}

}  // namespace calc
