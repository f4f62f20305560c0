#pragma once

#include <cstdint>

#include "bosses/homing_bomb.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/capsule_collider.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"

namespace bosses {

// The final boss's homing black bomb; it goes back to the final boss's pool.
class BlackBomb : public HomingBomb {
  protected:
    void ReturnToPool() override;
};

// A mine dropped by the final boss: glowing and harmless for 1.2 s, then armed; touching the
// soldier's body deals its damage and sets it off, and untouched it goes off by itself at 10 s
// without harm. Back in the pool 1.2 s after it went off.
class BlackMine : public engine::Behaviour {
  public:
    static constexpr float kArmAfter = 1.2f;
    static constexpr float kLifetime = 10;

    engine::Handle<engine::Object> bombParticle, lightParticle;
    engine::Handle<engine::AudioSource> AudioPlayer;
    engine::Handle<engine::CapsuleCollider> capsule;  // its trigger, off until armed
    engine::AudioClipRef ExplosionClip;
    bool isExplosion = false;
    std::int64_t dmg = 0;  // set on the template

    void StartSetting();
    void EnableCollision();
    void Explosion();
    void DestroyBomb();

    void OnTriggerEnter(engine::Collider& other) override;
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
};

}  // namespace bosses
