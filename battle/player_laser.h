#pragma once

#include "engine/core/component.h"
#include "engine/math/vector3.h"

namespace battle {

// The satellite explosive, pooled by ParticleManager. So far it only takes its place and goes
// back to its pool after its one-second fuse; the blast comes with the skills.
class PlayerLaser : public engine::Behaviour {
  public:
    engine::Vector3 targetPosition;

    void BombSetting(float x, float y, float z);
    void DestoryBomb();

    const engine::MethodTable& Methods() const override;
};

}  // namespace battle
