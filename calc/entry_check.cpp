/*
 * Checks the typed entries against one rule each and builds the warning for the first that fails.
 * A rule names the entry, its inclusive bounds and its wording, and one shared routine applies it
 * with the same parsers and rounding that the calculation uses later. The upper bounds also keep
 * the citizen and garrison counts within the 16-bit fields they are then read into.
 */
#include "calc/entry_check.h"

#include <string_view>

#include "calc/number_parse.h"
#include "calc/visible_text.h"

namespace calc {

namespace {

// The range message spells out the bounds as text, so it has to change together with lowest and
// highest.
struct EntryRule {
    std::string FlipEntries::*text;
    std::int32_t lowest;
    std::int32_t highest;
    std::string_view notIntegerPrefix;
    std::string_view rangeMessage;
};

constexpr std::string_view kNotIntegerTail = " is not recognised as an integer.";

const EntryRule kNonResisting{
    .text = &FlipEntries::normal,
    .lowest = 0,
    .highest = 100,
    .notIntegerPrefix = "Please re-enter the number of non-resisting foreign citizens, ",
    .rangeMessage =
        "Please re-enter the number of non-resisting foreign citizens, you must enter an integer "
        "between 0 and 100."};
const EntryRule kResisting{
    .text = &FlipEntries::resister,
    .lowest = 0,
    .highest = 100,
    .notIntegerPrefix = "Please re-enter the number of resisting foreign citizens, ",
    .rangeMessage =
        "Please re-enter the number of resisting foreign citizens, you must enter an integer "
        "between 0 and 100."};
const EntryRule kAiCulture{
    .text = &FlipEntries::aiCulture,
    .lowest = 1,
    .highest = 500000,
    .notIntegerPrefix = "Please re-enter the total culture of the AI civ, ",
    .rangeMessage =
        "Please re-enter the total culture of the AI civ, you must enter an integer greater than 0 "
        "and not greater than 500000."};
// The lower bound of 1 matters here: this figure divides the AI culture in FlipState::Calculate,
// where 0 would stop the calculation.
const EntryRule kYourCulture{
    .text = &FlipEntries::yourCulture,
    .lowest = 1,
    .highest = 500000,
    .notIntegerPrefix = "Please re-enter your total culture, ",
    .rangeMessage =
        "Please re-enter your total culture, you must enter an integer greater than 0 and not "
        "greater than 500000."};
const EntryRule kGarrisons{
    .text = &FlipEntries::garrisons,
    .lowest = 0,
    .highest = 1000,
    .notIntegerPrefix = "Please re-enter the number of garrisoned units, ",
    .rangeMessage =
        "Please re-enter the number of garrisoned units, you must enter an integer between 0 and "
        "1000."};

constexpr std::int16_t kMostAiTiles = 20;
constexpr std::string_view kAiTilesRangeMessage =
    "Please re-enter the number of tiles under foreign control, you must enter an integer "
    "between 0 and 20.";

std::optional<std::string> CheckEntry(const EntryRule& rule, const FlipEntries& entries,
                                      const NumberFormat& format)
{
    const std::string& text = entries.*rule.text;
    // Long integers are allowed for each entry so that 40000 garrisons gets the range message.
    // 3000000000 does not fit 32 bits and is reported as not an integer.
    if (!IsInteger(text, true, format)) {
        std::string message(rule.notIntegerPrefix);
        message += '"';
        message += VisibleText(text);
        message += '"';
        message += kNotIntegerTail;
        return message;
    }
    const std::int32_t value = ParseInteger32(text, format).value();
    // The bounds apply to the rounded value: 100.5 rounds to the even 100 and passes a limit of
    // 100, while 100.6 becomes 101 and fails.
    if (value < rule.lowest || value > rule.highest)
        return std::string(rule.rangeMessage);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> FindEntryProblem(const FlipEntries& entries, std::int16_t aiTiles,
                                            const NumberFormat& format)
{
    for (const EntryRule* rule : {&kNonResisting, &kResisting}) {
        if (auto problem = CheckEntry(*rule, entries, format))
            return problem;
    }
    // The tile count arrives as a number, so only its range is tested, between the citizen and
    // culture entries to keep the warning order.
    if (aiTiles < 0 || aiTiles > kMostAiTiles)
        return std::string(kAiTilesRangeMessage);
    for (const EntryRule* rule : {&kAiCulture, &kYourCulture, &kGarrisons}) {
        if (auto problem = CheckEntry(*rule, entries, format))
            return problem;
    }
    return std::nullopt;
}

bool IsPossibleDistanceRatio(std::string_view dRatio, const NumberFormat& format)
{
    const auto ratio = ParseReal(dRatio, format);
    return !ratio || ratio.value() >= 0.0;
}

}  // namespace calc
