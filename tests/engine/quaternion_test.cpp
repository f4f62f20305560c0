#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include "tests/engine/support/expect_near.h"

namespace engine {
namespace {

using testing::ExpectNear;

TEST(Quaternion, EulerRoundTripsThroughAngles) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 45, 60}, {10, 270, 5}, {350, 90, 0}, {0, 180, 0}};
    for (Vector3 e : cases) {
        SCOPED_TRACE(::testing::Message() << e.x << "," << e.y << "," << e.z);
        Quaternion q = Quaternion::Euler(e);
        Quaternion back = Quaternion::Euler(q.EulerAngles());
        EXPECT_LT(Angle(q, back), 0.05f);
    }
}

TEST(Quaternion, YawTurnsForwardToRight) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), {0, -1, 0});
}

TEST(Quaternion, LookRotationFacesDirectionAndKeepsCurrentForZero) {
    Vector3 dir = Vector3{1, 0, 1}.Normalized();
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::Forward(), dir);
    Quaternion current = Quaternion::Euler(0, 33, 0);
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero(), Vector3::Up(), current), current);
}

}  // namespace
}  // namespace engine
