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

struct RoutineState {
    Routine::HandleType handle;
    Handle<Behaviour> owner;
    std::uint64_t id = 0;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    std::int64_t waitFrame = 0;
    std::function<bool()> until;
    std::weak_ptr<RoutineState> awaited;
    bool running = false;
    bool stopped = false;
    bool done = false;
};

// Refers to a started routine; empty when the start did nothing. Await it to wait for its end.
class RoutineRef {
  public:
    RoutineRef() = default;
    explicit RoutineRef(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool Running() const {
        auto s = state_.lock();
        return s && !s->done && !s->stopped;
    }
    std::weak_ptr<RoutineState> State() const { return state_; }

    bool await_ready() const { return !Running(); }
    void await_suspend(Routine::HandleType h) const {
        h.promise().state->wait = WaitKind::OtherRoutine;
        h.promise().state->awaited = state_;
    }
    void await_resume() const {}

  private:
    std::weak_ptr<RoutineState> state_;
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
