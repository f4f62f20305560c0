#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

TEST(Mathf, RoundHalfEvenFloat) {
    struct Case {
        float in, out;
    } cases[] = {
        {337.5f, 338},
        {760.5f, 760},
        {50.5f, 50},
        {-2.5f, -2},
        {2.5f, 2},
        {3.5f, 4},
        {0.5f, 0},
        {1.5f, 2},
        {-1.5f, -2},
        {2.4f, 2},
        {2.6f, 3},
        {-2.6f, -3},
        {157.5f, 158},
        {112.5f, 112},
        {3 * 1.5f, 4},
        {5 * 1.5f, 8},
        {1 * 1.5f, 2},
        {0.49999997f, 0},  // floor(v + 0.5) would give 1
        {8388609.0f, 8388609.0f},
        {16777216.0f, 16777216.0f},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.in);
        EXPECT_EQ(RoundHalfEven(c.in), c.out);
    }
    EXPECT_TRUE(std::isnan(RoundHalfEven(std::numeric_limits<float>::quiet_NaN())));
    EXPECT_EQ(RoundHalfEven(-std::numeric_limits<float>::infinity()),
              -std::numeric_limits<float>::infinity());
}

TEST(Mathf, RoundHalfEvenDouble) {
    struct Case {
        double in, out;
    } cases[] = {
        {337.5, 338},
        {760.5, 760},
        {-2.5, -2},
        {-3.5, -4},
        {0.49999999999999994, 0},
        {1e300, 1e300},
        {4503599627370497.0, 4503599627370497.0},  // odd integers beyond 2^52 stay
        {2251799813685248.5, 2251799813685248.0},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.in);
        EXPECT_EQ(RoundHalfEven(c.in), c.out);
    }
}

TEST(Mathf, TruncateTowardZero) {
    EXPECT_EQ(TruncateTowardZero(2.7f), 2.0f);
    EXPECT_EQ(TruncateTowardZero(-2.7f), -2.0f);
    EXPECT_EQ(TruncateTowardZero(-0.5), 0.0);
}

TEST(Mathf, ClampAndLerp) {
    EXPECT_EQ(Clamp(5, 0, 3), 3);
    EXPECT_EQ(Clamp(-1.5f, -1.0f, 1.0f), -1.0f);
    EXPECT_EQ(Clamp01(0.25f), 0.25f);
    EXPECT_EQ(Clamp01(2.0f), 1.0f);
    EXPECT_EQ(Lerp(10.0f, 20.0f, 0.5f), 15.0f);
    EXPECT_EQ(Lerp(10.0f, 20.0f, 3.0f), 20.0f);
    EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Approximately(0.0f, 0.0f));
}

TEST(Mathf, DeltaAngleIsShortestSignedTurn) {
    struct Case {
        float current, target, delta;
    } cases[] = {
        {0, 90, 90},    {0, 270, -90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {180, 0, 180},
        {0, -180, 180}, {720, 30, 30}, {0, 540, 180}, {0, -190, 170}, {-45, 45, 90}, {30, 30, 0},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
        EXPECT_NEAR(DeltaAngle(c.current, c.target), c.delta, 1e-4f);
    }
}

TEST(Mathf, MoveTowards) {
    EXPECT_EQ(MoveTowards(0, 10, 3), 3);
    EXPECT_EQ(MoveTowards(0, -10, 3), -3);
    EXPECT_EQ(MoveTowards(9, 10, 3), 10);
    EXPECT_NEAR(MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
    EXPECT_EQ(MoveTowardsAngle(350, 10, 30), 10);
    EXPECT_NEAR(MoveTowardsAngle(10, 350, 5), 5, 1e-4f);
}

TEST(Mathf, Atan2InDegrees) {
    EXPECT_NEAR(Atan2Deg(1, 0), 90, 1e-4f);
    EXPECT_NEAR(Atan2Deg(0, -1), 180, 1e-4f);
    EXPECT_NEAR(Atan2Deg(-1, 0), -90, 1e-4f);
    EXPECT_NEAR(Atan2Deg(1, 1), 45, 1e-4f);
    EXPECT_EQ(Atan2Deg(0, 0), 0);
}

TEST(Mathf, SmoothDampFirstStepFollowsCriticalDamping) {
    // omega = 2, x = 0.2, decay = 1 / (1 + x + 0.48 x^2 + 0.235 x^3).
    float velocity = 0;
    float v = SmoothDamp(0, 10, velocity, 1.0f, 0.1f);
    EXPECT_NEAR(v, 0.172636f, 1e-5f);
    EXPECT_NEAR(velocity, 3.27579f, 1e-4f);
}

TEST(Mathf, SmoothDampSettlesWithoutOvershoot) {
    float velocity = 0, v = 0;
    for (int i = 0; i < 600; ++i) {
        v = SmoothDamp(v, 10, velocity, 0.3f, 1.0f / 60);
        ASSERT_LE(v, 10.0f);
    }
    EXPECT_NEAR(v, 10.0f, 1e-3f);
}

TEST(Mathf, SmoothDampMaxSpeedLimitsTheStep) {
    float velocity = 0;
    float v = SmoothDamp(0, 1000, velocity, 1.0f, 0.1f, 5.0f);
    EXPECT_LT(v, 1.0f);  // the pull is that of a target at most maxSpeed x smoothTime = 5 away
    EXPECT_GT(v, 0.0f);
}

TEST(Mathf, SmoothDampStaysFiniteInPausedFramesAndZeroSmoothTime) {
    // A paused frame passes deltaTime 0, and the turn smoothing time is a factor times deltaTime.
    float velocity = 0;
    EXPECT_EQ(SmoothDamp(5, 5, velocity, 0, 0), 5);
    EXPECT_EQ(velocity, 0);
    velocity = 2;
    EXPECT_EQ(SmoothDamp(3, 5, velocity, 0.5f, 0), 3);
    EXPECT_EQ(velocity, 2);
    velocity = 0;
    float v = SmoothDamp(0, 5, velocity, 0, 1.0f / 60);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_TRUE(std::isfinite(velocity));
    EXPECT_NEAR(v, 5, 1e-3f);  // floored smoothing time: there almost at once
}

TEST(Mathf, SmoothDampAngleTurnsTheShorterWay) {
    float velocity = 0;
    float v = SmoothDampAngle(350, 10, velocity, 0.5f, 0.1f);
    EXPECT_GT(v, 350);  // up through 360, not back down through 180
    EXPECT_GT(velocity, 0);
    velocity = 0;
    v = SmoothDampAngle(10, 350, velocity, 0.5f, 0.1f);
    EXPECT_LT(v, 10);
    EXPECT_LT(velocity, 0);

    velocity = 0;
    v = 350;
    for (int i = 0; i < 300; ++i) v = SmoothDampAngle(v, 10, velocity, 0.2f, 1.0f / 60);
    EXPECT_NEAR(v, 370, 1e-2f);  // the result is not wrapped
}

}  // namespace
}  // namespace engine
