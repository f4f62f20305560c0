/*
 * Keeps the arena's bombs in one queue per kind, so they are reused and not made anew for each
 * shot. OnCreate fills the queues by difficulty; the Get methods take a bomb out and the Insert
 * methods put it back.
 */
#include "bosses/star_ship_bomb_manager.h"

#include "bosses/boss_pool.h"
#include "state/data_manager.h"

namespace bosses {

engine::SceneInstance<StarShipBombManager> StarShipBombManager::m_instance;

void StarShipBombManager::OnCreate() {
    // Registered before the difficulty check, so the instance can be reached even when its queues
    // stay empty.
    m_instance.Set(this);
    const int difficulty = state::DataManager::crtCommandShipDifficulty();
    if (difficulty < 0 || difficulty > 2) return;
    FillBossPool(lightBomb_queue, kBombs, lightBomb);
    FillBossPool(laserBomb_queue, kBombs, laserBomb);
    if (difficulty >= 1) {
        FillBossPool(lightBomb2_queue, kBombs, lightBomb2);
        FillBossPool(laserBomb2_queue, kBombs, laserBomb2);
    }
    if (difficulty == 2) FillBossPool(ultimateBomb_queue, kUltimates, ultimateBomb);
}

// Below Hard the second kind's queue is never filled at creation, so asking for it can give null.
engine::Object* StarShipBombManager::GetLightBombQueue(bool isHardBomb) {
    return TakeActive(isHardBomb ? lightBomb2_queue : lightBomb_queue);
}

engine::Object* StarShipBombManager::GetLaserBombQueue(bool isHardBomb) {
    return TakeActive(isHardBomb ? laserBomb2_queue : laserBomb_queue);
}

engine::Object* StarShipBombManager::GetUltimateBombQueue() {
    return TakeActive(ultimateBomb_queue);
}

// The flag must match the one used to take the bomb, or it joins the other kind's queue.
void StarShipBombManager::InsertLightBomb(engine::Object* bombObject, bool isHardBomb) {
    (isHardBomb ? lightBomb2_queue : lightBomb_queue).Insert(bombObject);
}

void StarShipBombManager::InsertLaserBomb(engine::Object* bombObject, bool isHardBomb) {
    (isHardBomb ? laserBomb2_queue : laserBomb_queue).Insert(bombObject);
}

void StarShipBombManager::InsertUltimateBomb(engine::Object* bombObject) {
    ultimateBomb_queue.Insert(bombObject);
}

}  // namespace bosses
