#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
