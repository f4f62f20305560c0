#pragma once

#include "engine/core/component.h"
#include "engine/math/ray.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// A perspective view of the scene: the camera looks along its object's forward axis (z) with
// y up. Screen points are pixels from the bottom-left corner of the screen.
class Camera : public Component {
  public:
    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;

    // The enabled camera on the first active object tagged "MainCamera", or null.
    static Camera* Main();

    // The screen every camera draws to; the window front end sets the real size.
    static void SetScreenSize(int width, int height);
    static int ScreenWidth();
    static int ScreenHeight();
    static constexpr int kDefaultScreenWidth = 1920;
    static constexpr int kDefaultScreenHeight = 1080;

    int PixelWidth() const { return ScreenWidth(); }
    int PixelHeight() const { return ScreenHeight(); }
    float Aspect() const;

    // x, y in pixels; z is the depth in front of the camera (negative behind it). A point behind
    // the camera comes out mirrored through the screen centre, as the projection divides by z.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // From the near plane through the screen point (z of the point is ignored).
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    Ray ScreenPointToRay(Vector3 screenPoint) const {
        return ScreenPointToRay(Vector2{screenPoint.x, screenPoint.y});
    }

  private:
    float TanHalfFov() const;
};

}  // namespace engine
