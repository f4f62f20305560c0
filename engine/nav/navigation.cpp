/*
 * Plans every path as a single straight hop, and keeps each world's list of arena areas, which an
 * area joins on creation and leaves on destruction.
 */
#include "engine/nav/navigation.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_area.h"

namespace engine {

bool StraightLinePlanner::FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const {
    Vector3 end = NearestWalkable(to);
    // Keeps the starting height: from y 2 toward a target at y 5, the corner is at y 2.
    end.y = from.y;
    corners.assign(1, end);
    return true;
}

Navigation::Navigation(World&) {}

Navigation& Navigation::Of(World& world) {
    return world.Service<Navigation>();
}

void Navigation::Register(NavArea& area) {
    areas_.emplace_back(&area);
}

void Navigation::Unregister(NavArea& area) {
    std::erase_if(areas_, [&](const Handle<NavArea>& h) { return !h || h.Get() == &area; });
}

void NavArea::OnCreate() {
    Navigation::Of(object().world()).Register(*this);
}

void NavArea::OnDestroy() {
    Navigation::Of(object().world()).Unregister(*this);
}

}  // namespace engine
