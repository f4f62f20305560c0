#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A cylinder with half-ball ends along one local axis. The radius may change at any time (a
// growing blast); the next physics step and every later query use the new value.
class CapsuleCollider : public Collider {
  public:
    enum class Axis { X = 0, Y = 1, Z = 2 };

    CapsuleCollider() : Collider(WorldShape::Kind::Capsule) {}

    float radius = 0.5f;
    // End to end, caps included; a height below twice the radius makes a ball.
    float height = 2.0f;
    Axis axis = Axis::Y;

  protected:
    ShapeFrame FrameAt(const Quaternion& rotation, Vector3 scale) const override;
    ShapeDimensions Dimensions() const override { return {center, {radius, height, static_cast<float>(axis)}}; }
};

}  // namespace engine
