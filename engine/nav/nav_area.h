#pragma once

#include "engine/core/component.h"

namespace engine {

// The walkable floor of an arena for the straight-line planner: a rectangle in world x and z
// inside the arena's walls. Agents are held inside the first live area of their world.
class NavArea : public Component {
  public:
    float minX = -50, maxX = 50;
    float minZ = -50, maxZ = 50;

    bool Live() const { return IsActiveAndEnabled() && !DestroyRequested(); }

  protected:
    void OnCreate() final;
    void OnDestroy() final;
};

}  // namespace engine
