#pragma once

#include "engine/math/vector3.h"

namespace engine {

// A rotation. Euler angles are in degrees and apply z, then x, then y, as the scenes were authored.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg);
    static Quaternion Euler(Vector3 deg) { return Euler(deg.x, deg.y, deg.z); }
    static Quaternion AngleAxis(float deg, Vector3 axis);
    // A zero direction leaves the rotation unchanged: the caller's current one is returned.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up(),
                                   Quaternion ifZero = Identity());

    Vector3 EulerAngles() const;  // each in [0, 360)
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Quaternion Normalized() const;

    Quaternion operator*(Quaternion o) const {
        return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
                w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
    }
    Vector3 operator*(Vector3 v) const;
    bool operator==(const Quaternion&) const = default;
};

float Angle(Quaternion a, Quaternion b);  // degrees between two rotations

}  // namespace engine
