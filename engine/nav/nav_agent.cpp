/*
 * Each frame the agent is first held on walkable ground; then, with a destination and not stopped,
 * it asks the planner for a new route from where it stands and walks one frame's share. The
 * destination and velocity carry over between frames, and the next pace is built from that
 * velocity.
 */
#include "engine/nav/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/nav/navigation.h"

namespace engine {
namespace {

// Closer than this to the stopping point counts as there: float sums never land exactly.
constexpr float kArrived = 1e-4f;

float PathLength(Vector3 from, const std::vector<Vector3>& corners) {
    float length = 0;
    for (Vector3 c : corners) {
        length += Distance(from, c);
        from = c;
    }
    return length;
}

// The point `distance` along the corners.
Vector3 Walk(Vector3 from, const std::vector<Vector3>& corners, float distance) {
    // With legs of 3 and 4 units, distance 5 uses up the first and ends halfway along the second.
    // Past the last corner the result is that corner.
    for (Vector3 c : corners) {
        float leg = Distance(from, c);
        if (distance < leg) return from + (c - from) * (distance / leg);
        distance -= leg;
        from = c;
    }
    return from;
}

}  // namespace

const Navigation& NavAgent::Nav() const {
    if (!nav_) nav_ = &Navigation::Of(object().world());
    return *nav_;
}

bool NavAgent::SetDestination(Vector3 target) {
    destination_ = Nav().Planner().NearestWalkable(target);
    // Marks a destination as set, not a route as found: Move clears it when the planner finds
    // none.
    hasPath_ = true;
    return true;
}

void NavAgent::ResetPath() {
    hasPath_ = false;
    velocity_ = Vector3::Zero();
}

float NavAgent::RemainingDistance() const {
    if (!hasPath_) return 0;
    Vector3 at = transform().Position();
    if (!Nav().Planner().FindPath(at, destination_, remaining_)) return 0;
    return PathLength(at, remaining_);
}

bool NavAgent::Warp(Vector3 position) {
    transform().SetPosition(Nav().Planner().NearestWalkable(position));
    ResetPath();
    return true;
}

void NavAgent::OnDisable() {
    ResetPath();
}

void NavAgent::OnFrame() {
    // Most agents stand most frames: this part is kept short, the walk is apart.
    const Navigation& nav = Nav();
    Transform& t = object().transform();
    Vector3 at = t.Position();
    const StraightLinePlanner* straight = nav.StraightLines();
    if (Vector3 held = straight ? straight->Held(at) : nav.Planner().NearestWalkable(at); held != at) {
        t.SetPosition(held);
        at = held;
    }
    if (!hasPath_ || isStopped) {
        velocity_ = Vector3::Zero();
        return;
    }
    Move(t, at);
}

void NavAgent::Move(Transform& t, Vector3 at) {
    const NavPlanner& planner = Nav().Planner();
    const float dt = object().world().clock().delta;
    // Also keeps the division by dt below from meeting zero.
    if (dt <= 0) return;  // paused
    if (!planner.FindPath(at, destination_, corners_) || corners_.empty()) {
        ResetPath();
        return;
    }
    float toGo = PathLength(at, corners_) - stoppingDistance;
    // Arriving keeps hasPath_, so an agent pushed away later walks back.
    if (toGo <= kArrived) {
        velocity_ = Vector3::Zero();
        return;
    }
    // With the default settings, from rest and dt 0.1, pace is 0.8 and the step 0.08 units.
    // Nothing slows the agent before the stopping point.
    float pace = std::clamp(velocity_.Magnitude() + acceleration * dt, 0.0f, std::max(speed, 0.0f));
    float step = pace * dt;
    if (step >= toGo - kArrived) step = toGo;  // the last bit of the way lands exactly
    Vector3 next = Walk(at, corners_, step);
    velocity_ = (next - at) / dt;
    t.SetPosition(next);

    Vector3 heading = corners_.front() - at;
    if (updateRotation && (heading.x != 0 || heading.z != 0)) {
        Vector3 f = t.Forward();
        // Yaw 0 faces +z, hence x before z: a heading of (1, 0, 0) gives 90 degrees.
        float yaw = f.x == 0 && f.z == 0 ? 0 : Atan2Deg(f.x, f.z);
        float turned =
            MoveTowardsAngle(yaw, Atan2Deg(heading.x, heading.z), std::max(angularSpeed, 0.0f) * dt);
        // Built from yaw alone, so any pitch or roll is lost.
        t.SetRotation(Quaternion::Euler(0, turned, 0));
    }
}

}  // namespace engine
