#pragma once

#include <cstdint>
#include <string>

#include "calc/currency.h"
#include "calc/number_format.h"
#include "calc/result.h"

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
// The option indexes are culture 0 "Yes", 1 "No" and status 0 "WLTKD", 1 "Normal", 2 "Rioting".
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

    // cultureFactor 1, statusFactor 1.0, aiTiles 0.
    void LoadDefaults();

    // SetAiTiles(12) -> aiTiles 12. SetCultureFactor(0) -> 2, (1) -> 1. SetStatusFactor(0) -> 0.5,
    // (1) -> 1.0, (2) -> 2.0. Any other index keeps the factor as it was.
    void SetAiTiles(std::int16_t index);
    void SetCultureFactor(std::int16_t index);
    void SetStatusFactor(std::int16_t index);

    // Reads the entries and computes both results. The entries must have passed the entry
    // check. A calculation that cannot complete leaves every field as it was and answers
    // the kind of error that stopped it. Results are not clamped. With ".", culture "No":
    //   Normal 3, Garrisons 2, Resister 1, 4 tiles, AICulture 1200, YourCulture 800, status
    //   "Normal", dRatio "0.26" -> TroopBox "13.5", PercentBox and nFlip "2.2115"
    //   Normal 2, Garrisons 40, Resister 3, 6 tiles, AICulture 900, YourCulture 1000, status
    //   "Rioting", dRatio "0.5" -> TroopBox "25.2", PercentBox "-1.48"
    //   dRatio "0" or "1e-9" -> division by zero; "5e11" -> out of range; "" -> not a number
    [[nodiscard]] Result<FlipResultTexts> Calculate(const FlipEntries& entries,
                                                    const NumberFormat& format);
};

}  // namespace calc
