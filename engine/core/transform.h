#pragma once

#include <string_view>
#include <vector>

#include "engine/math/quaternion.h"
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
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q; }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // Moves along the object's own axes.
    void Translate(Vector3 localDelta) { SetPosition(Position() + Rotation() * localDelta); }
    // Turns about the object's own axes by Euler angles in degrees (applied after its rotation).
    void Rotate(Vector3 localEulerDeg) { localRotation_ = localRotation_ * Quaternion::Euler(localEulerDeg); }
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
    Object* object_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
};

}  // namespace engine
