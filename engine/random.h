#pragma once

#include <cstdint>

namespace engine {

// Seedable generator (xoshiro256**) with its own range mapping, so a seed gives the same draws on
// every platform and library version.
class Random {
  public:
    explicit Random(std::uint64_t seed = kDefaultSeed) { Seed(seed); }

    void Seed(std::uint64_t seed);

    std::uint64_t NextUInt64();
    // Integer in [min, max): the upper bound is never drawn. max <= min gives min.
    std::int32_t Range(std::int32_t min, std::int32_t max);
    // Float in [min, max], both ends included; the bounds may come in either order.
    float Range(float min, float max);
    // Float in [0, 1], both ends included.
    float Value();

    static constexpr std::uint64_t kDefaultSeed = 0x5eed;

  private:
    std::uint64_t state_[4];
};

// The one generator all game randomness goes through. Main thread only. The app seeds it.
Random& Rng();

}  // namespace engine
