#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A box aligned with the object's axes.
class BoxCollider : public Collider {
  public:
    BoxCollider() : Collider(WorldShape::Kind::Box) {}

    Vector3 size = Vector3::One();

  protected:
    ShapeFrame FrameAt(const Quaternion& rotation, Vector3 scale) const override;
    ShapeDimensions Dimensions() const override { return {center, {size.x, size.y, size.z}}; }
};

}  // namespace engine
