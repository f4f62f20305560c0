#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace battle {

// The state of a support unit (drones, the laser turret, the base turret). Support units are not
// damageable units; their behaviour comes with the drones.
class DroneState : public engine::Behaviour {
  public:
    enum class STATE : std::int32_t { Idle = 0, Moving = 1, Combat = 2, Dead = 3 };

    STATE currentState = STATE::Idle;
    std::int64_t atk = 0;
    float atkSpeed = 1;
    float reach = 1;
    std::int64_t bombAttackDmg = 0;
};

}  // namespace battle
