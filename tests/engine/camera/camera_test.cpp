#include <gtest/gtest.h>

#include "tests/engine/support/expect_near.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/camera/follow_camera.h"
#include "engine/core/world.h"

namespace engine {
namespace {

using testing::ExpectNear;

// A 90-degree camera (tan 45° = 1) on the default 1920 x 1080 screen: at depth z the view
// spans ±z vertically and ±z·16/9 horizontally.
class Cameras : public ::testing::Test {
  protected:
    void SetUp() override {
        camera = world.CreateObject("Main Camera")->AddComponent<Camera>();
        camera->fieldOfView = 90;
        camera->nearClipPlane = 0.5f;
    }
    void TearDown() override {
        Camera::SetScreenSize(Camera::kDefaultScreenWidth, Camera::kDefaultScreenHeight);
    }
    World world;
    Camera* camera = nullptr;
};

TEST_F(Cameras, WorldToScreenPointGivesPixelsAndDepth) {
    struct Case {
        Vector3 world, screen;
    };
    const float right = 10.0f * 16 / 9;
    for (Case c : {Case{{0, 0, 10}, {960, 540, 10}}, Case{{0, 5, 10}, {960, 810, 10}},
                   Case{{right, -10, 10}, {1920, 0, 10}}, Case{{0, 5, -10}, {960, 270, -10}}}) {
        ExpectNear(camera->WorldToScreenPoint(c.world), c.screen);
    }
    // Turned to look along +x from (1, 2, 3).
    camera->transform().SetPosition({1, 2, 3});
    camera->transform().SetEulerAngles({0, 90, 0});
    ExpectNear(camera->WorldToScreenPoint({9, 2, 3}), {960, 540, 8});
    ExpectNear(camera->WorldToScreenPoint({9, 6, 3}), {960, 810, 8});
    // A point on the camera plane stays finite.
    Vector3 onPlane = camera->WorldToScreenPoint({1, 3, 3});
    EXPECT_TRUE(std::isfinite(onPlane.x) && std::isfinite(onPlane.y));
}

TEST_F(Cameras, RayThroughAScreenPointStartsOnTheNearPlane) {
    Ray centre = camera->ScreenPointToRay(Vector2{960, 540});
    ExpectNear(centre.origin, {0, 0, 0.5f});
    ExpectNear(centre.direction, {0, 0, 1});
    Ray top = camera->ScreenPointToRay(Vector2{960, 1080});
    ExpectNear(top.origin, {0, 0.5f, 0.5f});
    ExpectNear(top.direction, Vector3{0, 1, 1}.Normalized());
    // Looking down at the ground from 10 up: the centre ray meets y = 0 straight below.
    camera->transform().SetPosition({2, 10, 3});
    camera->transform().SetEulerAngles({90, 0, 0});
    Ray down = camera->ScreenPointToRay(Vector2{960, 540});
    ExpectNear(down.direction, {0, -1, 0});
    ExpectNear(down.PointAt(9.5f), {2, 0, 3});
    // Every point along a ray projects back onto the pixel it came from.
    Ray corner = camera->ScreenPointToRay(Vector2{100, 900});
    Vector3 back = camera->WorldToScreenPoint(corner.PointAt(30));
    EXPECT_NEAR(back.x, 100, 1e-2f);
    EXPECT_NEAR(back.y, 900, 1e-2f);
}

TEST_F(Cameras, ScreenSizeSetsTheAspect) {
    Camera::SetScreenSize(1080, 1080);
    ExpectNear(camera->WorldToScreenPoint({10, 0, 10}), {1080, 540, 10});
    Camera::SetScreenSize(0, -5);  // a minimised window keeps one pixel
    EXPECT_EQ(camera->PixelWidth(), 1);
    EXPECT_EQ(camera->PixelHeight(), 1);
}

TEST_F(Cameras, MainIsTheEnabledCameraOfAnActiveMainCameraObject) {
    EXPECT_EQ(Camera::Main(), nullptr);  // not tagged
    Object* tagged = world.CreateObject("Eye");
    tagged->SetTag("MainCamera");
    auto* eye = tagged->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), eye);
    eye->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    eye->SetEnabled(true);
    tagged->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // Of two, the first made that may serve; one asked to go no longer does.
    tagged->SetActive(true);
    Object* second = world.CreateObject("Second");
    second->SetTag("MainCamera");
    auto* spare = second->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), eye);
    world.Destroy(tagged);
    EXPECT_EQ(Camera::Main(), spare);
}

TEST_F(Cameras, FollowKeepsTheOffsetAfterTheTargetMoves) {
    struct Walker : Behaviour {
        void OnFrame() override { transform().Translate({1, 0, 0}); }
    };
    Object* soldier = world.CreateObject("Player");
    soldier->AddComponent<Walker>();
    // Created before the soldier moves, so only the late step can see the new position.
    auto* follow = camera->object().AddComponent<FollowCamera>();
    follow->target = soldier;
    follow->height = 3;
    follow->distance = 4;
    world.Frame(1.0f / 60);
    ExpectNear(camera->transform().Position(), {1, 3, -4});
    ExpectNear(camera->transform().Forward(), Vector3{0, -3, 4}.Normalized());
    world.Destroy(soldier);
    world.Frame(1.0f / 60);
    world.Frame(1.0f / 60);  // nothing left to follow: stays put
    EXPECT_FALSE(follow->target);
    ExpectNear(camera->transform().Position(), {1, 3, -4});
}

}  // namespace
}  // namespace engine
