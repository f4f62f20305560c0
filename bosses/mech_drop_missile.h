#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/present/particle_effect.h"

namespace bosses {

// A Very Hard drop bomb: switches itself off once made; each time it is shown at a drop point
// its missile falls from 50 units up and blasts every soldier-side collider within 3 units.
class MechDropMissile : public engine::Behaviour {
  public:
    static constexpr std::int64_t kDamage = 500'000'000'000'000;
    static constexpr float kRadius = 3;
    static constexpr float kReturnAfter = 0.7f;

    engine::Handle<engine::Object> missilePos;
    engine::Handle<engine::ParticleEffect> boomParticle;
    std::uint32_t layermask = 0;
    bool isSettingDone = false;

    void DestroyBomb();
    const engine::MethodTable& Methods() const override;

  protected:
    void OnStart() override;
    void OnEnable() override;

  private:
    engine::Routine Fall();
};

}  // namespace bosses
