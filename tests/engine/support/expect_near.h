/*
 * Compares two vectors one component at a time; the checks don't stop the test, so each axis that
 * is off gets reported.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/math/vector3.h"

namespace engine::testing {

inline void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace engine::testing
