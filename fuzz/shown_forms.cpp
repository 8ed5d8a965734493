/*
 * Checks a whole text against one of three number shapes by consuming it from left to right. Each
 * check starts its own Cursor, takes the pieces in the order the shape writes them and accepts
 * only when nothing is left over. A step that fails may already have consumed characters, so the
 * callers stop at the first false and never try another shape on the same cursor.
 */
#include "shown_forms.h"

#include <cstddef>
#include <limits>

namespace fuzz {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads the front of a text piece by piece; every step answers whether its piece was there.
class Cursor {
public:
    explicit Cursor(std::string_view text) : rest_(text) {}

    bool AtEnd() const { return rest_.empty(); }

    bool Take(std::string_view piece)
    {
        // An empty piece counts as absent. starts_with would match it anywhere, and a format with
        // an empty separator would then seem to have one in every text.
        if (piece.empty() || !rest_.starts_with(piece))
            return false;
        rest_.remove_prefix(piece.size());
        return true;
    }

    // A run of digits; answers how many.
    std::size_t TakeDigits(std::string_view& digits)
    {
        std::size_t count = 0;
        while (count < rest_.size() && IsDigit(rest_[count]))
            ++count;
        digits = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return count;
    }

private:
    std::string_view rest_;
};

// Accepts "0" and "70" but not "07" or an empty run. The count is tested first because front()
// needs at least one digit.
bool TakeWholeDigits(Cursor& cursor)
{
    std::string_view digits;
    return cursor.TakeDigits(digits) > 0 && (digits == "0" || digits.front() != '0');
}

// SEP d...d with between 1 and maxDecimals digits, the last not zero; true when absent too.
bool TakeOptionalFraction(Cursor& cursor, const calc::NumberFormat& format, std::size_t maxDecimals)
{
    // Once the separator is taken, digits must follow: "5" passes, while "5." and "5.10" fail.
    if (!cursor.Take(format.decimalSeparator))
        return true;
    std::string_view digits;
    const std::size_t count = cursor.TakeDigits(digits);
    return count > 0 && count <= maxDecimals && digits.back() != '0';
}

}  // namespace

bool IsFixedTwoForm(std::string_view text, const calc::NumberFormat& format)
{
    Cursor cursor(text);
    cursor.Take("-");
    std::string_view decimals;
    return TakeWholeDigits(cursor) && cursor.Take(format.decimalSeparator) &&
           cursor.TakeDigits(decimals) == 2 && cursor.AtEnd();
}

bool IsPlainForm(std::string_view text, const calc::NumberFormat& format, std::size_t maxDecimals)
{
    Cursor cursor(text);
    cursor.Take("-");
    return TakeWholeDigits(cursor) && TakeOptionalFraction(cursor, format, maxDecimals) &&
           cursor.AtEnd();
}

bool IsExponentForm(std::string_view text, const calc::NumberFormat& format)
{
    Cursor cursor(text);
    cursor.Take("-");
    std::string_view leading;
    if (cursor.TakeDigits(leading) != 1 || leading == "0")
        return false;
    // The largest size_t stands for no limit on the number of decimals.
    if (!TakeOptionalFraction(cursor, format, std::numeric_limits<std::size_t>::max()))
        return false;
    if (!cursor.Take("E") || !(cursor.Take("+") || cursor.Take("-")))
        return false;
    std::string_view exponent;
    const std::size_t count = cursor.TakeDigits(exponent);
    // "05" and "100" pass; "5" is too short and "005" has a needless zero.
    return cursor.AtEnd() && (count == 2 || (count > 2 && exponent.front() != '0'));
}

}  // namespace fuzz
