#pragma once

#include <cassert>
#include <utility>
#include <variant>

namespace calc {

// The four ways a conversion or an arithmetic step can fail.
enum class ErrorKind { NotANumber, OutOfRange, DivisionByZero, InvalidOperation };

// A value, or the kind of error that stopped its computation.
template <class T>
class Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(ErrorKind error) : state_(error) {}

    bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    const T& value() const
    {
        assert(ok());
        return std::get<T>(state_);
    }
    ErrorKind error() const
    {
        assert(!ok());
        return std::get<ErrorKind>(state_);
    }

private:
    std::variant<T, ErrorKind> state_;
};

}  // namespace calc

// Assigns the value of a Result expression to target, or returns its error from the
// enclosing function, so that a chain of steps stops at the first one that fails.
#define CALC_TRY(target, expression)    \
    do {                                \
        auto calcTried_ = (expression); \
        if (!calcTried_)                \
            return calcTried_.error();  \
        (target) = calcTried_.value();  \
    } while (false)
