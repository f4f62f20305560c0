#pragma once

namespace battle {

// The remote event multipliers that stage monsters apply to their payouts.
struct EventMultipliers {
    double eventCrystal = 1;
    float eventCosmic = 1;
    float eventMystic = 1;
};

// TODO(up-event): read services::UpEvent::instance() once it lands; every multiplier is 1 until
// then, as it is before any document is served.
EventMultipliers CurrentEventMultipliers();

}  // namespace battle
