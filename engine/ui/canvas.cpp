/*
 * Computes a screen-space canvas's scale from the screen size, then writes its rectangle,
 * position, rotation and scale so that its units line up with pixels or with the camera's view. A
 * world-space canvas is left where it stands.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/camera/camera.h"
#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

float Canvas::ScaleFactor() const {
    if (renderMode == RenderMode::WorldSpace) return 1;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    // Blending logarithms makes the ratios combine by multiplication: a width ratio of 2 and a
    // height ratio of 1 at match 0.5 give 2^0.5, about 1.41, not 1.5.
    float logWidth = std::log2(static_cast<float>(Camera::ScreenWidth()) / referenceResolution.x);
    float logHeight = std::log2(static_cast<float>(Camera::ScreenHeight()) / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Camera* Canvas::EventCamera() const {
    if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
    return worldCamera.Get();
}

void Canvas::Refresh() {
    if (renderMode == RenderMode::WorldSpace) return;
    auto width = static_cast<float>(Camera::ScreenWidth());
    auto height = static_cast<float>(Camera::ScreenHeight());
    float scale = ScaleFactor();
    if (auto* rect = GetComponent<RectTransform>()) {
        rect->SetSizeDelta({width / scale, height / scale});
        rect->SetPivot({0.5f, 0.5f});
    }
    Transform& t = transform();
    const Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr;
    if (!camera) {
        t.SetPosition({width * 0.5f, height * 0.5f, 0});
        t.SetRotation(Quaternion::Identity());
        t.SetLocalScale({scale, scale, scale});
        return;
    }
    // Fills the camera's view at the plane distance: the view there is 2 d tan(fov/2) high.
    const Transform& eye = camera->transform();
    float viewHeight =
        2 * planeDistance * std::tan(camera->fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
    // World length of one canvas unit: at a 90 degree field of view and distance 100 the view is
    // 200 high, so a canvas 1000 units high gets 0.2.
    float unit = viewHeight / (height / scale);
    t.SetPosition(eye.Position() + eye.Forward() * planeDistance);
    t.SetRotation(eye.Rotation());
    t.SetLocalScale({unit, unit, unit});
}

Canvas* Canvas::RootOf(const Component& element) {
    Canvas* root = nullptr;
    // The walk doesn't stop at the first hit; later finds overwrite it, so the topmost canvas
    // wins.
    for (const Transform* t = &element.transform(); t; t = t->Parent())
        if (auto* c = t->object().GetComponent<Canvas>()) root = c;
    return root;
}

}  // namespace engine
