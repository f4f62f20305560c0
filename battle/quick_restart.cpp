// The HUD's restarts: the current scene loaded again, where the arena or the mode allows it.
#include <algorithm>

#include "battle/combat_rules.h"
#include "battle/in_game_ui_manager.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "state/data_manager.h"
#include "state/stored_range.h"

namespace battle {

using state::DataManager;

namespace {

// (1 − 0.1 × mystic stores) × base, nearest integer (halves to even), in single precision. A
// stored count beyond ten stores would make it negative; a cost is never below 0.
std::int32_t StoneCost(std::int32_t base) {
    const float factor = 1.0f - 0.1f * static_cast<float>(state::StoredWithin(state::PropertyId::mysticStore, 0, 5));
    return std::max(ScaledPayout(factor, base), 0);
}

}  // namespace

void InGameUIManager::ReloadScene() {
    if (auto* button = quickRestart.Get()) button->SetActive(false);
    engine::World& world = object().world();
    world.LoadScene(world.ActiveSceneIndex());
}

void InGameUIManager::Restart() {
    ReloadScene();
}

void InGameUIManager::worldBoss1Restart() {
    const std::int32_t cost = StoneCost(200);
    switch (DataManager::crtCommandShipDifficulty()) {
        case 0:
            ReloadScene();
            return;
        case 1:
            // The entry is paid when the arena starts; here the stones only have to be there.
            if (DataManager::mysticTicket() >= cost) ReloadScene();
            return;
        default:
            return;
    }
}

void InGameUIManager::worldBoss2Restart() {
    switch (DataManager::crtBattleRoidDifficulty()) {
        case 0:
            ReloadScene();
            return;
        case 1:
            if (DataManager::mysticTicket() >= 1500) ReloadScene();
            return;
        default:
            return;
    }
}

void InGameUIManager::MysticRestart() {
    const std::int64_t multiple = state::StoredWithin(state::PropertyId::mysticMultiple, 1, 100);
    const std::int64_t cost = engine::SaturatingMul<std::int64_t>(StoneCost(300), multiple);
    if (DataManager::mysticTicket() < cost) return;
    if (auto* button = quickRestart.Get()) button->SetActive(false);
    DataManager::mysticTicket(DataManager::mysticTicket() - cost);
    engine::World& world = object().world();
    world.SetTimeScale(1);
    world.LoadScene(world.ActiveSceneIndex());
}

}  // namespace battle
