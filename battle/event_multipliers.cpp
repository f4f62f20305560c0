#include "battle/event_multipliers.h"

namespace battle {

EventMultipliers CurrentEventMultipliers() {
    return EventMultipliers{};
}

}  // namespace battle
