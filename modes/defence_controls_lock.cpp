/*
 * Each frame sets every listed control to the opposite of the game-over panel's visibility,
 * overwriting interactable values set elsewhere; a missing panel counts as hidden.
 */
#include "modes/defence_controls_lock.h"

#include "engine/core/object.h"

namespace modes {

void DefenceControlsLock::OnFrame() {
    const engine::Object* panel = gameoverUI.Get();
    const bool over = panel && panel->ActiveInHierarchy();
    for (const auto& control : controls)
        if (engine::Selectable* c = control.Get()) c->interactable = !over;
}

}  // namespace modes
