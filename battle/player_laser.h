#pragma once

#include <cstdint>

#include "battle/state_base.h"
#include "engine/core/event.h"
#include "engine/core/template.h"
#include "engine/math/vector3.h"
#include "engine/present/audio_clip.h"
#include "engine/present/audio_source.h"

namespace battle {

// The satellite explosive, pooled by ParticleManager: placed on an enemy, it blasts every
// monster within 5 units of its point one second later and goes back to its pool 3 s after.
class PlayerLaser : public engine::Behaviour {
  public:
    static constexpr float kRadius = 5;

    engine::Vector3 targetPosition;
    engine::AudioClipRef ExplosionClip;
    engine::Handle<engine::AudioSource> AudioPlayer;
    std::int64_t dmg = 0;
    std::uint32_t layermask = 0;

    // The pool makes its explosives switched off, so their creation step waits for their first
    // use; the damage must be heard from the soldier's one broadcast before that.
    PlayerLaser();

    void SettingSatellite(std::int64_t playerDmg);
    void BombSetting(float x, float y, float z);
    void Damage();
    void DestoryBomb();

    const engine::MethodTable& Methods() const override;

  protected:
    void OnCreate() override;

  private:
    engine::Subscription onSetting_;
};

// Places an explosive on its unit's first detected target every `laserBombDelay` seconds. The
// explosives get their damage and point but no fuse.
class PlayerLaserState : public engine::Behaviour {
  public:
    engine::Handle<StateBase> state;
    engine::Handle<StateBase> targetState;
    engine::TemplateRef LaserBomb;  // carries a PlayerLaser
    std::int32_t laserBombDelay = 30;
    std::int64_t BombDmg = 0;

  protected:
    void OnStart() override;

  private:
    engine::Routine PlaceBombs();
};

}  // namespace battle
