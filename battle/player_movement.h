#pragma once

#include <cstdint>

#include "engine/anim/animator.h"
#include "engine/core/event.h"
#include "engine/input/joystick.h"
#include "engine/nav/nav_agent.h"

namespace battle {

class PlayerState;

// Moves the soldier by the on-screen joystick or by touching the ground.
class PlayerMovement : public engine::Behaviour {
  public:
    engine::Handle<engine::Joystick> joystick;
    engine::Handle<engine::NavAgent> agent;
    engine::Handle<engine::Animator> animator;
    std::uint32_t layerMask = 0;  // the layers a touch ray may hit
    engine::Handle<PlayerState> state;
    bool isJoystick = false;
    float moveSpeed = 0;

    // The touch areas of the HUD, as fractions of the screen, where a touch moves nothing.
    static bool InHudArea(float rx, float ry);

  protected:
    void OnStart() override;
    void OnFrame() override;

  private:
    void JoystickStep(PlayerState& soldier);
    void TouchStep(PlayerState& soldier);
    void Stop(PlayerState& soldier);

    engine::Subscription onJoystickOn_, onJoystickOff_;
};

}  // namespace battle
