#include "engine/core/world.h"

#include <algorithm>
#include <cassert>

#include "engine/core/spare_list.h"
#include "engine/core/structure_changes.h"

#include "engine/log.h"
#include "engine/main_thread.h"

namespace engine {
namespace {
// Waits and delayed calls compare sums of frame times; this absorbs their rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

World::World() : scenes_(&Scenes()) {
    assert(!current_ && "only one world at a time");
    current_ = this;
    detail::gCurrentClock = &clock_;
    detail::gStepDelta = clock_.stepDelta;
}

World::~World() {
    // Tear down as a scene unload would, so destroy steps run and subscriptions end.
    for (auto& o : objects_)
        if (!o->transform().Parent()) Destroy(o.get());
    ProcessDestroys();
    CompactObjects();
    for (auto& r : routines_)
        if (!r->done) FinishRoutine(*r);
    routines_.clear();
    // Newest first: a service may use one made before it.
    while (!services_.empty()) services_.pop_back();
    current_ = nullptr;
    detail::gCurrentClock = nullptr;
    detail::gStepDelta = 0;
}

// Objects ------------------------------------------------------------------------------------

Object* World::CreateObject(std::string name, Transform* parent) {
    auto owned = std::make_unique<Object>(*this, std::move(name));
    Object* o = owned.get();
    o->order_ = nextOrder_++;
    objects_.push_back(std::move(owned));
    StructureChanges::Note();
    if (parent) o->transform_.Link(parent);
    Register(o);
    return o;
}

void World::Register(Object* o) {
    Transform* p = o->transform().Parent();
    o->Propagate(p ? p->object().ActiveInHierarchy() : true);
}

void World::RegisterBehaviour(Behaviour* b) {
    b->order_ = nextOrder_++;
    if (runningSteps_)
        joining_.push_back(b);
    else
        JoinSteps(b);
}

void World::JoinSteps(Behaviour* b) {
    if (b->steps_ & Behaviour::kPhysicsStep) physicsSteps_.Add(b);
    if (b->steps_ & Behaviour::kFrameStep) frameSteps_.Add(b);
    if (b->steps_ & Behaviour::kLateStep) lateSteps_.Add(b);
}

void World::StepList::Add(Behaviour* b) {
    behaviours.push_back(b);
    orders.push_back(b->order_);
}

void World::StepList::Drop(const Behaviour* b, Behaviour* standIn) {
    auto it = std::lower_bound(orders.begin(), orders.end(), b->order_);
    if (it == orders.end() || *it != b->order_) return;
    Behaviour*& entry = behaviours[static_cast<std::size_t>(it - orders.begin())];
    if (entry == b) entry = standIn;
}

void World::StepList::Compact(const Behaviour* standIn) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (behaviours[i] == standIn) continue;
        behaviours[kept] = behaviours[i];
        orders[kept] = orders[i];
        ++kept;
    }
    behaviours.resize(kept);
    orders.resize(kept);
}

void World::NoteActivated(Object* o) {
    activationQueue_.emplace_back(o);
}

void World::EndBatch() {
    if (--batchDepth_ > 0) return;
    // Creation order: every object of the batch exists before any of their steps runs.
    while (!activationQueue_.empty()) {
        auto queue = TakePending(activationQueue_, activationSpare_);
        for (auto& h : queue)
            if (Object* o = h.Get(); o && o->ActiveInHierarchy()) o->ActivateComponents();
        GiveBack(queue, activationSpare_);
    }
}

Object* World::Instantiate(const TemplateRef& t, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!t) {
        LogError("Instantiate: empty template");
        return nullptr;
    }
    Object* root;
    {
        Batch batch(*this);
        root = CreateObject(t->Name(), parent);
        root->sourceTemplate_ = t;
        t->Fill(*root);
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    }
    return root;
}

Object* World::Instantiate(const TemplateRef& t, Transform* parent) {
    return Instantiate(t, parent ? parent->Position() : Vector3::Zero(),
                       parent ? parent->Rotation() : Quaternion::Identity(), parent);
}

Object* World::Copy(const Object& original, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!original.sourceTemplate_) {
        LogError("Copy: '" + original.Name() + "' was not made from a template");
        return nullptr;
    }
    return Instantiate(original.sourceTemplate_, position, rotation, parent);
}

void World::MarkDestroyRequested(Object* o) {
    o->destroyRequested_ = true;
    for (auto& c : o->components_) c->SetFlag(Component::kFlagDestroyRequested, true);
    for (Transform* child : o->transform().Children()) MarkDestroyRequested(&child->object());
}

void World::Destroy(Object* object, float delay) {
    if (!object) return;
    if (delay > 0) {
        ScheduleCall(nullptr, {}, delay);
        calls_.back().destroyObject = Handle<Object>(object);
        return;
    }
    if (object->destroyRequested_ && object->transform().Parent() &&
        object->transform().Parent()->object().destroyRequested_)
        return;  // goes with its parent
    MarkDestroyRequested(object);
    destroyObjects_.emplace_back(object);
}

void World::Destroy(Component* component, float delay) {
    if (!component) return;
    if (delay > 0) {
        ScheduleCall(nullptr, {}, delay);
        calls_.back().destroyComponent = Handle<Component>(component);
        return;
    }
    component->SetFlag(Component::kFlagDestroyRequested, true);
    destroyComponents_.emplace_back(component);
}

void World::ProcessDestroys() {
    // Destroy steps may ask for more destroys; those go in the same pass.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = TakePending(destroyComponents_, destroyComponentsSpare_);
        for (auto& h : components)
            if (Component* c = h.Get()) DestroyComponentNow(c);
        GiveBack(components, destroyComponentsSpare_);
        auto objects = TakePending(destroyObjects_, destroyObjectsSpare_);
        for (auto& h : objects)
            if (Object* o = h.Get()) DestroyObjectNow(o);
        GiveBack(objects, destroyObjectsSpare_);
    }
    CompactObjects();
}

void World::DestroyObjectNow(Object* root) {
    // The tree goes on top of the object stack: a destroy or disable step that works through
    // objects of its own (activating some) adds above it and takes them off again. Indexed
    // afresh each time, as the stack may move meanwhile.
    const std::size_t first = objectStack_.size();
    auto collect = [&](const Object& o) {
        objectStack_.push_back(const_cast<Object*>(&o));
        return true;
    };
    root->VisitTree(true, collect);
    const std::size_t last = objectStack_.size();
    auto tree = [&](std::size_t i) { return objectStack_[i]; };
    for (std::size_t i = first; i < last; ++i) MarkDestroyRequested(tree(i));
    if (root->activeInHierarchy_) {
        for (std::size_t i = first; i < last; ++i) tree(i)->activeInHierarchy_ = false;
        for (std::size_t i = first; i < last; ++i) tree(i)->DeactivateComponents();
    }
    for (std::size_t i = first; i < last; ++i) {
        Object* o = tree(i);
        for (std::size_t k = 0; k < o->components_.size(); ++k)
            if (o->components_[k]->HasFlag(Component::kFlagCreated)) o->components_[k]->OnDestroy();
    }
    for (std::size_t i = first; i < last; ++i) {
        Object* o = tree(i);
        for (auto& c : o->components_) ReleaseComponent(c.get());
        o->anchor_->alive = false;
    }
    objectStack_.resize(first);
    root->transform_.Link(nullptr);
    objectsDirty_ = true;
}

void World::DestroyComponentNow(Component* c) {
    if (c->HasFlag(Component::kFlagEnableCalled)) {
        c->SetFlag(Component::kFlagEnableCalled, false);
        c->OnDisable();
    }
    if (c->HasFlag(Component::kFlagCreated)) c->OnDestroy();
    ReleaseComponent(c);
    Object* o = c->object_;
    auto& list = o->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
        list.erase(it);
        o->lookup_.Invalidate();
        StructureChanges::Note();
    }
}

void World::ReleaseComponent(Component* c) {
    if (c->IsBehaviour()) {
        auto* b = static_cast<Behaviour*>(c);
        CancelCalls(b);
        StopRoutines(*b);
        physicsSteps_.Drop(b, &stepStandIn_);
        frameSteps_.Drop(b, &stepStandIn_);
        lateSteps_.Drop(b, &stepStandIn_);
        std::erase(joining_, b);
        behavioursDirty_ = true;
    }
    c->anchor_->alive = false;
}

void World::CompactObjects() {
    if (behavioursDirty_) {
        physicsSteps_.Compact(&stepStandIn_);
        frameSteps_.Compact(&stepStandIn_);
        lateSteps_.Compact(&stepStandIn_);
        behavioursDirty_ = false;
    }
    if (!objectsDirty_) return;
    objectsDirty_ = false;
    // Destructors run here, after every destroy step of the pass.
    std::vector<std::unique_ptr<Object>> dead;
    dead.swap(dead_);  // kept between passes; a nested pass would start from a fresh one
    for (auto& o : objects_)
        if (!o->anchor_->alive) dead.push_back(std::move(o));
    std::erase(objects_, nullptr);
    if (!dead.empty()) StructureChanges::Note();
    for (auto& o : dead) {
        // One at a time, each slot emptied before its destructor runs, so a destructor that
        // still asks its object for components finds none of those already gone.
        o->lookup_.TurnOff();
        for (auto& c : o->components_) c.reset();
        o->components_.clear();
    }
    dead.clear();
    if (dead.capacity() > dead_.capacity()) dead.swap(dead_);
}

// Queries ------------------------------------------------------------------------------------

Object* World::FindByName(std::string_view name) const {
    for (auto& o : objects_)
        if (o->ActiveInHierarchy() && !o->DestroyRequested() && o->Name() == name) return o.get();
    return nullptr;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    for (auto& o : objects_)
        if (o->ActiveInHierarchy() && !o->DestroyRequested() && o->Tag() == tag) out.push_back(o.get());
    return out;
}

std::vector<Object*> World::AllObjects() const {
    std::vector<Object*> out;
    for (Object* o : LiveObjects()) out.push_back(o);
    return out;
}

// The frame ----------------------------------------------------------------------------------

void World::Frame(float realDelta) {
    clock_.frame++;
    clock_.realDelta = realDelta;
    clock_.realTime += realDelta;
    float scaled = std::min(realDelta * clock_.timeScale, Clock::kMaxScaledDelta);
    clock_.delta = scaled;
    SetStepDelta(scaled);
    clock_.time += scaled;

    // Each part is tested here and entered only with work to do: on a quiet frame the fixed
    // cost is a few loads, whatever the number of behaviours.
    if (!startQueue_.empty()) RunPendingStarts();  // (a)
    RunPhysicsSteps();                             // (b)
    DrainMainThreadQueue();                        // (c)
    if (HasPasses(FramePass::Input)) RunPasses(FramePass::Input);
    if (!startQueue_.empty()) RunPendingStarts();  // (d)
    if (!frameSteps_.behaviours.empty()) RunFrameSteps();
    if (!calls_.empty()) RunDueCalls();                  // (e)
    if (!routines_.empty()) RunRoutines();               // (f)
    if (!lateSteps_.behaviours.empty()) RunLateSteps();  // (g)
    if (!destroyObjects_.empty() || !destroyComponents_.empty() || behavioursDirty_ || objectsDirty_)
        ProcessDestroys();  // (h)
    if (requestedScene_ >= 0) ProcessSceneLoad();
    if (HasPasses(FramePass::EndOfFrame)) RunPasses(FramePass::EndOfFrame);
}

void World::QueueStart(Behaviour* b) {
    if (b->startQueued_) return;
    b->startQueued_ = true;
    startQueue_.emplace_back(b);
}

void World::RunPendingStarts() {
    while (!startQueue_.empty()) {
        auto queue = TakePending(startQueue_, startSpare_);
        for (auto& h : queue) {
            Behaviour* b = h.Get();
            if (!b) continue;
            b->startQueued_ = false;
            // One that is inactive now starts after its next enable step instead.
            if (b->HasFlag(Component::kFlagStarted) || b->HasFlag(Component::kFlagDestroyRequested) ||
                !b->HasFlag(Component::kFlagEnableCalled))
                continue;
            b->SetFlag(Component::kFlagStarted, true);
            b->OnStart();
        }
        GiveBack(queue, startSpare_);
    }
}

void World::RunPhysicsSteps() {
    while (static_cast<double>(clock_.physicsSteps + 1) * Clock::kFixedStep <= clock_.time + kTimeEpsilon) {
        clock_.physicsSteps++;
        clock_.physicsTime = static_cast<double>(clock_.physicsSteps) * Clock::kFixedStep;
        clock_.inPhysicsStep = true;
        SetStepDelta(Clock::kFixedStep);
        if (!startQueue_.empty()) RunPendingStarts();
        if (!physicsSteps_.behaviours.empty()) RunStepList<&Behaviour::OnPhysicsStep>(physicsSteps_);
        if (HasPasses(FramePass::PhysicsContacts)) RunPasses(FramePass::PhysicsContacts);
        clock_.inPhysicsStep = false;
        SetStepDelta(clock_.delta);
    }
}

template <void (Behaviour::*Step)()>
void World::RunStepList(const StepList& list) {
    // Behaviours made during the pass wait for the next one (they have not started yet anyway),
    // and join the lists once it ends: meanwhile the list cannot move. Pooled behaviours lie in
    // creation order, as the list runs: no fetching ahead by hand.
    runningSteps_ = true;
    for (Behaviour* b : list.behaviours)
        if (b->MayStep()) (b->*Step)();
    runningSteps_ = false;
    if (joining_.empty()) return;
    for (Behaviour* b : joining_) JoinSteps(b);  // made in creation order: the lists stay sorted
    joining_.clear();
}

void World::RunFrameSteps() {
    RunStepList<&Behaviour::OnFrame>(frameSteps_);
}

void World::RunLateSteps() {
    RunStepList<&Behaviour::OnLateFrame>(lateSteps_);
}

Subscription World::AddPass(FramePass pass, std::function<void()> work) {
    std::uint64_t id = nextPassId_++;
    const auto& kind = passes_[static_cast<std::size_t>(pass)];
    kind->push_back(std::make_shared<PassEntry>(PassEntry{id, std::move(work)}));
    std::weak_ptr<PassList> list = kind;
    return Subscription([list, id] {
        if (auto l = list.lock()) std::erase_if(*l, [id](const auto& e) { return e->id == id; });
    });
}

void World::RunPasses(FramePass pass) {
    // Over the live list, without a copy per frame. The list stays in id order, so after each
    // pass the next one is found by id: one added while this runs waits for the next frame, one
    // ended while this runs is not called after it ended.
    const PassList& list = *passes_[static_cast<std::size_t>(pass)];
    const std::uint64_t newest = nextPassId_;
    std::uint64_t next = 0;
    while (true) {
        auto it = std::lower_bound(list.begin(), list.end(), next,
                                   [](const auto& e, std::uint64_t id) { return e->id < id; });
        if (it == list.end() || (*it)->id >= newest) break;
        std::shared_ptr<PassEntry> entry = *it;
        next = entry->id + 1;
        entry->work();
    }
}

// Delayed calls ------------------------------------------------------------------------------

void World::ScheduleCall(Behaviour* owner, const std::string* method, float seconds,
                         std::function<void()> action) {
    const std::size_t room = calls_.capacity();
    calls_.push_back(DelayedCall{clock_.time + static_cast<double>(seconds), nextCallSeq_++,
                                 Handle<Behaviour>(owner), owner != nullptr, method, std::move(action), false, {}, {}});
    // The due list never holds more than the pending list: it gets room for all of it when the
    // pending list grows, so it never grows on a frame of its own. While the due calls run their
    // list is out of its slot (a call may schedule more); it takes the room when they are done.
    if (calls_.capacity() != room && !dueCalls_) dueScratch_.reserve(calls_.capacity());
}

void World::CancelCalls(const Behaviour* owner, std::string_view name) {
    auto cancel = [&](std::vector<DelayedCall>& list) {
        for (auto& c : list)
            if (c.owned && c.owner.Get() == owner && (name.empty() || (c.method && *c.method == name)))
                c.cancelled = true;
    };
    cancel(calls_);
    if (dueCalls_) cancel(*dueCalls_);
}

bool World::HasCall(const Behaviour* owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const DelayedCall& c) {
        return !c.cancelled && c.owned && c.owner.Get() == owner &&
               (name.empty() || (c.method && *c.method == name));
    });
}

void World::RunDueCalls() {
    // Calls scheduled while this pass runs wait for the next frame, even with no delay.
    if (calls_.empty()) return;
    std::uint64_t limit = nextCallSeq_;
    double now = clock_.time + kTimeEpsilon;
    std::vector<DelayedCall> due = std::move(dueScratch_);
    due.clear();
    std::erase_if(calls_, [&](DelayedCall& c) {
        if (c.cancelled || (c.owned && !c.owner)) return true;
        if (c.seq < limit && c.due <= now) {
            due.push_back(std::move(c));
            return true;
        }
        return false;
    });
    if (due.empty()) {
        dueScratch_ = std::move(due);
        return;
    }
    std::sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    dueCalls_ = &due;
    for (std::size_t i = 0; i < due.size(); ++i) {
        DelayedCall& c = due[i];
        if (c.cancelled) continue;
        c.cancelled = true;
        if (c.owned) {
            Behaviour* b = c.owner.Get();
            if (!b || b->HasFlag(Component::kFlagDestroyRequested)) continue;
            if (c.method) {
                b->CallMethod(*c.method);
                continue;
            }
        }
        if (!c.action) {  // a delayed destroy
            if (Object* o = c.destroyObject.Get()) Destroy(o);
            if (Component* target = c.destroyComponent.Get()) Destroy(target);
            continue;
        }
        auto action = std::move(c.action);
        action();
    }
    dueCalls_ = nullptr;
    due.clear();  // ends the handles and work it held before the next frame reuses it
    if (due.capacity() < calls_.capacity()) due.reserve(calls_.capacity());
    dueScratch_ = std::move(due);
}

// Scenes -------------------------------------------------------------------------------------

bool World::LoadScene(int index) {
    if (!scenes_->Find(index)) {
        LogError("no scene with build index " + std::to_string(index));
        return false;
    }
    requestedScene_ = index;
    return true;
}

bool World::LoadScene(std::string_view name) {
    const auto* e = scenes_->Find(name);
    if (!e) {
        LogError("no scene named '" + std::string(name) + "'");
        return false;
    }
    requestedScene_ = e->index;
    return true;
}

bool World::LoadSceneNow(int index) {
    if (!LoadScene(index)) return false;
    ProcessSceneLoad();
    return true;
}

void World::ProcessSceneLoad() {
    if (requestedScene_ < 0) return;
    const auto* entry = scenes_->Find(requestedScene_);
    requestedScene_ = -1;
    if (!entry) return;
    for (auto& o : objects_)
        if (!o->transform().Parent() && !o->keep_ && o->anchor_->alive) Destroy(o.get());
    ProcessDestroys();
    activeSceneIndex_ = entry->index;
    activeSceneName_ = entry->name;
    Batch batch(*this);
    entry->build(*this);
}

}  // namespace engine
