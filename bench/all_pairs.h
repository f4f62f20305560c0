#pragma once

#include <cstddef>

namespace bench {

// The physics bench's baseline: how many of the n balls' pairs touch (touching counts), every
// pair tested once with no broad phase. Balls are given as separate lists of centres and radii.
int CountTouchingPairs(const float* x, const float* y, const float* z, const float* radius, std::size_t n);

}  // namespace bench
