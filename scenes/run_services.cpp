#include "scenes/run_services.h"

#include "battle/prevent_macro.h"
#include "engine/core/world.h"
#include "services/up_event.h"
#include "state/time_manager.h"

namespace scenes {

void EnsureRunServices(engine::World& world) {
    state::TimeManager::EnsureExists(world);
    // Every multiplier is 1 until its one download of the run answers.
    if (!services::UpEvent::instance()) world.CreateObject("UpEvent")->AddComponent<services::UpEvent>();
    if (!battle::PreventMacro::instance()) {
        engine::Object* macro = world.CreateObject("PreventMacro");
        macro->AddComponent<battle::PreventMacro>();
        macro->KeepAcrossLoads();
    }
}

}  // namespace scenes
