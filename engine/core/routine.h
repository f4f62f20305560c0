#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/handle.h"

namespace engine {

class Behaviour;
struct RoutineState;

// A resumable routine: a coroutine that waits with `co_await WaitSeconds{...}` and friends.
// It belongs to the behaviour that starts it; deactivating that behaviour's object or destroying
// it ends the routine.
class Routine {
  public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from kept blocks (engine/core/frame_blocks.h): a routine per shot.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    HandleType Release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }

  private:
    explicit Routine(HandleType h) : handle_(h) {}
    HandleType handle_;
};

// What a suspended routine waits for.
enum class WaitKind { None, ScaledSeconds, UnscaledSeconds, NextFrame, Until, OtherRoutine };

// A routine's state. The world keeps the states of ended routines and gives them to routines it
// starts later; `id` tells the routines one state served apart (ids are never reused).
struct RoutineState {
    Routine::HandleType handle;
    Handle<Behaviour> owner;
    std::uint64_t id = 0;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    std::int64_t waitFrame = 0;
    std::function<bool()> until;
    std::shared_ptr<const RoutineState> awaited;  // with awaitedId: the routine awaited
    std::uint64_t awaitedId = 0;
    bool running = false;
    bool stopped = false;
    bool done = false;

    // Still the routine `routineId` and neither ended nor stopped.
    bool Runs(std::uint64_t routineId) const { return id == routineId && !done && !stopped; }
};

// Refers to a started routine; empty when the start did nothing. Await it to wait for its end.
class RoutineRef {
  public:
    RoutineRef() = default;
    RoutineRef(std::shared_ptr<RoutineState> s, std::uint64_t id) : state_(std::move(s)), id_(id) {}
    bool Running() const { return state_ && state_->Runs(id_); }

    bool await_ready() const { return !Running(); }
    void await_suspend(Routine::HandleType h) const {
        h.promise().state->wait = WaitKind::OtherRoutine;
        h.promise().state->awaited = state_;
        h.promise().state->awaitedId = id_;
    }
    void await_resume() const {}

  private:
    friend class World;
    std::shared_ptr<RoutineState> state_;
    std::uint64_t id_ = 0;
};

// Waits N seconds of scaled time, measured from the moment the wait begins.
struct WaitSeconds {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::HandleType h) const;
    void await_resume() const {}
};

// Waits N seconds of real (unscaled) time; carries on at time scale 0.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const { return false; }
    void await_suspend(Routine::HandleType h) const;
    void await_resume() const {}
};

// Waits until the next frame's routine pass.
struct WaitFrame {
    bool await_ready() const { return false; }
    void await_suspend(Routine::HandleType h) const;
    void await_resume() const {}
};

// Waits until the condition holds, checked once per frame (a web request's completion).
// Name it before awaiting it: g++ 12 destroys temporaries that have destructors inside a
// co_await operand twice, so awaiting an unnamed one built from a capturing lambda frees the
// captures twice.
//     const engine::WaitUntil answered{[request] { return request->Done(); }};
//     co_await answered;
// scripts/check-code rejects the unnamed form. The same holds for any awaited expression that
// builds such a temporary (a std::string argument, a lambda): build it in a named local first.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::HandleType h) const {
        h.promise().state->wait = WaitKind::Until;
        h.promise().state->until = condition;
    }
    void await_resume() const {}
};

}  // namespace engine
