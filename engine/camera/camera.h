#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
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
    static int ScreenWidth() { return screen_.width; }
    static int ScreenHeight() { return screen_.height; }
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

    // Both sides at once, for a view to compare in one step.
    struct ScreenSize {
        int width, height;
    };
    static ScreenSize Screen() { return screen_; }

  private:
    float TanHalfFov() const;

    static inline ScreenSize screen_{kDefaultScreenWidth, kDefaultScreenHeight};
};

// Everything a camera's projections (WorldToScreenPoint, ScreenPointToRay) read, to tell whether
// they would come out the same as when it was taken: the camera, its pose in the world, its
// field of view and near plane, and the screen. Values are compared bit for bit (a zero's
// sign can come out in a projection).
class CameraView {
  public:
    CameraView() = default;
    // No camera is a view of its own (an overlay canvas has none).
    explicit CameraView(const Camera* camera);
    // Whether a view of `camera` taken now would be the same, without taking one.
    bool Same(const Camera* camera) const {
        if (kind_ != (camera ? Kind::Camera : Kind::NoCamera) || !SameBits(screen_, Camera::Screen())) return false;
        return !camera || SameCamera(*camera);
    }

  private:
    // Asked every frame by whatever follows a camera: kept inline, and the camera's transform is
    // reached through the pointer kept with the view (a live camera stays on its object).
    bool SameCamera(const Camera& camera) const {
        return camera_.Get() == &camera && SameBits(fieldOfView_, camera.fieldOfView) &&
               SameBits(nearClipPlane_, camera.nearClipPlane) && poseCount_ == pose_->PoseCount();
    }

    // Not taken, taken of no camera, or of one (a camera gone since reads apart from none).
    enum class Kind : unsigned char { NotTaken, NoCamera, Camera };
    Kind kind_ = Kind::NotTaken;
    Handle<const Camera> camera_;
    const Transform* pose_ = nullptr;  // the camera's transform, read only while camera_ lives
    std::uint64_t poseCount_ = 0;  // of the camera's transform
    float fieldOfView_ = 0, nearClipPlane_ = 0;
    Camera::ScreenSize screen_{0, 0};
};

}  // namespace engine
