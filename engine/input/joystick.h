#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {

// The on-screen stick: a direction inside the unit circle, read as two axes from -1 to 1.
// The finger (the window front end) or a headless script sets it.
class Joystick : public Component {
  public:
    // Movements no longer than this read as rest.
    float deadZone = 0;

    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    Vector2 Direction() const;

    // A stick pushed past the rim stays on the rim; a value that is not a number reads as 0.
    void SetAxes(float horizontal, float vertical);
    void Release() { input_ = {}; }

  private:
    Vector2 input_;
};

}  // namespace engine
