/*
 * Holds three floats as a plain value, with arithmetic that returns new vectors and free functions
 * for products, blending and stepping. The compound operators assign the result of the plain ones,
 * and length, normalising, Distance and MoveTowards rest on SqrMagnitude. What needs a square root
 * is not constexpr.
 */
#pragma once

#include <cmath>

namespace engine {

// A point or direction in the left-handed, y-up space of the scenes (x right, z forward).
struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    // Exact, by component: -0 equals 0, and a vector holding a NaN differs even from itself.
    constexpr bool operator==(const Vector3&) const = default;

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // A vector too short to have a direction normalises to zero rather than to NaN.
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > 1e-5f ? *this / m : Zero();
    }
};

constexpr Vector3 operator*(float s, Vector3 v) {
    return v * s;
}

constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Order matters: Cross(Up, Forward) is Right, and swapping the two flips the sign.
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}
constexpr Vector3 Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
// Unclamped linear interpolation is rarely wanted; t is clamped to [0, 1].
constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return a + (b - a) * t;
}
inline Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.Magnitude();
    // The zero test matters for a negative maxDelta: with m 0 and maxDelta -1 the first test
    // fails, and the division below would give NaN.
    if (m <= maxDelta || m == 0) return target;
    // From the origin to (3, 0, 4) with maxDelta 2, m is 5 and the step is (1.2, 0, 1.6).
    return current + d / m * maxDelta;
}

}  // namespace engine
