#pragma once

#include <limits>
#include <numbers>
#include <type_traits>

namespace engine {

inline constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float kRad2Deg = 180.0f / std::numbers::pi_v<float>;

template <class T>
constexpr T Clamp(T v, std::type_identity_t<T> lo, std::type_identity_t<T> hi) {
    return v < lo ? lo : (hi < v ? hi : v);
}
constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}

// t is clamped to [0, 1], as for vectors.
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

// Equal up to a millionth of the larger magnitude (or a few of the smallest subnormals near zero).
bool Approximately(float a, float b);

float MoveTowards(float current, float target, float maxDelta);

// Shortest signed turn from current to target, in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
float MoveTowardsAngle(float current, float target, float maxDelta);

float Atan2Deg(float y, float x);

// Critically damped approach of target. velocity is carried between calls by the caller;
// smoothTime is roughly the time to get there and is floored at a small positive minimum.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = std::numeric_limits<float>::infinity());
// The same for an angle in degrees, turning the shorter way round. The result is not wrapped.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = std::numeric_limits<float>::infinity());

// Nearest integer value, a half going to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Does not depend on the floating-point rounding mode.
float RoundHalfEven(float v);
double RoundHalfEven(double v);

float TruncateTowardZero(float v);
double TruncateTowardZero(double v);

}  // namespace engine
