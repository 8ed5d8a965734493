#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "flip_state.h"
#include "number_format.h"
#include "result.h"

namespace distance {

// What the distance panel shows besides the axis boxes, which only the player writes.
struct PanelView {
    std::string tbxDistanceAI = "0";
    std::string tbxdistance = "0";
    std::string tbxDistanceRatio;
    bool cmdOKEnabled = false;
};

// Straight-line distance of one side from its two axis counts: both must read as 32-bit
// whole numbers, and their squares and the sum of the squares must stay in the 32-bit range.
calc::Result<double> SideDistance(std::string_view neswText, std::string_view nwseText,
                                  const calc::NumberFormat& format);

// Recompute one side after an edit of either of its axis boxes and, when the other side
// shows a number, the ratio. Answers the text to write into dRatio when a ratio was passed
// on (distanceRatio of the state has then received it), or nothing.
std::optional<std::string> UpdatePlayerDistance(PanelView& view, calc::FlipState& state,
                                                std::string_view neswText,
                                                std::string_view nwseText,
                                                const calc::NumberFormat& format);
std::optional<std::string> UpdateAiDistance(PanelView& view, calc::FlipState& state,
                                            std::string_view neswText, std::string_view nwseText,
                                            const calc::NumberFormat& format);

// The ratio step: aiDistance / playerDistance into panelRatio and the ratio box; a ratio
// that shows as zero, or any failed step, shows "n/a" and passes nothing on.
std::optional<std::string> UpdateDistanceRatio(PanelView& view, calc::FlipState& state,
                                               const calc::NumberFormat& format);

}  // namespace distance
