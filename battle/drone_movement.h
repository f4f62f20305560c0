#pragma once

#include "engine/core/component.h"

namespace battle {

// The follow movement of the attack drone, the combat vehicle and the bomber. So far only the
// follow point the soldier sets when it creates the unit; the movement comes with the drones.
class DroneMovement : public engine::Behaviour {
  public:
    engine::Handle<engine::Object> target;
};

// The healing drone's follow movement; see DroneMovement.
class MedicMovement : public engine::Behaviour {
  public:
    engine::Handle<engine::Object> target;
};

}  // namespace battle
