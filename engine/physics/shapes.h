#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

// An axis-aligned box in world space.
struct Aabb {
    Vector3 min, max;
    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
               min.z <= o.max.z && o.min.z <= max.z;
    }
    bool Finite() const {
        return std::isfinite(min.x) && std::isfinite(min.y) && std::isfinite(min.z) && std::isfinite(max.x) &&
               std::isfinite(max.y) && std::isfinite(max.z);
    }
};

// A collider's volume in world space. A sphere is a capsule whose segment is one point.
struct WorldShape {
    enum class Kind { Sphere, Capsule, Box };
    Kind kind = Kind::Sphere;
    Vector3 a;         // sphere and box: centre; capsule: one end of the core segment
    Vector3 b;         // capsule: the other end
    float radius = 0;  // sphere and capsule
    Vector3 axes[3];   // box: unit local x, y, z in world space
    Vector3 half;      // box: half extents along axes

    static WorldShape Sphere(Vector3 centre, float radius);
    static WorldShape Capsule(Vector3 a, Vector3 b, float radius);
    static WorldShape Box(Vector3 centre, const Vector3 (&axes)[3], Vector3 half);

    Aabb Bounds() const {
        if (kind == Kind::Box) return BoxBounds();
        Vector3 r{radius, radius, radius};
        return {Vector3{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)} - r,
                Vector3{std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)} + r};
    }

  private:
    Aabb BoxBounds() const;
};

// A segment whose squared length is at most this is taken for a point.
inline constexpr float kShortestSegment = 1e-12f;
// Squared distances used by the tests below (exposed for tests).
inline float SqDistPointSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = Dot(ab, ab);
    if (len2 <= kShortestSegment) return (p - a).SqrMagnitude();
    float t = Dot(p - a, ab) / len2;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return (p - (a + ab * t)).SqrMagnitude();
}
float SqDistSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);
float SqDistSegmentBox(Vector3 a, Vector3 b, const WorldShape& box);

// Touching counts as overlapping.
bool OverlapsAnyKind(const WorldShape& s, const WorldShape& t);
// Spheres and capsules (the common cases) are tested here, boxes by OverlapsAnyKind.
// The sphere and capsule test reads only the kind, the ends and the radius, so it also takes
// a smaller copy of those (what the physics step keeps for each body).
template <class S, class T>
inline bool RoundOverlaps(const S& s, const T& t) {
    using Kind = WorldShape::Kind;
    float r = s.radius + t.radius;
    float d2;
    if (s.kind == Kind::Sphere && t.kind == Kind::Sphere)
        d2 = (s.a - t.a).SqrMagnitude();
    else if (s.kind == Kind::Sphere)
        d2 = SqDistPointSegment(s.a, t.a, t.b);
    else if (t.kind == Kind::Sphere)
        d2 = SqDistPointSegment(t.a, s.a, s.b);
    else
        d2 = SqDistSegmentSegment(s.a, s.b, t.a, t.b);
    return d2 <= r * r;
}
inline bool Overlaps(const WorldShape& s, const WorldShape& t) {
    using Kind = WorldShape::Kind;
    if (s.kind == Kind::Box || t.kind == Kind::Box) return OverlapsAnyKind(s, t);
    return RoundOverlaps(s, t);
}

struct ShapeHit {
    float distance;
    Vector3 normal;
};
// The first point where the ray enters the shape within maxDistance. A ray that starts inside
// the shape does not hit it.
std::optional<ShapeHit> RayHit(const Ray& ray, float maxDistance, const WorldShape& s);


}  // namespace engine
