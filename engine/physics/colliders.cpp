/*
 * Turns a collider's dimensions, rotation and scale into a frame built around a zero centre, which
 * is placed at the object's position later. Sizes and scales count by absolute value, while the
 * centre offset keeps the scale's sign.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"

namespace engine {
namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

float Along(Vector3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

Vector3 UnitAxis(int i) {
    return i == 0 ? Vector3::Right() : (i == 1 ? Vector3::Up() : Vector3::Forward());
}

}  // namespace

ShapeFrame SphereCollider::FrameAt(const Quaternion& rotation, Vector3 scale) const {
    Vector3 s = Abs(scale);
    ShapeFrame f = Centred(rotation, scale);
    // A ball cannot stretch, so the largest scale wins: radius 0.5 at scale (1, 3, 2) gives 1.5.
    f.shape = WorldShape::Sphere({}, std::fabs(radius) * std::max({s.x, s.y, s.z}));
    return f;
}

ShapeFrame CapsuleCollider::FrameAt(const Quaternion& rotation, Vector3 scale) const {
    int i = static_cast<int>(axis);
    Vector3 s = Abs(scale);
    float along = Along(s, i);
    float across = std::max(Along(s, (i + 1) % 3), Along(s, (i + 2) % 3));
    float r = std::fabs(radius) * across;
    // Height includes the caps: at scale 1, height 2 and radius 0.5 leave 1 - 0.5 = 0.5 each way,
    // while height 0.8 would leave -0.1 and is clamped to 0.
    float halfCore = std::max(std::fabs(height) * along * 0.5f - r, 0.0f);
    ShapeFrame f = Centred(rotation, scale);
    f.reach = (rotation * UnitAxis(i)) * halfCore;
    f.shape = WorldShape::Capsule({}, {}, r);
    return f;
}

ShapeFrame BoxCollider::FrameAt(const Quaternion& rotation, Vector3 scale) const {
    const Quaternion& q = rotation;
    Vector3 axes[3] = {q * Vector3::Right(), q * Vector3::Up(), q * Vector3::Forward()};
    Vector3 half = Scale(Abs(size), Abs(scale)) * 0.5f;
    ShapeFrame f = Centred(rotation, scale);
    f.shape = WorldShape::Box({}, axes, half);
    return f;
}

}  // namespace engine
