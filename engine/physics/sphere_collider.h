#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A ball; the object's largest scale axis scales the radius.
class SphereCollider : public Collider {
  public:
    SphereCollider() : Collider(WorldShape::Kind::Sphere) {}

    float radius = 0.5f;

  protected:
    ShapeFrame FrameAt(const Quaternion& rotation, Vector3 scale) const override;
    ShapeDimensions Dimensions() const override { return {center, {radius}}; }
};

}  // namespace engine
