/*
 * Runs area explosives in two ways. A pooled one gets its point and a 1 s fuse from BombSetting,
 * then Damage hits the units around that point and DestoryBomb returns it 3 s later, 4 s after
 * placing. Its damage comes through the droneTurretSetting subscription made in the constructor.
 * PlayerLaserState instead loops in a routine, makes explosives from its own template at a held
 * target and writes their damage and point itself.
 */
#include "battle/player_laser.h"

#include "battle/particle_manager.h"
#include "battle/player_state.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "state/data_manager.h"

namespace battle {

using state::DataManager;

PlayerLaser::PlayerLaser() {
    onSetting_ = PlayerState::droneTurretSetting.Subscribe([this](std::int64_t c) { SettingSatellite(c); });
}

const engine::MethodTable& PlayerLaser::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("Damage", &PlayerLaser::Damage)
                                             .Add("DestoryBomb", &PlayerLaser::DestoryBomb);
    return t;
}

void PlayerLaser::OnCreate() {
    layermask = engine::LayerMask::GetMask({"Monster"});
    AudioPlayer = GetComponent<engine::AudioSource>();
}

void PlayerLaser::SettingSatellite(std::int64_t playerDmg) {
    // With satelliteDmg 2 the factor is 15 * 2 + 150 = 180, so a playerDmg of 100 gives 18000; a
    // result too large stops at the 64-bit limit.
    const std::int64_t factor =
        engine::SaturatingAdd(engine::SaturatingMul<std::int64_t>(15, DataManager::satelliteDmg()), 150);
    dmg = engine::SaturatingMul(playerDmg, factor);
}

void PlayerLaser::BombSetting(float x, float y, float z) {
    targetPosition = {x, y, z};
    transform().SetPosition(targetPosition);
    Invoke("Damage", 1);
}

void PlayerLaser::Damage() {
    if (auto* audio = AudioPlayer.Get(); audio && ExplosionClip) audio->PlayOneShot(ExplosionClip);
    // The centre is the stored targetPosition, not the transform. The mask is set in OnCreate, so
    // that step has to come first.
    for (engine::Collider* c : engine::Physics::OverlapSphere(targetPosition, kRadius, layermask)) {
        // The unit that owns the collider, once per collider; a dead one ignores the hit itself.
        if (StateBase* unit = c->object().GetComponentInParent<StateBase>()) unit->TakeDamage(dmg, kSkillHit);
    }
    Invoke("DestoryBomb", 3);
}

void PlayerLaser::DestoryBomb() {
    if (ParticleManager* pools = ParticleManager::instance())
        pools->InsertLaserBomb(&object());
    else
        object().world().Destroy(&object());
}

void PlayerLaserState::OnStart() {
    state = GetComponent<StateBase>();
    // Replaces a delay set before the start; the routine reads the field again on each round.
    laserBombDelay = 30;
    // Attack is read once here, so BombDmg does not follow later changes of it.
    BombDmg = engine::SaturatingMul<std::int64_t>(DataManager::atk(), 100);
    StartRoutine(PlaceBombs());
}

engine::Routine PlayerLaserState::PlaceBombs() {
    for (;;) {
        const StateBase* self = state.Get();
        if (!self || self->IsDead()) co_return;
        // A held target stays held, also once it has died.
        if (!targetState && !self->detected.empty()) targetState = self->detected.front();
        if (const StateBase* target = targetState.Get(); target && !target->IsDead()) {
            const engine::Vector3 at = target->transform().Position();
            engine::Object* bomb =
                LaserBomb ? object().world().Instantiate(LaserBomb, at, engine::Quaternion::Identity())
                          : nullptr;
            if (auto* laser = bomb ? bomb->GetComponent<PlayerLaser>() : nullptr) {
                laser->dmg = BombDmg;
                laser->targetPosition = at;
            }
        }
        // Also waited after a round that placed nothing: a unit with no target yet looks again
        // only after the full delay.
        co_await engine::WaitSeconds{static_cast<float>(laserBombDelay)};
    }
}

}  // namespace battle
