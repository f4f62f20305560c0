#pragma once

#include <vector>

#include "engine/math/vector3.h"

namespace engine {

// How agents find their way over the walkable ground. The default plans straight lines over a
// flat arena bounded by its walls; a navigation-mesh library can stand in behind this.
class NavPlanner {
  public:
    virtual ~NavPlanner() = default;

    // The walkable point nearest to `point`.
    virtual Vector3 NearestWalkable(Vector3 point) const = 0;
    // Fills `corners` with a walkable way from `from` (not included) to the walkable point
    // nearest `to` (the last corner); false when there is no way.
    virtual bool FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const = 0;
};

}  // namespace engine
