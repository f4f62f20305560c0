/*
 * Drives the Command Ship's projectiles: pooled bombs that strike once, and a laser that creeps
 * after its target. The laser and ultimate bombs run on chained timers, from arming to the strike
 * and then the return to the pool. The creeping laser has no timer chain; its trigger events set a
 * flag that an endless damage routine reads at each tick.
 */
#include "bosses/star_ship_projectiles.h"

#include "bosses/player_body.h"
#include "bosses/star_ship_bomb_manager.h"
#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "engine/math/checked.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/present/particle_effect.h"
#include "state/data_manager.h"

namespace bosses {

using battle::StateBase;

// Light bomb ---------------------------------------------------------------------------------

void LightBomb::ReturnToPool() {
    if (StarShipBombManager* pools = StarShipBombManager::instance()) pools->InsertLightBomb(&object(), isHardBomb);
}

// Laser bomb ---------------------------------------------------------------------------------

const engine::MethodTable& LaserBomb::Methods() const {
    // Invoke finds the delayed steps by these names, so a renamed string must change in both
    // places.
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("Damage", &LaserBomb::Damage)
                                             .Add("DestroyBomb", &LaserBomb::DestroyBomb);
    return t;
}

void LaserBomb::OnCreate() {
    layermask = PlayerChildMask();
    AudioPlayer = GetComponent<engine::AudioSource>();
}

// Starts the whole chain: the strike comes after 1 second and the return to the pool 3 seconds
// later, 4 in all.
void LaserBomb::ApplyDamage() {
    Invoke("Damage", 1);
}

void LaserBomb::Damage() {
    // Switched off by the ship's death: it strikes nothing, but still goes back to its pool.
    if (object().ActiveInHierarchy()) {
        PlayOnce(AudioPlayer, ExplosionClip);
        // The strike is centred on the stored target position, not on this object, so
        // targetPosition must be set before the timer ends.
        StrikeBodies(targetPosition, kRadius, layermask, dmg);
    }
    Invoke("DestroyBomb", 3);
}

void LaserBomb::DestroyBomb() {
    if (StarShipBombManager* pools = StarShipBombManager::instance()) pools->InsertLaserBomb(&object(), isHardBomb);
}

// Ultimate bomb ------------------------------------------------------------------------------

const engine::MethodTable& UltimateBomb::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("Explosion", &UltimateBomb::Explosion)
                                             .Add("DestroyBomb", &UltimateBomb::DestroyBomb);
    return t;
}

void UltimateBomb::OnStart() {
    AudioPlayer = GetComponent<engine::AudioSource>();
    layermask = PlayerChildMask();
}

// A pooled bomb is used again, so each use has to begin with the light shown and the burst hidden.
void UltimateBomb::OnEnable() {
    Show(lightParticle, true);
    Show(bombParticle, false);
}

void UltimateBomb::OnDisable() {
    // Drops pending timers, so an explosion armed in one use cannot go off in the next.
    CancelInvoke();
}

// The blast comes after 5 seconds and the return 1.2 seconds later, 6.2 in all.
void UltimateBomb::ExplosionTimer() {
    Invoke("Explosion", 5);
}

void UltimateBomb::Explosion() {
    Burst(lightParticle, bombParticle);
    PlayOnce(AudioPlayer, ExplosionClip);
    StrikeBodies(transform().Position(), ExplosionRange, layermask, dmg);
    Invoke("DestroyBomb", 1.2f);
}

void UltimateBomb::DestroyBomb() {
    if (StarShipBombManager* pools = StarShipBombManager::instance()) pools->InsertUltimateBomb(&object());
}

// Creeping laser -----------------------------------------------------------------------------

void FollowLaser::OnStart() {
    // The routine checks for an empty playerState, so it can start before the next line fills it.
    StartRoutine(DamageRoutine());
    if (engine::Object* t = target.Get()) playerState = t->GetComponent<StateBase>();
    dampSpeed = 0.5f;
    // A twentieth of the stored hit points, taken once: 2000 gives 100 per tick, and later changes
    // are not followed.
    dmg = engine::ToInt64Saturating(state::DataManager::hp() * 0.05);
}

void FollowLaser::OnPhysicsStep() {
    if (engine::Object* t = target.Get())
        transform().SetPosition(engine::MoveTowards(transform().Position(), t->transform().Position(),
                                                    engine::Time::Delta() * dampSpeed));
}

void FollowLaser::OnTriggerEnter(engine::Collider& other) {
    if (IsPlayerBody(other)) canDamage = true;
}

void FollowLaser::OnTriggerExit(engine::Collider& other) {
    if (IsPlayerBody(other)) canDamage = false;
}

// The flag is read only once per tick, so a soldier who steps in and out between two ticks takes
// no damage.
engine::Routine FollowLaser::DamageRoutine() {
    while (true) {
        if (StateBase* soldier = playerState.Get(); soldier && canDamage)
            soldier->TakeDamage(dmg, battle::kNormalHit);
        co_await engine::WaitSeconds{kTick};
    }
}

}  // namespace bosses
