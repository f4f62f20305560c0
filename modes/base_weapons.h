#pragma once

#include <cstdint>
#include <vector>

#include "battle/detector.h"
#include "battle/drone_state.h"
#include "battle/state_base.h"
#include "engine/core/event.h"
#include "engine/present/audio_source.h"
#include "engine/present/particle_effect.h"

namespace modes {

// A base turret: a support unit that stands on the base. Its values come from the soldier's
// turret-setting event (the soldier's critical-hit damage) and the turret levels; the laser
// turret's attack fires with them.
class DefTurretState final : public battle::DroneState {
  public:
    void SettingTurret(std::int64_t playerAtk);

  protected:
    void OnCreate() override;

  private:
    engine::Subscription onSetting_;
};

// The base cannon: shells the nearest monster in reach with a blast that hits every monster
// around it.
class BaseCannonAttak final : public engine::Behaviour {
  public:
    engine::Handle<battle::StateBase> targetState;
    engine::Handle<battle::AIDetector> detector;
    engine::Handle<engine::Object> expObj;
    engine::Handle<engine::ParticleEffect> expParticle, muzzleParticle;
    engine::Handle<engine::AudioSource> AudioPlayer;
    std::vector<engine::Handle<battle::StateBase>> enemies;  // rebuilt every step
    bool atkReady = false;
    std::uint32_t layermask = 0;
    std::int64_t dmg = 0;
    float delay = 3;
    std::int32_t reach = 50;
    float range = 5;
    float rotateSpeedWhenAtk = 6;
    float velocityRoto = 0;

    void SettingCannon(std::int64_t playerAtk);
    void ReadyAction() { atkReady = true; }
    const engine::MethodTable& Methods() const override;

  protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

  private:
    engine::Subscription onSetting_;
};

}  // namespace modes
