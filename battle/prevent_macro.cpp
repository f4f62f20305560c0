/*
 * Counts boss kills by listening to property writes and asks the HUD for the prompt when the count
 * reaches a randomly drawn interval. OnCreate subscribes, OnStart draws the first interval and
 * keeps the object across scene loads, and resetInterval begins the next round.
 */
#include "battle/prevent_macro.h"

#include "battle/in_game_ui_manager.h"
#include "engine/prefs/prefs.h"
#include "engine/random.h"
#include "state/state_events.h"

namespace battle {

engine::SceneInstance<PreventMacro> PreventMacro::m_instance;

void PreventMacro::OnCreate() {
    countBossKills_ = state::PropertyWriting().Subscribe([this](state::PropertyId id) {
        if (id == state::PropertyId::killBoss) CountBossKill();
    });
}

// Every boss kill written in battle counts; only the run's one counter, the one instance() gives.
void PreventMacro::CountBossKill() {
    if (engine::Prefs().GetInt("IsInGame", 0) != 1) return;
    if (instance() != this) return;
    macroCount += 1;
    // With an interval of 27, the 27th kill gets here. The count restarts even when there is no
    // HUD to show the prompt.
    if (macroCount == macroInterval) {
        if (auto* hud = InGameUIManager::instance()) hud->ShowMacroPrevent();
        resetInterval();
    }
}

void PreventMacro::OnStart() {
    object().KeepAcrossLoads();
    macroInterval = engine::Rng().Range(20, 35);
}

void PreventMacro::resetInterval() {
    macroInterval = engine::Rng().Range(20, 35);
    macroCount = 0;
}

}  // namespace battle
