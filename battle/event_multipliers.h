#pragma once

namespace battle {

// The remote event multipliers that stage monsters apply to their payouts.
struct EventMultipliers {
    double eventCrystal = 1;
    float eventCosmic = 1;
    float eventMystic = 1;
};

// The run's event multipliers (`UpEvent`); all 1 when the run has none, as before any document
// is served.
EventMultipliers CurrentEventMultipliers();

}  // namespace battle
