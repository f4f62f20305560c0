// The HUD's restarts: the current scene loaded again, where the arena or the mode allows it.
#include "battle/in_game_ui_manager.h"
#include "battle/stone_fee.h"
#include "engine/core/world.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

void InGameUIManager::ReloadScene() {
    if (auto* button = quickRestart.Get()) button->SetActive(false);
    engine::World& world = object().world();
    world.LoadScene(world.ActiveSceneIndex());
}

void InGameUIManager::Restart() {
    ReloadScene();
}

void InGameUIManager::worldBoss1Restart() {
    const std::int32_t cost = StoneFee(200);
    switch (DataManager::crtCommandShipDifficulty()) {
        case 0:
            ReloadScene();
            return;
        case 1:
            // The fee is taken when the ship dies; here the stones only have to be there.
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
    const std::int64_t cost = MysticRunFee();
    if (DataManager::mysticTicket() < cost) return;
    if (auto* button = quickRestart.Get()) button->SetActive(false);
    DataManager::mysticTicket(DataManager::mysticTicket() - cost);
    engine::World& world = object().world();
    world.SetTimeScale(1);
    world.LoadScene(world.ActiveSceneIndex());
}

}  // namespace battle
