#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"
#include "engine/present/renderer.h"

namespace bosses {

// One missile of the Battle Roid's salvo: climbs along its launch direction for 2 s, turns to
// its point, marks it, flies at it one unit a physics step and blasts around the point.
class GuideMissile : public engine::Behaviour {
  public:
    static constexpr float kTurnAfter = 2;
    static constexpr float kRange = 5;  // set when the missile starts

    engine::Vector3 targetPosition;
    engine::Handle<engine::MeshRenderer> bombMesh;
    std::uint32_t layermask = 0;
    std::int64_t dmg = 0;
    engine::AudioClipRef ExplosionClip;
    engine::Handle<engine::AudioSource> AudioPlayer;
    engine::Handle<engine::Object> indicator;
    float ExplosionRange = 0;
    bool isExplosion = false;

    void StartLookTarget();
    void LookTarget();
    void EnqueueBomb();
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnEnable() override;
    void OnPhysicsStep() override;

  private:
    void Explode();
};

}  // namespace bosses
