#pragma once

#include "engine/core/component.h"

namespace engine {

// The walkable floor of a scene for ray queries (a touch onto the ground): an endless plane at
// the object's height, facing up and seen from above only, on the object's layer. It takes no
// part in trigger contacts. A ground on layer 31 is never hit (and reported when it appears),
// so that the mask of an unnamed layer, bit 31 alone, meets no ground.
class GroundPlane : public Component {
  public:
    float Height() const;
    bool Live() const { return IsActiveAndEnabled() && !DestroyRequested(); }

  protected:
    void OnCreate() final;
    void OnDestroy() final;
};

}  // namespace engine
