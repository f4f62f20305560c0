#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene_registry.h"
#include "engine/core/template.h"

namespace engine {

// Engine layers that hook into the frame (physics contacts, input, store commits).
enum class FramePass { PhysicsContacts, Input, EndOfFrame };

// Owns the scene objects and runs the frame. One frame, in this order:
//  (a) pending start steps
//  (b) while 0.02 s of scaled time has built up: pending start steps, every physics step in
//      creation order, then the physics contact pass
//  (c) main-thread work posted by other threads, then input
//  (d) pending start steps, then every frame step in creation order
//  (e) delayed calls that are due, by due time and then scheduling order
//  (f) routine resumptions
//  (g) every late frame step
//  (h) deferred destroys, then a requested scene load, then end-of-frame passes
class World {
  public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The world the game runs in; exactly one exists at a time.
    static World& Current() {
        assert(current_ && "no world");
        return *current_;
    }
    static bool Exists() { return current_ != nullptr; }

    // Objects -------------------------------------------------------------------------------
    // A new active object (under parent when given). Outside a batch its steps run at once.
    Object* CreateObject(std::string name, Transform* parent = nullptr);
    Object* Instantiate(const TemplateRef& t, Vector3 position, Quaternion rotation,
                        Transform* parent = nullptr);
    Object* Instantiate(const TemplateRef& t, Transform* parent = nullptr);
    // A copy of a scene object, rebuilt from the template it was made from.
    Object* Copy(const Object& original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

    // Takes effect at the end of the frame (or after `delay` scaled seconds); from the request
    // on the target gets no further steps.
    void Destroy(Object* object, float delay = 0);
    void Destroy(Component* component, float delay = 0);

    // While a batch is open, creation and enable steps wait until it closes, so a whole tree
    // (a template copy, a scene) exists before any of its steps runs.
    class Batch {
      public:
        explicit Batch(World& w) : world_(w) { ++world_.batchDepth_; }
        ~Batch() { world_.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        World& world_;
    };

    // Queries over the loaded objects (active ones, in creation order) -------------------------
    template <class T>
    T* FindFirst() const {
        for (auto& o : objects_) {
            if (!o->ActiveInHierarchy() || o->DestroyRequested()) continue;
            if (T* c = o->GetComponent<T>()) return c;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_) {
            if ((!includeInactive && !o->ActiveInHierarchy()) || o->DestroyRequested()) continue;
            for (T* c : o->ComponentsOf<T>()) out.push_back(c);
        }
        return out;
    }
    Object* FindByName(std::string_view name) const;
    std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    // Every live object, in creation order (tools and tests).
    std::vector<Object*> AllObjects() const;
    // The same objects without a copy: for (Object* o : world.LiveObjects()). Objects made while
    // it is open are not visited (as with the list AllObjects returns); nothing may be destroyed
    // at once meanwhile (destroys wait for the end of the frame anyway).
    class ObjectRange;
    ObjectRange LiveObjects() const;

    // Time ----------------------------------------------------------------------------------
    const Clock& clock() const { return clock_; }
    void SetTimeScale(float scale) { clock_.timeScale = scale < 0 ? 0 : scale; }

    // Frames --------------------------------------------------------------------------------
    void Frame(float realDelta);
    Subscription AddPass(FramePass pass, std::function<void()> work);

    // Scenes --------------------------------------------------------------------------------
    // Loads at the end of the current frame.
    bool LoadScene(int index);
    bool LoadScene(std::string_view name);
    void ReloadScene() { LoadScene(activeSceneIndex_); }
    // Loads now; for start-up and tests, never from inside a step.
    bool LoadSceneNow(int index);
    int ActiveSceneIndex() const { return activeSceneIndex_; }
    const std::string& ActiveSceneName() const { return activeSceneName_; }
    SceneRegistry& scenes() { return *scenes_; }
    // Tests may give a world its own registry.
    void UseSceneRegistry(SceneRegistry& registry) { scenes_ = &registry; }

    // Delayed calls and routines (reached through Behaviour) ----------------------------------
    // A call of owner's method `method` (a name from InternMethodName), or of `action` when
    // method is null.
    void ScheduleCall(Behaviour* owner, const std::string* method, float seconds,
                      std::function<void()> action = {});
    void CancelCalls(const Behaviour* owner, std::string_view name = {});
    bool HasCall(const Behaviour* owner, std::string_view name) const;
    RoutineRef StartRoutine(Behaviour& owner, Routine routine);
    void StopRoutine(const RoutineRef& routine);
    void StopRoutines(const Behaviour& owner);

    // Per-world state of an engine layer (physics contacts, navigation), made from the world on
    // first use and destroyed with it, after its objects, so their destroy steps may still use it.
    template <class T>
    T& Service() {
        // Keyed by an address per type: comparing type_info objects can compare their names.
        for (auto& s : services_)
            if (s.type == &kServiceKey<T>) return *static_cast<T*>(s.instance.get());
        auto made = std::make_shared<T>(*this);
        T& ref = *made;
        services_.push_back(ServiceEntry{&kServiceKey<T>, std::move(made)});
        return ref;
    }

    std::size_t ObjectCount() const { return objects_.size(); }
    std::size_t PendingCallCount() const { return calls_.size(); }
    std::size_t RoutineCount() const { return routines_.size(); }

  private:
    friend class Object;
    friend class Component;
    friend class Behaviour;

    struct DelayedCall {
        double due;
        std::uint64_t seq;
        Handle<Behaviour> owner;
        bool owned;
        const std::string* method;  // interned, so a call by name copies no text
        std::function<void()> action;
        bool cancelled = false;
        // A delayed destroy names its target here rather than in a wrapped action.
        Handle<Object> destroyObject;
        Handle<Component> destroyComponent;
    };
    template <class T>
    static constexpr char kServiceKey = 0;
    struct ServiceEntry {
        const void* type;
        std::shared_ptr<void> instance;
    };
    struct PassEntry {
        std::uint64_t id;
        std::function<void()> work;
    };

    void Register(Object* object);
    void RegisterBehaviour(Behaviour* b);
    void JoinSteps(Behaviour* b);
    void QueueStart(Behaviour* b);
    void NoteActivated(Object* o);
    void EndBatch();
    bool Batching() const { return batchDepth_ > 0; }

    void RunPendingStarts();
    void SetStepDelta(float delta) {
        clock_.stepDelta = delta;
        detail::gStepDelta = delta;
    }
    void RunPhysicsSteps();
    // One step's list: the behaviours whose class has its own version of that step, in creation
    // order. A released behaviour's place points at the stand-in, which never may step, until the
    // list is compacted at the end of the frame's destroys; its creation order stays, so the
    // orders stay sorted and a behaviour is found again by binary search when it goes.
    struct StepList {
        std::vector<Behaviour*> behaviours;
        std::vector<std::uint64_t> orders;
        void Add(Behaviour* b);
        void Drop(const Behaviour* b, Behaviour* standIn);
        void Compact(const Behaviour* standIn);
    };
    template <void (Behaviour::*Step)()>
    void RunStepList(const StepList& list);
    void RunFrameSteps();
    void RunDueCalls();
    void RunRoutines();
    void RunLateSteps();
    void RunPasses(FramePass pass);
    bool HasPasses(FramePass pass) const { return !passes_[static_cast<std::size_t>(pass)]->empty(); }
    void ProcessDestroys();
    void ProcessSceneLoad();
    void DestroyObjectNow(Object* o);
    void DestroyComponentNow(Component* c);
    void ReleaseComponent(Component* c);
    void MarkDestroyRequested(Object* o);
    void CompactObjects();

    void ResumeRoutine(const std::shared_ptr<RoutineState>& s);
    void FinishRoutine(RoutineState& s);
    bool RoutineReady(const RoutineState& s) const;

    static inline World* current_ = nullptr;
    Clock clock_;
    std::vector<std::unique_ptr<Object>> objects_;
    // Per step, the behaviours whose class has its own version of it, in creation order.
    StepList physicsSteps_;
    StepList frameSteps_;
    StepList lateSteps_;
    // Stands in the step lists for a released behaviour: it never starts, so it never steps.
    Behaviour stepStandIn_;
    // While a step list runs, behaviours made meanwhile wait here, so that the running list never
    // moves; they join the lists when it ends (they could not have stepped in it anyway).
    bool runningSteps_ = false;
    std::vector<Behaviour*> joining_;
    std::vector<Handle<Behaviour>> startQueue_, startSpare_;
    std::vector<Handle<Object>> activationQueue_, activationSpare_;
    // Objects a pass works through (an object's children, a destroyed tree), used as a stack so
    // that a nested pass adds its own above and takes them off before returning.
    std::vector<Object*> objectStack_;
    int batchDepth_ = 0;
    std::uint64_t nextOrder_ = 0;

    std::vector<DelayedCall> calls_;
    std::vector<DelayedCall>* dueCalls_ = nullptr;
    std::vector<DelayedCall> dueScratch_;  // kept between frames so a due call allocates nothing
    std::uint64_t nextCallSeq_ = 0;

    std::vector<std::shared_ptr<RoutineState>> routines_;
    std::vector<std::shared_ptr<RoutineState>> spareRoutines_;  // ended ones' states, to serve again
    std::uint64_t nextRoutineId_ = 0;

    std::vector<Handle<Object>> destroyObjects_, destroyObjectsSpare_;
    std::vector<Handle<Component>> destroyComponents_, destroyComponentsSpare_;
    std::vector<std::unique_ptr<Object>> dead_;
    bool objectsDirty_ = false;
    bool behavioursDirty_ = false;

    // Per kind of pass, in the order they were added. Entries are shared so that a pass running
    // while another is added or ended stays alive.
    using PassList = std::vector<std::shared_ptr<PassEntry>>;
    std::array<std::shared_ptr<PassList>, 3> passes_ = {
        std::make_shared<PassList>(), std::make_shared<PassList>(), std::make_shared<PassList>()};
    std::uint64_t nextPassId_ = 0;

    SceneRegistry* scenes_;
    int requestedScene_ = -1;
    int activeSceneIndex_ = -1;
    std::string activeSceneName_;

    std::vector<ServiceEntry> services_;
};

class World::ObjectRange {
  public:
    class Iterator {
      public:
        Object* operator*() const { return (*list_)[i_].get(); }
        Iterator& operator++() {
            ++i_;
            Settle();
            return *this;
        }
        bool operator==(const Iterator& o) const { return i_ == o.i_; }

      private:
        friend class ObjectRange;
        Iterator(const std::vector<std::unique_ptr<Object>>* list, std::size_t i, std::size_t end)
            : list_(list), i_(i), end_(end) {
            Settle();
        }
        void Settle() {
            while (i_ < end_ && !(*list_)[i_]->anchor()->alive) ++i_;
        }
        const std::vector<std::unique_ptr<Object>>* list_;
        std::size_t i_, end_;
    };
    Iterator begin() const { return Iterator(list_, 0, end_); }
    Iterator end() const { return Iterator(list_, end_, end_); }

  private:
    friend class World;
    explicit ObjectRange(const std::vector<std::unique_ptr<Object>>& list) : list_(&list), end_(list.size()) {}
    const std::vector<std::unique_ptr<Object>>* list_;
    std::size_t end_;
};

inline World::ObjectRange World::LiveObjects() const {
    return ObjectRange(objects_);
}

}  // namespace engine
