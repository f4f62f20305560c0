/*
 * Flies two kinds of bomb to a fixed point and blasts there. Both take the same path: OnEnable
 * resets a reused bomb, physics steps call FlyTowards until it reports arrival, and isExplosion
 * then ends the flight while Blast runs as a routine that leads back to the pool. The red bomb
 * hurts through trigger touches of its growing capsule; the cluster bomb searches a sphere for
 * each sub-blast.
 */
#include "bosses/mech_bombs.h"

#include "battle/state_base.h"
#include "bosses/mech_bomb_manager.h"
#include "bosses/player_body.h"
#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"
#include "engine/random.h"

namespace bosses {

namespace {
constexpr float kArrivedSqr = 0.1f;
constexpr float kGrowthWait = 0.1f;
constexpr float kSubBlastWait = 0.15f;
constexpr float kClusterReturn = 1;
constexpr float kSubBlastSpread = 2;
}  // namespace

// The arrival test runs after the move and accepts about 0.32 units on either side of the point.
// At speed 20 a 0.02 s step covers 0.4 units, less than the 0.63 across that window, so the bomb
// cannot jump over it. Check this again when raising the speed or the step length.
bool FlyTowards(engine::Transform& bomb, engine::Vector3 target, float speed, float deltaTime) {
    const engine::Vector3 d = (target - bomb.Position()).Normalized();
    bomb.SetPosition(bomb.Position() + d * speed * deltaTime);
    return (bomb.Position() - target).SqrMagnitude() < kArrivedSqr;
}

void DamageInSphere(engine::Vector3 centre, float radius, std::uint32_t layermask, std::int64_t damage) {
    for (engine::Collider* c : engine::Physics::OverlapSphere(centre, radius, layermask))
        if (battle::StateBase* unit = UnitOf(*c))
            unit->TakeDamage(damage, battle::kNormalHit);
}

const engine::MethodTable& MechBomb::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("EnqueueBomb", &MechBomb::EnqueueBomb);
    return t;
}

void MechBomb::OnStart() {
    bombSpeed = kSpeed;
    bombMesh = object().GetComponentInChildren<engine::MeshRenderer>(true);
    AudioPlayer = GetComponent<engine::AudioSource>();
    capsuleCollider = GetComponent<engine::CapsuleCollider>();
}

void MechBomb::OnEnable() {
    if (auto* mesh = bombMesh.Get()) mesh->SetEnabled(true);
    isExplosion = false;
    isDamaged = false;
}

void MechBomb::OnPhysicsStep() {
    if (isExplosion) return;
    if (FlyTowards(transform(), targetPosition, bombSpeed, engine::Time::Delta())) {
        // Set before the routine starts, so the next physics step cannot start a second blast.
        isExplosion = true;
        StartRoutine(Blast());
    }
}

// The radius grows from 1 by 0.35 every 0.1 s, reaching about 8 after some twenty steps, or
// roughly 2 s. Without a capsule there is nothing to grow and the bomb goes back at once.
engine::Routine MechBomb::Blast() {
    if (auto* p = bombParticle.Get()) p->Play();
    if (auto* p = bombParticle2.Get()) p->Play();
    if (auto* audio = AudioPlayer.Get(); audio && explosionClip) audio->PlayOneShot(explosionClip);
    if (auto* mesh = bombMesh.Get()) mesh->SetEnabled(false);
    engine::CapsuleCollider* blast = capsuleCollider.Get();
    if (!blast) {
        EnqueueBomb();
        co_return;
    }
    blast->SetEnabled(true);
    // The last blast left the radius at its largest, so a reused bomb has to start small again.
    blast->radius = kFirstRadius;
    while (blast->radius < kLastGrowthBelow) {
        blast->radius += kGrowth;
        co_await engine::WaitSeconds{kGrowthWait};
    }
    EnqueueBomb();
}

// The single hit is used up only when a unit is found; a player body without one leaves it for the
// next touch.
void MechBomb::OnTriggerEnter(engine::Collider& other) {
    if (isDamaged || !IsPlayerBody(other)) return;
    battle::StateBase* unit = UnitOf(other);
    if (!unit) return;
    unit->TakeDamage(dmg, battle::kNormalHit);
    isDamaged = true;
}

void MechBomb::EnqueueBomb() {
    // Switched off before the return, so that the next flight does not begin with the blast
    // capsule on.
    if (auto* blast = capsuleCollider.Get()) blast->SetEnabled(false);
    if (MechBombManager* pools = MechBombManager::instance())
        pools->InsertRedBomb(&object());
    else
        object().SetActive(false);
}

const engine::MethodTable& MechClusterBomb::Methods() const {
    static const engine::MethodTable t =
        engine::MethodTable(&Behaviour::Methods()).Add("EnqueueBomb", &MechClusterBomb::EnqueueBomb);
    return t;
}

void MechClusterBomb::OnStart() {
    bombSpeed = kSpeed;
    particles.clear();
    // The number of enabled effects found here is also the number of sub-blasts, so adding one to
    // the bomb adds damage as well as show.
    for (engine::ParticleEffect* p : object().GetComponentsInChildren<engine::ParticleEffect>())
        if (p->Enabled()) particles.emplace_back(p);
    bombMesh = object().GetComponentInChildren<engine::MeshRenderer>(true);
    AudioPlayer = GetComponent<engine::AudioSource>();
    layermask = engine::LayerMask::GetMask({"PlayerChild"});
}

void MechClusterBomb::OnEnable() {
    if (auto* mesh = bombMesh.Get()) mesh->SetEnabled(true);
    isExplosion = false;
}

void MechClusterBomb::OnPhysicsStep() {
    if (isExplosion) return;
    if (FlyTowards(transform(), targetPosition, bombSpeed, engine::Time::Delta())) {
        isExplosion = true;
        StartRoutine(Blast());
    }
}

// Sub-blasts deal damage separately: a unit inside three of the spheres takes dmg three times.
// With six effects the loop lasts about 0.9 s, and the bomb returns about 1.9 s after arrival.
engine::Routine MechClusterBomb::Blast() {
    if (auto* mesh = bombMesh.Get()) mesh->SetEnabled(false);
    for (std::int32_t count = 0; count < static_cast<std::int32_t>(particles.size()); ++count) {
        engine::AudioSource* audio = AudioPlayer.Get();
        const float pitch = engine::Rng().Range(0.8f, 1.2f);
        if (audio) {
            audio->SetPitch(pitch);
            if (explosionClip) audio->PlayOneShot(explosionClip);
        }
        const float x = engine::Rng().Range(-kSubBlastSpread, kSubBlastSpread);
        const float z = engine::Rng().Range(-kSubBlastSpread, kSubBlastSpread);
        const engine::Vector3 at = targetPosition + engine::Vector3{x, 0, z};
        // If the effect is gone only the show is skipped; the damage below still lands.
        if (auto* p = particles[static_cast<std::size_t>(count)].Get()) {
            p->transform().SetPosition(at);
            p->Play();
        }
        DamageInSphere(at, ExplosionRange, layermask, dmg);
        co_await engine::WaitSeconds{kSubBlastWait};
    }
    // The last effect and sound belong to this object, so it stays out of the pool for one more
    // second.
    Invoke("EnqueueBomb", kClusterReturn);
}

void MechClusterBomb::EnqueueBomb() {
    if (MechBombManager* pools = MechBombManager::instance())
        pools->InsertClusterBomb(&object());
    else
        object().SetActive(false);
}

}  // namespace bosses
