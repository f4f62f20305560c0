/*
 * Copies the multipliers out on each call, so a result that is kept does not follow later changes.
 */
#include "battle/event_multipliers.h"

#include "services/up_event.h"

namespace battle {

EventMultipliers CurrentEventMultipliers() {
    const services::UpEvent* events = services::UpEvent::instance();
    if (!events) return EventMultipliers{};
    return EventMultipliers{events->eventCrystal, events->eventCosmic, events->eventMystic};
}

}  // namespace battle
