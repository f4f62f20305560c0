/*
 * Checks the shape geometry on hand-worked cases: overlap of two shapes, distance from a segment
 * to a box, and ray hits. The Box and UprightCapsule helpers build world-space shapes from a
 * centre. Tables of cases then run through Overlaps and RayHit, with pairs of near-equal numbers
 * on either side of the contact limit. The distance test has no table of answers and compares the
 * segment query with a brute-force scan of points.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/physics/shapes.h"

namespace engine {
namespace {

// The axes are the world directions turned by q, in the order right, up, forward, so half.x,
// half.y and half.z go with them in that order.
WorldShape Box(Vector3 c, Vector3 half, Quaternion q = Quaternion::Identity()) {
    Vector3 axes[3] = {q * Vector3::Right(), q * Vector3::Up(), q * Vector3::Forward()};
    return WorldShape::Box(c, axes, half);
}
// halfCore measures the segment between the cap centres and leaves out the caps. With halfCore 1
// and r 0.5 the capsule spans 1.5 above and below c.
WorldShape UprightCapsule(Vector3 c, float halfCore, float r) {
    return WorldShape::Capsule(c - Vector3{0, halfCore, 0}, c + Vector3{0, halfCore, 0}, r);
}

struct OverlapCase {
    const char* what;
    WorldShape s, t;
    bool overlap;
};

TEST(Shapes, OverlapOfEveryPairOfKinds) {
    const WorldShape unitBox = Box({0, 0, 0}, {1, 1, 1});
    const Quaternion yaw45 = Quaternion::Euler(0, 45, 0);
    // Exact contact counts as overlap: radii 1 and 0.5 meet at 1.5 but not at 1.51. The corner
    // ball is 0.3 * sqrt(3) = 0.52 from the box, so radius 0.5 misses and 0.53 hits. The sloped
    // capsule passes 1.4 / sqrt(1.01) = 1.393 from the box edge, between 1.39 and 1.40. A box
    // turned by 45 degrees reaches sqrt(2) = 1.414 along x.
    const OverlapCase cases[] = {
        {"balls touching", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({1.5f, 0, 0}, 0.5f), true},
        {"balls apart", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({1.51f, 0, 0}, 0.5f), false},
        {"ball beside capsule side", UprightCapsule({0, 0, 0}, 1, 0.5f),
         WorldShape::Sphere({1, 0.5f, 0}, 0.5f), true},
        {"ball off capsule side", UprightCapsule({0, 0, 0}, 1, 0.5f),
         WorldShape::Sphere({1.01f, 0.5f, 0}, 0.5f), false},
        {"ball over capsule cap", UprightCapsule({0, 0, 0}, 1, 0.5f), WorldShape::Sphere({0, 1.9f, 0}, 0.5f),
         true},
        {"ball above capsule cap", UprightCapsule({0, 0, 0}, 1, 0.5f), WorldShape::Sphere({0, 2.1f, 0}, 0.5f),
         false},
        {"crossed capsules", UprightCapsule({0, 0, 0}, 1, 0.5f),
         WorldShape::Capsule({-3, 0.5f, 0.9f}, {3, 0.5f, 0.9f}, 0.45f), true},
        {"crossed capsules apart", UprightCapsule({0, 0, 0}, 1, 0.5f),
         WorldShape::Capsule({-3, 0.5f, 0.9f}, {3, 0.5f, 0.9f}, 0.35f), false},
        {"ball on box face", unitBox, WorldShape::Sphere({1.5f, 0, 0}, 0.5f), true},
        {"ball near box corner", unitBox, WorldShape::Sphere({1.3f, 1.3f, 1.3f}, 0.5f), false},
        {"ball on box corner", unitBox, WorldShape::Sphere({1.3f, 1.3f, 1.3f}, 0.53f), true},
        {"ball off turned box", Box({0, 0, 0}, {1, 1, 1}, yaw45), WorldShape::Sphere({1.5f, 0, 0}, 0.05f),
         false},
        {"ball on turned box corner", Box({0, 0, 0}, {1, 1, 1}, yaw45),
         WorldShape::Sphere({1.45f, 0, 0}, 0.05f), true},
        {"capsule over box top", unitBox, WorldShape::Capsule({-3, 1.4f, 0}, {3, 1.4f, 0}, 0.5f), true},
        {"capsule above box top", unitBox, WorldShape::Capsule({-3, 1.6f, 0}, {3, 1.6f, 0}, 0.5f), false},
        {"capsule by box edge", unitBox, WorldShape::Capsule({-5, 2, 0}, {5, 3, 0}, 1.40f), true},
        {"capsule past box edge", unitBox, WorldShape::Capsule({-5, 2, 0}, {5, 3, 0}, 1.39f), false},
        {"boxes touching", unitBox, Box({2, 0, 0}, {1, 1, 1}), true},
        {"turned box apart though bounds meet", unitBox, Box({2.2f, 0, 2.2f}, {1, 1, 1}, yaw45), false},
        {"turned box corner in", unitBox, Box({1.6f, 0, 1.6f}, {1, 1, 1}, yaw45), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Overlaps(c.s, c.t), c.overlap) << c.what;
        // Pairs of different kinds stand in the table in one order, so the swap covers the other.
        EXPECT_EQ(Overlaps(c.t, c.s), c.overlap) << c.what << " (swapped)";
        // Bounds must meet whenever shapes do, but not the reverse. The turned box at 2.2 has
        // bounds from 2.2 - 1.414 = 0.786, inside the unit box's 1, yet the shapes are apart.
        if (c.overlap) {
            EXPECT_TRUE(c.s.Bounds().Overlaps(c.t.Bounds())) << c.what;
        }
    }
}

TEST(Shapes, SegmentToBoxDistanceMatchesDenseSampling) {
    const WorldShape box = Box({1, 0, -1}, {1, 0.5f, 2}, Quaternion::Euler(10, 30, 0));
    const Vector3 segments[][2] = {
        {{-5, 2, 0}, {5, 3, 0}},  {{3, -3, -4}, {4, 4, 4}},      {{0, 0, 0}, {0.2f, 0.1f, 0}},
        {{-4, 1, 5}, {6, 1, -7}}, {{2.5f, 0, -6}, {2.5f, 0, 6}}, {{5, 5, 5}, {5, 5, 5}},
    };
    for (const auto& s : segments) {
        float sampled = 1e30f;
        for (int k = 0; k <= 20000; ++k) {
            // Passing p twice makes a segment of no length, so the scan rests on point queries
            // alone. The longest segment is about 15.6, which puts samples 0.0008 apart, well
            // within the 2e-3 tolerance.
            Vector3 p = s[0] + (s[1] - s[0]) * (static_cast<float>(k) / 20000);
            sampled = std::min(sampled, SqDistSegmentBox(p, p, box));
        }
        EXPECT_NEAR(std::sqrt(SqDistSegmentBox(s[0], s[1], box)), std::sqrt(sampled), 2e-3f);
    }
}

struct RayCase {
    const char* what;
    WorldShape shape;
    Ray ray;
    float maxDistance;
    bool hit;
    // Compared only when a hit is expected; the misses carry 0 as a filler.
    float distance;
    // Zero means the normal is not checked. The turned box needs this, as the ray meets the edge
    // between two faces at 5 - sqrt(2).
    Vector3 normal;
};

TEST(Shapes, RayEntersFromOutsideOnly) {
    const Ray alongZ{{0, 0, 0}, {0, 0, 1}};
    const float inf = INFINITY;
    const RayCase cases[] = {
        {"ball ahead", WorldShape::Sphere({0, 0, 10}, 1), alongZ, inf, true, 9, {0, 0, -1}},
        {"ball beyond reach", WorldShape::Sphere({0, 0, 10}, 1), alongZ, 8.9f, false, 0, {}},
        {"ball behind", WorldShape::Sphere({0, 0, -10}, 1), alongZ, inf, false, 0, {}},
        {"from inside a ball", WorldShape::Sphere({0, 0, 0.5f}, 1), alongZ, inf, false, 0, {}},
        {"capsule side", UprightCapsule({0, 0, 5}, 1, 0.5f), alongZ, inf, true, 4.5f, {0, 0, -1}},
        {"capsule cap from above",
         UprightCapsule({0, 0, 0}, 1, 0.5f),
         Ray{{0, 5, 0}, {0, -1, 0}},
         inf,
         true,
         3.5f,
         {0, 1, 0}},
        {"from inside a capsule", UprightCapsule({0, 0, 0}, 1, 0.5f), alongZ, inf, false, 0, {}},
        {"box face", Box({0, 0, 5}, {1, 1, 1}), alongZ, inf, true, 4, {0, 0, -1}},
        {"turned box edge",
         Box({0, 0, 5}, {1, 1, 1}, Quaternion::Euler(0, 45, 0)),
         alongZ,
         inf,
         true,
         5 - std::sqrt(2.0f),
         {}},
        {"box missed", Box({0, 3, 5}, {1, 1, 1}), alongZ, inf, false, 0, {}},
        {"from inside a box", Box({0, 0, 0}, {1, 1, 1}), alongZ, inf, false, 0, {}},
    };
    for (const auto& c : cases) {
        auto hit = RayHit(c.ray, c.maxDistance, c.shape);
        // A mismatch ends the test here, so the reads through hit below never touch an empty
        // result.
        ASSERT_EQ(hit.has_value(), c.hit) << c.what;
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.what;
        if (c.normal != Vector3::Zero()) {
            EXPECT_NEAR(Distance(hit->normal, c.normal), 0, 1e-4f) << c.what;
        }
    }
}

}  // namespace
}  // namespace engine
