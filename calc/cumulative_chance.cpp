/*
 * Computes the chance of at least one flip as 1 - (1 - share)^turns and puts it into text. For
 * 2.2115 over 2 turns, stay is 0.977885, its square 0.956259 and the result 4.3741 percent. If a
 * real step fails, as when the power overflows, CumulativeChanceText gives kNotAvailable.
 */
#include "calc/cumulative_chance.h"

#include "calc/checked_arithmetic.h"
#include "calc/number_text.h"

namespace calc {

Result<double> CumulativeChance(Currency flipPercent, std::int16_t turns)
{
    double share = 0.0;
    CALC_TRY(share, RealDivide(CurrencyToReal(flipPercent), 100.0));
    double stay = 0.0;
    CALC_TRY(stay, RealSubtract(1.0, share));
    double stayEveryTurn = 0.0;
    CALC_TRY(stayEveryTurn, RealPower(stay, turns));
    double flipSome = 0.0;
    CALC_TRY(flipSome, RealSubtract(1.0, stayEveryTurn));
    return RealMultiply(flipSome, 100.0);
}

std::string CumulativeChanceText(Currency flipPercent, std::int16_t turns,
                                 const NumberFormat& format)
{
    const auto chance = CumulativeChance(flipPercent, turns);
    return chance ? RealText(chance.value(), format) : std::string(kNotAvailable);
}

std::string CalculatedChanceText(Currency flipPercent, std::int16_t turns,
                                 const NumberFormat& format)
{
    // One turn's chance is the risk itself; printing the Currency keeps rounding in the real steps
    // out of the text.
    if (turns == 1)
        return CurrencyText(flipPercent, format);
    return CumulativeChanceText(flipPercent, turns, format);
}

}  // namespace calc
