#include "modes/defense_manager.h"

#include "engine/core/world.h"

namespace modes {

engine::Handle<DefenseManager> DefenseManager::m_instance;

void DefenseManager::OnStart() {
    if (DefenseManager* held = m_instance.Get(); held && held != this) {
        object().world().Destroy(&object());
        return;
    }
    m_instance = engine::Handle<DefenseManager>(this);
}

void DefenseManager::RespawnWait() {
    // PENDING(defence mode): the respawn countdown arrives with the defence-mode controller; until
    // then a death in the defence scene leaves the soldier down.
}

}  // namespace modes
