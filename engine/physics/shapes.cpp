/*
 * Exact geometry tests on world-space volumes: whether two of them overlap, how far apart segments
 * and boxes are, and where a ray first enters one. Balls and capsules are handled as a core
 * segment plus a radius, so their overlap tests come down to a squared distance compared with a
 * squared radius; two boxes go through a separating axis test instead. Ray queries are sent by
 * kind to a solver that returns a distance and a surface normal, and the distance limit is applied
 * once afterwards. The functions keep no state between calls. They rely on box axes and ray
 * directions being unit length.
 */
#include "engine/physics/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kTiny = 1e-12f;

float Clamp01(float v) {
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

float Component(Vector3 v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

// Squared distance from a point to an interval [-h, h].
float SqOutside(float x, float h) {
    if (x > h) return (x - h) * (x - h);
    if (x < -h) return (x + h) * (x + h);
    return 0;
}

struct Local {
    float p[3];
};

// Dotting with the unit, mutually perpendicular axes gives coordinates in the box's own frame,
// where the box spans -half to +half and distances are unchanged.
Local ToBoxLocal(Vector3 p, const WorldShape& box) {
    Vector3 d = p - box.a;
    return {{Dot(d, box.axes[0]), Dot(d, box.axes[1]), Dot(d, box.axes[2])}};
}

// Works in A's frame: R holds B's axes as seen from A, and t is the offset between the centres. An
// axis separates the boxes when the projected offset exceeds the sum of the projected half
// extents; the comparisons are strict, so touching boxes overlap.
bool BoxBox(const WorldShape& A, const WorldShape& B) {
    // Separating axis test over the 15 candidate axes.
    constexpr float kParallel = 1e-6f;
    float R[3][3], AbsR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Dot(A.axes[i], B.axes[j]);
            // When two edges are parallel their cross product is nearly zero, and both sides of
            // the edge tests shrink to rounding noise. The small addition keeps that noise from
            // being read as a gap.
            AbsR[i][j] = std::fabs(R[i][j]) + kParallel;
        }
    Vector3 d = B.a - A.a;
    float t[3] = {Dot(d, A.axes[0]), Dot(d, A.axes[1]), Dot(d, A.axes[2])};
    float ha[3] = {A.half.x, A.half.y, A.half.z};
    float hb[3] = {B.half.x, B.half.y, B.half.z};
    for (int i = 0; i < 3; ++i) {
        float rb = hb[0] * AbsR[i][0] + hb[1] * AbsR[i][1] + hb[2] * AbsR[i][2];
        if (std::fabs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ha[0] * AbsR[0][j] + ha[1] * AbsR[1][j] + ha[2] * AbsR[2][j];
        float tj = t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j];
        if (std::fabs(tj) > ra + hb[j]) return false;
    }
    // The axis is A's axis i crossed with B's axis j, so the terms along i and j drop out. It
    // isn't normalised, which is harmless because both sides of the comparison scale alike.
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            float ra = ha[i1] * AbsR[i2][j] + ha[i2] * AbsR[i1][j];
            float rb = hb[j1] * AbsR[i][j2] + hb[j2] * AbsR[i][j1];
            float tl = t[i2] * R[i1][j] - t[i1] * R[i2][j];
            if (std::fabs(tl) > ra + rb) return false;
        }
    }
    return true;
}

// True for shapes that a segment and a radius describe fully.
bool Core(const WorldShape& s) {
    return s.kind != WorldShape::Kind::Box;
}

// Solves t² + 2bt + q = 0, which has no leading factor because d must be unit length. From
// (-5,0,0) along +x at a unit ball on the origin, b = -5, q = 24 and disc = 1, so t = 4. An origin
// inside makes the nearer root negative, hence no hit.
std::optional<float> RaySphere(Vector3 o, Vector3 d, Vector3 c, float r) {
    Vector3 m = o - c;
    float b = Dot(m, d);
    float q = Dot(m, m) - r * r;
    if (q > 0 && b > 0) return std::nullopt;
    float disc = b * b - q;
    if (disc < 0) return std::nullopt;
    float t = -b - std::sqrt(disc);
    if (t < 0) return std::nullopt;
    return t;
}

std::optional<ShapeHit> RayCapsule(Vector3 o, Vector3 d, const WorldShape& s) {
    // Must come first: an origin inside the capsule can still lie outside one end's ball, and the
    // ray would then report entering that ball from within.
    if (SqDistPointSegment(o, s.a, s.b) < s.radius * s.radius) return std::nullopt;
    std::optional<ShapeHit> best;
    // Keeps the nearest candidate. A ray through the side may meet an end ball further on, inside
    // the capsule, and that later hit has to lose.
    auto offer = [&](float t, Vector3 normal) {
        if (!best || t < best->distance) best = ShapeHit{t, normal};
    };
    for (Vector3 c : {s.a, s.b})
        if (auto t = RaySphere(o, d, c, s.radius)) offer(*t, (o + d * *t - c).Normalized());
    Vector3 axis = s.b - s.a;
    float length = axis.Magnitude();
    if (length > 1e-6f) {
        Vector3 u = axis / length;
        Vector3 m = o - s.a;
        // Removing the parts along the axis turns the side into a circle test in the plane across
        // it. dp is no longer unit length, so A stays in the formula.
        Vector3 dp = d - u * Dot(d, u);
        Vector3 mp = m - u * Dot(m, u);
        float A = Dot(dp, dp);
        float B = Dot(mp, dp);
        float C = Dot(mp, mp) - s.radius * s.radius;
        float disc = B * B - A * C;
        // A near zero means the ray runs along the axis, where only the end balls can be entered.
        if (A > kTiny && disc >= 0) {
            float t = (-B - std::sqrt(disc)) / A;
            float along = Dot(m + d * t, u);
            // The circle test stands for an endless cylinder; entries beyond either end are
            // dropped and left to the balls.
            if (t >= 0 && along >= 0 && along <= length) offer(t, (mp + dp * t).Normalized());
        }
    }
    return best;
}

// Intersects the ray's spans between the three pairs of faces: the latest entry is the hit, unless
// an exit comes before it. With half extents of 1, a ray from x = -5 along +x gets 4 and 6 on that
// axis, so it hits at 4 with normal -x.
std::optional<ShapeHit> RayBox(Vector3 o, Vector3 d, const WorldShape& box) {
    Local lo = ToBoxLocal(o, box);
    float ld[3] = {Dot(d, box.axes[0]), Dot(d, box.axes[1]), Dot(d, box.axes[2])};
    float h[3] = {box.half.x, box.half.y, box.half.z};
    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int nearAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces would divide by almost zero. It either misses outright or
        // is not limited by this axis.
        if (std::fabs(ld[i]) < kTiny) {
            if (lo.p[i] < -h[i] || lo.p[i] > h[i]) return std::nullopt;
            continue;
        }
        float t1 = (-h[i] - lo.p[i]) / ld[i];
        float t2 = (h[i] - lo.p[i]) / ld[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tNear) {
            tNear = t1;
            nearAxis = i;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    // Starting inside (or the box lies behind): no hit.
    if (nearAxis < 0 || tNear < 0) return std::nullopt;
    Vector3 n = box.axes[nearAxis] * (ld[nearAxis] > 0 ? -1.0f : 1.0f);
    return ShapeHit{tNear, n};
}

}  // namespace

WorldShape WorldShape::Sphere(Vector3 centre, float radius) {
    WorldShape s;
    s.kind = Kind::Sphere;
    // Both ends are set so that segment code, such as the box distance test, can take a ball
    // without a special case.
    s.a = s.b = centre;
    s.radius = radius;
    return s;
}

WorldShape WorldShape::Capsule(Vector3 a, Vector3 b, float radius) {
    WorldShape s;
    s.kind = Kind::Capsule;
    s.a = a;
    s.b = b;
    s.radius = radius;
    return s;
}

WorldShape WorldShape::Box(Vector3 centre, const Vector3 (&axes)[3], Vector3 half) {
    WorldShape s;
    s.kind = Kind::Box;
    s.a = s.b = centre;
    for (int i = 0; i < 3; ++i) s.axes[i] = axes[i];
    s.half = half;
    return s;
}

// The reach along a world axis is the sum of the box axes' absolute components, each scaled by its
// half extent. Half extents of 1 turned 45 degrees about z reach about 1.414 in x and y.
Aabb WorldShape::BoxBounds() const {
    Vector3 e;
    for (int i = 0; i < 3; ++i) {
        float h = Component(half, i);
        e += Vector3{std::fabs(axes[i].x), std::fabs(axes[i].y), std::fabs(axes[i].z)} * h;
    }
    return {a - e, a + e};
}

// Finds the closest points p1 + d1·s and p2 + d2·t with both parameters held to 0..1. Segments of
// almost no length are treated as points first, since a and e are divisors below.
float SqDistSegmentSegment(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    float s = 0, t = 0;
    if (a <= kTiny && e <= kTiny) return r.SqrMagnitude();
    if (a <= kTiny) {
        t = Clamp01(f / e);
    } else {
        float c = Dot(d1, r);
        if (e <= kTiny) {
            s = Clamp01(-c / a);
        } else {
            float b = Dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel segments have no single closest pair, so s starts at 0 and t is derived
            // from it.
            s = denom > kTiny ? Clamp01((b * f - c * e) / denom) : 0;
            t = (b * s + f) / e;
            // Once t is clamped, the earlier s no longer fits it and is solved again for that end
            // of the second segment.
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SqrMagnitude();
}

float SqDistSegmentBox(Vector3 a, Vector3 b, const WorldShape& box) {
    // The squared distance along the segment is a convex piecewise quadratic whose pieces
    // change where the segment crosses a face plane: minimise each piece exactly.
    Local la = ToBoxLocal(a, box), lb = ToBoxLocal(b, box);
    float h[3] = {box.half.x, box.half.y, box.half.z};
    float d[3];
    for (int i = 0; i < 3; ++i) d[i] = lb.p[i] - la.p[i];
    auto at = [&](float t) {
        float sum = 0;
        for (int i = 0; i < 3; ++i) sum += SqOutside(la.p[i] + d[i] * t, h[i]);
        return sum;
    };
    // Room for both ends plus two face crossings on each of three axes.
    float breaks[8];
    int n = 0;
    breaks[n++] = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) <= kTiny) continue;
        for (float face : {-h[i], h[i]}) {
            float t = (face - la.p[i]) / d[i];
            if (t > 0 && t < 1) breaks[n++] = t;
        }
    }
    breaks[n++] = 1;
    for (int i = 1; i < n; ++i)  // at most eight values
        for (int k = i; k > 0 && breaks[k] < breaks[k - 1]; --k) std::swap(breaks[k], breaks[k - 1]);
    float best = std::min(at(0), at(1));
    for (int k = 0; k + 1 < n; ++k) {
        float t0 = breaks[k], t1 = breaks[k + 1];
        // No face is crossed inside a piece, so its midpoint tells which side of the faces the
        // whole piece lies on.
        float mid = 0.5f * (t0 + t1);
        float A = 0, B = 0;
        for (int i = 0; i < 3; ++i) {
            float x = la.p[i] + d[i] * mid;
            float off;
            if (x > h[i])
                off = la.p[i] - h[i];
            else if (x < -h[i])
                off = la.p[i] + h[i];
            else
                continue;
            // Adds this axis's (d·t + off)² to the piece's quadratic. With half extent 1 and x
            // running from -3 to 3, the first piece has off = -2, A = 36, B = -24, giving t = 1/3,
            // where the segment reaches the face.
            A += d[i] * d[i];
            B += 2 * d[i] * off;
        }
        // The distance is constant here, so the segment's ends or a neighbouring piece already
        // supply the value.
        if (A <= kTiny) continue;
        float t = std::clamp(-B / (2 * A), t0, t1);
        best = std::min(best, at(t));
    }
    return best;
}

bool OverlapsAnyKind(const WorldShape& s, const WorldShape& t) {
    // Overlaps calls back into this function only when a box is present, so the two can't recurse
    // endlessly.
    if (Core(s) && Core(t)) return Overlaps(s, t);
    if (!Core(s) && !Core(t)) return BoxBox(s, t);
    const WorldShape& round = Core(s) ? s : t;
    const WorldShape& box = Core(s) ? t : s;
    return SqDistSegmentBox(round.a, round.b, box) <= round.radius * round.radius;
}

std::optional<ShapeHit> RayHit(const Ray& ray, float maxDistance, const WorldShape& s) {
    std::optional<ShapeHit> hit;
    switch (s.kind) {
        case WorldShape::Kind::Sphere:
            if ((ray.origin - s.a).SqrMagnitude() < s.radius * s.radius) return std::nullopt;
            if (auto t = RaySphere(ray.origin, ray.direction, s.a, s.radius))
                hit = ShapeHit{*t, (ray.PointAt(*t) - s.a).Normalized()};
            break;
        case WorldShape::Kind::Capsule:
            hit = RayCapsule(ray.origin, ray.direction, s);
            break;
        case WorldShape::Kind::Box:
            hit = RayBox(ray.origin, ray.direction, s);
            break;
    }
    // The shapes are convex, so a first entry beyond the limit means there is no nearer one; a hit
    // exactly at maxDistance counts.
    if (hit && hit->distance > maxDistance) return std::nullopt;
    return hit;
}

}  // namespace engine
