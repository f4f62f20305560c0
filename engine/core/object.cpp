#include "engine/core/object.h"

#include "engine/core/structure_changes.h"
#include "engine/core/world.h"
#include "engine/log.h"

namespace engine {

Object::Object(World& world, std::string name) : world_(&world), name_(std::move(name)), transform_(*this) {}

Object::~Object() {
    anchor_->alive = false;
    lookup_.TurnOff();
}

void Object::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        LogError("layer out of range for " + name_);
        return;
    }
    layer_ = layer;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_.Parent();
    Propagate(p ? p->object().ActiveInHierarchy() : true);
}

void Object::Propagate(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        if (world_->Batching())
            world_->NoteActivated(this);
        else
            ActivateComponents();
    } else {
        DeactivateComponents();
    }
    // A step above may have changed this object's state again; children follow what holds now.
    // The children as they are now go on top of the world's object stack (a step may re-parent
    // or add children meanwhile); nested calls add theirs above and take them off again.
    auto& stack = world_->objectStack_;
    const std::size_t first = stack.size();
    for (Transform* child : transform_.Children()) stack.push_back(&child->object());
    const std::size_t last = stack.size();
    for (std::size_t i = first; i < last; ++i) stack[i]->Propagate(activeInHierarchy_);
    stack.resize(first);
}

void Object::ActivateComponents() {
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i)
        components_[i]->HandleActivated();
}

void Object::DeactivateComponents() {
    for (std::size_t i = 0; i < components_.size() && !activeInHierarchy_; ++i)
        components_[i]->HandleDeactivated();
}

void Object::Attach(std::unique_ptr<Component> c) {
    c->object_ = this;
    Component* raw = c.get();
    components_.push_back(std::move(c));
    lookup_.Invalidate();
    StructureChanges::Note();
    if (raw->IsBehaviour()) world_->RegisterBehaviour(static_cast<Behaviour*>(raw));
    if (activeInHierarchy_ && !world_->Batching()) raw->HandleActivated();
}

void Object::KeepAcrossLoads() {
    transform_.Root().object().keep_ = true;
}

}  // namespace engine
