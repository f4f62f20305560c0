#pragma once

#include <memory>
#include <vector>

#include "engine/core/handle.h"
#include "engine/nav/nav_area.h"
#include "engine/nav/nav_planner.h"

namespace engine {

class World;
class Navigation;

// Straight lines over the flat arena: heights are left as they are, so distances are
// horizontal, and every point is pulled inside the arena's area.
class StraightLinePlanner final : public NavPlanner {
  public:
    explicit StraightLinePlanner(const Navigation& nav) : nav_(nav) {}
    Vector3 NearestWalkable(Vector3 point) const override { return Held(point); }
    // The same, inline: every agent asks it every frame.
    Vector3 Held(Vector3 point) const;
    bool FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const override;

  private:
    const Navigation& nav_;
};

// The navigation state of one World: its arena areas and the planner its agents use.
class Navigation {
  public:
    explicit Navigation(World& world);
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    static Navigation& Of(World& world);

    const NavPlanner& Planner() const {
        if (planner_) return *planner_;
        return straight_;
    }
    // The straight-line planner while no other is set, else null.
    const StraightLinePlanner* StraightLines() const { return planner_ ? nullptr : &straight_; }
    // Empty: back to straight lines.
    void SetPlanner(std::unique_ptr<NavPlanner> planner) { planner_ = std::move(planner); }

    // The first live area in creation order; none leaves the ground unbounded.
    const NavArea* ActiveArea() const {
        for (const auto& h : areas_)
            if (const NavArea* a = h.Get(); a && a->Live()) return a;
        return nullptr;
    }

  private:
    friend class NavArea;
    void Register(NavArea& area);
    void Unregister(NavArea& area);

    std::vector<Handle<NavArea>> areas_;
    StraightLinePlanner straight_{*this};
    std::unique_ptr<NavPlanner> planner_;
};

inline Vector3 StraightLinePlanner::Held(Vector3 point) const {
    const NavArea* area = nav_.ActiveArea();
    if (!area) return point;
    // Written so that a coordinate that is not a number ends on a wall too.
    auto inside = [](float v, float lo, float hi) { return v >= lo ? (v <= hi ? v : hi) : lo; };
    point.x = inside(point.x, area->minX, area->maxX);
    point.z = inside(point.z, area->minZ, area->maxZ);
    return point;
}

}  // namespace engine
