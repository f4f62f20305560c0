#include "engine/camera/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/math/same_bits.h"

namespace engine {
namespace {

// Depth used for the perspective divide of a point on the camera plane, where the true depth
// of 0 would divide by zero.
constexpr float kMinDepth = 1e-6f;
}  // namespace

Camera* Camera::Main() {
    if (!World::Exists()) return nullptr;
    // The objects FindAllWithTag would list, without the list (asked every frame).
    for (Object* o : World::Current().LiveObjects()) {
        if (!o->ActiveInHierarchy() || o->DestroyRequested() || !o->CompareTag("MainCamera")) continue;
        for (Camera* c : o->ComponentsOf<Camera>())
            if (c->Enabled()) return c;
    }
    return nullptr;
}

void Camera::SetScreenSize(int width, int height) {
    // A zero-sized screen (a minimised window) keeps one pixel so that ratios stay defined.
    screen_.width = std::max(width, 1);
    screen_.height = std::max(height, 1);
}

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

float Camera::TanHalfFov() const {
    return std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Transform& t = transform();
    Vector3 local = t.Rotation().Inverse() * (world - t.Position());
    float depth = local.z;
    float divisor = std::fabs(depth) < kMinDepth ? (depth < 0 ? -kMinDepth : kMinDepth) : depth;
    float tanHalf = TanHalfFov();
    float ndcX = local.x / (divisor * tanHalf * Aspect());
    float ndcY = local.y / (divisor * tanHalf);
    auto w = static_cast<float>(PixelWidth());
    auto h = static_cast<float>(PixelHeight());
    return {(ndcX + 1) * 0.5f * w, (ndcY + 1) * 0.5f * h, depth};
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
    const Transform& t = transform();
    auto w = static_cast<float>(PixelWidth());
    auto h = static_cast<float>(PixelHeight());
    float ndcX = screenPoint.x / w * 2 - 1;
    float ndcY = screenPoint.y / h * 2 - 1;
    float tanHalf = TanHalfFov();
    // The direction with depth 1 in camera space, so scaling it by the near distance lands on
    // the near plane.
    Vector3 local{ndcX * tanHalf * Aspect(), ndcY * tanHalf, 1};
    Quaternion rot = t.Rotation();
    return Ray{t.Position() + rot * (local * nearClipPlane), (rot * local).Normalized()};
}

CameraView::CameraView(const Camera* camera)
    : kind_(camera ? Kind::Camera : Kind::NoCamera), camera_(camera), screen_(Camera::Screen()) {
    if (!camera) return;
    pose_ = &camera->transform();
    poseCount_ = pose_->PoseCount();
    fieldOfView_ = camera->fieldOfView;
    nearClipPlane_ = camera->nearClipPlane;
}

}  // namespace engine
