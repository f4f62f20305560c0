#include "engine/physics/physics_world.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <compare>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/core/world.h"
#include "engine/log.h"
#include "engine/math/same_bits.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/ground_plane.h"
#include "engine/physics/sphere_collider.h"

namespace engine {
namespace {

// Below this many bodies every pair is tested. From it on, the pairs a sweep finds are kept
// over the next steps, which pays even for a battle's few dozen colliders.
constexpr std::size_t kSweepFrom = 8;
// With more bodies new to a step than this, its order is sorted afresh instead of by insertion.
constexpr std::size_t kInsertAtMost = 16;
// How far a body may move (its bounds grow) before the pairs kept for it are looked for again:
// for a body new to the step, and otherwise as far as it goes in kSweepSteps steps at its last
// step's pace, within kLeastMargin and kMostMargin (fewer sweeps for fast bodies, fewer kept
// pairs for slow ones: in a crowd of 300, the step ran a tenth faster than with kMargin for all).
constexpr float kMargin = 1.0f;
constexpr float kSweepSteps = 10.0f;
constexpr float kLeastMargin = 0.25f;
constexpr float kMostMargin = 3.0f;
constexpr std::uint32_t kGone = std::numeric_limits<std::uint32_t>::max();

// For each mask of four lanes, the lanes set in it in order (the rest padded with lane 0) and
// how many there are.
struct MeetingLanes {
    std::uint8_t lane[4];
    std::uint8_t count;
};
constexpr auto kMeetingLanes = [] {
    std::array<MeetingLanes, 16> table{};
    for (unsigned mask = 0; mask < 16; ++mask) {
        MeetingLanes& t = table[mask];
        for (std::uint8_t lane = 0; lane < 4; ++lane)
            if (mask & (1u << lane)) t.lane[t.count++] = lane;
    }
    return table;
}();

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
    pass_ = world_.AddPass(FramePass::PhysicsContacts, [this] { Step(); });
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
    return world.Service<PhysicsWorld>();
}

// Registration ---------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
    c.serial_ = nextSerial_++;
    colliders_.push_back(Registered{c.serial_, Handle<Collider>(&c), {}});
}

void PhysicsWorld::Unregister(Collider& c) {
    auto it = std::lower_bound(colliders_.begin(), colliders_.end(), c.serial_,
                               [](const Registered& r, std::uint64_t s) { return r.serial < s; });
    if (it != colliders_.end() && it->serial == c.serial_) colliders_.erase(it);
}

void PhysicsWorld::Register(GroundPlane& g) {
    grounds_.emplace_back(&g);
}

void PhysicsWorld::Unregister(GroundPlane& g) {
    std::erase_if(grounds_, [&](const Handle<GroundPlane>& h) { return !h || h.Get() == &g; });
}

// Contacts -------------------------------------------------------------------------------------

// Whether a collider's dimensions are bit for bit those kept, read by its kind (what its
// Dimensions gives, without the call).
inline bool PhysicsWorld::SameDimensions(const Collider& c, const ShapeDimensions& kept) {
    auto differ = [](float now, float then) {
        return std::bit_cast<std::uint32_t>(now) ^ std::bit_cast<std::uint32_t>(then);
    };
    std::uint32_t diff = differ(c.center.x, kept.center.x) | differ(c.center.y, kept.center.y) |
                         differ(c.center.z, kept.center.z);
    switch (c.kind_) {
        case WorldShape::Kind::Sphere:
            diff |= differ(static_cast<const SphereCollider&>(c).radius, kept.size[0]);
            break;
        case WorldShape::Kind::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(c);
            diff |= differ(capsule.radius, kept.size[0]) | differ(capsule.height, kept.size[1]) |
                    differ(static_cast<float>(capsule.axis), kept.size[2]);
            break;
        }
        case WorldShape::Kind::Box: {
            const Vector3 size = static_cast<const BoxCollider&>(c).size;
            diff |= differ(size.x, kept.size[0]) | differ(size.y, kept.size[1]) | differ(size.z, kept.size[2]);
            break;
        }
    }
    return diff == 0;
}

// Whether two vectors hold the same bits, compared a float at a time as the values stand:
// a fresh vector is in registers or was stored a float at a time, and a wider load of what was
// just stored narrower waits for the stores to reach the cache.
namespace {
bool SameVectorBits(Vector3 a, Vector3 b) {
    auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    return ((bits(a.x) ^ bits(b.x)) | (bits(a.y) ^ bits(b.y)) | (bits(a.z) ^ bits(b.z))) == 0;
}
}  // namespace

// The volume is built again only when what it is built from changed, and only placed again
// when nothing but the position changed; the same inputs give the same bits, so a kept volume
// or frame is exactly what a new build would give. The same pose count means the same pose,
// so an unmoved collider's pose is not read. The step's own copies of the bounds and ends
// (`box`, `round`) are written from the values worked out, not copied back from those just
// kept. Made part of the snapshot's loop, which the compiler does not do on its own (a call a
// body is a few percent of a step).
[[gnu::always_inline]] inline void PhysicsWorld::Build(Collider& c, Built& built, Proxy& box, Round& round) {
    const Transform& t = c.object().transform();
    const std::uint64_t poseCount = t.PoseCount();
    const bool sameDimensions = SameDimensions(c, built.dimensions);
    if (built.valid && sameDimensions && poseCount == built.poseCount) {
        box = built.box;
        round = built.round;
        return;
    }
    built.poseCount = poseCount;
    const Vector3 position = t.Position();
    // The same turn count: the rotation and scale the frame was made for (or last seen the same).
    const std::uint64_t turnCount = t.TurnCount();
    const bool turned = turnCount != built.turnCount;
    built.turnCount = turnCount;
    if (!built.valid || !sameDimensions ||
        (turned && (!SameBits(t.Rotation(), built.pose.rotation) || !SameVectorBits(t.LossyScale(), built.pose.scale)))) {
        const Quaternion rotation = t.Rotation();
        const Vector3 scale = t.LossyScale();
        built.frame = c.FrameAt(rotation, scale);
        built.dimensions = c.Dimensions();
        built.pose.rotation = rotation;
        built.pose.scale = scale;
        built.shape = built.frame.shape;
        const WorldShape& made = built.shape;
        built.round = Round{made.kind, made.a, made.b, made.radius};
    } else if (SameVectorBits(position, built.pose.position)) {
        box = built.box;
        round = built.round;
        return;
    }
    // As Pose::Of and ShapeFrame::At: the shape already holds everything but its place.
    built.pose.position = position;
    built.valid = true;
    const WorldShape::Kind kind = built.round.kind;
    const float radius = built.round.radius;
#if defined(__SSE2__)
    // As ShapeFrame::Ends, WorldShape::Bounds and Aabb::Finite, four lanes at a time for a
    // sphere or capsule (the same sums lane by lane), kept in registers from the position on:
    // minps and maxps with their operands in the order that picks what std::min and std::max
    // pick, NaN and signed zeros included.
    if (kind != WorldShape::Kind::Box) {
        const ShapeFrame& frame = built.frame;
        auto lanes = [](Vector3 v) { return _mm_setr_ps(v.x, v.y, v.z, 0); };
        __m128 centre = lanes(position);
        if (!frame.atPosition) centre = _mm_add_ps(centre, lanes(frame.offset));
        __m128 a = centre, b = centre;
        if (kind == WorldShape::Kind::Capsule) {
            const __m128 reach = lanes(frame.reach);
            a = _mm_sub_ps(centre, reach);
            b = _mm_add_ps(centre, reach);
        }
        auto store = [](Vector3& v, __m128 x) {
            _mm_storel_pi(reinterpret_cast<__m64*>(&v.x), x);
            _mm_store_ss(&v.z, _mm_movehl_ps(x, x));
        };
        store(built.round.a, a);
        store(built.round.b, b);
        round.kind = kind;
        store(round.a, a);
        store(round.b, b);
        round.radius = radius;
        const __m128 r = _mm_set1_ps(radius);
        const __m128 xyz = _mm_castsi128_ps(_mm_setr_epi32(-1, -1, -1, 0));
        const __m128 lo = _mm_and_ps(_mm_sub_ps(_mm_min_ps(b, a), r), xyz);
        const __m128 hi = _mm_and_ps(_mm_add_ps(_mm_max_ps(b, a), r), xyz);
        _mm_store_ps(built.box.min, lo);
        _mm_store_ps(built.box.max, hi);
        _mm_store_ps(box.min, lo);
        _mm_store_ps(box.max, hi);
        // x - x is zero for a finite x, NaN for an infinity or a NaN.
        const __m128 zero = _mm_setzero_ps();
        built.finite = _mm_movemask_ps(_mm_and_ps(_mm_cmpeq_ps(_mm_sub_ps(lo, lo), zero),
                                                  _mm_cmpeq_ps(_mm_sub_ps(hi, hi), zero))) == 0xF;
        return;
    }
#endif
    const auto [a, b] = built.frame.Ends(kind, position);
    built.round.a = a;
    built.round.b = b;
    round = Round{kind, a, b, radius};
    if (kind == WorldShape::Kind::Box) {
        built.shape.a = a;
        built.shape.b = b;
    }
    WorldShape placed = built.shape;  // a ball's or capsule's only as last built
    placed.a = a;
    placed.b = b;
    const Aabb bounds = placed.Bounds();
    built.box = Proxy{{bounds.min.x, bounds.min.y, bounds.min.z, 0}, {bounds.max.x, bounds.max.y, bounds.max.z, 0}};
    box = built.box;
    built.finite = bounds.Finite();
}

// Every list of the step holds at most one entry a body (or a group of four), or at most as
// many pairs as the broad phase can list: room for those is made whenever either grows, so that
// a crowd larger than any before, among colliders already made, allocates nothing.
void PhysicsWorld::MakeBodyRoom() {
    const std::size_t room = bodies_.capacity();
    lastBodies_.reserve(room);
    for (auto* list : {&serials_, &sweptSerials_}) list->reserve(room);
    proxies_.reserve(room);
    grown_.reserve(room);
    lastProxies_.reserve(room);
    owners_.reserve(room);
    shapes_.reserve(room);
    rounds_.reserve(room);
    for (auto* list : {&order_, &remap_, &arrivals_}) list->reserve(room);
    pairStart_.reserve(2 * (room + 1));  // both keys' counts after a sweep
    lanes_.reserve(room / 4 + 2);
}

// A step's pairs (kept, meeting, touching, and the meeting ones split by kind) are at most the
// sweep's candidates, or every pair where all are tested; its contacts are those pairs, its
// enters some of them, its exits some of last step's contacts.
void PhysicsWorld::MakePairRoom() {
    const std::size_t room = std::max(candidates_.capacity(), overlaps_.capacity());
    for (auto* list : {&candidates_, &bySecond_, &overlaps_, &keptPairs_, &heldPairs_}) list->reserve(room);
    for (auto* list : {&keptBalls_, &keptBallCapsules_, &keptOthers_, &ballCapsulesMeeting_}) list->reserve(room);
    touches_.reserve(room);
    lastTouches_.reserve(room);
    current_.reserve(room);
    contacts_.reserve(room);
    exits_.reserve(room);
    enters_.reserve(room);
}

void PhysicsWorld::TakeSnapshot() {
    // Sized for every registered collider and cut to the live ones at the end.
    const std::size_t registered = colliders_.size();
    // Last step's bodies are kept aside: until this step's are known to be the same, its
    // contacts may still have to be made from them.
    bodies_.swap(lastBodies_);
    proxies_.swap(lastProxies_);
    const std::size_t before = lastBodies_.size();
    const std::size_t room = bodies_.capacity();
    bodies_.resize(registered);
    if (bodies_.capacity() != room) MakeBodyRoom();
    if (lastBodies_.size() < registered) lastBodies_.resize(registered);  // past `before`: no body
    const Body* last = lastBodies_.data();
    serials_.resize(registered);
    proxies_.resize(registered);
    owners_.resize(registered);
    shapes_.resize(registered);
    rounds_.resize(registered);
    Body* bodies = bodies_.data();
    std::uint64_t* serials = serials_.data();
    Proxy* proxies = proxies_.data();
    std::uintptr_t* owners = owners_.data();
    const WorldShape** shapes = shapes_.data();
    Round* rounds = rounds_.data();
    std::size_t n = 0;
    std::size_t keep = 0;  // colliders gone without unregistering are dropped on the way
    bool changed = false, switched = false;
    // Whether each body lies within the grown bounds kept at its index (those of the same
    // body, when the bodies are unchanged).
    const Proxy* grown = grown_.data();
    const std::size_t grownCount = grown_.size();
    bool inside = true;
    for (std::size_t k = 0; k < registered; ++k) {
        Collider* c = colliders_[k].collider.Get();
        if (!c) continue;
        if (keep != k) colliders_[keep] = std::move(colliders_[k]);
        Built& built = colliders_[keep++].built;  // moved no more this step
        if (!c->Live()) continue;
        Build(*c, built, proxies[n], rounds[n]);
        if (!built.finite) {
            if (!c->warnedNonFinite_) {
                LogWarning("collider on '" + c->name() + "' is not at a finite place; it touches nothing");
                c->warnedNonFinite_ = true;
            }
            continue;
        }
        const std::uint64_t serial = c->serial_;
        const std::uintptr_t owner =
            reinterpret_cast<std::uintptr_t>(&c->object()) | (c->isTrigger ? 1u : 0u);
        const std::uint32_t activation = c->Activation();
        // Compared with what last step held at this index (no serial is 0, as new entries are).
        changed |= (serials[n] != serial) | (owners[n] != owner);
        switched |= last[n].activation != activation;
        bodies[n] = Body{c, serial, activation};
        serials[n] = serial;
        owners[n] = owner;
        const Proxy& box = proxies[n];
        if (n < grownCount) {
            const Proxy& g = grown[n];
#if defined(__SSE2__)
            const __m128 within = _mm_and_ps(_mm_cmple_ps(_mm_load_ps(g.min), _mm_load_ps(box.min)),
                                             _mm_cmple_ps(_mm_load_ps(box.max), _mm_load_ps(g.max)));
            inside &= _mm_movemask_ps(within) == 0xF;
#else
            for (int a = 0; a < 3; ++a) inside &= (g.min[a] <= box.min[a]) & (box.max[a] <= g.max[a]);
#endif
        } else {
            inside = false;
        }
        shapes[n] = &built.shape;
        ++n;
    }
    bodiesChanged_ = changed || n != before;
    sameBodies_ = !bodiesChanged_ && !switched;
    insideGrown_ = inside;
    colliders_.resize(keep);
    bodies_.resize(n);
    lastBodies_.resize(before);
    serials_.resize(n);
    proxies_.resize(n);
    owners_.resize(n);
    shapes_.resize(n);
    rounds_.resize(n);
}

#if defined(__SSE2__)
namespace {
// Each lane all ones where two bounds meet along it (touching counts): they meet when all four do.
template <class Bounds>
__m128 LanesThatMeet(const Bounds& a, const Bounds& b) {
    return _mm_and_ps(_mm_cmple_ps(_mm_load_ps(a.min), _mm_load_ps(b.max)),
                      _mm_cmple_ps(_mm_load_ps(b.min), _mm_load_ps(a.max)));
}
}  // namespace
#endif

bool PhysicsWorld::BoundsMeet(const Proxy& a, const Proxy& b) {
#if defined(__SSE2__)
    return _mm_movemask_ps(LanesThatMeet(a, b)) == 0xF;
#else
    return (a.min[0] <= b.max[0]) & (b.min[0] <= a.max[0]) & (a.min[1] <= b.max[1]) & (b.min[1] <= a.max[1]) &
           (a.min[2] <= b.max[2]) & (b.min[2] <= a.max[2]);
#endif
}

WorldShape PhysicsWorld::ShapeOf(std::uint32_t i) const {
    const Round& r = rounds_[i];
    if (r.kind == WorldShape::Kind::Box) return *shapes_[i];
    WorldShape s;  // all that a ball's or capsule's tests read
    s.kind = r.kind;
    s.a = r.a;
    s.b = r.b;
    s.radius = r.radius;
    return s;
}

inline bool PhysicsWorld::Touch(std::uint32_t i, std::uint32_t j) const {
    const Round& s = rounds_[i];
    const Round& t = rounds_[j];
    if (s.kind == WorldShape::Kind::Box || t.kind == WorldShape::Kind::Box)
        return OverlapsAnyKind(ShapeOf(i), ShapeOf(j));
    return RoundOverlaps(s, t);
}

// Splits the kept pairs' indices by the kinds their bodies hold, once a sweep: a collider's
// kind is fixed when it is made, and the kept pairs are used only while the bodies stay the
// same. Which kinds a pair holds is unpredictable from one pair to the next, so each index is
// written to every list and kept in one.
void PhysicsWorld::SplitKeptPairs() {
    const std::size_t kept = keptPairs_.size();
    for (auto* list : {&keptBalls_, &keptBallCapsules_, &keptOthers_}) list->resize(kept);
    std::uint32_t* balls = keptBalls_.data();
    std::uint32_t* ballCapsules = keptBallCapsules_.data();
    std::uint32_t* others = keptOthers_.data();
    const Pair* pairs = keptPairs_.data();
    const Round* rounds = rounds_.data();
    std::size_t ballCount = 0, ballCapsuleCount = 0, otherCount = 0;
    using Kind = WorldShape::Kind;
    for (std::size_t k = 0; k < kept; ++k) {
        const Kind s = rounds[pairs[k].first].kind, t = rounds[pairs[k].second].kind;
        const bool twoBalls = (s == Kind::Sphere) & (t == Kind::Sphere);
        const bool ballCapsule =
            ((s == Kind::Sphere) & (t == Kind::Capsule)) | ((s == Kind::Capsule) & (t == Kind::Sphere));
        balls[ballCount] = ballCapsules[ballCapsuleCount] = others[otherCount] = static_cast<std::uint32_t>(k);
        ballCount += twoBalls;
        ballCapsuleCount += ballCapsule;
        otherCount += !twoBalls & !ballCapsule;
    }
    keptBalls_.resize(ballCount);
    keptBallCapsules_.resize(ballCapsuleCount);
    keptOthers_.resize(otherCount);
}

// Fills overlaps_ with the kept pairs that touch, in order, and returns how many. Each kind
// of pair is tested in a loop of its own, writing its flag at its kept index, and one pass
// over the kept pairs then keeps those flagged; which pairs touch is unpredictable, so none of
// that branches on it.
//
// Two balls go straight to the exact test, the distance of their centres against the sum of
// their radii: it costs what the bounds test costs, and it is what their overlapping means.
// A pair of balls that touches has bounds that meet, except where the bounds' rounded sums
// tie the squared distance on the very boundary; there the exact answer is the one given.
// The others are tested by their bounds first, and those that meet by their kinds: a ball
// and a capsule by the ball's distance to the capsule's segment (as Touch does, whichever
// side the ball is on), boxes and two capsules by Touch.
std::size_t PhysicsWorld::Touching(bool listed) {
    const std::size_t kept = keptPairs_.size();
    if (touches_.size() < kept) touches_.resize(kept);
    if (overlaps_.size() < kept) overlaps_.resize(kept);
    if (ballCapsulesMeeting_.size() < keptBallCapsules_.size())
        ballCapsulesMeeting_.resize(keptBallCapsules_.size());
    const Pair* pairs = keptPairs_.data();
    const Round* rounds = rounds_.data();
    const Proxy* proxies = proxies_.data();
    std::uint8_t* touches = touches_.data();
    const std::uint32_t* balls = keptBalls_.data();
    const std::size_t ballCount = keptBalls_.size();
    std::size_t b = 0;
#if defined(__SSE2__)
    // Four pairs at a time, each lane the same operations in the same order as one pair alone.
    // A ball's ends are both its centre, so the four floats from its second end on are its
    // centre and its radius.
    static_assert(offsetof(Round, radius) == offsetof(Round, b) + 3 * sizeof(float));
    auto centreAndRadius = [rounds](std::uint32_t i) {
        return _mm_loadu_ps(reinterpret_cast<const float*>(reinterpret_cast<const char*>(rounds + i) +
                                                           offsetof(Round, b)));
    };
    for (; b + 4 <= ballCount; b += 4) {
        const std::uint32_t k0 = balls[b], k1 = balls[b + 1], k2 = balls[b + 2], k3 = balls[b + 3];
        const Pair p0 = pairs[k0], p1 = pairs[k1], p2 = pairs[k2], p3 = pairs[k3];
        const __m128 s0 = centreAndRadius(p0.first), t0 = centreAndRadius(p0.second);
        const __m128 s1 = centreAndRadius(p1.first), t1 = centreAndRadius(p1.second);
        const __m128 s2 = centreAndRadius(p2.first), t2 = centreAndRadius(p2.second);
        const __m128 s3 = centreAndRadius(p3.first), t3 = centreAndRadius(p3.second);
        __m128 x = _mm_sub_ps(s0, t0), y = _mm_sub_ps(s1, t1), z = _mm_sub_ps(s2, t2), w = _mm_sub_ps(s3, t3);
        _MM_TRANSPOSE4_PS(x, y, z, w);  // now each the x, y or z of the four pairs' differences
        const __m128 r = _mm_movehl_ps(_mm_unpackhi_ps(_mm_add_ps(s2, t2), _mm_add_ps(s3, t3)),
                                       _mm_unpackhi_ps(_mm_add_ps(s0, t0), _mm_add_ps(s1, t1)));
        const __m128 d2 = _mm_add_ps(_mm_add_ps(_mm_mul_ps(x, x), _mm_mul_ps(y, y)), _mm_mul_ps(z, z));
        const unsigned touch = static_cast<unsigned>(_mm_movemask_ps(_mm_cmple_ps(d2, _mm_mul_ps(r, r))));
        touches[k0] = touch & 1u;
        touches[k1] = (touch >> 1) & 1u;
        touches[k2] = (touch >> 2) & 1u;
        touches[k3] = touch >> 3;
    }
#endif
    for (; b < ballCount; ++b) {
        const std::uint32_t k = balls[b];
        const Round& s = rounds[pairs[k].first];
        const Round& t = rounds[pairs[k].second];
        const float r = s.radius + t.radius;
        touches[k] = (s.a - t.a).SqrMagnitude() <= r * r;
    }
    // A ball and a capsule: their bounds first, then, for those that meet, the ball's distance
    // to the capsule's segment, whichever side the ball is on.
    std::uint32_t* meeting = ballCapsulesMeeting_.data();
    std::size_t meetingCount = 0;
    const std::uint32_t* ballCapsules = keptBallCapsules_.data();
    const std::size_t ballCapsuleCount = keptBallCapsules_.size();
    std::size_t c = 0;
#if defined(__SSE2__)
    // Four pairs' bounds at a time: each pair's eight comparisons as BoundsMeet makes them,
    // its four lanes packed into four bytes that pass together or not at all.
    auto lanesMeet = [proxies](const Pair& p) {
        return _mm_castps_si128(LanesThatMeet(proxies[p.first], proxies[p.second]));
    };
    for (; c + 4 <= ballCapsuleCount; c += 4) {
        const std::uint32_t k0 = ballCapsules[c], k1 = ballCapsules[c + 1], k2 = ballCapsules[c + 2],
                            k3 = ballCapsules[c + 3];
        const __m128i lanes = _mm_packs_epi16(_mm_packs_epi32(lanesMeet(pairs[k0]), lanesMeet(pairs[k1])),
                                              _mm_packs_epi32(lanesMeet(pairs[k2]), lanesMeet(pairs[k3])));
        const unsigned meet = static_cast<unsigned>(
            _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(lanes, _mm_set1_epi32(-1)))));
        touches[k0] = touches[k1] = touches[k2] = touches[k3] = 0;
        meeting[meetingCount] = k0;
        meetingCount += meet & 1u;
        meeting[meetingCount] = k1;
        meetingCount += (meet >> 1) & 1u;
        meeting[meetingCount] = k2;
        meetingCount += (meet >> 2) & 1u;
        meeting[meetingCount] = k3;
        meetingCount += meet >> 3;
    }
#endif
    for (; c < ballCapsuleCount; ++c) {
        const std::uint32_t k = ballCapsules[c];
        touches[k] = 0;
        meeting[meetingCount] = k;
        meetingCount += BoundsMeet(proxies[pairs[k].first], proxies[pairs[k].second]);
    }
    auto ballAndSegment = [rounds](const Pair& p) {
        const Round& s = rounds[p.first];
        const Round& t = rounds[p.second];
        return s.kind == WorldShape::Kind::Sphere ? std::pair{&s, &t} : std::pair{&t, &s};
    };
    std::size_t m = 0;
#if defined(__SSE2__)
    // Four pairs at a time, each lane the same operations in the same order as
    // SqDistPointSegment for one pair, both of its outcomes worked out and the right one kept.
    // An end is read with the float after it (the next member of its Round), a lane left out.
    auto load = [](const Vector3& end) { return _mm_loadu_ps(&end.x); };
    for (; m + 4 <= meetingCount; m += 4) {
        const auto [ball0, segment0] = ballAndSegment(pairs[meeting[m]]);
        const auto [ball1, segment1] = ballAndSegment(pairs[meeting[m + 1]]);
        const auto [ball2, segment2] = ballAndSegment(pairs[meeting[m + 2]]);
        const auto [ball3, segment3] = ballAndSegment(pairs[meeting[m + 3]]);
        __m128 px = load(ball0->a), py = load(ball1->a), pz = load(ball2->a), pw = load(ball3->a);
        __m128 ax = load(segment0->a), ay = load(segment1->a), az = load(segment2->a), aw = load(segment3->a);
        __m128 bx = load(segment0->b), by = load(segment1->b), bz = load(segment2->b), bw = load(segment3->b);
        _MM_TRANSPOSE4_PS(px, py, pz, pw);  // now each the x, y or z of the four pairs' points
        _MM_TRANSPOSE4_PS(ax, ay, az, aw);
        _MM_TRANSPOSE4_PS(bx, by, bz, bw);
        const __m128 radii = _mm_setr_ps(ball0->radius + segment0->radius, ball1->radius + segment1->radius,
                                         ball2->radius + segment2->radius, ball3->radius + segment3->radius);
        auto dot = [](__m128 ux, __m128 uy, __m128 uz, __m128 vx, __m128 vy, __m128 vz) {
            return _mm_add_ps(_mm_add_ps(_mm_mul_ps(ux, vx), _mm_mul_ps(uy, vy)), _mm_mul_ps(uz, vz));
        };
        auto pick = [](__m128 when, __m128 yes, __m128 no) {
            return _mm_or_ps(_mm_and_ps(when, yes), _mm_andnot_ps(when, no));
        };
        const __m128 abx = _mm_sub_ps(bx, ax), aby = _mm_sub_ps(by, ay), abz = _mm_sub_ps(bz, az);
        const __m128 len2 = dot(abx, aby, abz, abx, aby, abz);
        const __m128 apx = _mm_sub_ps(px, ax), apy = _mm_sub_ps(py, ay), apz = _mm_sub_ps(pz, az);
        const __m128 toEnd = dot(apx, apy, apz, apx, apy, apz);  // a segment of no length
        __m128 t = _mm_div_ps(dot(apx, apy, apz, abx, aby, abz), len2);
        const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1);
        t = pick(_mm_cmplt_ps(t, zero), zero, pick(_mm_cmpgt_ps(t, one), one, t));
        const __m128 dx = _mm_sub_ps(px, _mm_add_ps(ax, _mm_mul_ps(abx, t)));
        const __m128 dy = _mm_sub_ps(py, _mm_add_ps(ay, _mm_mul_ps(aby, t)));
        const __m128 dz = _mm_sub_ps(pz, _mm_add_ps(az, _mm_mul_ps(abz, t)));
        const __m128 d2 = pick(_mm_cmple_ps(len2, _mm_set1_ps(kShortestSegment)), toEnd, dot(dx, dy, dz, dx, dy, dz));
        const unsigned touch = static_cast<unsigned>(_mm_movemask_ps(_mm_cmple_ps(d2, _mm_mul_ps(radii, radii))));
        for (int lane = 0; lane < 4; ++lane) touches[meeting[m + lane]] = (touch >> lane) & 1u;
    }
#endif
    for (; m < meetingCount; ++m) {
        const std::uint32_t k = meeting[m];
        const auto [ball, segment] = ballAndSegment(pairs[k]);
        const float r = ball->radius + segment->radius;
        touches[k] = SqDistPointSegment(ball->a, segment->a, segment->b) <= r * r;
    }
    for (const std::uint32_t k : keptOthers_) {  // boxes, or two capsules
        const Pair p = pairs[k];
        touches[k] = BoundsMeet(proxies[p.first], proxies[p.second]) && Touch(p.first, p.second);
    }
    if (!listed) {
        // Only counted: eight flags of 0 or 1 at a time, summed by a multiply into the top byte.
        std::size_t touching = 0, k = 0;
        for (; k + 8 <= kept; k += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, touches + k, sizeof eight);
            touching += static_cast<std::size_t>((eight * 0x0101010101010101u) >> 56);
        }
        for (; k < kept; ++k) touching += touches[k];
        return touching;
    }
    return KeepFlagged(pairs, touches, kept, overlaps_.data());
}

// Writes the pairs whose flag is set to `out`, in order, and returns how many; without a
// branch, as which pairs are flagged is unpredictable.
std::size_t PhysicsWorld::KeepFlagged(const Pair* pairs, const std::uint8_t* flags, std::size_t count, Pair* out) {
    std::size_t kept = 0;
    for (std::size_t k = 0; k < count; ++k) {
        out[kept] = pairs[k];
        kept += flags[k];
    }
    return kept;
}

void PhysicsWorld::ListHeld() const {
    if (!heldAsFlags_) return;
    const std::size_t kept = keptPairs_.size();
    if (heldPairs_.size() < kept) heldPairs_.resize(kept);
    [[maybe_unused]] const std::size_t held = KeepFlagged(keptPairs_.data(), touches_.data(), kept, heldPairs_.data());
    assert(held == heldCount_);
    heldAsFlags_ = false;
}

std::size_t PhysicsWorld::FindOverlaps() {
    const std::size_t n = proxies_.size();
    // Last step's contacts left as flags are written out now unless this step finds its enters
    // and exits from the flags (the same kept pairs, the bodies last step's): the flags and
    // the kept pairs are about to change.
    if (!(n >= kSweepFrom && touchesHeld_ && sameBodies_ && KeptPairsHold())) ListHeld();
    // Set again below when this step's pairs are the kept ones, flagged.
    const bool touchesHeld = touchesHeld_;
    touchesHeld_ = lastTouchesHold_ = false;
    if (n < 2) return 0;
    if (n < kSweepFrom) {
        // Pairs come out in body order.
        if (overlaps_.size() < n * (n - 1) / 2) {
            overlaps_.resize(n * (n - 1) / 2);
            MakePairRoom();
        }
        // Two balls by their exact test alone, as the kept pairs are (see Touching).
        std::size_t touching = 0;
        for (std::uint32_t i = 0; i < n; ++i)
            for (std::uint32_t j = i + 1; j < n; ++j) {
                const std::uintptr_t a = owners_[i], b = owners_[j];
                const bool twoBalls =
                    rounds_[i].kind == WorldShape::Kind::Sphere && rounds_[j].kind == WorldShape::Kind::Sphere;
                if (((a | b) & 1u) && (a | 1u) != (b | 1u) && (twoBalls || BoundsMeet(proxies_[i], proxies_[j])) &&
                    Touch(i, j))
                    overlaps_[touching++] = {i, j};
            }
        return touching;
    }
    if (!KeptPairsHold()) {
        GrowBounds();
        const std::size_t found = SweepCandidates();
        // Into body order: two stable counting passes, by the second body and then the first.
        // Both keys are counted in one reading of the candidates: the pairs are the same in
        // either order, so are their first bodies' counts.
        bySecond_.resize(found);
        keptPairs_.resize(found);
        pairStart_.assign(2 * (n + 1), 0);
        std::size_t* secondStart = pairStart_.data();
        std::size_t* firstStart = secondStart + (n + 1);
        const Pair* candidates = candidates_.data();
        for (std::size_t k = 0; k < found; ++k) {
            ++secondStart[candidates[k].second + 1];
            ++firstStart[candidates[k].first + 1];
        }
        for (std::size_t i = 0; i < n; ++i) {
            secondStart[i + 1] += secondStart[i];
            firstStart[i + 1] += firstStart[i];
        }
        Pair* bySecond = bySecond_.data();
        for (std::size_t k = 0; k < found; ++k) bySecond[secondStart[candidates[k].second]++] = candidates[k];
        Pair* kept = keptPairs_.data();
        for (std::size_t k = 0; k < found; ++k) kept[firstStart[bySecond[k].first]++] = bySecond[k];
        SplitKeptPairs();
        keptValid_ = true;
    } else {
        lastTouches_.swap(touches_);
        lastTouchesHold_ = touchesHeld;
    }
    // The kept pairs hold every pair whose bounds meet now: its bounds lie within the grown
    // ones. They are in body order, and so are the pairs found.
    // Between sweeps, with the bodies last step's, the flags are all the step needs: its
    // touching pairs are written out when read (ListHeld).
    const std::size_t touching = Touching(!(sameBodies_ && lastTouchesHold_));
    touchesHeld_ = true;
    return touching;
}

// Pairs are kept for bounds grown by a margin, until a body leaves its grown bounds. A body
// that was here last step gets a margin for as far as it goes in kSweepSteps steps at its last
// step's pace (within bounds), so that fast bodies do not call for a sweep every few steps and
// slow ones keep fewer pairs; a new one gets kMargin.
void PhysicsWorld::GrowBounds() {
    const std::size_t n = proxies_.size();
    const bool paced = !bodiesChanged_ && lastProxies_.size() == n;
    grown_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Proxy& p = proxies_[i];
        float margin = kMargin;
        if (paced) {
            const Proxy& then = lastProxies_[i];
            float moved = 0;
            for (int a = 0; a < 3; ++a)
                moved = std::max({moved, std::abs(p.min[a] - then.min[a]), std::abs(p.max[a] - then.max[a])});
            margin = std::clamp(moved * kSweepSteps, kLeastMargin, kMostMargin);
        }
        Proxy& g = grown_[i];
        for (int a = 0; a < 3; ++a) {
            g.min[a] = p.min[a] - margin;
            g.max[a] = p.max[a] + margin;
        }
        g.min[3] = g.max[3] = 0;
    }
}

// Whether last step's kept pairs still hold every pair that may touch: the same bodies, with
// the same objects and trigger flags, each within its grown bounds.
bool PhysicsWorld::KeptPairsHold() const {
    // Every change of the bodies between two steps makes the step with eight or more bodies
    // after it sweep again, so unchanged bodies are those the pairs were kept for.
    return keptValid_ && !bodiesChanged_ && insideGrown_;
}

// The sweep's order: this step's bodies by their bounds' low end along the axis. It starts
// from last step's order, carried over to this step's body indices (bodies that left dropped,
// new ones last), so that an insertion sort has only the few bodies that passed another to move.
void PhysicsWorld::SortSweepOrder(int axis) {
    const std::size_t n = serials_.size();
    bool fresh = axis != sweepAxis_ || order_.empty();
    if (!fresh && serials_ != sweptSerials_) {
        remap_.resize(sweptSerials_.size());
        arrivals_.clear();
        std::size_t o = 0;
        for (std::size_t k = 0; k < n; ++k) {
            const std::uint64_t serial = serials_[k];
            while (o < sweptSerials_.size() && sweptSerials_[o] < serial) remap_[o++] = kGone;
            if (o < sweptSerials_.size() && sweptSerials_[o] == serial)
                remap_[o++] = static_cast<std::uint32_t>(k);
            else
                arrivals_.push_back(static_cast<std::uint32_t>(k));
        }
        for (; o < sweptSerials_.size(); ++o) remap_[o] = kGone;
        fresh = arrivals_.size() > kInsertAtMost;
        if (!fresh) {
            std::size_t w = 0;
            for (const std::uint32_t old : order_)
                if (remap_[old] != kGone) order_[w++] = remap_[old];
            order_.resize(w);
            order_.insert(order_.end(), arrivals_.begin(), arrivals_.end());
        }
    }
    sweepAxis_ = axis;
    // Copied, not swapped: the next step tells whether its bodies are this one's by comparing
    // with serials_.
    sweptSerials_.assign(serials_.begin(), serials_.end());
    const Proxy* proxies = grown_.data();
    auto low = [proxies, axis](std::uint32_t i) { return proxies[i].min[axis]; };
    if (!fresh) {
        // Bodies that all jumped far (a new wave placed at once) would make this quadratic:
        // past a few moves per body, sorting afresh is cheaper.
        std::size_t budget = 8 * n;
        std::uint32_t* order = order_.data();
        for (std::size_t k = 1; k < n; ++k) {
            const std::uint32_t moving = order[k];
            const float key = low(moving);
            std::size_t m = k;
            for (; m > 0 && low(order[m - 1]) > key; --m) order[m] = order[m - 1];
            order[m] = moving;
            const std::size_t moves = k - m;
            if (moves > budget) {
                fresh = true;
                break;
            }
            budget -= moves;
        }
    }
    if (fresh) {
        order_.resize(n);
        for (std::size_t k = 0; k < n; ++k) order_[k] = static_cast<std::uint32_t>(k);
        std::sort(order_.begin(), order_.end(), [&](std::uint32_t a, std::uint32_t b) { return low(a) < low(b); });
    }
}

// Sort and sweep: bodies in order of their low end along the axis where they are spread
// widest; each body is tested against those after it whose low end is within its reach along
// that axis, four at a time on all three axes. Fills candidates_ with the pairs (lower body
// index first) whose bounds meet, with at least one trigger, on different objects (one
// object's volumes never touch each other), and returns how many.
std::size_t PhysicsWorld::SweepCandidates() {
    const std::size_t n = grown_.size();
    float lowest[3], highest[3];
    for (int a = 0; a < 3; ++a) lowest[a] = highest[a] = grown_[0].min[a];
    for (const Proxy& p : grown_)
        for (int a = 0; a < 3; ++a) {
            lowest[a] = std::min(lowest[a], p.min[a]);
            highest[a] = std::max(highest[a], p.min[a]);
        }
    // The axis changes only for a clearly wider spread: a change costs a full sort. (Bounds
    // are finite, but their spread may not be: in double it is.)
    auto spread = [&](int a) { return static_cast<double>(highest[a]) - static_cast<double>(lowest[a]); };
    int axis = sweepAxis_;
    for (int a = 0; a < 3; ++a)
        if (spread(a) > 1.25 * spread(axis)) axis = a;
    SortSweepOrder(axis);

    // The bounds in sweep order, by groups of four bodies, and a last group that stops every
    // sweep: lows above and highs below anything, so lanes past the end meet nothing.
    const std::size_t groups = n / 4 + 1;
    lanes_.resize(groups + 1);
    const std::uint32_t* order = order_.data();
    const std::uintptr_t* owners = owners_.data();
    for (std::size_t p = 0; p < n; ++p) {
        const std::uint32_t i = order[p];
        const Proxy& b = grown_[i];
        Lanes& g = lanes_[p / 4];
        for (std::size_t a = 0; a < 3; ++a) {
            g.lo[a][p % 4] = b.min[a];
            g.hi[a][p % 4] = b.max[a];
        }
        const std::uint64_t owner = owners[i];
        g.body[p % 4] = i;
        g.objectLow[p % 4] = static_cast<std::uint32_t>(owner & ~std::uint64_t{1});
        g.objectHigh[p % 4] = static_cast<std::uint32_t>(owner >> 32);
        g.trigger[p % 4] = owner & 1u ? ~0u : 0u;
    }
    for (std::size_t p = n; p < (groups + 1) * 4; ++p) {
        Lanes& g = lanes_[p / 4];
        for (std::size_t a = 0; a < 3; ++a) {
            g.lo[a][p % 4] = std::numeric_limits<float>::infinity();
            g.hi[a][p % 4] = -std::numeric_limits<float>::infinity();
        }
        g.body[p % 4] = 0;
        g.objectLow[p % 4] = g.objectHigh[p % 4] = g.trigger[p % 4] = 0;
    }

    const Lanes* lanes = lanes_.data();
    if (candidates_.size() < 64) {
        candidates_.resize(64);
        MakePairRoom();
    }
    Pair* out = candidates_.data();
    std::size_t kept = 0;
    for (std::size_t p = 0; p + 1 < n; ++p) {
        const std::uint32_t i = order[p];
        const Proxy& A = grown_[i];
        const float reach = A.max[axis];
        const Lanes& self = lanes[p / 4];
        const std::uint32_t objectLow = self.objectLow[p % 4], objectHigh = self.objectHigh[p % 4];
        const std::uint32_t trigger = self.trigger[p % 4];
#if defined(__SSE2__)
        const __m128 minX = _mm_set1_ps(A.min[0]), minY = _mm_set1_ps(A.min[1]), minZ = _mm_set1_ps(A.min[2]);
        const __m128 maxX = _mm_set1_ps(A.max[0]), maxY = _mm_set1_ps(A.max[1]), maxZ = _mm_set1_ps(A.max[2]);
        const __m128i low = _mm_set1_epi32(static_cast<int>(objectLow));
        const __m128i high = _mm_set1_epi32(static_cast<int>(objectHigh));
        const __m128i triggers = _mm_set1_epi32(static_cast<int>(trigger));
#endif
        // From the group holding the next body on, lanes up to this body masked off; a group
        // whose first low end is past this body's reach ends it (later bodies start no lower;
        // the first group starts no higher than this body).
        std::size_t g = (p + 1) / 4;
        unsigned lanesAfter = 0xFu << ((p + 1) % 4);
        for (; lanes[g].lo[axis][0] <= reach; ++g, lanesAfter = 0xF) {
            const Lanes& L = lanes[g];
            // Bounds that meet, at least one trigger, different objects.
#if defined(__SSE2__)
            const __m128 x = _mm_and_ps(_mm_cmple_ps(_mm_load_ps(L.lo[0]), maxX), _mm_cmple_ps(minX, _mm_load_ps(L.hi[0])));
            const __m128 y = _mm_and_ps(_mm_cmple_ps(_mm_load_ps(L.lo[1]), maxY), _mm_cmple_ps(minY, _mm_load_ps(L.hi[1])));
            const __m128 z = _mm_and_ps(_mm_cmple_ps(_mm_load_ps(L.lo[2]), maxZ), _mm_cmple_ps(minZ, _mm_load_ps(L.hi[2])));
            auto lane = [](const std::uint32_t* v) { return _mm_load_si128(reinterpret_cast<const __m128i*>(v)); };
            const __m128i sameObject =
                _mm_and_si128(_mm_cmpeq_epi32(lane(L.objectLow), low), _mm_cmpeq_epi32(lane(L.objectHigh), high));
            const __m128i pass = _mm_andnot_si128(sameObject, _mm_or_si128(lane(L.trigger), triggers));
            unsigned meet = static_cast<unsigned>(_mm_movemask_ps(
                                _mm_and_ps(_mm_and_ps(_mm_and_ps(x, y), z), _mm_castsi128_ps(pass)))) &
                            lanesAfter;
#else
            unsigned meet = 0;
            for (std::size_t k = 0; k < 4; ++k) {
                bool m = (L.trigger[k] | trigger) && (L.objectLow[k] != objectLow || L.objectHigh[k] != objectHigh);
                for (std::size_t a = 0; a < 3; ++a) m &= (L.lo[a][k] <= A.max[a]) & (A.min[a] <= L.hi[a][k]);
                meet |= static_cast<unsigned>(m) << k;
            }
            meet &= lanesAfter;
#endif
            if (!meet) continue;
            if (kept + 4 > candidates_.size()) {
                candidates_.resize(candidates_.size() * 2);
                MakePairRoom();
                out = candidates_.data();
            }
            // All four written, the lanes that meet first in lane order, and as many kept: how
            // many lanes meet is unpredictable, so no loop counts them off.
            const MeetingLanes& lanesMet = kMeetingLanes[meet];
            for (std::size_t m = 0; m < 4; ++m) {
                const std::uint32_t j = L.body[lanesMet.lane[m]];
                const std::uint32_t lower = i < j ? i : j;
                out[kept + m] = {lower, i ^ j ^ lower};
            }
            kept += lanesMet.count;
        }
    }
    return kept;
}

const PhysicsWorld::Body* PhysicsWorld::FindBody(std::uint64_t serial, std::uint32_t activation) const {
    auto it = std::lower_bound(bodies_.begin(), bodies_.end(), serial,
                               [](const Body& b, std::uint64_t s) { return b.serial < s; });
    if (it == bodies_.end() || it->serial != serial || it->activation != activation) return nullptr;
    return &*it;
}

bool PhysicsWorld::StillLive(const Body& b) const {
    return b.collider->Live() && b.collider->Activation() == b.activation;
}

// Resolves the object's behaviours again when its component list changed since last time.
void PhysicsWorld::ResolveReceivers(Collider& c) {
    Collider::Receivers& r = c.receivers_;
    const Object& o = c.object();
    if (r.seen.Same(o)) return;
    const auto& components = o.Components();
    r.count = components.size();
    r.behaviours = 0;
    for (std::size_t k = 0; k < r.count && k < Collider::Receivers::kMarked; ++k)
        if (dynamic_cast<Behaviour*>(components[k].get())) r.behaviours |= std::uint64_t{1} << k;
    r.seen.Note(o);
}

void PhysicsWorld::Deliver(Collider& self, Collider& other, bool enter) {
    // Components are only ever removed by the destroy pass, so the places resolved stay good
    // while the handlers run; ones they add (at the end) do not get this message. Only this call
    // reads or resolves them, and handlers cannot start another step, so they do not change here.
    ResolveReceivers(self);
    const Collider::Receivers& r = self.receivers_;
    const Object& o = self.object();
    for (std::size_t k = 0; k < r.count; ++k) {
        Component* c = o.Components()[k].get();
        Behaviour* b = k < Collider::Receivers::kMarked
                           ? ((r.behaviours >> k) & 1 ? static_cast<Behaviour*>(c) : nullptr)
                           : dynamic_cast<Behaviour*>(c);
        if (!b || b->DestroyRequested()) continue;
        if (enter)
            b->OnTriggerEnter(other);
        else
            b->OnTriggerExit(other);
    }
}

PhysicsWorld::Contact PhysicsWorld::ContactOf(const Pair& p, const Body* bodies) {
    const Body& a = bodies[p.first];
    const Body& b = bodies[p.second];
    return Contact{a.serial, b.serial, a.activation, b.activation};
}

// The held contacts are written out only when something reads them (a step whose bodies are
// not last step's, or InContact): while the bodies stay the same, their pairs say it all.
void PhysicsWorld::MakeContacts(const Body* bodies) const {
    if (contactsMade_) return;
    ListHeld();
    contacts_.resize(heldCount_);
    const Pair* held = heldPairs_.data();
    for (std::size_t k = 0; k < heldCount_; ++k) contacts_[k] = ContactOf(held[k], bodies);
    contactsMade_ = true;
}

// Both lists are sorted: walk them together, making this step's contacts on the way. A held
// contact whose colliders are both still here (same activation) but apart is an exit; one
// that lost a collider just ends. Most contacts are held: that case is tested first.
void PhysicsWorld::MergeContacts(std::size_t found) {
    const Contact* held = contacts_.data();
    const std::size_t heldCount = contacts_.size();
    const Pair* pairs = overlaps_.data();
    const Body* bodies = bodies_.data();
    auto exit = [&](const Contact& k) {
        const Body* a = FindBody(k.serialA, k.activationA);
        const Body* b = FindBody(k.serialB, k.activationB);
        if (a && b)
            exits_.push_back(
                Message{static_cast<std::size_t>(a - bodies), static_cast<std::size_t>(b - bodies), false});
    };
    std::size_t p = 0;
    for (std::size_t q = 0; q < found; ++q) {
        const Contact c = ContactOf(pairs[q], bodies);
        current_[q] = c;
        for (;;) {
            if (p == heldCount) {
                enters_.push_back(Message{pairs[q].first, pairs[q].second, true});
                break;
            }
            const Contact& k = held[p];
            if (k.serialA == c.serialA && k.serialB == c.serialB && k.activationA == c.activationA &&
                k.activationB == c.activationB) {
                ++p;
                break;
            }
            if (k < c) {
                exit(k);
                ++p;
                continue;
            }
            enters_.push_back(Message{pairs[q].first, pairs[q].second, true});
            break;
        }
    }
    for (; p < heldCount; ++p) exit(held[p]);
}

// The same walk when this step's bodies are last step's (the same serials and activations at
// the same indices): last step's pairs name its contacts by body index, in the same order, so
// the walk compares index pairs and an exit's bodies are its pair. The contacts themselves are
// this step's pairs, made when read.
void PhysicsWorld::MergeHeld(std::size_t found) {
    const Pair* held = heldPairs_.data();
    const std::size_t heldCount = heldCount_;
    const Pair* pairs = overlaps_.data();
    std::size_t p = 0, q = 0;
    while (q < found) {
        // A run of held contacts is passed over whole.
        const std::size_t most = std::min(heldCount - p, found - q);
        std::size_t run = 0;
        while (run < most && held[p + run] == pairs[q + run]) ++run;
        if (run) {
            p += run;
            q += run;
            continue;
        }
        const Pair pair = pairs[q];
        if (p < heldCount && held[p] < pair) {
            exits_.push_back(Message{held[p].first, held[p].second, false});
            ++p;
            continue;
        }
        ++q;
        enters_.push_back(Message{pair.first, pair.second, true});
    }
    for (; p < heldCount; ++p) exits_.push_back(Message{held[p].first, held[p].second, false});
}

// The same walk again, when this step's pairs and last step's are the kept pairs flagged (no
// sweep since) and the bodies are last step's: last step's contacts are the kept pairs it
// flagged, so an exit is a pair flagged then and not now, an enter one flagged now and not
// then, each list in the kept pairs' order, as MergeHeld finds them. Few flags change in a
// step: they are compared eight at a time.
void PhysicsWorld::MergeKeptFlags() {
    const std::size_t kept = keptPairs_.size();
    const Pair* pairs = keptPairs_.data();
    const std::uint8_t* now = touches_.data();
    const std::uint8_t* then = lastTouches_.data();
    auto changes = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k)
            if (now[k] != then[k]) (now[k] ? enters_ : exits_).push_back(Message{pairs[k].first, pairs[k].second, now[k] != 0});
    };
    std::size_t k = 0;
    for (; k + 8 <= kept; k += 8) {
        std::uint64_t a, b;
        std::memcpy(&a, now + k, sizeof a);
        std::memcpy(&b, then + k, sizeof b);
        if (a != b) changes(k, k + 8);
    }
    changes(k, kept);
}

void PhysicsWorld::Step() {
    if (stepping_) return;  // a message handler cannot run a nested pass
    stepping_ = true;
    TakeSnapshot();
    const std::size_t found = FindOverlaps();

    exits_.clear();
    enters_.clear();
    if (sameBodies_) {
        if (lastTouchesHold_)
            MergeKeptFlags();
        else
            MergeHeld(found);
        contactsMade_ = false;
    } else {
        MakeContacts(lastBodies_.data());
        current_.resize(found);
        MergeContacts(found);
        contacts_.swap(current_);
        contactsMade_ = true;
    }
    // This step's pairs are the next step's held ones; the list they were in is written afresh.
    if (sameBodies_ && lastTouchesHold_) {
        heldAsFlags_ = true;
    } else {
        overlaps_.swap(heldPairs_);
        heldAsFlags_ = false;
    }
    heldCount_ = found;

    for (const auto* list : {&exits_, &enters_})
        for (const Message& m : *list) {
            Body& a = bodies_[m.a];
            Body& b = bodies_[m.b];
            if (!StillLive(a) || !StillLive(b)) continue;
            Deliver(*a.collider, *b.collider, m.enter);
            if (!StillLive(a) || !StillLive(b)) continue;
            Deliver(*b.collider, *a.collider, m.enter);
        }
    stepping_ = false;
}

bool PhysicsWorld::InContact(const Collider& a, const Collider& b) const {
    if (!a.Live() || !b.Live()) return false;
    const Collider& lo = a.serial_ < b.serial_ ? a : b;
    const Collider& hi = a.serial_ < b.serial_ ? b : a;
    Contact k{lo.serial_, hi.serial_, lo.Activation(), hi.Activation()};
    MakeContacts(bodies_.data());
    return std::binary_search(contacts_.begin(), contacts_.end(), k);
}

// Queries --------------------------------------------------------------------------------------

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 centre, float radius, std::uint32_t layerMask,
                                                   QueryTriggers triggers) {
    std::vector<Collider*> found;
    if (!(radius >= 0)) return found;
    WorldShape ball = WorldShape::Sphere(centre, radius);
    Aabb ballBox = ball.Bounds();
    for (const Registered& r : colliders_) {
        Collider* c = r.collider.Get();
        if (!c || !c->Live() || !LayerMask::Contains(layerMask, c->object().Layer())) continue;
        if (c->isTrigger && triggers == QueryTriggers::Ignore) continue;
        WorldShape s = c->ComputeWorldShape();
        if (s.Bounds().Overlaps(ballBox) && Overlaps(ball, s)) found.push_back(c);
    }
    return found;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                QueryTriggers triggers) {
    Ray r{ray.origin, ray.direction.Normalized()};
    if (r.direction == Vector3::Zero() || !(maxDistance >= 0)) return std::nullopt;
    std::optional<RaycastHit> best;
    for (const Registered& reg : colliders_) {
        Collider* c = reg.collider.Get();
        if (!c || !c->Live() || !LayerMask::Contains(layerMask, c->object().Layer())) continue;
        if (c->isTrigger && triggers == QueryTriggers::Ignore) continue;
        if (auto h = RayHit(r, maxDistance, c->ComputeWorldShape());
            h && (!best || h->distance < best->distance))
            best = RaycastHit{r.PointAt(h->distance), h->normal, h->distance, c, nullptr};
    }
    for (const auto& handle : grounds_) {
        GroundPlane* g = handle.Get();
        if (!g || !g->Live()) continue;
        int layer = g->object().Layer();
        if (layer == kNoGroundLayer || !LayerMask::Contains(layerMask, layer)) continue;
        float height = g->Height();
        if (!(r.origin.y >= height) || !(r.direction.y < 0)) continue;
        float t = (height - r.origin.y) / r.direction.y;
        if (t > maxDistance || (best && !(t < best->distance))) continue;
        Vector3 point = r.PointAt(t);
        point.y = height;
        best = RaycastHit{point, Vector3::Up(), t, nullptr, g};
    }
    return best;
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 centre, float radius, std::uint32_t layerMask,
                                              QueryTriggers triggers) {
    return PhysicsWorld::Of(World::Current()).OverlapSphere(centre, radius, layerMask, triggers);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                           QueryTriggers triggers) {
    return PhysicsWorld::Of(World::Current()).Raycast(ray, maxDistance, layerMask, triggers);
}

}  // namespace engine
