#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/physics/capsule_collider.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/present/particle_effect.h"
#include "engine/present/renderer.h"

namespace bosses {

// The Battle Roid's red bomb: flies straight to its point, then blasts with a growing capsule
// that hurts the first "Player" body it touches, once.
class MechBomb : public engine::Behaviour {
  public:
    static constexpr float kSpeed = 20;           // units per second, set when the bomb starts
    static constexpr float kFirstRadius = 1;
    static constexpr float kGrowth = 0.35f;       // every 0.1 s while below kLastGrowthBelow
    static constexpr float kLastGrowthBelow = 8;

    engine::Vector3 targetPosition;
    float bombSpeed = 0;
    engine::Handle<engine::MeshRenderer> bombMesh;
    std::int64_t dmg = 0;
    engine::AudioClipRef explosionClip;
    engine::Handle<engine::ParticleEffect> bombParticle, bombParticle2;
    engine::Handle<engine::AudioSource> AudioPlayer;
    engine::Handle<engine::CapsuleCollider> capsuleCollider;
    bool isExplosion = false;
    bool isDamaged = false;

    void EnqueueBomb();
    void OnTriggerEnter(engine::Collider& other) override;
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

  private:
    engine::Routine Blast();
};

// The cluster bomb: flies straight to its point, then one sub-blast per particle effect it
// carries, 0.15 s apart, each at a random spot near the point.
class MechClusterBomb : public engine::Behaviour {
  public:
    static constexpr float kSpeed = 20;

    engine::Vector3 targetPosition;
    float bombSpeed = 0;
    float ExplosionRange = 2;
    engine::Handle<engine::MeshRenderer> bombMesh;
    std::uint32_t layermask = 0;
    std::int64_t dmg = 0;
    engine::AudioClipRef explosionClip;
    std::vector<engine::Handle<engine::ParticleEffect>> particles;
    engine::Handle<engine::AudioSource> AudioPlayer;
    bool isExplosion = false;

    void EnqueueBomb();
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

  private:
    engine::Routine Blast();
};

// One straight-line step of a bomb towards its point; true when the bomb is within reach of it
// (squared distance below 0.1). A bomb that passes the point turns back on the next step.
bool FlyTowards(engine::Transform& bomb, engine::Vector3 target, float speed, float deltaTime);

// Every unit with a collider on `layermask` inside the ball takes `damage` as a normal hit,
// once per collider; colliders of no unit are skipped.
void DamageInSphere(engine::Vector3 centre, float radius, std::uint32_t layermask, std::int64_t damage);

}  // namespace bosses
