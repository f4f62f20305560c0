#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/component.h"
#include "engine/math/same_bits.h"

namespace engine {

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

// Plays an AnimatorController on its object: holds the parameter values, the current state and
// its clip time, takes transitions and delivers the clip's timed events.
//
// Each late frame step (scaled frame time; nothing happens while the game is paused) runs, in
// order: one transition check, the clip's advance by delta × Speed() × state speed with every
// event whose time is reached delivered in time order, then a second transition check (so a
// clip that reaches its exit time hands over in the same step). Each check takes at most one
// transition: transitions without a source state first, then the current state's own, each
// group in declared order.
//
// Events call the named method on every behaviour of this object whose method table has it,
// disabled behaviours included, in component order; when none has it the animator logs that
// once per method name. An event at time t is delivered once the clip time reaches t (an event
// at 0 with the first advance); a looping clip delivers its events on every cycle.
//
// A started clip always delivers its end events (AnimationEvent): leaving its state early — by
// a transition, by Play, by a controller change, or by this animator being disabled or its
// object deactivated — first delivers, in time order, the end events it has not reached; its
// other events are dropped. Only destruction drops end events.
//
// Disabled or inactive, the animator stands still; enabled again after a disable, it starts
// over from the default state with default parameter values (a pooled unit comes back fresh).
class Animator : public Behaviour {
  public:
    Animator() = default;
    explicit Animator(AnimatorControllerRef controller);

    // Takes the new data and starts over from its default state and parameter values. Data
    // problems are logged once here; the faulty transitions are left out.
    void SetController(AnimatorControllerRef controller);
    const AnimatorControllerRef& controller() const { return source_; }

    // Parameters. A name the controller lacks, or of another type, is logged once and ignored
    // (reads give false / 0).
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;  // a trigger reads as set / not set
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    // The state now playing ("" without a controller).
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Clip time over clip length, counting whole loops (2.5 is half-way through the third cycle).
    float NormalizedTime() const;
    double StateTime() const { return time_; }
    // Times a state has been entered (tests and tools see each hand-over).
    std::uint64_t StateEntries() const { return entries_; }

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed >= 0 ? speed : 0; }  // NaN and negatives stop it

    // Jumps to a state at its start (end events of the clip in progress are delivered first).
    bool Play(std::string_view state);

    // One step by `seconds` of scaled time; the frame step calls this with the frame time.
    void Advance(float seconds);

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

  private:
    struct Compiled;
    struct Value {
        bool b = false;
        int i = 0;
        float f = 0;
    };

    int FindParam(std::string_view name, AnimatorParameterType type, bool allowTriggerAsBool = false) const;
    void ResetToStart();
    bool TryTransition();
    void AdvanceClip(double seconds);
    void DeliverUpTo(double clipTime, std::uint64_t entry);
    void Leave();
    void Enter(int state);
    void Deliver(const AnimationEvent& event);
    void LogOnce(const std::string& key, const std::string& message) const;
    // Every parameter write that changes a value's bits goes through here, so a transition
    // check can tell that the parameters it judged still hold.
    // The last transition check found none, and nothing it reads changed since: it would find
    // none again.
    bool Judged() const { return noneEpoch_ == epoch_ && noneWrites_ == writes_; }
    template <class T>
    void Write(T& field, T value) {
        if (SameBits(field, value)) return;
        field = value;
        ++writes_;
    }

    AnimatorControllerRef source_;
    std::shared_ptr<const Compiled> compiled_;
    std::vector<Value> values_;
    int state_ = -1;
    double time_ = 0;
    std::int64_t cycle_ = 0;
    std::size_t nextEvent_ = 0;  // into the current state's events, sorted by time
    std::uint64_t entries_ = 0;
    // Bumped on every entry, reset and disable, so a delivery loop can tell that a handler moved
    // the animator on and stop.
    std::uint64_t epoch_ = 0;
    float speed_ = 1;
    std::uint64_t delivered_ = 0;  // events delivered: tells whether any handler ran
    std::uint64_t writes_ = 0;     // parameter values changed
    // The epoch and writes at the last transition check that found none in a state without an
    // exit time (the epoch moves with every entry, reset and disable).
    std::uint64_t noneEpoch_ = static_cast<std::uint64_t>(-1), noneWrites_ = 0;
    bool advancing_ = false;
    bool restartOnEnable_ = false;
    mutable std::set<std::string, std::less<>> logged_;
    // The receivers list of a delivery, kept between events (a delivery from inside a handler
    // finds it taken and makes its own).
    std::vector<Handle<Behaviour>> receivers_;
};

}  // namespace engine
