/*
 * Runs the life of a pooled mine and the return of a black bomb to its pool. A mine is set up by
 * StartSetting, armed after a delay, and explodes on the player's touch or at the end of its
 * lifetime, whichever comes first. DestroyBomb then puts it back in the queue.
 */
#include "bosses/final_boss_projectiles.h"

#include "battle/state_base.h"
#include "bosses/boss_effects.h"
#include "bosses/final_boss_bomb_manager.h"
#include "bosses/player_body.h"
#include "engine/core/object.h"

namespace bosses {

void BlackBomb::ReturnToPool() {
    if (FinalBossBombManager* pools = FinalBossBombManager::instance()) pools->InsertBlackBomb(&object());
}

const engine::MethodTable& BlackMine::Methods() const {
    // Invoke names its target by string, so each delayed method needs an entry here with the same
    // spelling; Behaviour's own methods stay reachable through the base table.
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("EnableCollision", &BlackMine::EnableCollision)
                                             .Add("Explosion", &BlackMine::Explosion)
                                             .Add("DestroyBomb", &BlackMine::DestroyBomb);
    return t;
}

void BlackMine::OnStart() {
    AudioPlayer = GetComponent<engine::AudioSource>();
    capsule = GetComponent<engine::CapsuleCollider>();
}

// Mines are reused, so each use must undo what the last explosion left: the hidden glow, the shown
// burst and the set flag. The collider waits for EnableCollision.
void BlackMine::StartSetting() {
    Show(lightParticle, true);
    Show(bombParticle, false);
    isExplosion = false;
    Invoke("EnableCollision", kArmAfter);
    Invoke("Explosion", kLifetime);
}

void BlackMine::EnableCollision() {
    if (auto* c = capsule.Get()) c->SetEnabled(true);
}

void BlackMine::OnTriggerEnter(engine::Collider& other) {
    if (isExplosion || !IsPlayerBody(other)) return;
    if (battle::StateBase* unit = UnitOf(other)) unit->TakeDamage(dmg, battle::kNormalHit);
    Explosion();
}

void BlackMine::Explosion() {
    // After an explosion by touch the lifetime call can still arrive; the flag makes it do
    // nothing, so the burst and the return are not started twice.
    if (isExplosion) return;
    isExplosion = true;
    if (auto* c = capsule.Get()) c->SetEnabled(false);
    Burst(lightParticle, bombParticle);
    PlayOnce(AudioPlayer, ExplosionClip);
    // The wait leaves the burst and the clip time to play, since going back to the pool switches
    // the object off.
    Invoke("DestroyBomb", 1.2f);
}

void BlackMine::DestroyBomb() {
    if (FinalBossBombManager* pools = FinalBossBombManager::instance()) pools->InsertMine(&object());
}

}  // namespace bosses
