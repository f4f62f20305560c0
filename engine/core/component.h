#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/methods.h"
#include "engine/core/routine.h"

namespace engine {

class Object;
class Transform;
class Collider;
class World;

// Something attached to a scene object. Life-cycle steps are called by the world:
// OnCreate once, at the object's first activation; OnEnable/OnDisable on every change of
// "active and enabled"; OnDestroy once, when it is destroyed after having been created.
class Component {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    Object& object() const { return *object_; }
    Transform& transform() const;
    const std::string& name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Active in hierarchy, enabled, and its enable step has run.
    bool IsActiveAndEnabled() const { return enableCalled_; }
    bool DestroyRequested() const { return destroyRequested_; }

    template <class T>
    T* GetComponent() const;

    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

  protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class Object;
    friend class World;
    friend class Behaviour;

    virtual bool IsBehaviour() const { return false; }
    // The object became active in hierarchy (or the component was added to an active object).
    void HandleActivated();
    void HandleDeactivated();
    virtual void AfterEnable() {}
    virtual void AfterDisable() {}

    Object* object_ = nullptr;
    std::shared_ptr<Anchor> anchor_ = std::make_shared<Anchor>();
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;
    bool destroyRequested_ = false;
};

// A component with per-frame steps, delayed calls by name and routines.
class Behaviour : public Component {
  public:
    ~Behaviour() override;

    // Delayed calls of a method by name, after `seconds` of scaled time. They survive deactivation
    // and end when this behaviour is destroyed or they are cancelled.
    void Invoke(std::string_view method, float seconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;

    // Runs the routine at once up to its first wait. On an inactive object it does nothing.
    RoutineRef StartRoutine(Routine routine);
    void StopRoutine(const RoutineRef& routine);
    void StopAllRoutines();

    // Calls a method of this behaviour's table by name; false (and a log line) when unknown.
    bool CallMethod(std::string_view method, const MethodArg& arg = {});
    virtual const MethodTable& Methods() const;

    // Sent by the physics layer to every behaviour of the collider's object, disabled ones too.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    bool Started() const { return started_; }
    std::uint64_t CreationOrder() const { return order_; }

  protected:
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnLateFrame() {}

  private:
    friend class World;
    bool IsBehaviour() const override { return true; }
    void AfterEnable() override;
    void AfterDisable() override {}

    std::uint64_t order_ = 0;
    bool started_ = false;
    bool startQueued_ = false;
    int liveRoutines_ = 0;
};

}  // namespace engine
