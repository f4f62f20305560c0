#include "engine/nav/navigation.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/nav/nav_area.h"

namespace engine {

Vector3 StraightLinePlanner::NearestWalkable(Vector3 point) const {
    const NavArea* area = nav_.ActiveArea();
    if (!area) return point;
    // Written so that a coordinate that is not a number ends on a wall too.
    auto inside = [](float v, float lo, float hi) { return v >= lo ? (v <= hi ? v : hi) : lo; };
    point.x = inside(point.x, area->minX, area->maxX);
    point.z = inside(point.z, area->minZ, area->maxZ);
    return point;
}

bool StraightLinePlanner::FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const {
    Vector3 end = NearestWalkable(to);
    end.y = from.y;
    corners.assign(1, end);
    return true;
}

Navigation::Navigation(World&) {}

Navigation& Navigation::Of(World& world) {
    return world.Service<Navigation>();
}

const NavArea* Navigation::ActiveArea() const {
    for (const auto& h : areas_)
        if (const NavArea* a = h.Get(); a && a->Live()) return a;
    return nullptr;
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
