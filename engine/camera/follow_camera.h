#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/vector3.h"

namespace engine {

class Object;

// Keeps its object `height` above and `distance` behind the target (along the world z axis),
// looking at it, after every other per-frame update has moved the target.
class FollowCamera : public Behaviour {
  public:
    Handle<Object> target;
    float height = 10;
    float distance = 10;
    bool lookAtTarget = true;

    Vector3 Offset() const { return {0, height, -distance}; }
    // Places the camera at once (a scene start, a teleported target).
    void Follow();

  protected:
    void OnLateFrame() override { Follow(); }
};

}  // namespace engine
