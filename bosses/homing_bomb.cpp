/*
 * Runs a bomb's life as a chain of delayed calls: ApplyFollow schedules StartFollow, which
 * schedules Explosion, which schedules DestroyBomb. Meanwhile canFollow and isExplosion decide
 * what physics steps and touches may do. A touch can burst the bomb ahead of time, and DestroyBomb
 * then ends the chain before the derived class takes the object back.
 */
#include "bosses/homing_bomb.h"

#include "battle/state_base.h"
#include "bosses/boss_effects.h"
#include "bosses/player_body.h"
#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace bosses {

const engine::MethodTable& HomingBomb::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("StartFollow", &HomingBomb::StartFollow)
                                             .Add("Explosion", &HomingBomb::Explosion)
                                             .Add("DestroyBomb", &HomingBomb::DestroyBomb);
    return t;
}

void HomingBomb::OnStart() {
    AudioPlayer = GetComponent<engine::AudioSource>();
    dampSpeed = 1;
}

void HomingBomb::RestartParticle() {
    Show(lightParticle, true);
    Show(bombParticle, false);
}

void HomingBomb::ApplyFollow() {
    // DestroyBomb leaves this flag set, so a reused bomb needs this reset before it can hurt or
    // burst again.
    isExplosion = false;
    Invoke("StartFollow", 5);
}

void HomingBomb::StartFollow() {
    canFollow = true;
    Invoke("Explosion", 3);
}

void HomingBomb::OnPhysicsStep() {
    if (!canFollow) return;
    // With dampSpeed 1, a 0.02 s step closes 2% of the gap: 0.2 of 10 units.
    if (engine::Object* t = target.Get())
        transform().SetPosition(engine::Lerp(transform().Position(), t->transform().Position(),
                                             engine::Time::Delta() * dampSpeed));
}

void HomingBomb::OnTriggerEnter(engine::Collider& other) {
    if (isExplosion || !IsPlayerBody(other)) return;
    if (battle::StateBase* unit = UnitOf(other)) unit->TakeDamage(dmg, battle::kNormalHit);
    Explosion();
}

void HomingBomb::Explosion() {
    // After a touch 2.5 s into the follow, the timed call at 3 s still arrives and must do
    // nothing.
    if (isExplosion) return;
    canFollow = false;
    isExplosion = true;
    Burst(lightParticle, bombParticle);
    PlayOnce(AudioPlayer, ExplosionClip);
    Invoke("DestroyBomb", 1.2f);
}

void HomingBomb::DestroyBomb() {
    // A bomb that burst early still has its follow and burst pending: they would make its next
    // launch home at once instead of hanging.
    CancelInvoke();
    canFollow = false;
    ReturnToPool();
}

}  // namespace bosses
