/*
 * Checks the quaternion conversions in two ways: a few rotations are compared with known
 * directions within a tolerance, and the Euler, EulerAngles and DeltaAngle results are compared
 * bit for bit with straightforward versions in the nested plain namespace. Both sides of the exact
 * comparison get the same angles from EdgeAngles or the same raw quaternions, so a difference can
 * come only from the arithmetic. The random generators have fixed seeds, so a failing input comes
 * back on the next run.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include "engine/math/mathf.h"

#include "tests/engine/support/expect_near.h"

namespace engine {
namespace {

using testing::ExpectNear;

TEST(Quaternion, EulerRoundTripsThroughAngles) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 270, 5}, {350, 90, 0}, {0, 180, 0}};
    for (Vector3 e : cases) {
        SCOPED_TRACE(::testing::Message() << e.x << "," << e.y << "," << e.z);
        Quaternion q = Quaternion::Euler(e);
        // Compares the rotations and not the angles, because several angle triples describe one
        // rotation and rounding can turn an angle near 0 into one near 360.
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        EXPECT_LT(Angle(q, back), 0.05f);
    }
}

TEST(Quaternion, YawTurnsForwardToRight) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    // A positive turn about x lowers forward, so 90 degrees points it along negative y.
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), {0, -1, 0});
}

TEST(Quaternion, LookRotationFacesDirectionAndKeepsCurrentForZero) {
    Vector3 dir = Vector3{1, 0, 1}.Normalized();
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::Forward(), dir);
    Quaternion current = Quaternion::Euler(0, 33, 0);
    // A zero direction has no facing, so the third argument comes back as the answer.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero(), Vector3::Up(), current), current);
}

// The conversions written plainly (normalise the axis, call every function): the kept
// shortcuts must give the same bits for every input, signed zeros and NaNs included.
namespace plain {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
// Brings an angle into 0 up to but not including 360. fmod keeps the sign of its input, so -450
// becomes -90 and then 270. Negative zero and NaN fail both comparisons and pass through.
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // Adding 360 to a tiny negative such as -1e-30 rounds to exactly 360, which is folded back to
    // 0 here.
    if (r >= 360.0f) r = 0;
    return r;
}
Quaternion Euler(float xDeg, float yDeg, float zDeg) {
    Quaternion qx = Quaternion::AngleAxis(xDeg, Vector3::Right());
    Quaternion qy = Quaternion::AngleAxis(yDeg, Vector3::Up());
    Quaternion qz = Quaternion::AngleAxis(zDeg, Vector3::Forward());
    // Read from the right: a vector is turned about z first, then x, then y. Another order gives
    // another rotation.
    return qy * qx * qz;
}
Vector3 EulerAngles(Quaternion q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    // Rounding or a quaternion that is not unit length can push this past 1, where asin would
    // return NaN.
    float sinX = std::clamp(2.0f * (w * x - y * z), -1.0f, 1.0f);
    float ex, ey, ez;
    // Beyond about 89.2 degrees of x the y and z turns share almost one axis and cannot be told
    // apart, so x snaps to 90 or -90, y takes the whole turn and z is 0.
    if (std::fabs(sinX) > 0.9999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * kRadToDeg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
    }
    return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}
// The signed shorter way from current to target, above -180 and up to 180. From 359.5 to 10 the
// difference is -349.5, which becomes 10.5; an exact half-turn stays +180.
float DeltaAngle(float current, float target) {
    float d = std::fmod(target - current, 360.0f);
    if (d < 0) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}
}  // namespace plain

// Comparing floats with == would accept 0 for -0 and reject a NaN against itself; comparing their
// bits does neither.
std::uint32_t Bits(float v) {
    return std::bit_cast<std::uint32_t>(v);
}
void ExpectSameBits(Quaternion a, Quaternion b) {
    EXPECT_EQ(Bits(a.x), Bits(b.x));
    EXPECT_EQ(Bits(a.y), Bits(b.y));
    EXPECT_EQ(Bits(a.z), Bits(b.z));
    EXPECT_EQ(Bits(a.w), Bits(b.w));
}
void ExpectSameBits(Vector3 a, Vector3 b) {
    EXPECT_EQ(Bits(a.x), Bits(b.x));
    EXPECT_EQ(Bits(a.y), Bits(b.y));
    EXPECT_EQ(Bits(a.z), Bits(b.z));
}

// Angles where the shortcuts start or stop: zeros of both signs, a turn and a half-turn either
// side, the wrap points, huge values, infinities and NaN; then a spread of ordinary ones.
std::vector<float> EdgeAngles() {
    const float inf = std::numeric_limits<float>::infinity();
    std::vector<float> a = {0.0f, -0.0f, 1e-30f, -1e-30f, 90, -90, 180, -180, 359.99997f, 360, -360,
                            -359.99997f, 360.00003f, 720, -720, 1e7f, -1e7f, 3e38f, inf, -inf,
                            std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::denorm_min()};
    std::mt19937 gen(21);
    std::uniform_real_distribution<float> wide(-1000, 1000);
    for (int i = 0; i < 400; ++i) a.push_back(wide(gen));
    return a;
}

TEST(Quaternion, EulerConversionsGiveThePlainFormsBits) {
    const std::vector<float> angles = EdgeAngles();
    for (float yaw : angles) {
        SCOPED_TRACE(::testing::Message() << "yaw " << yaw);
        // Turns about y alone, as units turn, and with a tilt on the other axes.
        for (Vector3 e : {Vector3{0, yaw, 0}, Vector3{-0.0f, yaw, -0.0f}, Vector3{yaw, 0, 0}, Vector3{0, 0, yaw},
                          Vector3{30, yaw, 0}, Vector3{0, yaw, 10}, Vector3{yaw, yaw, yaw}}) {
            Quaternion q = Quaternion::Euler(e);
            ExpectSameBits(q, plain::Euler(e.x, e.y, e.z));
            // Both sides read the same q, so a mismatch here belongs to EulerAngles alone, even if
            // the check above has failed too.
            ExpectSameBits(q.EulerAngles(), plain::EulerAngles(q));
        }
        for (float other : {0.0f, -0.0f, 10.0f, -170.0f, 359.5f})
            EXPECT_EQ(Bits(DeltaAngle(other, yaw)), Bits(plain::DeltaAngle(other, yaw)));
    }
    // Rotations no Euler call makes: signed zeros in every slot, near the poles, not unit length.
    std::mt19937 gen(7);
    std::uniform_real_distribution<float> unit(-1, 1);
    // The quarter turn about x gives a sinX of about 1 and so takes the pole branch. The all-zero
    // entry ends in atan2(0, 1) and gives zero angles.
    std::vector<Quaternion> rotations = {{0, 0, 0, 1},       {-0.0f, 0, -0.0f, 1}, {0, 0.7071068f, 0, 0.7071068f},
                                         {0, 0, 0, -1},      {0.7071068f, 0, 0, 0.7071068f}, {-0.0f, -0.0f, -0.0f, -1},
                                         {0, 0, 0, 0},       {1e-20f, 0.5f, 0, 0.5f}};
    // The components are drawn separately and not normalised, so some rotations reach the clamp: w
    // = x = 0.9 with y = z = 0 gives 1.62.
    for (int i = 0; i < 400; ++i) rotations.push_back({unit(gen), unit(gen), unit(gen), unit(gen)});
    for (Quaternion q : rotations) {
        SCOPED_TRACE(::testing::Message() << q.x << "," << q.y << "," << q.z << "," << q.w);
        ExpectSameBits(q.EulerAngles(), plain::EulerAngles(q));
    }
}

}  // namespace
}  // namespace engine
