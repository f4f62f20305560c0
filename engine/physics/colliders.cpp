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

WorldShape SphereCollider::ShapeAt(const Pose& pose) const {
    Vector3 s = Abs(pose.scale);
    return WorldShape::Sphere(pose.Point(center), std::fabs(radius) * std::max({s.x, s.y, s.z}));
}

WorldShape CapsuleCollider::ShapeAt(const Pose& pose) const {
    int i = static_cast<int>(axis);
    Vector3 s = Abs(pose.scale);
    float along = Along(s, i);
    float across = std::max(Along(s, (i + 1) % 3), Along(s, (i + 2) % 3));
    float r = std::fabs(radius) * across;
    float halfCore = std::max(std::fabs(height) * along * 0.5f - r, 0.0f);
    Vector3 c = pose.Point(center);
    Vector3 dir = pose.rotation * UnitAxis(i);
    return WorldShape::Capsule(c - dir * halfCore, c + dir * halfCore, r);
}

WorldShape BoxCollider::ShapeAt(const Pose& pose) const {
    const Quaternion& q = pose.rotation;
    Vector3 axes[3] = {q * Vector3::Right(), q * Vector3::Up(), q * Vector3::Forward()};
    Vector3 half = Scale(Abs(size), Abs(pose.scale)) * 0.5f;
    return WorldShape::Box(pose.Point(center), axes, half);
}

}  // namespace engine
