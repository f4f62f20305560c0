#include "scenes/run_services.h"

#include "battle/prevent_macro.h"
#include "engine/core/world.h"
#include "state/time_manager.h"

namespace scenes {

void EnsureRunServices(engine::World& world) {
    state::TimeManager::EnsureExists(world);
    // PENDING(event multipliers): the UpEvent service, every multiplier at 1, once services/up_event.h lands.
    if (!battle::PreventMacro::instance()) {
        engine::Object* macro = world.CreateObject("PreventMacro");
        macro->AddComponent<battle::PreventMacro>();
        macro->KeepAcrossLoads();
    }
}

}  // namespace scenes
