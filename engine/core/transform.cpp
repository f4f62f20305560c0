#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/object.h"

namespace engine {

Vector3 Transform::Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

Quaternion Transform::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion q) {
    localRotation_ = parent_ ? parent_->Rotation().Inverse() * q : q;
}

Vector3 Transform::LossyScale() const {
    return parent_ ? Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = Rotation() * Scale(LossyScale(), local);
    return Position() + p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 d = Rotation().Inverse() * (world - Position());
    Vector3 s = LossyScale();
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

void Transform::LookAt(Vector3 worldPoint) {
    SetRotation(Quaternion::LookRotation(worldPoint - Position(), Vector3::Up(), Rotation()));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_ || parent == this) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    Vector3 pos = Position();
    Quaternion rot = Rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        SetPosition(pos);
        SetRotation(rot);
    }
    object_->Propagate(parent_ ? parent_->object().ActiveInHierarchy() : true);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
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
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace engine
