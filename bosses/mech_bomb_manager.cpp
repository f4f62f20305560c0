/*
 * Fills the arena's pools when the manager is created and passes objects out and back through
 * pairs of Get and Insert calls, reached through instance(). The timed effects return by
 * themselves: switching one on starts a delayed call that gives it to the current manager, or just
 * hides it when there is none.
 */
#include "bosses/mech_bomb_manager.h"

#include "bosses/boss_pool.h"
#include "engine/core/world.h"
#include "state/data_manager.h"

namespace bosses {

engine::SceneInstance<MechBombManager> MechBombManager::m_instance;

namespace {

constexpr std::int32_t kVeryHard = 2;

}  // namespace

// The difficulty is read once, here, so it must be set before the manager is created. Below Very
// Hard the drop bomb pool is never filled.
void MechBombManager::OnCreate() {
    // No check for an earlier one: a later arena's manager replaces it.
    m_instance.Set(this);
    // The drop bombs stay as made: each one's own start step switches it off before its first
    // frame, and the bomb is ready to fall only after that step has run.
    if (state::DataManager::crtBattleRoidDifficulty() == kVeryHard)
        FillBossPool(dropBombQueue, kDropBombPoolSize, dropBomb, battle::ObjectPool::Filled::LeftActive);
    FillBossPool(bombParticle_queue, kBombPoolSize, bombParticle);
    FillBossPool(redBomb_queue, kBombPoolSize, redBomb);
    FillBossPool(clusterBomb_queue, kBombPoolSize, clusterBomb);
    // Twelve missiles are just enough for one full salvo; a later one depends on those already
    // returned.
    FillBossPool(guideMissile_queue, kMissilePoolSize, guideMissile);
    FillBossPool(bombIndicator_queue, kMissilePoolSize, bombIndicator);
    FillBossPool(missileParticle_queue, kMissilePoolSize, missileParticle);
}

engine::Object* MechBombManager::GetBombParticle() { return TakeActive(bombParticle_queue); }
engine::Object* MechBombManager::GetRedBomb() { return TakeActive(redBomb_queue); }
engine::Object* MechBombManager::GetClusterBomb() { return TakeActive(clusterBomb_queue); }
engine::Object* MechBombManager::GetGuideMissile() { return TakeActive(guideMissile_queue); }
engine::Object* MechBombManager::GetMissileIndicator() { return TakeActive(bombIndicator_queue); }
engine::Object* MechBombManager::GetMissileParticle() { return TakeActive(missileParticle_queue); }
engine::Object* MechBombManager::GetDropBomb() { return dropBombQueue.Take(); }

// Return each object through the Insert of its own kind. A cluster bomb in the red queue would
// come out of GetRedBomb without the MechBomb that Fire looks for, and so get no point or damage.
void MechBombManager::InsertParticle(engine::Object* o) { bombParticle_queue.Insert(o); }
void MechBombManager::InsertRedBomb(engine::Object* o) { redBomb_queue.Insert(o); }
void MechBombManager::InsertClusterBomb(engine::Object* o) { clusterBomb_queue.Insert(o); }
void MechBombManager::InsertGuideMissile(engine::Object* o) { guideMissile_queue.Insert(o); }
void MechBombManager::InsertIndicator(engine::Object* o) { bombIndicator_queue.Insert(o); }
void MechBombManager::InsertMissileParticle(engine::Object* o) { missileParticle_queue.Insert(o); }
void MechBombManager::InsertDropBomb(engine::Object* o) { dropBombQueue.Insert(o); }

// A newly added pool must join this list, or its objects would still count as lost after the
// boss's death.
void MechBombManager::ClearedByDeath() {
    for (battle::ObjectPool* pool : {&bombParticle_queue, &redBomb_queue, &clusterBomb_queue, &guideMissile_queue,
                                     &bombIndicator_queue, &missileParticle_queue, &dropBombQueue})
        pool->SetDestroyedByDesign(true);
}

const engine::MethodTable& TimedEffectReturn::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("EnqueueParticle", &TimedEffectReturn::EnqueueParticle);
    return t;
}

void TimedEffectReturn::OnEnable() {
    Invoke("EnqueueParticle", kLife);
}

// Shown at 0 s, hidden at 1 s and shown again at 1.5 s, an effect would otherwise be taken back at
// 2 s by the old call instead of at 3.5 s.
void TimedEffectReturn::OnDisable() {
    CancelInvoke("EnqueueParticle");
}

void TimedEffectReturn::EnqueueParticle() {
    if (MechBombManager* pools = MechBombManager::instance())
        ReturnTo(*pools);
    else
        object().SetActive(false);
}

}  // namespace bosses
