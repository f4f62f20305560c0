#include "engine/math/quaternion.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <numbers>

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

float Wrap360(float deg) {
    // fmod gives back an angle already under a turn as it is: only others pay for the call.
    float r = deg > -360.0f && deg < 360.0f ? deg : std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r = 0;
    return r;
}
}  // namespace

namespace {
// AngleAxis about an axis already of unit length (normalising it gives it back bit for bit). A
// turn by +0 is {+0, +0, +0, 1} exactly, as sin(+0) and cos(+0) give, without calling them: most
// turns are about one axis.
Quaternion TurnAboutUnitAxis(float deg, Vector3 n) {
    if (std::bit_cast<std::uint32_t>(deg) == 0) return {0, 0, 0, 1};
    float half = deg * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}
}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    Quaternion qx = TurnAboutUnitAxis(xDeg, Vector3::Right());
    Quaternion qy = TurnAboutUnitAxis(yDeg, Vector3::Up());
    Quaternion qz = TurnAboutUnitAxis(zDeg, Vector3::Forward());
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n == Vector3::Zero()) return Identity();
    float half = deg * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return Identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up, Quaternion ifZero) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return ifZero;
    Vector3 r = Cross(up, f).Normalized();
    if (r == Vector3::Zero()) {
        // Looking straight along up: any right axis perpendicular to forward will do.
        r = Cross(Vector3::Forward(), f).Normalized();
        if (r == Vector3::Zero()) r = Vector3::Right();
    }
    Vector3 u = Cross(f, r);
    // Rotation matrix columns are r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    Quaternion q;
    float trace = m00 + m11 + m22;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Cross(u, v) * 2.0f;
    return v + t * w + Cross(u, t);
}

Vector3 Quaternion::EulerAngles() const {
    // Inverse of y * x * z: pitch from the rotated forward's y, yaw and roll from the rest.
    float sinX = 2.0f * (w * x - y * z);
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float ex, ey, ez;
    if (std::fabs(sinX) > 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg;
        ez = 0;
    } else {
        // asin(±0) is ±0 and atan2(±0, x > 0) is ±0: a turn about y alone (most of them) calls
        // neither for its other two angles.
        ex = (sinX == 0 ? sinX : std::asin(sinX)) * kRadToDeg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
        const float zy = 2.0f * (x * y + w * z), zx = 1.0f - 2.0f * (x * x + z * z);
        ez = (zy == 0 && zx > 0 ? zy : std::atan2(zy, zx)) * kRadToDeg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

float Angle(Quaternion a, Quaternion b) {
    // In double: acos is too coarse near 1 in single precision for small angles.
    auto dot = [](Quaternion p, Quaternion q) {
        return double(p.x) * q.x + double(p.y) * q.y + double(p.z) * q.z + double(p.w) * q.w;
    };
    double d = std::fabs(dot(a, b)) / std::sqrt(dot(a, a) * dot(b, b));
    d = std::min(d, 1.0);
    return static_cast<float>(2.0 * std::acos(d) * 180.0 / std::numbers::pi);
}

}  // namespace engine
