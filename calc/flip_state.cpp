/*
 * Turns the entry texts and option choices into the required garrison and the flip percentage.
 * LoadDefaults comes first, because it supplies the distance base and the nonzero factors that
 * Calculate multiplies by; the setters then record the options. Calculate derives a weighted tile
 * count, a pressure and a percentage in turn, and replaces the state only at the end.
 */
#include "calc/flip_state.h"

#include "calc/checked_arithmetic.h"
#include "calc/number_parse.h"
#include "calc/number_text.h"

namespace calc {

void FlipState::LoadDefaults()
{
    *this = FlipState{};
    cultureFactor = 1;
    statusFactor = CurrencyFromInteger(1);
    aiCulture = 1;
    yourCulture = 1;
    distanceDivisor = CurrencyFromInteger(1);
    distanceBase = CurrencyFromInteger(2000);
    distanceRatio = 1.0;
}

void FlipState::SetAiTiles(std::int16_t index)
{
    aiTiles = index;
}

void FlipState::SetCultureFactor(std::int16_t index)
{
    if (index == 0)
        cultureFactor = 2;
    else if (index == 1)
        cultureFactor = 1;
}

void FlipState::SetStatusFactor(std::int16_t index)
{
    if (index == 0)
        statusFactor = ToCurrency(0.5).value();
    else if (index == 1)
        statusFactor = CurrencyFromInteger(1);
    else if (index == 2)
        statusFactor = CurrencyFromInteger(2);
}

Result<FlipResultTexts> FlipState::Calculate(const FlipEntries& entries, const NumberFormat& format)
{
    // Work on a copy so that a calculation that cannot complete changes nothing.
    FlipState next = *this;

    CALC_TRY(next.nonResisting, ParseInteger16(entries.normal, format));
    CALC_TRY(next.garrison, ParseInteger16(entries.garrisons, format));
    CALC_TRY(next.resisting, ParseInteger16(entries.resister, format));
    CALC_TRY(next.aiCulture, ParseInteger32(entries.aiCulture, format));
    CALC_TRY(next.yourCulture, ParseInteger32(entries.yourCulture, format));
    CALC_TRY(next.distanceRatio, ParseReal(entries.dRatio, format));

    // A resisting citizen counts twice: 1 resisting and 3 non-resisting give 2 + 3 = 5, and 4
    // tiles make that 9 further down.
    std::int16_t doubled = 0;
    CALC_TRY(doubled, Multiply16(next.resisting, 2));
    CALC_TRY(next.foreignWeight, Add16(doubled, next.nonResisting));

    double divisor = 0.0;
    // The divisor is rounded to four decimals: a ratio of 0.26 gives 520, while 1e-9 gives
    // 0.000002, which becomes 0 and stops the division below.
    CALC_TRY(divisor, RealMultiply(CurrencyToReal(next.distanceBase), next.distanceRatio));
    CALC_TRY(next.distanceDivisor, ToCurrency(divisor));

    Currency factorProduct;
    CALC_TRY(factorProduct, CurrencyTimesInteger(next.cultureFactor, next.statusFactor));
    std::int16_t weightedTiles = 0;
    CALC_TRY(weightedTiles, Add16(next.aiTiles, next.foreignWeight));
    Currency weightedCount;
    CALC_TRY(weightedCount, CurrencyTimesInteger(weightedTiles, factorProduct));

    double cultureQuotient = 0.0;
    CALC_TRY(cultureQuotient, RealDivide(next.aiCulture, next.yourCulture));
    double pressure = 0.0;
    CALC_TRY(pressure, RealMultiply(CurrencyToReal(weightedCount), cultureQuotient));
    CALC_TRY(next.requiredGarrison, ToCurrency(pressure));

    // The unrounded pressure, divided by the four-decimal divisor before scaling to percent.
    double excess = 0.0;
    // A pressure of 13.5 less 2 garrisons leaves 11.5, and 11.5 / 520 x 100 is kept as 2.2115.
    // Garrisons above the pressure make the percentage negative.
    CALC_TRY(excess, RealSubtract(pressure, next.garrison));
    double share = 0.0;
    CALC_TRY(share, RealDivide(excess, CurrencyToReal(next.distanceDivisor)));
    double percent = 0.0;
    CALC_TRY(percent, RealMultiply(share, 100.0));
    CALC_TRY(next.flipPercent, ToCurrency(percent));

    *this = next;
    // These read the members, so the assignment above has to come first; nFlip stays empty here.
    return FlipResultTexts{.percentBox = CurrencyText(flipPercent, format),
                           .troopBox = CurrencyText(requiredGarrison, format)};
}

}  // namespace calc
