/*
 * Pins down what callers may rely on from the random generator: equal seeds give equal sequences,
 * integer ranges leave out the upper bound, float ranges stay between their ends in either order,
 * and the generator behind Rng() can be reseeded. Every test uses fixed seeds, so the statistical
 * checks give the same result on each run.
 */
#include "engine/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
namespace {

// Takes the generator by reference, so the draws advance it; replaying a sequence needs a reseed
// or a second generator.
std::vector<std::int32_t> Draws(Random& r, int n) {
    std::vector<std::int32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(r.Range(1, 10000));
    return out;
}

TEST(Random, SeedGivesReproducibleSequence) {
    Random a(42), b(42), c(43);
    auto first = Draws(a, 100);
    EXPECT_EQ(first, Draws(b, 100));
    EXPECT_NE(first, Draws(c, 100));
    // a is 100 draws into its sequence by now, so reseeding has to drop that position and start
    // over.
    a.Seed(42);
    EXPECT_EQ(first, Draws(a, 100));
}

TEST(Random, RecordedSequenceNeverChanges) {
    // Stored determinism digests depend on these exact draws on every platform and build.
    Random r(20240101);
    std::vector<std::int32_t> ints;
    for (int i = 0; i < 5; ++i) ints.push_back(r.Range(1, 1000));
    std::vector<float> floats;
    // The floats continue from the same generator, so a change in how far an integer draw advances
    // it shows up here as well.
    for (int i = 0; i < 3; ++i) floats.push_back(r.Range(-2.0f, 2.0f));
    EXPECT_EQ(ints, (std::vector<std::int32_t>{404, 875, 194, 997, 385}));
    EXPECT_EQ(floats, (std::vector<float>{-0.593745351f, -0.417596936f, 1.35555124f}));
}

TEST(Random, IntegerRangeExcludesUpperBound) {
    struct Case {
        std::int32_t min, max;
    } cases[] = {{1, 1000}, {0, 2}, {-10, 10}, {-5, -4}, {1, 10000}};
    // The range from -5 to -4 holds a single value, which is both the smallest and the topmost.
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        Random r(7);
        bool sawMin = false, sawTopmost = false;
        // The widest range has 9999 values, so each is expected about 20 times in this many draws
        // and both ends should turn up.
        for (int i = 0; i < 200000; ++i) {
            std::int32_t v = r.Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            sawMin |= v == c.min;
            sawTopmost |= v == c.max - 1;
        }
        EXPECT_TRUE(sawMin);
        EXPECT_TRUE(sawTopmost);
    }
}

TEST(Random, EmptyOrReversedIntegerRangeGivesMin) {
    Random r(1);
    EXPECT_EQ(r.Range(5, 5), 5);
    // With reversed bounds the answer is the first argument, not the smaller one.
    EXPECT_EQ(r.Range(5, 3), 5);
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    for (int i = 0; i < 1000; ++i) {
        // The width here is 2^32 - 1, which overflows a signed 32-bit integer if it is computed in
        // that type.
        std::int32_t v = r.Range(kMin, kMax);
        ASSERT_LT(v, kMax);
    }
}

TEST(Random, IntegerDrawsAreEvenlySpread) {
    Random r(99);
    int counts[10] = {};
    const int n = 100000;
    for (int i = 0; i < n; ++i) ++counts[r.Range(0, 10)];
    // Each count should be near 10000 with a standard deviation of about 95, so the margin of 1000
    // catches a real bias and not ordinary scatter.
    for (int c : counts) EXPECT_NEAR(c, n / 10, n / 100);
}

TEST(Random, FloatRangeIncludesBothEndsInEitherOrder) {
    struct Case {
        float a, b, lo, hi;
    } cases[] = {{-0.2f, 0.2f, -0.2f, 0.2f},
                 {-5, -6, -6, -5},
                 {0.8f, 1.2f, 0.8f, 1.2f},
                 {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  -std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
        Random r(3);
        // Each starts at the opposite end, so the draws themselves have to pull them apart.
        float least = c.hi, most = c.lo;
        for (int i = 0; i < 100000; ++i) {
            // In the last case b - a overflows a float to infinity, and a draw scaled by that
            // would fail the bounds below.
            float v = r.Range(c.a, c.b);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            least = std::min(least, v);
            most = std::max(most, v);
        }
        // Spread over the whole range, not just part of it.
        EXPECT_LT(least, c.lo + (c.hi - c.lo) * 0.01f);
        EXPECT_GT(most, c.hi - (c.hi - c.lo) * 0.01f);
    }
    Random r(3);
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(Random, ValueLiesInUnitIntervalWithMeanHalf) {
    Random r(5);
    double sum = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // The standard error of this mean is about 0.0009, well inside the margin.
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}

TEST(Random, SharedGeneratorIsSeedable) {
    Rng().Seed(11);
    Random local(11);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Rng().NextUInt64(), local.NextUInt64());
    // Seeding through one call and drawing through another works only if each call returns the
    // same object.
    EXPECT_EQ(&Rng(), &Rng());
}

}  // namespace
}  // namespace engine
