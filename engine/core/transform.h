#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"
#include "engine/math/same_bits.h"
#include "engine/math/vector3.h"

namespace engine {

class Object;

// Position, rotation and scale of a scene object relative to its parent, and the object tree.
class Transform {
  public:
    explicit Transform(Object& owner) : object_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return *object_; }

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { Assign(localPosition_, position_, p, false); }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { Assign(localRotation_, rotation_, q, true); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { Assign(localScale_, lossyScale_, s, true); }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }

    // The world pose is kept from the last query and worked out again, through the parents that
    // changed since, only after a local value or a parent above changed.
    Vector3 Position() const {
        if (dirty_) Refresh();
        return position_;
    }
    void SetPosition(Vector3 p);
    Quaternion Rotation() const {
        if (dirty_) Refresh();
        return rotation_;
    }
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const {
        if (dirty_) Refresh();
        return lossyScale_;
    }
    // How many times this transform's world pose has been worked out. The same count means the
    // same world position, rotation and scale as at the last look, and no local value changed
    // here or above since: what a cache of something worked out from the pose checks.
    std::uint64_t PoseCount() const {
        if (dirty_) Refresh();
        return poseCount_;
    }
    // Grows with the pose count whenever the world rotation or scale may have changed: the same
    // count means the same world rotation and scale as at the last look, wherever it moved.
    std::uint64_t TurnCount() const {
        if (dirty_) Refresh();
        return turnCount_;
    }

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Moves along the object's own axes.
    void Translate(Vector3 localDelta) { SetPosition(Position() + Rotation() * localDelta); }
    // Turns about the object's own axes by Euler angles in degrees (applied after its rotation).
    void Rotate(Vector3 localEulerDeg) { SetLocalRotation(localRotation_ * Quaternion::Euler(localEulerDeg)); }
    void LookAt(Vector3 worldPoint);

    Transform* Parent() const { return parent_; }
    // With keepWorld the object stays where it is in the world; otherwise its local values stay.
    void SetParent(Transform* parent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A descendant by a "/"-separated path of names, e.g. "Canvas/GetItemUI".
    Transform* Find(std::string_view path) const;
    const std::vector<Transform*>& Children() const { return children_; }
    Transform& Root();
    bool IsChildOf(const Transform& ancestor) const;

  private:
    friend class Object;
    friend class World;
    // Marks this transform and every descendant as needing its world pose worked out again. A
    // dirty transform's descendants are all dirty, so a subtree already marked is not walked.
    void MarkDirty();
    // Sets a local value; the world pose below is marked only when the value's bits change, so
    // writing back what is already there (as a canvas does every frame) keeps it. A root's world
    // value is its local one: while its pose is current, it is kept current here (as a refresh
    // would make it), so that the query after a move finds it worked out long before. `turns`:
    // the value is a rotation or scale.
    template <class T>
    void Assign(T& local, T& world, T value, bool turns) {
        if (SameBits(local, value)) return;
        local = value;
        if (parent_ || dirty_) {
            MarkDirty();
            return;
        }
        world = value;
        ++poseCount_;
        if (turns) ++turnCount_;
        for (Transform* child : children_) child->MarkDirty();
    }
    // Works out the world pose from the parent's (refreshing the parent first when it is dirty).
    void Refresh() const;
    // Hangs this transform under a parent (or none) without touching its local values.
    void Link(Transform* parent);

    Object* object_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    // The world pose as of the last refresh; stale while dirty_ holds.
    mutable Vector3 position_;
    mutable Quaternion rotation_;
    mutable Vector3 lossyScale_ = Vector3::One();
    mutable bool dirty_ = true;
    mutable std::uint64_t poseCount_ = 0;
    mutable std::uint64_t turnCount_ = 0;
};

}  // namespace engine
