#include "engine/random.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {
constexpr std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

// Spreads one seed over the whole state, so nearby seeds still give unrelated sequences.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr std::uint32_t kValueSteps = (1u << 24) - 1;  // a float's mantissa worth of steps
}  // namespace

void Random::Seed(std::uint64_t seed) {
    for (auto& word : state_) word = SplitMix64(seed);
}

std::uint64_t Random::NextUInt64() {
    std::uint64_t* s = state_;
    std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
    std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 45);
    return result;
}

std::int32_t Random::Range(std::int32_t min, std::int32_t max) {
    if (max <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Reject the top sliver of draws that would favour the low results.
    std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t x;
    do x = NextUInt64();
    while (x >= limit);
    return static_cast<std::int32_t>(min + static_cast<std::int64_t>(x % span));
}

float Random::Value() {
    auto step = static_cast<std::uint32_t>(NextUInt64() >> 40);  // 24 bits: 0 .. kValueSteps
    return static_cast<float>(step) / static_cast<float>(kValueSteps);
}

float Random::Range(float min, float max) {
    float lo = std::min(min, max), hi = std::max(min, max);
    // In double, so even the widest float range cannot overflow; rounding is clamped back inside.
    double v = lo + (static_cast<double>(hi) - lo) * Value();
    return std::clamp(static_cast<float>(v), lo, hi);
}

Random& Rng() {
    static Random instance;
    return instance;
}

}  // namespace engine
