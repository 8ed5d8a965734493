#pragma once

#include <cstdint>
#include <string>

#include "currency.h"
#include "number_format.h"
#include "result.h"

namespace calc {

// The texts of the main window's entry boxes, as typed.
struct FlipEntries {
    std::string normal;
    std::string garrisons;
    std::string resister;
    std::string aiCulture;
    std::string yourCulture;
    std::string dRatio;
};

// What a finished calculation shows in PercentBox, TroopBox and nFlip.
struct FlipResultTexts {
    std::string percentBox;
    std::string troopBox;
    std::string nFlip;
};

// The calculator state of the main window; fields without a load default start at zero.
struct FlipState {
    Currency flipPercent;
    std::int16_t nonResisting = 0;
    std::int16_t resisting = 0;
    std::int16_t foreignWeight = 0;
    std::int16_t aiTiles = 0;
    std::int16_t cultureFactor = 0;
    Currency statusFactor;
    std::int32_t aiCulture = 0;
    std::int32_t yourCulture = 0;
    std::int16_t garrison = 0;
    Currency requiredGarrison;
    Currency distanceDivisor;
    Currency distanceBase;
    double distanceRatio = 0.0;
    double panelRatio = 0.0;
    double playerDistance = 0.0;
    double aiDistance = 0.0;

    void LoadDefaults();

    void SetAiTiles(std::int16_t index);
    void SetCultureFactor(std::int16_t index);
    void SetStatusFactor(std::int16_t index);

    // Reads the entries and computes both results. The entries must have passed the entry
    // check. A calculation that cannot complete leaves every field as it was and answers
    // the kind of error that stopped it.
    Result<FlipResultTexts> Calculate(const FlipEntries& entries, const NumberFormat& format);
};

}  // namespace calc
