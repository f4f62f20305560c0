#include <algorithm>
#include <exception>

#include "engine/core/frame_blocks.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"
#include "engine/log.h"

namespace engine {

namespace {

constexpr std::size_t kFirstStates = 16;  // made at a world's first routine

// Every routine state is either in the running list or among the spares, so with both lists able
// to hold all the states neither grows until the next batch: states (and the lists) are made only
// when the routines alive at once outnumber every state made before, and then their number doubles.
void MakeSpareStates(std::vector<std::shared_ptr<RoutineState>>& running,
                     std::vector<std::shared_ptr<RoutineState>>& spare) {
    const std::size_t states = running.size() + spare.size();
    const std::size_t more = std::max<std::size_t>(kFirstStates, states);
    running.reserve(states + more);
    spare.reserve(states + more);
    for (std::size_t i = 0; i < more; ++i) spare.push_back(std::make_shared<RoutineState>());
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    LogError("a routine threw; gameplay code must not throw");
    std::terminate();
}

void* Routine::promise_type::operator new(std::size_t size) {
    return TakeFrameBlock(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    GiveFrameBlock(frame, size);
}

void WaitSeconds::await_suspend(Routine::HandleType h) const {
    auto* s = h.promise().state;
    s->wait = WaitKind::ScaledSeconds;
    s->resumeAt = World::Current().clock().time + static_cast<double>(seconds);
}

void WaitRealSeconds::await_suspend(Routine::HandleType h) const {
    auto* s = h.promise().state;
    s->wait = WaitKind::UnscaledSeconds;
    s->resumeAt = World::Current().clock().realTime + static_cast<double>(seconds);
}

void WaitFrame::await_suspend(Routine::HandleType h) const {
    auto* s = h.promise().state;
    s->wait = WaitKind::NextFrame;
    s->waitFrame = World::Current().clock().frame;
}

RoutineRef World::StartRoutine(Behaviour& owner, Routine routine) {
    if (!owner.object().ActiveInHierarchy() || owner.DestroyRequested()) {
        LogWarning("routine not started: '" + owner.name() + "' is inactive");
        return {};
    }
    if (spareRoutines_.empty()) MakeSpareStates(routines_, spareRoutines_);
    std::shared_ptr<RoutineState> s = std::move(spareRoutines_.back());
    spareRoutines_.pop_back();
    *s = RoutineState{};
    s->handle = routine.Release();
    s->handle.promise().state = s.get();
    s->owner = Handle<Behaviour>(&owner);
    s->id = nextRoutineId_++;
    const std::uint64_t id = s->id;
    routines_.push_back(s);
    owner.liveRoutines_++;
    ResumeRoutine(s);
    return RoutineRef(std::move(s), id);
}

void World::ResumeRoutine(const std::shared_ptr<RoutineState>& s) {
    auto keep = s;  // the list may grow while it runs
    s->wait = WaitKind::None;
    s->until = nullptr;
    s->running = true;
    s->handle.resume();
    s->running = false;
    if (s->stopped || s->handle.done()) FinishRoutine(*s);
}

void World::FinishRoutine(RoutineState& s) {
    if (s.done) return;
    s.done = true;
    if (Behaviour* b = s.owner.Get()) b->liveRoutines_--;
    // Only ever reached while the routine is suspended, so its frame can go.
    s.handle.destroy();
    s.handle = nullptr;
    s.until = nullptr;
    s.awaited = nullptr;  // two routines awaiting each other must not keep each other
}

void World::StopRoutine(const RoutineRef& routine) {
    RoutineState* s = routine.state_.get();
    if (!s || s->id != routine.id_ || s->done) return;
    s->stopped = true;
    if (!s->running) FinishRoutine(*s);
}

void World::StopRoutines(const Behaviour& owner) {
    if (owner.liveRoutines_ == 0) return;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        auto& s = routines_[i];
        if (s->done || s->owner.Get() != &owner) continue;
        s->stopped = true;
        if (!s->running) FinishRoutine(*s);
    }
}

bool World::RoutineReady(const RoutineState& s) const {
    switch (s.wait) {
        case WaitKind::ScaledSeconds:
            return clock_.time + 1e-6 >= s.resumeAt;
        case WaitKind::UnscaledSeconds:
            return clock_.realTime + 1e-6 >= s.resumeAt;
        case WaitKind::NextFrame:
            return clock_.frame > s.waitFrame;
        case WaitKind::Until:
            return !s.until || s.until();
        case WaitKind::OtherRoutine:
            return !s.awaited || !s.awaited->Runs(s.awaitedId);
        case WaitKind::None:
            return true;
    }
    return true;
}

void World::RunRoutines() {
    if (routines_.empty()) return;
    // Each routine resumes at most once per frame; ones started during the pass wait.
    std::size_t n = routines_.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto s = routines_[i];
        if (s->done || s->running) continue;
        Behaviour* owner = s->owner.Get();
        if (!owner || owner->DestroyRequested()) continue;
        if (RoutineReady(*s)) ResumeRoutine(s);
    }
    // Ended routines leave their states for later starts; the rest keep their order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->done)
            spareRoutines_.push_back(std::move(routines_[i]));
        else if (kept++ != i)
            routines_[kept - 1] = std::move(routines_[i]);
    }
    routines_.resize(kept);
}

}  // namespace engine
