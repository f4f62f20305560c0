#include "engine/input/joystick.h"

#include <algorithm>
#include <cmath>

namespace engine {

Vector2 Joystick::Direction() const {
    return input_.Magnitude() > deadZone ? input_ : Vector2{};
}

void Joystick::SetAxes(float horizontal, float vertical) {
    // Each axis is clamped first so that a huge value cannot overflow the length.
    auto finite = [](float v) { return std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f; };
    Vector2 v{finite(horizontal), finite(vertical)};
    input_ = v.Magnitude() > 1 ? v.Normalized() : v;
}

}  // namespace engine
