#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/math/vector3.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/present/line_renderer.h"
#include "engine/present/particle_effect.h"

namespace engine {
class Object;
}

namespace battle {

// The shot effect shared by the soldier, the support units and ranged enemies: muzzle flash,
// sound and a short tracer line. It deals no damage.
class Gun : public engine::Behaviour {
  public:
    engine::Handle<engine::Object> fireTransform;  // the muzzle point
    engine::Handle<engine::ParticleEffect> muzzleFlashEffect;
    engine::Handle<engine::LineRenderer> bulletLineRenderer;
    engine::Handle<engine::AudioSource> gunAudioPlayer;
    engine::AudioClipRef shotClip;
    engine::Vector3 offset;
    bool isParticleOn = true;

    // One shot effect toward the point; several may run at once.
    void fire(engine::Vector3 position);

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    engine::Routine Shot(engine::Vector3 position);

    engine::Subscription onParticleOn_, onParticleOff_;
};

}  // namespace battle
