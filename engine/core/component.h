#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/component_pool.h"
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

    // Every component's memory comes from the component pool (engine/core/component_pool.h),
    // so one made after another lies after it; a class aligned beyond the default keeps the
    // global allocator.
    static void* operator new(std::size_t size) { return AllocateComponent(size); }
    static void operator delete(void* block, std::size_t size) noexcept { FreeComponent(block, size); }
    static void* operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
    // The global forms without a size: clang offers the sized ones only with -fsized-deallocation.
    static void operator delete(void* block, std::size_t, std::align_val_t align) noexcept {
        ::operator delete(block, align);
    }

    Object& object() const { return *object_; }
    Transform& transform() const;
    const std::string& name() const;

    bool Enabled() const { return HasFlag(kFlagEnabled); }
    void SetEnabled(bool enabled);
    // Active in hierarchy, enabled, and its enable step has run.
    bool IsActiveAndEnabled() const { return HasFlag(kFlagEnableCalled); }
    bool DestroyRequested() const { return HasFlag(kFlagDestroyRequested); }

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

    // The life-cycle flags share one byte right after the vtable pointer, so the step loops ask
    // "may it step" on the cache line the call reads anyway. The two a step needs set (enable step
    // run, started) are kept inverted in the byte, so that the question is whether three bits
    // are all clear: one test of memory against a constant.
    enum LifeFlag : std::uint8_t {
        kFlagEnabled = 1,
        kFlagCreated = 2,
        kFlagEnableCalled = 4,  // active in hierarchy, enabled, and its enable step has run
        kFlagDestroyRequested = 8,
        kFlagStarted = 16,  // a behaviour's start step has run
    };
    static constexpr std::uint8_t kStoredInverted = kFlagEnableCalled | kFlagStarted;
    bool HasFlag(LifeFlag f) const { return ((flags_ ^ kStoredInverted) & f) != 0; }
    void SetFlag(LifeFlag f, bool on) {
        const bool bit = (kStoredInverted & f) ? !on : on;
        flags_ = static_cast<std::uint8_t>(bit ? flags_ | f : flags_ & ~f);
    }
    // Started, enable step run, no destroy requested: what a per-frame step needs.
    bool MayStep() const {
        return (flags_ & (kFlagStarted | kFlagEnableCalled | kFlagDestroyRequested)) == 0;
    }

    std::uint8_t flags_ = kFlagEnabled | kStoredInverted;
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

    bool Started() const { return HasFlag(kFlagStarted); }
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
