#pragma once

#include <cstdint>

#include "battle/state_base.h"
#include "bosses/boss_effects.h"
#include "bosses/homing_bomb.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vector3.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"

namespace bosses {

// The Command Ship's homing light bomb, of the first or the second kind.
class LightBomb : public HomingBomb {
  public:
    bool isHardBomb = false;  // set on the second kind's template: the pool it goes back to

  protected:
    void ReturnToPool() override;
};

// A laser strike: 1 s after launch it hits every body within 2.5 of the spot its target stood on.
class LaserBomb : public engine::Behaviour {
  public:
    static constexpr float kRadius = 2.5f;

    engine::Vector3 targetPosition;
    engine::AudioClipRef ExplosionClip;
    engine::Handle<engine::AudioSource> AudioPlayer;
    bool isHardBomb = false;
    std::int64_t dmg = 0;
    std::uint32_t layermask = 0;

    void ApplyDamage();
    void Damage();
    void DestroyBomb();
    const engine::MethodTable& Methods() const override;

  protected:
    void OnCreate() override;
};

// The Very Hard ultimate: bursts 5 s after launch over `ExplosionRange` around itself.
class UltimateBomb : public engine::Behaviour {
  public:
    engine::Handle<engine::Object> bombParticle, lightParticle;
    engine::Handle<engine::AudioSource> AudioPlayer;
    engine::AudioClipRef ExplosionClip;
    std::uint32_t layermask = 0;
    std::int64_t dmg = 0;
    float ExplosionRange = 0;

    void ExplosionTimer();
    void Explosion();
    void DestroyBomb();
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
};

// The Hard and Very Hard ship's creeping laser: crawls at 0.5 units a second towards the
// soldier and burns 5 % of the soldier's stored hit points every 0.5 s while touching its body.
class FollowLaser : public engine::Behaviour {
  public:
    static constexpr float kTick = 0.5f;

    engine::Handle<engine::Object> target;
    float dampSpeed = 0;
    bool canDamage = false;
    std::int64_t dmg = 0;
    engine::Handle<battle::StateBase> playerState;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

  protected:
    void OnStart() override;
    void OnPhysicsStep() override;

  private:
    engine::Routine DamageRoutine();
};

}  // namespace bosses
