#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/components_seen.h"
#include "engine/core/handle.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/physics/shapes.h"

namespace engine {

class PhysicsWorld;
class Transform;
class Behaviour;

// Where an object stands in the world, read once for a volume.
struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;

    static Pose Of(const Transform& t);
    // As Transform::TransformPoint.
    Vector3 Point(Vector3 local) const {
        return local == Vector3::Zero() ? position : position + rotation * engine::Scale(scale, local);
    }
};

// The numbers besides the pose that a collider's volume is built from.
struct ShapeDimensions {
    Vector3 center;
    float size[4] = {};  // what each kind reads: radius, height, axis, box size
};

// A collider's volume apart from where its object stands: all of it that stays the same, bit
// for bit, while the object only moves (same rotation, scale and dimensions).
struct ShapeFrame {
    // What placing reads first, the shape (read only when the volume is built) last.
    bool atPosition = true;  // the volume's centre is the object's position
    Vector3 offset;        // otherwise the centre less the position
    Vector3 reach;         // capsule: from the centre to the segment's second end
    WorldShape shape;      // kind, radius, box axes and half extents

    // The volume with the object at `position`.
    WorldShape At(Vector3 position) const {
        WorldShape s = shape;
        Place(s, position);
        return s;
    }
    // The ends of a volume of this kind and frame with the object at `position`: the segment's
    // for a capsule, the centre twice otherwise.
    std::pair<Vector3, Vector3> Ends(WorldShape::Kind kind, Vector3 position) const {
        const Vector3 c = atPosition ? position : position + offset;
        if (kind == WorldShape::Kind::Capsule) return {c - reach, c + reach};
        return {c, c};
    }
    // Moves a volume of this frame (all but its place as `shape`) to `position`.
    void Place(WorldShape& s, Vector3 position) const {
        const auto [a, b] = Ends(s.kind, position);
        s.a = a;
        s.b = b;
    }
};

// A volume of a scene object that takes part in trigger contacts and physics queries. The
// volume follows the object's transform (position, rotation and scale) at the time it is read;
// the layer and tag are the object's.
class Collider : public Component {
  public:
    // A trigger reports contacts; a pair in which neither collider is a trigger reports nothing.
    bool isTrigger = false;
    // Offset of the volume in the object's local space.
    Vector3 center;

    WorldShape ComputeWorldShape() const { return ShapeAt(Pose::Of(transform())); }
    WorldShape ShapeAt(const Pose& pose) const { return FrameAt(pose.rotation, pose.scale).At(pose.position); }

    // Takes part in contacts and queries: active in hierarchy, enabled and not being destroyed.
    bool Live() const { return IsActiveAndEnabled() && !DestroyRequested(); }
    // Order of first activation in its world; contacts and query results are sorted by it.
    std::uint64_t Serial() const { return serial_; }
    // Grows each time the collider is switched on (or its object activated): a contact made
    // before that is a different contact from one made after.
    std::uint32_t Activation() const { return activation_; }

  protected:
    // A collider's kind is fixed when it is made: the physics step reads its dimensions by it.
    explicit Collider(WorldShape::Kind kind) : kind_(kind) {}

    virtual ShapeFrame FrameAt(const Quaternion& rotation, Vector3 scale) const = 0;
    virtual ShapeDimensions Dimensions() const = 0;
    // The frame's centre: where Pose::Point puts `center`.
    ShapeFrame Centred(const Quaternion& rotation, Vector3 scale) const {
        ShapeFrame f;
        f.atPosition = center == Vector3::Zero();
        if (!f.atPosition) f.offset = rotation * engine::Scale(scale, center);
        return f;
    }

    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final {}
    void OnDestroy() final;

  private:
    friend class PhysicsWorld;

    // Which of the object's components are behaviours (they get this collider's contact
    // messages), resolved when the object's component list last changed: a bit per place in the
    // list for its first 64, so a collider's first contact allocates nothing; places past those
    // are type-tested as they are delivered.
    struct Receivers {
        static constexpr std::size_t kMarked = 64;
        ComponentsSeen seen;
        std::uint64_t behaviours = 0;
        std::size_t count = 0;  // components when resolved
    };

    const WorldShape::Kind kind_;
    std::uint64_t serial_ = 0;
    std::uint32_t activation_ = 0;
    bool warnedNonFinite_ = false;
    Receivers receivers_;
};

}  // namespace engine
