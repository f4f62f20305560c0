/*
 * Sets the base's hit points on enable, then lets hits lower them and a repair routine raise them,
 * passing every change to the manager's bar. Die stops that routine before it freezes the world.
 */
#include "modes/defense_base_state.h"

#include <algorithm>

#include "battle/in_game_ui_manager.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "modes/defense_manager.h"
#include "modes/stored_levels.h"

namespace modes {

std::int32_t DefenseBaseState::MaxHpOfLevel(std::int32_t level) {
    return 30 * level + 100;
}

void DefenseBaseState::OnEnable() {
    const std::int32_t hp = MaxHpOfLevel(BaseHpLevel());
    // The manager's MaxHP goes in first because UpdateBaseHpText divides by it.
    if (DefenseManager* manager = DefenseManager::instance()) {
        manager->MaxHP = hp;
        manager->UpdateBaseHpText(hp);
    }
    MaxHP = HP = hp;
    baseFixAmount = BaseFixLevel();
    StartRoutine(FixBase());
}

void DefenseBaseState::ShowHp() const {
    if (DefenseManager* manager = DefenseManager::instance())
        manager->UpdateBaseHpText(engine::ToInt32Saturating(HP));
}

void DefenseBaseState::TakeDamage(std::int64_t, std::uint8_t) {
    if (currentState == STATE::Dead) return;
    HP = std::max(HP - kLossPerHit, 0.0);
    ShowHp();
    if (HP <= 0) Die();
}

engine::Routine DefenseBaseState::FixBase() {
    for (;;) {
        if (currentState != STATE::Dead && !IsFullHP()) {
            // Capping at MaxHP makes the two values exactly equal, which IsFullHP tests for.
            HP = std::min(HP + baseFixAmount, MaxHP);
            ShowHp();
        }
        co_await engine::WaitSeconds{1};
    }
}

void DefenseBaseState::Die() {
    // Ends the endless FixBase loop, so no later repair lifts HP above 0.
    StopAllRoutines();
    if (battle::InGameUIManager* hud = battle::InGameUIManager::instance()) hud->SetActiveGameoverUI(true);
    object().world().SetTimeScale(0);
}

}  // namespace modes
