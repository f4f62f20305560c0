#include "engine/math/mathf.h"

#include <cmath>

namespace engine {
namespace {
// Below this the smoothing factor 2 / smoothTime would blow up.
constexpr float kMinSmoothTime = 0.0001f;

template <class T>
T RoundHalfEvenImpl(T v) {
    if (!std::isfinite(v)) return v;
    T lower = std::floor(v);
    T fraction = v - lower;  // exact: both lie in the same binade or v is already whole
    if (fraction > T(0.5)) return lower + 1;
    if (fraction < T(0.5)) return lower;
    return std::fmod(lower, T(2)) == 0 ? lower : lower + 1;
}
}  // namespace

bool Approximately(float a, float b) {
    float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    // A negative maxDelta moves away from the target.
    return current + (target - current >= 0 ? maxDelta : -maxDelta);
}

float DeltaAngle(float current, float target) {
    // fmod gives back a difference already under a turn as it is, so only others pay for it.
    float d = target - current;
    if (!(d > -360.0f && d < 360.0f)) d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Atan2Deg(float y, float x) {
    return std::atan2(y, x) * kRad2Deg;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    smoothTime = std::fmax(kMinSmoothTime, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    float goal = target;
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot: stop on the goal. The velocity there is zero; deriving it as
    // (output - goal) / deltaTime would give NaN in a paused frame (deltaTime 0).
    if ((goal - current > 0) == (output > goal)) {
        output = goal;
        velocity = 0;
    }
    return output;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

float RoundHalfEven(float v) {
    return RoundHalfEvenImpl(v);
}
double RoundHalfEven(double v) {
    return RoundHalfEvenImpl(v);
}

float TruncateTowardZero(float v) {
    return std::trunc(v);
}
double TruncateTowardZero(double v) {
    return std::trunc(v);
}

}  // namespace engine
