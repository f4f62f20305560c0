/*
 * Checks the filters that stored numbers pass on reading: a value within the bounds, ends
 * included, comes back unchanged, and any other gives the last argument.
 */
#include "state/stored_range.h"

#include <gtest/gtest.h>

#include <limits>

namespace state {
namespace {

TEST(StoredRange, OnlyValuesTheStepsCouldWriteComeThrough) {
    EXPECT_EQ(WithinOrDefault(2, 1, 2, 1), 2);
    EXPECT_EQ(WithinOrDefault(1, 1, 2, 1), 1);
    EXPECT_EQ(WithinOrDefault(-3, 1, 2, 1), 1);
    EXPECT_EQ(WithinOrDefault(3, 1, 2, 1), 1);
    EXPECT_EQ(AtLeastOrDefault<std::int64_t>(-100, 100, 100), 100);
    EXPECT_EQ(AtLeastOrDefault<std::int64_t>(1e18, 100, 100), 1e18);
    // NaN fails every ordered comparison, so merely rejecting values below the minimum would let
    // it through.
    EXPECT_EQ(AtLeastOrDefault(std::numeric_limits<double>::quiet_NaN(), 100.0, 100.0), 100.0);
    EXPECT_EQ(WithinOrDefault(std::numeric_limits<double>::infinity(), 0.0, 1e300, 5.0), 5.0);
}

}  // namespace
}  // namespace state
