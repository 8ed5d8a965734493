/*
 * Describes in words how two calculator states differ, and works out the cumulative chance that
 * the window should show for a number of turns. Both functions only compute text; reporting a
 * violation is left to their callers.
 */
#include "monkey_model.h"

#include <QStringList>

#include <bit>
#include <cstdint>
#include <type_traits>

#include "calc/cumulative_chance.h"
#include "calc/number_text.h"
#include "monkey_shown.h"

// Each field is listed by hand, so a new field of FlipState goes unchecked until it has a line
// here.
QString StateDifferences(const calc::FlipState& seen, const calc::FlipState& expected)
{
    QStringList differences;
    auto compare = [&](const char* name, const auto& a, const auto& b) {
        using T = std::decay_t<decltype(a)>;
        // Doubles are compared by their bits: 0.0 and -0.0 count as different, and a NaN equals
        // another with the same bits, which != would deny. Seventeen significant digits are enough
        // to tell any two finite doubles apart in the message.
        if constexpr (std::is_same_v<T, double>) {
            if (std::bit_cast<std::uint64_t>(a) != std::bit_cast<std::uint64_t>(b))
                differences << QStringLiteral("%1 %2 (expected %3)")
                                   .arg(name)
                                   .arg(a, 0, 'g', 17)
                                   .arg(b, 0, 'g', 17);
        } else if constexpr (std::is_same_v<T, calc::Currency>) {
            // The message gives the raw count, so a statusFactor of 0.5 appears as 5000.
            if (a != b)
                differences
                    << QStringLiteral("%1 %2 (expected %3)").arg(name).arg(a.count).arg(b.count);
        } else if (a != b) {
            differences << QStringLiteral("%1 %2 (expected %3)").arg(name).arg(a).arg(b);
        }
    };
    compare("flipPercent", seen.flipPercent, expected.flipPercent);
    compare("nonResisting", seen.nonResisting, expected.nonResisting);
    compare("resisting", seen.resisting, expected.resisting);
    compare("foreignWeight", seen.foreignWeight, expected.foreignWeight);
    compare("aiTiles", seen.aiTiles, expected.aiTiles);
    compare("cultureFactor", seen.cultureFactor, expected.cultureFactor);
    compare("statusFactor", seen.statusFactor, expected.statusFactor);
    compare("aiCulture", seen.aiCulture, expected.aiCulture);
    compare("yourCulture", seen.yourCulture, expected.yourCulture);
    compare("garrison", seen.garrison, expected.garrison);
    compare("requiredGarrison", seen.requiredGarrison, expected.requiredGarrison);
    compare("distanceDivisor", seen.distanceDivisor, expected.distanceDivisor);
    compare("distanceBase", seen.distanceBase, expected.distanceBase);
    compare("distanceRatio", seen.distanceRatio, expected.distanceRatio);
    compare("panelRatio", seen.panelRatio, expected.panelRatio);
    compare("playerDistance", seen.playerDistance, expected.playerDistance);
    compare("aiDistance", seen.aiDistance, expected.aiDistance);
    return differences.join(QStringLiteral(", "));
}

QString ExpectedChanceText(const calc::FlipState& expected, int turns,
                           const calc::NumberFormat& format)
{
    // The turns are narrowed to 16 bits and arrive unchanged only between -32768 and 32767. An
    // empty result stands for a chance that can't be given and becomes n/a.
    const auto chance =
        calc::CumulativeChance(expected.flipPercent, static_cast<std::int16_t>(turns));
    return chance ? FromUtf8(calc::RealText(chance.value(), format)) : QStringLiteral("n/a");
}
