#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/math/ray.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/shapes.h"

namespace engine {

class World;
class Object;
class Collider;
class GroundPlane;

// Whether a query sees trigger colliders (by default it does).
enum class QueryTriggers { Collide, Ignore };

// Every layer except "Ignore Raycast" (2).
inline constexpr std::uint32_t kDefaultRaycastLayers = ~LayerMask::Bit(2);

// The pointers are valid until the frame's destroy pass; keep a Handle beyond the current call.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;  // null when the ground was hit
    GroundPlane* ground = nullptr;
};

// The collision world of one World: trigger contacts after each physics step, and queries.
//
// Contacts. After the physics steps of the behaviours, every pair of live colliders of
// different objects in which at least one is a trigger is tested; a pair that starts to overlap
// gets an enter message, one that stops an exit message. Because the test reads where the
// volumes are now, a collider that moved, was placed somewhere, grew, was switched on, or whose
// object was activated or created enters whatever it overlaps at the next step. A collider that
// is switched off, deactivated or destroyed leaves its contacts without any message; if it
// comes back still overlapping, it enters again. Each message goes to every behaviour of the
// collider's object (disabled ones too), naming the other collider. Exits come before enters,
// each in the order of the pair's first-activation serials; the lower serial's side first.
// A collider switched off by an earlier message of the same step gets no further messages.
class PhysicsWorld {
  public:
    static constexpr int kNoGroundLayer = 31;

    explicit PhysicsWorld(World& world);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    static PhysicsWorld& Of(World& world);

    // Every live collider on a layer of the mask that touches the ball, once each, in serial order.
    std::vector<Collider*> OverlapSphere(Vector3 centre, float radius, std::uint32_t layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Collide);
    // The nearest collider or ground the ray enters within maxDistance. A ray that starts inside
    // a collider does not hit that collider. On equal distances the lower serial wins, then the ground.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                      std::uint32_t layerMask = kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::Collide);

    // The contact pass; the world runs it after each physics step.
    void Step();

    // Contacts held since the last step (tools and tests).
    std::size_t ContactCount() const { return heldCount_; }
    bool InContact(const Collider& a, const Collider& b) const;

  private:
    friend class Collider;
    friend class GroundPlane;

    // The bounds the broad phase reads, as two groups of four lanes (x, y, z and a spare lane
    // that always passes), so that one pair's test is two vector comparisons.
    struct alignas(16) Proxy {
        float min[4];
        float max[4];
    };
    // What the sphere and capsule test reads of a volume.
    struct Round {
        WorldShape::Kind kind;
        Vector3 a, b;
        float radius;
    };
    // The volume the last physics step built for a collider, and what it was built from: a
    // collider whose pose and dimensions are bit for bit the same at the next step keeps it,
    // and one that only moved keeps its frame and is placed again. Kept here, one after
    // another, rather than in the scattered colliders, so that a step reads them in a stream.
    // The transform's pose count tells an unmoved collider without reading its pose. What
    // each step reads comes first, what only a new build reads last: a ball or capsule is
    // placed in `round` alone (its whole shape is made from that when a box test needs it),
    // a box in `shape` too.
    struct Built {
        Proxy box;                    // the volume's bounds
        Round round;                  // and its ends and radius, as the step hands them on
        std::uint64_t poseCount = 0;  // the transform's PoseCount when pose was read
        std::uint64_t turnCount = 0;  // and its TurnCount
        bool valid = false;           // frame, shape, box and finite match pose and dimensions
        bool finite = false;
        ShapeDimensions dimensions;
        Pose pose;
        ShapeFrame frame;
        WorldShape shape;             // a box's; a ball's or capsule's only as last built
    };
    struct Registered {
        std::uint64_t serial;
        Handle<Collider> collider;
        Built built;
    };
    // A live collider as seen by one step; the pointer is used within the step only.
    struct Body {
        Collider* collider;
        std::uint64_t serial;
        std::uint32_t activation;
    };
    using Pair = std::pair<std::uint32_t, std::uint32_t>;  // body indices, first < second
    struct Contact {
        std::uint64_t serialA, serialB;  // serialA < serialB
        std::uint32_t activationA, activationB;
        auto operator<=>(const Contact&) const = default;
    };
    struct Message {
        std::size_t a, b;  // indices into bodies_
        bool enter;
    };

    void Register(Collider& c);
    void Unregister(Collider& c);
    void Register(GroundPlane& g);
    void Unregister(GroundPlane& g);

    void MakeBodyRoom();
    void MakePairRoom();
    void TakeSnapshot();
    static bool SameDimensions(const Collider& c, const ShapeDimensions& kept);
    static void Build(Collider& c, Built& built, Proxy& box, Round& round);
    // Whether two bounds meet (touching counts), in all three axes.
    static bool BoundsMeet(const Proxy& a, const Proxy& b);
    // Whether two bodies' volumes overlap: Overlaps on their kept volumes.
    bool Touch(std::uint32_t i, std::uint32_t j) const;
    // A body's volume as the exact tests read it.
    WorldShape ShapeOf(std::uint32_t i) const;
    // Fills overlaps_ with the pairs that touch, in body order, and returns how many.
    std::size_t FindOverlaps();
    void SplitKeptPairs();
    std::size_t Touching(bool listed);
    // Writes heldPairs_ out from the kept pairs' flags, when it is not yet.
    void ListHeld() const;
    static std::size_t KeepFlagged(const Pair* pairs, const std::uint8_t* flags, std::size_t count, Pair* out);
    void GrowBounds();
    bool KeptPairsHold() const;
    void SortSweepOrder(int axis);
    std::size_t SweepCandidates();
    // The contact of a pair of a step's bodies.
    static Contact ContactOf(const Pair& p, const Body* bodies);
    // Writes contacts_ out from the held pairs, when it is not yet, with the bodies they index.
    void MakeContacts(const Body* bodies) const;
    // Fill current_ (sized to `found`) with this step's contacts and exits_ and enters_ with
    // the messages, from overlaps_ and last step's contacts.
    void MergeContacts(std::size_t found);
    void MergeHeld(std::size_t found);
    void MergeKeptFlags();
    const Body* FindBody(std::uint64_t serial, std::uint32_t activation) const;
    bool StillLive(const Body& b) const;
    void Deliver(Collider& self, Collider& other, bool enter);
    static void ResolveReceivers(Collider& c);

    World& world_;
    Subscription pass_;
    std::vector<Registered> colliders_;  // serial order
    std::vector<Handle<GroundPlane>> grounds_;
    std::uint64_t nextSerial_ = 1;
    bool stepping_ = false;

    // The held contacts, sorted, when contactsMade_; otherwise heldPairs_ with bodies_ name them.
    mutable std::vector<Contact> contacts_;
    mutable bool contactsMade_ = true;
    // Reused by each step.
    std::vector<Body> bodies_, lastBodies_;
    std::vector<Proxy> proxies_, lastProxies_;  // this step's bounds, last step's
    std::vector<std::uintptr_t> owners_;  // the object's address, with the trigger flag in its lowest bit
    std::vector<const WorldShape*> shapes_;  // the boxes' kept volumes, good for this step
    std::vector<Round> rounds_;              // side by side in body order, for the exact test
    // Whether this step's bodies (serials and owner words, in order) differ from last step's.
    bool bodiesChanged_ = true;
    bool insideGrown_ = false;  // and whether each lies within the grown bounds kept for it
    bool sameBodies_ = false;   // and whether they, with their activations, are last step's
    // The sweep: its axis, last step's order (body indices) and those bodies' serials, and
    // this step's bounds in that order, four bodies to a group.
    struct alignas(16) Lanes {
        float lo[3][4];  // x, y, z
        float hi[3][4];
        std::uint32_t body[4];
        std::uint32_t objectLow[4], objectHigh[4];  // the object's address, in halves
        std::uint32_t trigger[4];                   // all ones for a trigger
    };
    int sweepAxis_ = 0;
    std::vector<std::uint32_t> order_;
    std::vector<std::uint64_t> serials_, sweptSerials_;  // this step's bodies, the sorted ones
    std::vector<std::uint32_t> remap_, arrivals_;
    std::vector<Lanes> lanes_;
    std::vector<std::size_t> pairStart_;
    std::vector<Pair> candidates_, bySecond_, overlaps_;
    // Whether each kept pair touches, this step and last; whether lastTouches_ are last step's
    // flags for this step's kept pairs (no sweep since), and whether touches_ are this step's.
    std::vector<std::uint8_t> touches_, lastTouches_;
    bool lastTouchesHold_ = false;
    bool touchesHeld_ = false;
    // The pairs (in body order) whose bounds grown by a margin meet, found by the last sweep,
    // and the grown bounds they were found for (for the bodies of every step since, which are
    // the same until bodiesChanged_).
    std::vector<Pair> keptPairs_;
    std::vector<Proxy> grown_;
    // The kept pairs' indices, in order, split by the kinds they hold: two balls, a ball and a
    // capsule, and the others (boxes, two capsules); kinds are fixed while the bodies are the
    // same. And those of a ball and a capsule whose bounds meet.
    std::vector<std::uint32_t> keptBalls_, keptBallCapsules_, keptOthers_, ballCapsulesMeeting_;
    bool keptValid_ = false;
    std::vector<Contact> current_;
    // The body pairs of contacts_, as last step found them: when heldAsFlags_, the kept pairs
    // flagged in touches_, written out only when read.
    mutable std::vector<Pair> heldPairs_;
    mutable bool heldAsFlags_ = false;
    std::size_t heldCount_ = 0;
    std::vector<Message> exits_, enters_;
};

// The queries of the current world's physics.
struct Physics {
    static std::vector<Collider*> OverlapSphere(Vector3 centre, float radius,
                                                std::uint32_t layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::Collide);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                             std::uint32_t layerMask = kDefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::Collide);
};

}  // namespace engine
