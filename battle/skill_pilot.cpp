/*
 * Plays the HUD by pressing its buttons as a player would. One part presses ready skill buttons at
 * the end of each frame, the other closes open panels on request.
 */
#include "battle/skill_pilot.h"

#include "battle/in_game_ui_manager.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "state/pause_panels.h"

namespace battle {

// The callback captures this, so the pilot must not move or die while the pass is registered.
SkillPilot::SkillPilot(engine::World& world) {
    pass_ = world.AddPass(engine::FramePass::EndOfFrame, [this] { PressReady(); });
}

void SkillPilot::PressReady() {
    InGameUIManager* hud = InGameUIManager::instance();
    if (!hud) return;
    for (auto* button : {&hud->boostBtn, &hud->turretBtn, &hud->healBtn}) {
        engine::Button* b = button->Get();
        if (!b || !b->IsUsable()) continue;
        // A button that shows its countdown is cooling down: a player waits for it.
        if (b->object().GetComponentInChildren<engine::Text>(false)) continue;
        // Counts only the presses the button accepted.
        if (b->Press()) ++presses_;
    }
}

// Tries every open panel rather than stopping at the first, and returns true if at least one
// button took the press.
bool ClosePausingPanels(engine::World& world) {
    bool closed = false;
    for (state::Cancel* cancel : world.FindAll<state::Cancel>()) {
        engine::Object* panel = cancel->UI.Get();
        if (!panel || !panel->ActiveInHierarchy()) continue;
        if (auto* button = cancel->object().GetComponent<engine::Button>(); button && button->Press())
            closed = true;
    }
    return closed;
}

}  // namespace battle
