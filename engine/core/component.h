#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/methods.h"
#include "engine/core/routine.h"

namespace engine {

class Object;
class Transform;
class Collider;
class World;
class Behaviour;
template <class T>
struct OwnSteps;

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

    // The flags the frame loops read sit right after the vtable pointer, so one cache line
    // answers both "may it step" and the call.
    bool enabled_ = true;
    bool created_ = false;
    bool enableCalled_ = false;
    bool destroyRequested_ = false;
    bool started_ = false;  // a behaviour's start step has run (kept here beside the other flags)
    Object* object_ = nullptr;
    std::shared_ptr<Anchor> anchor_ = std::make_shared<Anchor>();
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

    // The per-frame steps a class has its own version of (OwnSteps); the world calls only those.
    enum Step : std::uint8_t { kPhysicsStep = 1, kFrameStep = 2, kLateStep = 4 };

  protected:
    virtual void OnStart() {}
    virtual void OnFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnLateFrame() {}

  private:
    friend class World;
    friend class Object;
    template <class T>
    friend struct OwnSteps;
    bool IsBehaviour() const override { return true; }
    void AfterEnable() override;
    void AfterDisable() override {}

    std::uint64_t order_ = 0;
    bool startQueued_ = false;
    std::uint8_t steps_ = kPhysicsStep | kFrameStep | kLateStep;
    int liveRoutines_ = 0;
};

// Which of the physics, frame and late steps class T has its own version of. Naming the step
// through T finds Behaviour's empty one exactly when no class on the way overrides it; an override
// this cannot see (private, or protected in an intermediate base) fails the test and so counts as
// T's own, which is the safe side: a step wrongly kept only costs a call to an empty function.
template <class T>
struct OwnSteps {
    using Step = void (Behaviour::*)();
    static constexpr bool physics = !requires { requires std::is_same_v<decltype(&T::OnPhysicsStep), Step>; };
    static constexpr bool frame = !requires { requires std::is_same_v<decltype(&T::OnFrame), Step>; };
    static constexpr bool late = !requires { requires std::is_same_v<decltype(&T::OnLateFrame), Step>; };
    static constexpr std::uint8_t mask = (physics ? Behaviour::kPhysicsStep : 0) |
                                         (frame ? Behaviour::kFrameStep : 0) |
                                         (late ? Behaviour::kLateStep : 0);
};

}  // namespace engine
