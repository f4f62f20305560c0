#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_point.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

void ExpectNear(std::optional<Vector2> actual, Vector2 expected) {
    ASSERT_TRUE(actual.has_value());
    EXPECT_NEAR(actual->x, expected.x, 1e-2f);
    EXPECT_NEAR(actual->y, expected.y, 1e-2f);
}

// A 90-degree camera at the origin looking along z on the default 1920 x 1080 screen, and a
// canvas made for half that size (so one canvas unit is two pixels).
class CanvasPoints : public ::testing::Test {
  protected:
    void SetUp() override {
        camera = world.CreateObject("Main Camera")->AddComponent<Camera>();
        camera->fieldOfView = 90;
        Object* o = world.CreateObject("HPCanvas");
        canvasRect = o->AddComponent<RectTransform>();
        canvas = o->AddComponent<Canvas>();
        canvas->referenceResolution = {960, 540};
        bar = world.CreateObject("bar", &o->transform())->AddComponent<RectTransform>();
        bar->SetAnchoredPosition({100, 0});
    }
    World world;
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* canvasRect = nullptr;
    RectTransform* bar = nullptr;
};

TEST_F(CanvasPoints, WorldPointLandsInAnOverlayCanvas) {
    // (0, 5, 10) is seen half way up the upper half: screen (960, 810), 270 px above the centre.
    ExpectNear(WorldToCanvasPoint(*camera, {0, 5, 10}, *canvasRect, nullptr), {0, 135});
    // In a rectangle placed 100 units right of the centre.
    ExpectNear(WorldToCanvasPoint(*camera, {0, 5, 10}, *bar, nullptr), {-100, 135});
    ExpectNear(ScreenPointToLocalPointInRectangle(*canvasRect, {0, 0}, nullptr), {-480, -270});
}

TEST_F(CanvasPoints, WorldPointLandsInACameraCanvas) {
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 10;
    // The canvas fills the view at depth 10, so the point lands where it does on an overlay.
    ExpectNear(WorldToCanvasPoint(*camera, {0, 5, 10}, *canvasRect, camera), {0, 135});
    ExpectNear(WorldToCanvasPoint(*camera, {4, -2, 40}, *canvasRect, camera), {27, -13.5f});
}

TEST_F(CanvasPoints, PointBehindTheCameraProjectsMirrored) {
    Vector3 screen = camera->WorldToScreenPoint({0, 5, -10});
    EXPECT_FLOAT_EQ(screen.z, -10);
    EXPECT_NEAR(screen.y, 270, 1e-3f);
    // A bar that follows such a point negates it, as the battle's bars do.
    Vector3 flipped = -screen;
    ExpectNear(ScreenPointToLocalPointInRectangle(*canvasRect, {flipped.x, flipped.y}, nullptr),
               {-960, -405});
}

TEST_F(CanvasPoints, RayAlongThePlaneOrAwayFromItMissesTheRectangle) {
    canvas->renderMode = Canvas::RenderMode::WorldSpace;
    Object& o = canvasRect->object();
    o.transform().SetPosition({0, 0, 10});
    o.transform().SetEulerAngles({0, 90, 0});  // seen edge-on
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(*canvasRect, {960, 540}, camera).has_value());
    o.transform().SetEulerAngles({0, 0, 0});
    o.transform().SetPosition({0, 0, -10});  // behind the camera
    EXPECT_FALSE(ScreenPointToLocalPointInRectangle(*canvasRect, {960, 540}, camera).has_value());
}

// After each change the cache answers what a fresh conversion gives, bit for bit, with the
// canvas refreshed as a fresh conversion leaves it (the fresh call, made second, refreshes it
// again: an answer from a canvas left stale would differ).
TEST_F(CanvasPoints, CachedConversionFollowsEveryChangeItDependsOn) {
    Object* outer = world.CreateObject("Outer");
    Object* other = world.CreateObject("Other");
    other->AddComponent<RectTransform>();
    Canvas* otherCanvas = other->AddComponent<Canvas>();
    otherCanvas->referenceResolution = {1920, 1080};
    Camera* spare = world.CreateObject("Spare Camera")->AddComponent<Camera>();
    spare->transform().SetPosition({0, 0, -20});
    RectTransform* inner = world.CreateObject("Inner", &bar->transform())->AddComponent<RectTransform>();
    inner->SetAnchoredPosition({7, -3});
    Vector2 point{700, 300};
    const Camera* eventCamera = nullptr;
    const std::function<void()> changes[] = {
        [] {},  // nothing: the kept answer
        [&] { point = {701, 300}; },
        [&] { point = {-0.0f, 0}; },
        [&] { point = {0, 0}; },  // only a zero's sign
        [&] { Camera::SetScreenSize(1000, 1000); },
        [&] { Camera::SetScreenSize(Camera::kDefaultScreenWidth, Camera::kDefaultScreenHeight); },
        [&] { canvas->referenceResolution = {1280, 720}; },
        [&] { canvas->matchWidthOrHeight = 1; },
        [&] { canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera; },
        [&] { canvas->worldCamera = camera; },
        [&] { eventCamera = camera; },
        [&] { camera->transform().SetPosition({1, 2, -3}); },
        [&] { camera->transform().SetEulerAngles({0, 10, 0}); },
        [&] { camera->fieldOfView = 70; },
        [&] { camera->nearClipPlane = 1; },
        [&] { canvas->planeDistance = 40; },
        [&] { canvasRect->SetSizeDelta({5, 5}); },  // undone by the canvas's refresh
        [&] { canvasRect->transform().SetLocalScale({3, 3, 3}); },  // likewise
        [&] { bar->SetAnchoredPosition({-50, 20}); },
        [&] { bar->transform().SetLocalEulerAngles({0, 0, 30}); },
        [&] { inner->transform().SetLocalScale({2, 1, 1}); },
        [&] { canvasRect->transform().SetParent(&outer->transform()); },
        [&] { outer->transform().SetPosition({5, 0, 0}); },
        [&] { outer->AddComponent<Canvas>(); },  // the outer canvas now places the tree
        [&] { outer->transform().SetLocalScale({2, 2, 2}); },
        [&] { world.Destroy(outer->GetComponent<Canvas>()); },  // marked: no longer counts
        [&] { world.Frame(0.02f); },
        [&] { bar->transform().SetParent(&other->transform(), false); },
        [&] { canvas->renderMode = Canvas::RenderMode::ScreenSpaceOverlay; },
        [&] { eventCamera = nullptr; },
        [&] {
            otherCanvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
            otherCanvas->worldCamera = spare;
        },
        [&] {
            world.Destroy(&spare->object());  // the canvas falls back to overlay placing
            world.Frame(0.02f);
        },
    };
    CanvasPointCache cache;
    int step = 0;
    for (const auto& change : changes) {
        change();
        const std::optional<Vector2> cached = cache.Convert(*inner, point, eventCamera);
        const std::optional<Vector2> fresh = ScreenPointToLocalPointInRectangle(*inner, point, eventCamera);
        ASSERT_EQ(cached.has_value(), fresh.has_value()) << "change " << step;
        if (cached) EXPECT_EQ(std::memcmp(&*cached, &*fresh, sizeof(Vector2)), 0) << "change " << step;
        // Asked again with nothing changed in between: still the same.
        const std::optional<Vector2> again = cache.Convert(*inner, point, eventCamera);
        ASSERT_EQ(again.has_value(), fresh.has_value()) << "change " << step;
        if (again) EXPECT_EQ(std::memcmp(&*again, &*fresh, sizeof(Vector2)), 0) << "change " << step;
        ++step;
    }
    Camera::SetScreenSize(Camera::kDefaultScreenWidth, Camera::kDefaultScreenHeight);
}

}  // namespace
}  // namespace engine
