#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calc/flip_state.h"
#include "calc/number_format.h"
#include "calc/result.h"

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
//   ("2", "19") -> sqrt(365)   ("-2", "19") -> sqrt(365)   ("2.5", "0") -> 2   ("3.5", "0") -> 4
//   ("46340", "296") -> sqrt(46340^2 + 296^2); ("46341", "0") and ("46340", "297") fail
calc::Result<double> SideDistance(std::string_view neswText, std::string_view nwseText,
                                  const calc::NumberFormat& format);

// Recompute one side after an edit of either of its axis boxes and, when the other side
// shows a number, the ratio. Answers the text to write into dRatio when a ratio was passed
// on (distanceRatio of the state has then received it), or nothing. With ".", from a fresh
// panel, typing 4 into tbxneswAI, 3 into tbxnwseAI, 2 into tbxnesw, then 1 and 19 into
// tbxnwse shows (tbxDistanceRatio last) and passes on:
//   tbxDistanceAI "4.00", "n/a"  -> nothing
//   tbxDistanceAI "5.00", "n/a"  -> nothing
//   tbxdistance "2.00", "2.50"   -> "2.50"
//   tbxdistance "2.24", "2.24"   -> "2.24"
//   tbxdistance "19.10", "0.26"  -> "0.26"
// A count that reads as no whole number ("abc", "", "n/a", "3000000000") shows "n/a" on its
// side, disables "Use Ratio" and passes nothing on; the ratio box keeps what it showed.
[[nodiscard]] std::optional<std::string> UpdatePlayerDistance(PanelView& view,
                                                              calc::FlipState& state,
                                                              std::string_view neswText,
                                                              std::string_view nwseText,
                                                              const calc::NumberFormat& format);
[[nodiscard]] std::optional<std::string> UpdateAiDistance(PanelView& view, calc::FlipState& state,
                                                          std::string_view neswText,
                                                          std::string_view nwseText,
                                                          const calc::NumberFormat& format);

// The ratio step: aiDistance / playerDistance into panelRatio and the ratio box; a ratio
// that shows as zero, or any failed step, shows "n/a" and passes nothing on. AI 1,0 against
// player 199,0 -> "0.01"; against player 201,0 -> "n/a"; player 0,0 -> "n/a".
[[nodiscard]] std::optional<std::string> UpdateDistanceRatio(PanelView& view,
                                                             calc::FlipState& state,
                                                             const calc::NumberFormat& format);

}  // namespace distance
