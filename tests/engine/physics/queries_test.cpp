/*
 * Checks the queries that game code puts to the physics world: which colliders a sphere overlaps,
 * and what a ray meets first. Each test builds a small scene and asks at once, without running a
 * physics step, so the answers must come from the objects as they stand. Layer masks, the trigger
 * option and the active and enabled states decide what may be found. A ray hit carries either a
 * collider or a ground plane.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/ground_plane.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/support/expect_near.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Queries : public ::testing::Test {
  protected:
    World world;
    // Bound to the world above it, which must stay declared first because members are initialised
    // in that order.
    PhysicsWorld& physics = PhysicsWorld::Of(world);

    Object* Make(const std::string& name, std::string_view layer, Vector3 at, Transform* parent = nullptr) {
        Object* o = world.CreateObject(name, parent);
        o->SetLayer(LayerMask::NameToLayer(layer));
        // Set after the parent is given and in world space, so a child's place is not relative to
        // its parent.
        o->transform().SetPosition(at);
        return o;
    }
    template <class T>
    T* Add(Object* o, float radius = 0.5f, bool trigger = false) {
        auto* c = o->AddComponent<T>();
        // A box has no radius, so for BoxCollider the argument is ignored and the box keeps its
        // default size.
        if constexpr (!std::is_same_v<T, BoxCollider>) c->radius = radius;
        c->isTrigger = trigger;
        return c;
    }
};

// Every collider has a reason to be found or left out: soldier is on another layer, pooled is
// inactive, off is disabled and far is out of reach.
TEST_F(Queries, SphereOverlapFindsEachColliderOfTheMaskOnceInCreationOrder) {
    Object* monster = Make("monster", "Monster", {1, 0, 0});
    auto* body = Add<CapsuleCollider>(monster);
    auto* head = Add<SphereCollider>(Make("head", "Monster", {1, 1.5f, 0}, &monster->transform()), 0.3f);
    // Added to the monster after the head was made, so it comes after the head in the results: the
    // order is that of the colliders, not of their objects.
    auto* sense = Add<SphereCollider>(monster, 6, true);
    auto* far = Add<SphereCollider>(Make("far", "Monster", {9, 0, 0}));
    auto* soldier = Add<CapsuleCollider>(Make("soldier", "Player", {0, 0, 0}));
    Object* pooled = Make("pooled", "Monster", {0, 0, 1});
    Add<SphereCollider>(pooled);
    pooled->SetActive(false);
    auto* off = Add<BoxCollider>(Make("crate", "Monster", {-1, 0, 0}));
    off->SetEnabled(false);

    const std::uint32_t monsters = LayerMask::GetMask({"Monster"});
    EXPECT_THAT(physics.OverlapSphere({0, 0, 0}, 2, monsters), ElementsAre(body, head, sense));
    EXPECT_THAT(physics.OverlapSphere({0, 0, 0}, 2, monsters, QueryTriggers::Ignore),
                ElementsAre(body, head));
    // far is exactly 2 away, equal to 1.5 + 0.5, so volumes that only touch count as overlapping.
    // sense reaches the query from 6 away by its own radius of 6.
    EXPECT_THAT(physics.OverlapSphere({7, 0, 0}, 1.5f, monsters), ElementsAre(sense, far));
    EXPECT_THAT(physics.OverlapSphere({0, 0, 0}, 2, LayerMask::GetMask({"PlayerChild"})), IsEmpty());
    // The static form takes no world and here no mask, and still finds this world's colliders on
    // both the Monster and the Player layer, triggers included. The monster's body stays out, as
    // it is 1 away and the radii add up to 0.6.
    EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 0.1f), ElementsAre(sense, soldier));
}

// The ray runs from (0, 10, -10) to the origin, a length of sqrt(200) = 14.14, so a reach of 100
// meets the ground and a reach of 14 stops just short.
TEST_F(Queries, RayMeetsTheGroundWithinItsReach) {
    Object* ground = Make("Ground", "Environment", {0, 0, 0});
    auto* plane = ground->AddComponent<GroundPlane>();
    const Ray fromCamera{{0, 10, -10}, Vector3{0, -10, 10}.Normalized()};
    const std::uint32_t env = LayerMask::GetMask({"Environment"});

    auto hit = physics.Raycast(fromCamera, 100, env);
    ASSERT_TRUE(hit);
    testing::ExpectNear(hit->point, {0, 0, 0}, 1e-4f);
    EXPECT_NEAR(hit->distance, std::sqrt(200.0f), 1e-4f);
    EXPECT_EQ(hit->normal, Vector3::Up());
    EXPECT_EQ(hit->ground, plane);
    // A ground hit leaves the collider null, so callers must check it before use.
    EXPECT_EQ(hit->collider, nullptr);

    EXPECT_FALSE(physics.Raycast(fromCamera, 14, env));
    EXPECT_FALSE(physics.Raycast(fromCamera, 100, LayerMask::GetMask({"Monster"})));
    EXPECT_FALSE(physics.Raycast(Ray{{0, -1, 0}, {0, 1, 0}}, 100, env));  // seen from above only
}

// Joins camera and physics: the camera looks at the origin, so the ray through the middle of the
// screen must land there. The tolerance is wider than for the ray built by hand above.
TEST_F(Queries, TouchRayThroughTheScreenCentreMeetsTheGroundBelowTheCamera) {
    Make("Ground", "Environment", {0, 0, 0})->AddComponent<GroundPlane>();
    Object* eye = world.CreateObject("Main Camera");
    eye->transform().SetPosition({0, 10, -10});
    eye->transform().LookAt({0, 0, 0});
    auto* camera = eye->AddComponent<Camera>();
    Ray touch =
        camera->ScreenPointToRay(Vector2{Camera::ScreenWidth() / 2.0f, Camera::ScreenHeight() / 2.0f});
    auto hit = physics.Raycast(touch, 100, LayerMask::GetMask({"Environment"}));
    ASSERT_TRUE(hit);
    testing::ExpectNear(hit->point, {0, 0, 0}, 1e-3f);
    EXPECT_FALSE(physics.Raycast(touch, 100, LayerMask::GetMask({""})));
}

TEST_F(Queries, MaskOfAnUnnamedLayerIsBit31AndMeetsNoGround) {
    std::vector<std::string> errors;
    // The sink writes to a local vector by reference, so it has to be removed before the test
    // ends.
    int sink = AddLogSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error) errors.emplace_back(m);
    });
    Make("Ground", "Environment", {0, 0, 0})->AddComponent<GroundPlane>();
    Object* wrong = world.CreateObject("Ground31");
    // Set before the ground is added, so the component meets layer 31 from the start; that is the
    // one error expected.
    wrong->SetLayer(31);
    wrong->transform().SetPosition({0, 1, 0});
    wrong->AddComponent<GroundPlane>();
    RemoveLogSink(sink);
    EXPECT_EQ(errors.size(), 1u);

    const std::uint32_t locked = LayerMask::Bit(LayerMask::NameToLayer(""));
    EXPECT_EQ(locked, 1u << 31);
    const Ray down{{0, 10, 0}, {0, -1, 0}};
    EXPECT_FALSE(physics.Raycast(down, 100, locked));
    auto any = physics.Raycast(down, 100, kAllLayers);
    ASSERT_TRUE(any);
    // Ground31 lies at y = 1 and would be met first, at distance 9; a hit at y = 0 shows that even
    // a mask of all layers does not find it.
    EXPECT_EQ(any->point.y, 0);  // the ground on layer 31 is passed through

    // A collider may still sit on layer 31; only ground is kept off it.
    Object* marker = world.CreateObject("marker");
    marker->SetLayer(31);
    marker->transform().SetPosition({0, 5, 0});
    auto* box = marker->AddComponent<BoxCollider>();
    auto hit = physics.Raycast(down, 100, locked);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box);
}

// Zone, crate and ground share a layer, so only distance, the trigger option and the active state
// choose between them.
TEST_F(Queries, RayTakesTheNearestColliderOrGround) {
    Make("Ground", "Environment", {0, 0, 0})->AddComponent<GroundPlane>();
    Object* crate = Make("crate", "Environment", {0, 0.5f, 3});
    auto* box = crate->AddComponent<BoxCollider>();
    auto* zone = Add<SphereCollider>(Make("zone", "Environment", {0, 1, 0}), 3, true);
    const Ray low{{0, 0.5f, -5}, {0, 0, 1}};
    const std::uint32_t env = LayerMask::GetMask({"Environment"});

    auto hit = physics.Raycast(low, 100, env);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, zone);
    // The ray passes 0.5 below the zone's centre, so it enters sqrt(9 - 0.25) = 2.96 before the
    // middle: 5 - 2.96 = 2.04 from its start.
    EXPECT_NEAR(hit->distance, 5 - std::sqrt(9 - 0.25f), 1e-4f);

    hit = physics.Raycast(low, 100, env, QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box);
    // With triggers ignored the ray goes on to the crate, whose near face is at z = 2.5, half a
    // unit before its centre: 2.5 + 5 = 7.5.
    EXPECT_NEAR(hit->distance, 7.5f, 1e-4f);
    testing::ExpectNear(hit->point, {0, 0.5f, 2.5f}, 1e-4f);

    // Starting inside the zone, the ray passes out of it to the crate.
    hit = physics.Raycast(Ray{{0, 0.5f, 0}, {0, 0, 1}}, 100, env);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box);

    // The ray straight down at z = 3 would meet the active crate's top at y = 1, at distance 9.
    // With the crate inactive it reaches the ground at 10.
    crate->SetActive(false);
    hit = physics.Raycast(Ray{{0, 10, 3}, {0, -1, 0}}, 100, env, QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, nullptr);
    EXPECT_EQ(hit->distance, 10);
}

}  // namespace
}  // namespace engine
