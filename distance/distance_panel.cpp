#include "distance/distance_panel.h"

#include <cstdint>

#include "calc/checked_arithmetic.h"
#include "calc/number_parse.h"
#include "calc/number_text.h"

namespace distance {

namespace {

// The controls and field that belong to one side of the panel.
struct Side {
    std::string PanelView::*distanceBox;
    double calc::FlipState::*storedDistance;
    std::string PanelView::*otherDistanceBox;
};

constexpr Side kPlayerSide{&PanelView::tbxdistance, &calc::FlipState::playerDistance,
                           &PanelView::tbxDistanceAI};
constexpr Side kAiSide{&PanelView::tbxDistanceAI, &calc::FlipState::aiDistance,
                       &PanelView::tbxdistance};

std::optional<std::string> UpdateSide(const Side& side, PanelView& view, calc::FlipState& state,
                                      std::string_view neswText, std::string_view nwseText,
                                      const calc::NumberFormat& format)
{
    // Both boxes are tested on every edit, whichever of them changed.
    const bool neswIsInteger = calc::IsInteger(neswText, true, format);
    const bool nwseIsInteger = calc::IsInteger(nwseText, true, format);

    // A pair whose squares leave the 32-bit range has no distance either; it is shown
    // the same way as a count that is not a whole number.
    const calc::Result<double> distance = neswIsInteger && nwseIsInteger
                                              ? SideDistance(neswText, nwseText, format)
                                              : calc::Result<double>(calc::ErrorKind::NotANumber);
    if (!distance) {
        view.*side.distanceBox = calc::kNotAvailable;
        view.cmdOKEnabled = false;
        return std::nullopt;
    }

    state.*side.storedDistance = distance.value();
    view.*side.distanceBox = calc::FixedTwoText(distance.value(), format);

    // Until the other side has a distance there is nothing to divide.
    if (!calc::IsNumericText(view.*side.otherDistanceBox, format)) {
        return std::nullopt;
    }
    return UpdateDistanceRatio(view, state, format);
}

// The ratio steps; any failure ends them, and the one caller shows it as "n/a".
calc::Result<std::string> ShowRatio(PanelView& view, calc::FlipState& state,
                                    const calc::NumberFormat& format)
{
    CALC_TRY(state.panelRatio, calc::RealDivide(state.aiDistance, state.playerDistance));

    // A ratio that shows as zero would make the risk formula divide by zero, so it is
    // never shown or passed on. The zero text is the user's own, decimal comma included.
    const std::string ratioText = calc::FixedTwoText(state.panelRatio, format);
    if (ratioText != calc::FixedTwoText(0.0, format)) {
        view.cmdOKEnabled = true;
        view.tbxDistanceRatio = ratioText;
    } else {
        view.tbxDistanceRatio = calc::kNotAvailable;
    }

    // The calculator gets the ratio as shown, two decimals, not the unrounded quotient;
    // "n/a" does not read as a number and stops the steps here.
    CALC_TRY(state.distanceRatio, calc::ParseReal(view.tbxDistanceRatio, format));
    return view.tbxDistanceRatio;
}

}  // namespace

calc::Result<double> SideDistance(std::string_view neswText, std::string_view nwseText,
                                  const calc::NumberFormat& format)
{
    std::int32_t nesw = 0;
    CALC_TRY(nesw, calc::ParseInteger32(neswText, format));
    std::int32_t nwse = 0;
    CALC_TRY(nwse, calc::ParseInteger32(nwseText, format));

    std::int32_t neswSquare = 0;
    CALC_TRY(neswSquare, calc::Multiply32(nesw, nesw));
    std::int32_t nwseSquare = 0;
    CALC_TRY(nwseSquare, calc::Multiply32(nwse, nwse));
    std::int32_t sumOfSquares = 0;
    CALC_TRY(sumOfSquares, calc::Add32(neswSquare, nwseSquare));
    return calc::RealSquareRoot(static_cast<double>(sumOfSquares));
}

std::optional<std::string> UpdatePlayerDistance(PanelView& view, calc::FlipState& state,
                                                std::string_view neswText,
                                                std::string_view nwseText,
                                                const calc::NumberFormat& format)
{
    return UpdateSide(kPlayerSide, view, state, neswText, nwseText, format);
}

std::optional<std::string> UpdateAiDistance(PanelView& view, calc::FlipState& state,
                                            std::string_view neswText, std::string_view nwseText,
                                            const calc::NumberFormat& format)
{
    return UpdateSide(kAiSide, view, state, neswText, nwseText, format);
}

std::optional<std::string> UpdateDistanceRatio(PanelView& view, calc::FlipState& state,
                                               const calc::NumberFormat& format)
{
    const calc::Result<std::string> passedOn = ShowRatio(view, state, format);
    if (!passedOn) {
        view.tbxDistanceRatio = calc::kNotAvailable;
        return std::nullopt;
    }
    return passedOn.value();
}

}  // namespace distance
