#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_lookup.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class World;
class Template;

// A scene object: a name, a tag, a layer, an active flag, a transform and components.
class Object {
  public:
    Object(World& world, std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    World& world() const { return *world_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Enable and disable steps run inside this call, for this object and its descendants.
    void SetActive(bool active);
    bool DestroyRequested() const { return destroyRequested_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        if constexpr (std::is_base_of_v<Behaviour, T>)
            static_cast<Behaviour*>(raw)->steps_ = OwnSteps<T>::mask;
        Attach(std::move(c));
        return raw;
    }

    // The first component that is a T (a derived class counts) and not destroy-requested, in
    // attach order.
    template <class T>
    T* GetComponent() const {
        std::span<const ComponentLookup::Match> matches;
        if (lookup_.Find<std::remove_cv_t<T>>(components_, matches)) {
            for (const auto& m : matches)
                if (!m.component->DestroyRequested()) return static_cast<std::remove_cv_t<T>*>(m.typed);
            return nullptr;
        }
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->DestroyRequested()) return t;
        return nullptr;
    }
    // Every such component, without a vector: for (T* c : object.ComponentsOf<T>()).
    template <class T>
    ComponentRange<T> ComponentsOf() const {
        return ComponentRange<T>(lookup_, components_);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (T* c : ComponentsOf<T>()) out.push_back(c);
        return out;
    }
    // This object first, then descendants depth-first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        auto visit = [&](const Object& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        };
        VisitTree(includeInactive, visit);
        return found;
    }
    // This object first, then the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->Parent())
            if (auto* c = t->object().GetComponent<T>()) return c;
        return nullptr;
    }
    // All of a type in this object and its descendants, in hierarchy order.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        auto visit = [&](const Object& o) {
            for (T* c : o.ComponentsOf<T>()) out.push_back(c);
            return true;
        };
        VisitTree(includeInactive, visit);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Kept when another scene loads (applies to this object's root).
    void KeepAcrossLoads();
    bool KeptAcrossLoads() const { return keep_; }
    const std::shared_ptr<const Template>& SourceTemplate() const { return sourceTemplate_; }

    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }
    std::uint64_t CreationOrder() const { return order_; }

  private:
    friend class World;
    friend class Component;
    friend class Transform;

    void Attach(std::unique_ptr<Component> c);
    void Propagate(bool parentActive);
    void ActivateComponents();
    void DeactivateComponents();
    // Depth-first over this object and its descendants; stops when f returns false.
    template <class F>
    bool VisitTree(bool includeInactive, F& f) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!f(*this)) return false;
        for (Transform* child : transform_.Children())
            if (!child->object().VisitTree(includeInactive, f)) return false;
        return true;
    }

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // becomes true when the world first places it
    bool destroyRequested_ = false;
    bool keep_ = false;
    std::uint64_t order_ = 0;
    Transform transform_;
    // Declared before the components so that it outlives them: their destructors may still query.
    ComponentLookup lookup_;  // emptied whenever components_ changes
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<Anchor> anchor_ = std::make_shared<Anchor>();
    std::shared_ptr<const Template> sourceTemplate_;
};

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

}  // namespace engine
