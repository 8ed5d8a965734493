#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/flip_state.h"

// The worked examples of worked_examples.json, read once for the C++ tests. Texts are as
// written there, with a point as the decimal separator.
namespace examples {

struct TurnChance {
    std::int16_t turn = 1;
    std::string nFlip;
};

struct WorkedExample {
    std::string name;
    std::string title;
    calc::FlipEntries entries;
    std::int16_t aiTiles = 0;
    // Option indexes as FlipState takes them (culture 0 "Yes", 1 "No"; status 0 "WLTKD",
    // 1 "Normal", 2 "Rioting"), -1 where the group is left as it starts; the captions beside.
    int culture = -1;
    int status = -1;
    std::string cultureCaption;
    std::string statusCaption;
    std::string distanceDivisor;
    calc::FlipResultTexts results;
    // What nFlip shows right after the calculation, the slider at its first turn.
    std::string nFlipAfterCalculation;
    std::vector<TurnChance> cumulative = {};
};

struct PanelStep {
    std::string box;
    std::string text;
    std::string aiDistance;
    std::string playerDistance;
    std::string ratio;
    std::string dRatio;
    bool useRatio = false;
};

struct PanelExample {
    std::string example;  // the case whose dRatio the last step passes on
    std::vector<PanelStep> steps = {};
};

// Throw std::runtime_error, naming the file, when it cannot be read.
const std::vector<WorkedExample>& WorkedExamples();
const WorkedExample& WorkedExampleNamed(std::string_view name);
const PanelExample& PanelWorkedExample();

// A FlipState after its load defaults and the example's picks, ready to calculate.
calc::FlipState PickedState(const WorkedExample& example);

// The entry boxes' names and texts in the main window's order: Normal, Garrisons, Resister,
// AICulture, YourCulture, dRatio.
std::vector<std::pair<std::string, std::string>> EntryBoxes(const calc::FlipEntries& entries);

// A text as typed or shown under a decimal comma.
std::string WithDecimalComma(std::string text);

}  // namespace examples
