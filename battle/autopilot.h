#pragma once

#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/math/vector3.h"

namespace engine {
class Joystick;
class World;
}
namespace battle {

class StateBase;
class PlayerState;

// Plays a stage as a player would, through the input the soldier's movement reads: touches on
// the ground in the default touch mode, the joystick's axes when the stored joystick setting is
// on. It heads for the nearest monster while nothing is in reach and stands still while the
// auto-fire works. It writes no stored setting.
class Autopilot {
  public:
    explicit Autopilot(engine::World& world);
    ~Autopilot();
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    // While set, the pilot walks to the point (an arena's start zone) instead of fighting.
    void HeadFor(std::optional<engine::Vector3> point) { goal_ = point; }

  private:
    // After each frame: the input the next frame reads.
    void Decide();
    void Touch(PlayerState& soldier, engine::Vector3 toward);
    void LiftFinger();
    void FindUnits();
    engine::Joystick* ActiveStick() const;

    engine::World& world_;
    engine::Subscription pass_;
    engine::Handle<PlayerState> soldier_;
    std::vector<engine::Handle<StateBase>> enemies_;
    std::vector<engine::Handle<engine::Joystick>> sticks_;
    bool fingerDown_ = false;
    double scannedAt_ = -1;
    std::optional<engine::Vector3> goal_;
};

}  // namespace battle
