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

void StrikeBodies(engine::Vector3 centre, float radius, std::uint32_t layermask, std::int64_t damage) {
    for (engine::Collider* c : engine::Physics::OverlapSphere(centre, radius, layermask))
        if (StateBase* unit = UnitOf(*c)) unit->TakeDamage(damage, battle::kNormalHit);
}

namespace {

void Show(const engine::Handle<engine::Object>& o, bool shown) {
    if (engine::Object* p = o.Get()) p->SetActive(shown);
}

// Shows the burst and plays the first effect under it.
void Burst(const engine::Handle<engine::Object>& light, const engine::Handle<engine::Object>& burst) {
    Show(light, false);
    Show(burst, true);
    if (engine::Object* b = burst.Get())
        if (auto* effect = b->GetComponentInChildren<engine::ParticleEffect>()) effect->Play();
}

void PlayOnce(const engine::Handle<engine::AudioSource>& source, const engine::AudioClipRef& clip) {
    if (auto* audio = source.Get(); audio && clip) audio->PlayOneShot(clip);
}

std::uint32_t PlayerChildMask() {
    return engine::LayerMask::GetMask({"PlayerChild"});
}

}  // namespace

// Light bomb ---------------------------------------------------------------------------------

const engine::MethodTable& LightBomb::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("StartFollow", &LightBomb::StartFollow)
                                             .Add("Explosion", &LightBomb::Explosion)
                                             .Add("DestroyBomb", &LightBomb::DestroyBomb);
    return t;
}

void LightBomb::OnStart() {
    AudioPlayer = GetComponent<engine::AudioSource>();
    dampSpeed = 1;
}

void LightBomb::RestartParticle() {
    Show(lightParticle, true);
    Show(bombParticle, false);
}

void LightBomb::ApplyFollow() {
    isExplosion = false;
    Invoke("StartFollow", 5);
}

void LightBomb::StartFollow() {
    canFollow = true;
    Invoke("Explosion", 3);
}

void LightBomb::OnPhysicsStep() {
    if (!canFollow) return;
    if (engine::Object* t = target.Get())
        transform().SetPosition(engine::Lerp(transform().Position(), t->transform().Position(),
                                             engine::Time::Delta() * dampSpeed));
}

void LightBomb::OnTriggerEnter(engine::Collider& other) {
    if (isExplosion || !IsPlayerBody(other)) return;
    if (StateBase* unit = UnitOf(other)) unit->TakeDamage(dmg, battle::kNormalHit);
    Explosion();
}

void LightBomb::Explosion() {
    if (isExplosion) return;
    canFollow = false;
    isExplosion = true;
    Burst(lightParticle, bombParticle);
    PlayOnce(AudioPlayer, ExplosionClip);
    Invoke("DestroyBomb", 1.2f);
}

void LightBomb::DestroyBomb() {
    // A bomb that burst early still has its follow and burst pending: they would make its next
    // launch home at once instead of hanging.
    CancelInvoke();
    canFollow = false;
    if (StarShipBombManager* pools = StarShipBombManager::instance()) pools->InsertLightBomb(&object(), isHardBomb);
}

// Laser bomb ---------------------------------------------------------------------------------

const engine::MethodTable& LaserBomb::Methods() const {
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("Damage", &LaserBomb::Damage)
                                             .Add("DestroyBomb", &LaserBomb::DestroyBomb);
    return t;
}

void LaserBomb::OnCreate() {
    layermask = PlayerChildMask();
    AudioPlayer = GetComponent<engine::AudioSource>();
}

void LaserBomb::ApplyDamage() {
    Invoke("Damage", 1);
}

void LaserBomb::Damage() {
    // Switched off by the ship's death: it strikes nothing, but still goes back to its pool.
    if (object().ActiveInHierarchy()) {
        PlayOnce(AudioPlayer, ExplosionClip);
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

void UltimateBomb::OnEnable() {
    Show(lightParticle, true);
    Show(bombParticle, false);
}

void UltimateBomb::OnDisable() {
    CancelInvoke();
}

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
    StartRoutine(DamageRoutine());
    if (engine::Object* t = target.Get()) playerState = t->GetComponent<StateBase>();
    dampSpeed = 0.5f;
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

engine::Routine FollowLaser::DamageRoutine() {
    while (true) {
        if (StateBase* soldier = playerState.Get(); soldier && canDamage)
            soldier->TakeDamage(dmg, battle::kNormalHit);
        co_await engine::WaitSeconds{kTick};
    }
}

}  // namespace bosses
