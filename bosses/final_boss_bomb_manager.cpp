/*
 * Owns the arena's bomb and mine pools and publishes itself through instance(), which is how
 * exploded projectiles find their way back. OnCreate must run before anything is taken.
 */
#include "bosses/final_boss_bomb_manager.h"

#include "bosses/boss_pool.h"

namespace bosses {

engine::SceneInstance<FinalBossBombManager> FinalBossBombManager::m_instance;

void FinalBossBombManager::OnCreate() {
    m_instance.Set(this);
    FillBossPool(blackBomb_Queue, kBlackBombs, blackBomb);
    FillBossPool(mine_Queue, kMines, blackMine);
}

// Null when all six bombs are out or blackBomb was not set, so the caller must check.
engine::Object* FinalBossBombManager::GetBlackBomb() {
    return TakeActive(blackBomb_Queue);
}

engine::Object* FinalBossBombManager::GetMine() {
    return TakeActive(mine_Queue);
}

void FinalBossBombManager::InsertBlackBomb(engine::Object* bombObject) {
    blackBomb_Queue.Insert(bombObject);
}

void FinalBossBombManager::InsertMine(engine::Object* bombObject) {
    mine_Queue.Insert(bombObject);
}

}  // namespace bosses
