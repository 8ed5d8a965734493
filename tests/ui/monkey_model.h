#pragma once

#include <QString>

#include "calc/flip_state.h"
#include "calc/number_format.h"
#include "distance/distance_panel.h"

enum class HelpWindow { None, Shown, Hidden };

// What the player has done and what the program must show for it.
struct ExpectedModel {
    calc::FlipState state;
    distance::PanelView panel;
    bool panelShown = false;
    HelpWindow help = HelpWindow::None;
    bool bannerShown = false;
    bool sampleMade = false;
};

// The fields in which seen differs from expected, each with both values; empty when none.
QString StateDifferences(const calc::FlipState& seen, const calc::FlipState& expected);

// The text nFlip must show for the expected risk over that many turns.
QString ExpectedChanceText(const calc::FlipState& expected, int turns,
                           const calc::NumberFormat& format);
