#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"

namespace bosses {

// A homing bomb (the Command Ship's light bombs, the final boss's black bombs): hangs 5 s where
// it was launched, then closes a fixed fraction of the gap to its target every physics step for
// 3 s and bursts; only touching the soldier's body on the way deals its damage. 1.2 s after the
// burst it goes back to the pool its kind came from.
class HomingBomb : public engine::Behaviour {
  public:
    engine::Handle<engine::Object> target;
    engine::Handle<engine::Object> bombParticle, lightParticle;
    engine::Handle<engine::AudioSource> AudioPlayer;
    engine::AudioClipRef ExplosionClip;
    float dampSpeed = 0;
    bool canFollow = false;
    bool isExplosion = false;
    std::int64_t dmg = 0;

    void RestartParticle();
    void ApplyFollow();
    void StartFollow();
    void Explosion();
    void DestroyBomb();

    void OnTriggerEnter(engine::Collider& other) override;
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnPhysicsStep() override;
    virtual void ReturnToPool() = 0;
};

}  // namespace bosses
