#include "scenes/run_services.h"

#include "battle/prevent_macro.h"
#include "engine/core/world.h"

namespace scenes {

void EnsureRunServices(engine::World& world) {
    // PENDING(time manager): state::TimeManager::EnsureExists(world); once state/time_manager.h lands.
    // PENDING(event multipliers): the UpEvent service, every multiplier at 1, once services/up_event.h lands.
    if (!battle::PreventMacro::instance()) {
        engine::Object* macro = world.CreateObject("PreventMacro");
        macro->AddComponent<battle::PreventMacro>();
        macro->KeepAcrossLoads();
    }
}

}  // namespace scenes
