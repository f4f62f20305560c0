#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cassert>
#include <compare>
#include <cmath>
#include <cstring>
#include <limits>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "engine/core/world.h"
#include "engine/log.h"
#include "engine/math/same_bits.h"
#include "engine/physics/collider.h"
#include "engine/physics/ground_plane.h"

namespace engine {
namespace {

// The broad-phase grid never holds more cells than this, nor many more than there are bodies
// (every cell costs a little each step, empty or not); a world spread wider gets bigger cells.
constexpr double kMaxCells = 4096;
constexpr double kCellsPerBody = 2;
// Below this many bodies every pair is tested: fewer tests than building the grid costs.
constexpr std::size_t kGridFrom = 32;

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
    pass_ = world_.AddPass(FramePass::PhysicsContacts, [this] { Step(); });
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
    return world.Service<PhysicsWorld>();
}

void PhysicsWorld::SetCellSize(float size) {
    if (std::isfinite(size) && size > 0) cellSize_ = size;
}

// Registration ---------------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& c) {
    c.serial_ = nextSerial_++;
    colliders_.push_back(Registered{c.serial_, Handle<Collider>(&c)});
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

void PhysicsWorld::TakeSnapshot() {
    bodies_.clear();
    proxies_.clear();
    owners_.clear();
    shapes_.clear();
    std::size_t keep = 0;  // colliders gone without unregistering are dropped on the way
    for (std::size_t k = 0; k < colliders_.size(); ++k) {
        Collider* c = colliders_[k].collider.Get();
        if (!c) continue;
        if (keep != k) colliders_[keep] = std::move(colliders_[k]);
        ++keep;
        if (!c->Live()) continue;
        const Collider::Built& built = Build(*c);
        if (!built.finite) {
            if (!c->warnedNonFinite_) {
                LogWarning("collider on '" + c->name() + "' is not at a finite place; it touches nothing");
                c->warnedNonFinite_ = true;
            }
            continue;
        }
        bodies_.push_back(Body{c, c->serial_, c->Activation()});
        const Aabb& box = built.box;
        proxies_.push_back(Proxy{{box.min.x, box.min.y, box.min.z, 0}, {box.max.x, box.max.y, box.max.z, 0}});
        owners_.push_back(reinterpret_cast<std::uintptr_t>(&c->object()) | (c->isTrigger ? 1u : 0u));
        shapes_.push_back(built.shape);
    }
    colliders_.resize(keep);
}

// The volume is built again only when what it is built from changed, and only placed again
// when nothing but the position changed; the same inputs give the same bits, so a kept volume
// or frame is exactly what a new build would give.
const Collider::Built& PhysicsWorld::Build(Collider& c) {
    const Pose pose = Pose::Of(c.transform());
    const ShapeDimensions dimensions = c.Dimensions();
    Collider::Built& built = c.built_;
    if (!built.valid || !SameBits(dimensions, built.dimensions) || !SameBits(pose.rotation, built.pose.rotation) ||
        !SameBits(pose.scale, built.pose.scale)) {
        built.frame = c.FrameAt(pose.rotation, pose.scale);
        built.dimensions = dimensions;
    } else if (SameBits(pose.position, built.pose.position)) {
        return built;
    }
    built.pose = pose;
    built.shape = built.frame.At(pose.position);
    built.box = built.shape.Bounds();
    built.finite = built.box.Finite();
    built.valid = true;
    return built;
}

bool PhysicsWorld::BoundsMeet(const Proxy& a, const Proxy& b) {
#if defined(__SSE__)
    const __m128 meet = _mm_and_ps(_mm_cmple_ps(_mm_loadu_ps(a.min), _mm_loadu_ps(b.max)),
                                   _mm_cmple_ps(_mm_loadu_ps(b.min), _mm_loadu_ps(a.max)));
    return _mm_movemask_ps(meet) == 0xF;
#else
    return (a.min[0] <= b.max[0]) & (b.min[0] <= a.max[0]) & (a.min[1] <= b.max[1]) & (b.min[1] <= a.max[1]) &
           (a.min[2] <= b.max[2]) & (b.min[2] <= a.max[2]);
#endif
}

void PhysicsWorld::FindOverlaps() {
    overlaps_.clear();
    const std::size_t n = proxies_.size();
    if (n < 2) return;
    if (n < kGridFrom) {
        // Pairs come out in body order.
        for (std::uint32_t i = 0; i < n; ++i)
            for (std::uint32_t j = i + 1; j < n; ++j) {
                const std::uintptr_t a = owners_[i], b = owners_[j];
                if (((a | b) & 1u) && (a | 1u) != (b | 1u) && BoundsMeet(proxies_[i], proxies_[j]) &&
                    Overlaps(shapes_[i], shapes_[j]))
                    overlaps_.emplace_back(i, j);
            }
        return;
    }

    // A uniform grid over the x-z extent of this step's bodies; each body is listed in every
    // cell its bounds cover, and a pair is kept only in the first cell both cover. Cells only
    // choose which pairs are tested: any monotonic mapping to cells finds every pair that meets.
    double minX = std::numeric_limits<double>::infinity(), minZ = minX;
    double maxX = -minX, maxZ = -minX;
    for (const Proxy& p : proxies_) {
        minX = std::min(minX, static_cast<double>(p.min[0]));
        minZ = std::min(minZ, static_cast<double>(p.min[2]));
        maxX = std::max(maxX, static_cast<double>(p.max[0]));
        maxZ = std::max(maxZ, static_cast<double>(p.max[2]));
    }
    double cell = cellSize_;
    double nx = 0, nz = 0;
    const double maxCells = std::min(kMaxCells, kCellsPerBody * static_cast<double>(n) + 16);
    for (;;) {
        nx = std::floor((maxX - minX) / cell) + 1;
        nz = std::floor((maxZ - minZ) / cell) + 1;
        if (nx * nz <= maxCells) break;
        cell *= 2;
    }
    const int cols = static_cast<int>(nx), rows = static_cast<int>(nz);
    // v is never below origin, so truncation is the floor.
    const double perCell = 1 / cell;
    auto index = [perCell](double v, double origin, int count) {
        return static_cast<int>(std::clamp((v - origin) * perCell, 0.0, static_cast<double>(count - 1)));
    };
    ranges_.clear();
    for (const Proxy& p : proxies_)
        ranges_.push_back(CellRange{index(p.min[0], minX, cols), index(p.max[0], minX, cols),
                                    index(p.min[2], minZ, rows), index(p.max[2], minZ, rows)});

    // Counting sort of (cell, body) entries. Within a cell, entries are grouped by where the
    // body starts: here in both x and z, in x only, in z only, or in neither; a pair belongs to
    // the first cell both cover, which is this one only if one of them starts here in x and
    // one (the same or the other) in z. So pairs of a cell are: within the first group, the
    // first group with the rest, and the second group with the third.
    const auto cellCount = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);
    cellStart_.assign(cellCount * 4 + 1, 0);
    auto eachSlot = [cols](const CellRange& r, auto&& f) {
        for (int z = r.z0; z <= r.z1; ++z) {
            const std::size_t row = static_cast<std::size_t>(z) * static_cast<std::size_t>(cols);
            const std::size_t zLater = z != r.z0;
            for (int x = r.x0; x <= r.x1; ++x)
                f((row + static_cast<std::size_t>(x)) * 4 + static_cast<std::size_t>(x != r.x0) * 2 + zLater);
        }
    };
    std::size_t* start = cellStart_.data();
    for (const CellRange& r : ranges_) eachSlot(r, [start](std::size_t s) { ++start[s + 1]; });
    for (std::size_t c = 0; c < cellCount * 4; ++c) start[c + 1] += start[c];
    cellFill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    entries_.resize(cellStart_[cellCount * 4]);
    std::size_t* fill = cellFill_.data();
    std::uint32_t* entries = entries_.data();
    for (std::size_t i = 0; i < n; ++i)
        eachSlot(ranges_[i], [&](std::size_t s) { entries[fill[s]++] = static_cast<std::uint32_t>(i); });

    // Candidates: at least one trigger, different objects (one object's volumes never touch
    // each other), bounds that meet. Every pair is written and then kept or dropped without a
    // branch: which test fails is unpredictable, and a mispredicted branch costs more.
    std::size_t bound = 0;
    for (std::size_t c = 0; c < cellCount; ++c) {
        const std::size_t* g = &start[c * 4];
        std::size_t both = g[1] - g[0], total = g[4] - g[0];
        bound += (both ? both * (both - 1) / 2 : 0) + both * (total - both) + (g[2] - g[1]) * (g[3] - g[2]);
    }
    if (candidates_.size() < bound) candidates_.resize(std::max(bound, candidates_.size() * 2));
    const Proxy* proxies = proxies_.data();
    const std::uintptr_t* owners = owners_.data();
    Pair* out = candidates_.data();
    std::size_t kept = 0;
    // Body i against each body listed in [b, end).
    auto testAll = [&](std::uint32_t i, const std::uint32_t* b, const std::uint32_t* end) {
        const Proxy& A = proxies[i];
        const std::uintptr_t owner = owners[i];
        for (; b < end; ++b) {
            const std::uint32_t j = *b;
            const std::uintptr_t other = owners[j];
            bool keep = BoundsMeet(A, proxies[j]) & ((owner | other) & 1u) & ((owner | 1u) != (other | 1u));
            out[kept] = {std::min(i, j), std::max(i, j)};
            kept += keep;
        }
    };
    for (std::size_t c = 0; c < cellCount; ++c) {
        const std::uint32_t* g[5];
        for (int k = 0; k < 5; ++k) g[k] = entries + start[c * 4 + static_cast<std::size_t>(k)];
        for (const std::uint32_t* a = g[0]; a < g[1]; ++a) testAll(*a, a + 1, g[4]);
        for (const std::uint32_t* a = g[1]; a < g[2]; ++a) testAll(*a, g[2], g[3]);
    }

    // The exact test (its result does not depend on the order pairs are tested in), then into
    // body order: a counting sort by the first body, and each body's few pairs sorted by the
    // second. The candidate buffer keeps its size.
    const WorldShape* shapes = shapes_.data();
    std::size_t touching = 0;
    for (std::size_t k = 0; k < kept; ++k) {
        const Pair p = out[k];
        out[touching] = p;
        touching += Overlaps(shapes[p.first], shapes[p.second]);
    }
    overlaps_.resize(touching);
    cellFill_.assign(n + 1, 0);
    fill = cellFill_.data();
    for (std::size_t k = 0; k < touching; ++k) ++fill[out[k].first + 1];
    for (std::size_t i = 0; i < n; ++i) fill[i + 1] += fill[i];
    Pair* sorted = overlaps_.data();
    for (std::size_t k = 0; k < touching; ++k) sorted[fill[out[k].first]++] = out[k];
    for (std::size_t k = 1; k < touching; ++k)
        for (std::size_t m = k; m > 0 && sorted[m - 1].first == sorted[m].first && sorted[m - 1].second > sorted[m].second; --m)
            std::swap(sorted[m - 1], sorted[m]);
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
    r.behaviours.clear();
    for (const auto& component : o.Components())
        if (auto* b = dynamic_cast<Behaviour*>(component.get())) r.behaviours.emplace_back(b);
    r.seen.Note(o);
}

void PhysicsWorld::Deliver(Collider& self, Collider& other, bool enter) {
    // Components are only ever removed by the destroy pass, so the list stays good while the
    // handlers run; ones they add (at the end) do not get this message. Only this call reads
    // or resolves the list, and handlers cannot start another step, so it does not change here.
    ResolveReceivers(self);
    const auto& receivers = self.receivers_.behaviours;
    const std::size_t count = receivers.size();
    for (std::size_t k = 0; k < count; ++k) {
        Behaviour* b = receivers[k].Get();
        if (!b || b->DestroyRequested()) continue;
        if (enter)
            b->OnTriggerEnter(other);
        else
            b->OnTriggerExit(other);
    }
}

void PhysicsWorld::Step() {
    if (stepping_) return;  // a message handler cannot run a nested pass
    stepping_ = true;
    TakeSnapshot();
    FindOverlaps();

    current_.clear();
    for (auto [i, j] : overlaps_)
        current_.push_back(
            Contact{bodies_[i].serial, bodies_[j].serial, bodies_[i].activation, bodies_[j].activation});

    // Both lists are sorted: walk them together. A held contact whose colliders are both still
    // here (same activation) but apart is an exit; one that lost a collider just ends.
    exits_.clear();
    enters_.clear();
    std::size_t p = 0, q = 0;
    while (p < contacts_.size() || q < current_.size()) {
        const auto order = p == contacts_.size()   ? std::strong_ordering::greater
                           : q == current_.size() ? std::strong_ordering::less
                                                  : contacts_[p] <=> current_[q];
        if (order < 0) {
            const Contact& k = contacts_[p++];
            const Body* a = FindBody(k.serialA, k.activationA);
            const Body* b = FindBody(k.serialB, k.activationB);
            if (a && b)
                exits_.push_back(Message{static_cast<std::size_t>(a - bodies_.data()),
                                         static_cast<std::size_t>(b - bodies_.data()), false});
        } else if (order > 0) {
            enters_.push_back(Message{overlaps_[q].first, overlaps_[q].second, true});
            ++q;
        } else {
            ++p;
            ++q;
        }
    }
    contacts_.swap(current_);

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
