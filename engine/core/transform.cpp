/*
 * Turns world-space requests into local values and works out the world pose lazily. Setters go
 * through Assign, which marks the subtree dirty or, on a root whose pose is current, updates it in
 * place; the next query of a dirty transform calls Refresh. Link keeps parent_ and children_ in
 * step, and SetParent then passes the active state down the moved subtree.
 */
#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/object.h"

namespace engine {

void Transform::SetPosition(Vector3 p) {
    Assign(localPosition_, position_, parent_ ? parent_->InverseTransformPoint(p) : p, false);
}

void Transform::SetRotation(Quaternion q) {
    Assign(localRotation_, rotation_, parent_ ? parent_->Rotation().Inverse() * q : q, true);
}

void Transform::MarkDirty() {
    if (dirty_) return;
    dirty_ = true;
    for (Transform* child : children_) child->MarkDirty();
}

// The same operations, in the same order, as working each value out through every parent on
// every query: the kept pose is bit for bit what that gives.
void Transform::Refresh() const {
    if (const Transform* p = parent_) {
        // Keeps the rule that a current transform has no dirty ancestor, which the early return in
        // MarkDirty relies on.
        if (p->dirty_) p->Refresh();
        position_ = p->position_ + p->rotation_ * Scale(p->lossyScale_, localPosition_);
        rotation_ = p->rotation_ * localRotation_;
        lossyScale_ = Scale(p->lossyScale_, localScale_);
    } else {
        position_ = localPosition_;
        rotation_ = localRotation_;
        lossyScale_ = localScale_;
    }
    dirty_ = false;
    ++poseCount_;
    ++turnCount_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    if (dirty_) Refresh();
    Vector3 p = rotation_ * Scale(lossyScale_, local);
    return position_ + p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    if (dirty_) Refresh();
    Vector3 d = rotation_.Inverse() * (world - position_);
    Vector3 s = lossyScale_;
    // An axis scaled to zero gives 0 instead of a division by zero: offset (6, 5, 3) under scale
    // (2, 0, 1) becomes (3, 0, 3).
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

void Transform::LookAt(Vector3 worldPoint) {
    SetRotation(Quaternion::LookRotation(worldPoint - Position(), Vector3::Up(), Rotation()));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // Read before Link, after which the pose would be worked out against the new parent.
    Vector3 pos = Position();
    Quaternion rot = Rotation();
    Link(parent);
    if (keepWorld) {
        // Only position and rotation are restored; the local scale stays, so the world scale may
        // change.
        SetPosition(pos);
        SetRotation(rot);
    }
    object_->Propagate(parent_ ? parent_->object().ActiveInHierarchy() : true);
}

void Transform::Link(Transform* parent) {
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    MarkDirty();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        // "Canvas/GetItemUI" gives the part "Canvas" and leaves "GetItemUI". The first child with
        // a matching name is followed, without backtracking to a later namesake; an empty path
        // returns this transform.
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        auto it = std::find_if(at->children_.begin(), at->children_.end(),
                               [&](Transform* c) { return c->object().Name() == part; });
        if (it == at->children_.end()) return nullptr;
        at = *it;
    }
    return const_cast<Transform*>(at);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace engine
