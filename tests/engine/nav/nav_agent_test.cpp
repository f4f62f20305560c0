/*
 * Drives agents through a headless world frame by frame and compares their position, velocity,
 * heading and path with values worked out by hand. The fixture owns the world and the runner, and
 * a test makes an agent, gives it a destination and runs a counted number of frames. The early
 * tests add no area or planner and expect straight ways, while the last two bring in walls and a
 * planner with corners.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/runner.h"
#include "engine/core/world.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_area.h"
#include "engine/nav/navigation.h"
#include "tests/engine/support/expect_near.h"

namespace engine {
namespace {

// Frame counts in the tests rest on this step: 60 frames make one second, so a speed of 6 covers
// 0.1 a frame.
constexpr float kFrame = 1.0f / 60;

class Agents : public ::testing::Test {
  protected:
    World world;
    // Declared after the world because members are built in order and the runner is constructed
    // from it.
    HeadlessRunner runner{world, kFrame};

    // The default acceleration adds about 16,667 units per second in a single frame, so an agent
    // has its full speed from the first frame and distance is simply speed times time.
    NavAgent* MakeAgent(Vector3 at, float speed, float acceleration = 1e6f) {
        Object* o = world.CreateObject("unit");
        o->transform().SetPosition(at);
        auto* a = o->AddComponent<NavAgent>();
        a->speed = speed;
        a->acceleration = acceleration;
        return a;
    }
    // Degrees from +z toward +x: facing +z gives 0 and facing +x gives 90.
    float Yaw(const NavAgent* a) {
        Vector3 f = a->transform().Forward();
        return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
    }
};

TEST_F(Agents, ReachesTheDestinationAtItsSpeedAndStaysThere) {
    NavAgent* a = MakeAgent({0, 0, 0}, 5);
    a->SetDestination({10, 0, 0});
    EXPECT_FLOAT_EQ(a->RemainingDistance(), 10);
    runner.RunFrames(60);  // one second
    EXPECT_NEAR(a->transform().Position().x, 5, 1e-4f);
    EXPECT_NEAR(a->Velocity().x, 5, 1e-3f);
    EXPECT_NEAR(a->RemainingDistance(), 5, 1e-4f);
    // The last 5 units take 60 frames; the five spare ones show that the agent neither overshoots
    // nor drifts after arriving.
    runner.RunFrames(65);
    EXPECT_EQ(a->transform().Position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(a->Velocity(), Vector3::Zero());
    EXPECT_EQ(a->RemainingDistance(), 0);
}

TEST_F(Agents, SpeedsUpAtItsAcceleration) {
    NavAgent* a = MakeAgent({0, 0, 0}, 4, 8);
    a->SetDestination({0, 0, 100});
    runner.RunFrames(30);  // 8/60 more each frame up to 4: covers (8/3600) * (1 + ... + 30)
    // The sum is 465, about 1.033 units. It starts at 1 because a frame's gain in speed already
    // counts in that frame's move.
    EXPECT_NEAR(a->transform().Position().z, 8.0f / 3600 * 465, 1e-3f);
    EXPECT_NEAR(a->Velocity().z, 4, 1e-3f);
    runner.RunFrames(30);
    EXPECT_NEAR(a->transform().Position().z, 8.0f / 3600 * 465 + 2, 2e-3f);
}

TEST_F(Agents, TurnsTowardItsWayAtItsTurningSpeed) {
    NavAgent* a = MakeAgent({0, 0, 0}, 1);
    a->angularSpeed = 90;
    a->SetDestination({10, 0, 0});  // facing +z, going +x
    runner.RunFrames(30);
    EXPECT_NEAR(Yaw(a), 45, 1e-2f);
    EXPECT_NEAR(a->transform().Position().x, 0.5f, 1e-4f);  // it walks its way while turning
    // Another second could turn it 90 degrees further, to 135, so the turn has to end on the
    // heading of its way.
    runner.RunFrames(60);
    EXPECT_NEAR(Yaw(a), 90, 1e-2f);
}

TEST_F(Agents, StopsAtTheStoppingDistance) {
    NavAgent* a = MakeAgent({0, 0, 0}, 5);
    a->stoppingDistance = 2;
    a->SetDestination({10, 0, 0});
    runner.RunFrames(180);
    EXPECT_NEAR(a->transform().Position().x, 8, 1e-3f);
    EXPECT_EQ(a->Velocity(), Vector3::Zero());
    EXPECT_NEAR(a->RemainingDistance(), 2, 1e-3f);
    EXPECT_TRUE(a->HasPath());
}

TEST_F(Agents, StopFlagHoldsAtOnceAndKeepsTheDestination) {
    NavAgent* a = MakeAgent({0, 0, 0}, 6);
    a->SetDestination({10, 0, 0});
    runner.RunFrames(10);
    a->isStopped = true;
    runner.RunFrames(1);
    float x = a->transform().Position().x;
    EXPECT_EQ(a->Velocity(), Vector3::Zero());
    runner.RunFrames(10);
    EXPECT_EQ(a->transform().Position().x, x);
    a->isStopped = false;
    runner.RunFrames(10);
    EXPECT_NEAR(a->transform().Position().x, x + 1, 1e-4f);

    a->object().SetActive(false);  // a pooled unit loses its way
    a->object().SetActive(true);
    EXPECT_FALSE(a->HasPath());
    runner.RunFrames(10);
    EXPECT_NEAR(a->transform().Position().x, x + 1, 1e-4f);
}

TEST_F(Agents, FollowsAPositionWrittenDirectly) {
    NavAgent* a = MakeAgent({0, 0, 0}, 6);  // 0.1 a frame
    a->SetDestination({10, 0, 0});
    runner.RunFrames(10);
    a->transform().SetPosition({0, 0, 5});
    // The distance is measured from the written position before any frame has run: the root of 10
    // squared plus 5 squared.
    EXPECT_NEAR(a->RemainingDistance(), std::sqrt(125.0f), 1e-4f);
    runner.RunFrames(1);
    Vector3 expected = Vector3{0, 0, 5} + Vector3{10, 0, -5}.Normalized() * 0.1f;
    testing::ExpectNear(a->transform().Position(), expected, 1e-4f);
}

TEST_F(Agents, MovesInScaledFrameTime) {
    NavAgent* a = MakeAgent({0, 0, 0}, 5);
    a->SetDestination({100, 0, 0});
    world.SetTimeScale(2);
    runner.RunFrames(30);
    EXPECT_NEAR(a->transform().Position().x, 5, 1e-4f);
    world.SetTimeScale(0);
    runner.RunFrames(30);
    EXPECT_NEAR(a->transform().Position().x, 5, 1e-4f);
}

TEST_F(Agents, ArenaWallsHoldAgentsDestinationsAndWarps) {
    Object* arena = world.CreateObject("arena");
    auto* area = arena->AddComponent<NavArea>();
    area->minX = -5;
    area->maxX = 5;
    area->minZ = -5;
    area->maxZ = 5;
    NavAgent* a = MakeAgent({0, 0, 0}, 5);
    a->SetDestination({20, 0, 1});
    EXPECT_EQ(a->Destination(), (Vector3{5, 0, 1}));
    runner.RunFrames(120);
    testing::ExpectNear(a->transform().Position(), {5, 0, 1}, 1e-4f);

    a->transform().SetPosition({0, 0, 9});  // pushed through a wall: back inside at the next frame
    // Stopped, so that only the walls can move it and not a step toward its destination.
    a->isStopped = true;
    runner.RunFrames(1);
    EXPECT_EQ(a->transform().Position(), (Vector3{0, 0, 5}));

    EXPECT_TRUE(a->Warp({100, 2, -100}));
    EXPECT_EQ(a->transform().Position(), (Vector3{5, 2, -5}));
    EXPECT_FALSE(a->HasPath());
}

// A stand-in for a navigation mesh: a pillar west of x = 0 below z = 5 is walked around.
struct AroundPillar : NavPlanner {
    Vector3 NearestWalkable(Vector3 p) const override { return p; }
    // The corners leave out the starting point. At the corner itself z is 5, so a path asked for
    // from there leads straight to the goal.
    bool FindPath(Vector3 from, Vector3 to, std::vector<Vector3>& corners) const override {
        corners.clear();
        if (from.x <= 0 && from.z < 5) corners.push_back({0, from.y, 5});
        corners.push_back(to);
        return true;
    }
};

TEST_F(Agents, FollowTheCornersOfAnotherPlanner) {
    Navigation::Of(world).SetPlanner(std::make_unique<AroundPillar>());
    NavAgent* a = MakeAgent({0, 0, 0}, 6);
    a->SetDestination({10, 0, 0});
    EXPECT_NEAR(a->RemainingDistance(), 5 + std::sqrt(125.0f), 1e-4f);
    runner.RunFrames(60);  // 6 units: the corner, then one unit on
    Vector3 expected = Vector3{0, 0, 5} + Vector3{10, 0, -5}.Normalized();
    testing::ExpectNear(a->transform().Position(), expected, 1e-3f);
}

}  // namespace
}  // namespace engine
