#pragma once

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

    Aabb Bounds() const;
};

// Touching counts as overlapping.
bool OverlapsAnyKind(const WorldShape& s, const WorldShape& t);
inline bool Overlaps(const WorldShape& s, const WorldShape& t) {
    if (s.kind == WorldShape::Kind::Sphere && t.kind == WorldShape::Kind::Sphere) {  // the common case
        float r = s.radius + t.radius;
        return (s.a - t.a).SqrMagnitude() <= r * r;
    }
    return OverlapsAnyKind(s, t);
}

struct ShapeHit {
    float distance;
    Vector3 normal;
};
// The first point where the ray enters the shape within maxDistance. A ray that starts inside
// the shape does not hit it.
std::optional<ShapeHit> RayHit(const Ray& ray, float maxDistance, const WorldShape& s);

// Squared distances used by the tests above (exposed for tests).
float SqDistPointSegment(Vector3 p, Vector3 a, Vector3 b);
float SqDistSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2);
float SqDistSegmentBox(Vector3 a, Vector3 b, const WorldShape& box);

}  // namespace engine
