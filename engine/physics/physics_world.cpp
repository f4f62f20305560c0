#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/core/world.h"
#include "engine/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/ground_plane.h"

namespace engine {
namespace {

// The broad-phase grid never holds more cells than this; a world spread wider gets bigger cells.
constexpr double kMaxCells = 4096;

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
    std::size_t keep = 0;  // colliders gone without unregistering are dropped on the way
    for (std::size_t k = 0; k < colliders_.size(); ++k) {
        Collider* c = colliders_[k].collider.Get();
        if (!c) continue;
        if (keep != k) colliders_[keep] = std::move(colliders_[k]);
        const Registered& r = colliders_[keep++];
        if (!c->Live()) continue;
        Body b{c, &c->object(), r.serial, c->Activation(), c->ComputeWorldShape(), {}, c->isTrigger};
        b.box = b.shape.Bounds();
        if (!b.box.Finite()) {
            if (!c->warnedNonFinite_) {
                LogWarning("collider on '" + c->name() + "' is not at a finite place; it touches nothing");
                c->warnedNonFinite_ = true;
            }
            continue;
        }
        bodies_.push_back(b);
    }
    colliders_.resize(keep);
}

void PhysicsWorld::FindOverlaps() {
    overlaps_.clear();
    const std::size_t n = bodies_.size();
    if (n < 2) return;

    // A uniform grid over the x-z extent of this step's bodies; each body is listed in every
    // cell its bounds cover, and a pair is kept only in the first cell both cover.
    double minX = std::numeric_limits<double>::infinity(), minZ = minX;
    double maxX = -minX, maxZ = -minX;
    for (const Body& b : bodies_) {
        minX = std::min(minX, static_cast<double>(b.box.min.x));
        minZ = std::min(minZ, static_cast<double>(b.box.min.z));
        maxX = std::max(maxX, static_cast<double>(b.box.max.x));
        maxZ = std::max(maxZ, static_cast<double>(b.box.max.z));
    }
    double cell = cellSize_;
    double nx = 0, nz = 0;
    for (;;) {
        nx = std::floor((maxX - minX) / cell) + 1;
        nz = std::floor((maxZ - minZ) / cell) + 1;
        if (nx * nz <= kMaxCells) break;
        cell *= 2;
    }
    const int cols = static_cast<int>(nx), rows = static_cast<int>(nz);
    auto index = [cell](double v, double origin, int count) {
        double i = std::floor((v - origin) / cell);
        return static_cast<int>(std::clamp(i, 0.0, static_cast<double>(count - 1)));
    };
    ranges_.clear();
    for (const Body& b : bodies_)
        ranges_.push_back(CellRange{index(b.box.min.x, minX, cols), index(b.box.max.x, minX, cols),
                                    index(b.box.min.z, minZ, rows), index(b.box.max.z, minZ, rows)});

    // Counting sort of (cell, body) entries. Within a cell, entries are grouped by where the
    // body starts: here in both x and z, in x only, in z only, or in neither; a pair belongs to
    // the first cell both cover, which is this one only if one of them starts here in x and
    // one (the same or the other) in z. So pairs of a cell are: within the first group, the
    // first group with the rest, and the second group with the third.
    const auto cellCount = static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows);
    auto slot = [cols](int x, int z, const CellRange& r) {
        std::size_t cell =
            static_cast<std::size_t>(z) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(x);
        return cell * 4 + static_cast<std::size_t>(x != r.x0) * 2 + static_cast<std::size_t>(z != r.z0);
    };
    cellStart_.assign(cellCount * 4 + 1, 0);
    for (const CellRange& r : ranges_)
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x) ++cellStart_[slot(x, z, r) + 1];
    for (std::size_t c = 0; c < cellCount * 4; ++c) cellStart_[c + 1] += cellStart_[c];
    cellFill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    entries_.resize(cellStart_[cellCount * 4]);
    for (std::size_t i = 0; i < n; ++i) {
        const CellRange& r = ranges_[i];
        for (int z = r.z0; z <= r.z1; ++z)
            for (int x = r.x0; x <= r.x1; ++x)
                entries_[cellFill_[slot(x, z, r)]++] = static_cast<std::uint32_t>(i);
    }
    proxies_.clear();
    for (const Body& b : bodies_) proxies_.push_back(Proxy{b.box, b.object, b.trigger});

    // Candidates: at least one trigger, different objects (one object's volumes never touch
    // each other), bounds meet. Every pair is written and then kept or dropped without a
    // branch: which test fails is unpredictable, and a mispredicted branch costs more.
    std::size_t bound = 0;
    for (std::size_t c = 0; c < cellCount; ++c) {
        const std::size_t* g = &cellStart_[c * 4];
        std::size_t both = g[1] - g[0], total = g[4] - g[0];
        bound += (both ? both * (both - 1) / 2 : 0) + both * (total - both) + (g[2] - g[1]) * (g[3] - g[2]);
    }
    if (candidates_.size() < bound) candidates_.resize(bound);
    std::size_t kept = 0;
    auto test = [&](std::uint32_t i, std::uint32_t j) {
        const Proxy& A = proxies_[i];
        const Proxy& B = proxies_[j];
        bool keep = (A.trigger | B.trigger) & (A.object != B.object) & (A.box.min.x <= B.box.max.x) &
                    (B.box.min.x <= A.box.max.x) & (A.box.min.z <= B.box.max.z) &
                    (B.box.min.z <= A.box.max.z) & (A.box.min.y <= B.box.max.y) &
                    (B.box.min.y <= A.box.max.y);
        candidates_[kept] = {std::min(i, j), std::max(i, j)};
        kept += keep;
    };
    for (std::size_t c = 0; c < cellCount; ++c) {
        const std::uint32_t* g[5];
        for (int k = 0; k < 5; ++k) g[k] = entries_.data() + cellStart_[c * 4 + static_cast<std::size_t>(k)];
        for (const std::uint32_t* a = g[0]; a < g[1]; ++a)
            for (const std::uint32_t* b = a + 1; b < g[4]; ++b) test(*a, *b);
        for (const std::uint32_t* a = g[1]; a < g[2]; ++a)
            for (const std::uint32_t* b = g[2]; b < g[3]; ++b) test(*a, *b);
    }

    // Into body order by two stable counting sorts (second body, then first), so that
    // contacts come out sorted; then the exact test. The candidate buffer keeps its size.
    sorted_.resize(kept);
    auto countingSort = [&](const Candidate* in, Candidate* out, auto key) {
        cellFill_.assign(n + 1, 0);
        for (std::size_t k = 0; k < kept; ++k) ++cellFill_[key(in[k]) + 1];
        for (std::size_t i = 0; i < n; ++i) cellFill_[i + 1] += cellFill_[i];
        for (std::size_t k = 0; k < kept; ++k) out[cellFill_[key(in[k])]++] = in[k];
    };
    countingSort(candidates_.data(), sorted_.data(), [](const Candidate& e) { return e.second; });
    countingSort(sorted_.data(), candidates_.data(), [](const Candidate& e) { return e.first; });
    for (std::size_t k = 0; k < kept; ++k) {
        auto [i, j] = candidates_[k];
        if (Overlaps(bodies_[i].shape, bodies_[j].shape)) overlaps_.emplace_back(i, j);
    }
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

void PhysicsWorld::Deliver(Collider& self, Collider& other, bool enter) {
    // Components are only ever removed by the destroy pass, so indexes stay good while the
    // handlers run; ones they add (at the end) do not get this message.
    const auto& components = self.object().Components();
    const std::size_t count = components.size();
    for (std::size_t k = 0; k < count; ++k) {
        auto* b = dynamic_cast<Behaviour*>(components[k].get());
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
        if (q == current_.size() || (p < contacts_.size() && contacts_[p] < current_[q])) {
            const Contact& k = contacts_[p++];
            const Body* a = FindBody(k.serialA, k.activationA);
            const Body* b = FindBody(k.serialB, k.activationB);
            if (a && b)
                exits_.push_back(Message{static_cast<std::size_t>(a - bodies_.data()),
                                         static_cast<std::size_t>(b - bodies_.data()), false});
        } else if (p == contacts_.size() || current_[q] < contacts_[p]) {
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
