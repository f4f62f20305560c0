#pragma once

#include "engine/math/vector3.h"

namespace engine {

// A half-line: from origin along a unit direction.
struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length
    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
