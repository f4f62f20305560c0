#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector3.h"
#include "engine/nav/navigation.h"

namespace engine {

// Moves its object over the walkable ground toward a destination, once per frame in scaled
// frame time: it speeds up by `acceleration` to `speed`, follows the planner's corners, turns
// about the vertical axis toward where it goes at `angularSpeed`, and stops `stoppingDistance`
// short of the destination. It reads its position from the transform every frame, so a
// position written directly (a knock-back, a respawn) moves the agent with it; the arena's
// walls hold it in even while it stands still.
class NavAgent : public Behaviour {
  public:
    float speed = 3.5f;          // units per second
    float acceleration = 8;      // units per second, per second
    float angularSpeed = 120;    // degrees per second
    float stoppingDistance = 0;  // units
    bool isStopped = false;      // stands still (at once) and keeps its destination
    bool updateRotation = true;

    // The destination becomes the walkable point nearest to `target`.
    bool SetDestination(Vector3 target);
    Vector3 Destination() const { return destination_; }
    bool HasPath() const { return hasPath_; }
    void ResetPath();
    // Along the way from where the object is now; 0 without a destination.
    float RemainingDistance() const;
    // Of the last frame's move.
    Vector3 Velocity() const { return velocity_; }
    // Puts the object at the walkable point nearest to `position`, standing, without a path.
    bool Warp(Vector3 position);

  protected:
    void OnFrame() override;
    void OnDisable() override;

  private:
    // The world's navigation, found on first use: a world's services outlive its objects, and a
    // component stays in the world it was made in.
    const Navigation& Nav() const;
    // One frame's way toward the destination from `at`, where the agent stands.
    void Move(Transform& t, Vector3 at);

    mutable const Navigation* nav_ = nullptr;
    Vector3 destination_;
    bool hasPath_ = false;
    Vector3 velocity_;
    std::vector<Vector3> corners_;
    // The way RemainingDistance measures, kept so that asking each frame allocates nothing.
    mutable std::vector<Vector3> remaining_;
};

}  // namespace engine
