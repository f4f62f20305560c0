#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/core/clock.h"
#include "engine/core/object.h"
#include "engine/log.h"

namespace engine {

namespace {

// A clip this short is treated as this long, so its time can still be divided by its length.
constexpr double kMinLength = 1e-3;
// A step spanning more loops than this (a tiny clip at a high speed) skips the surplus loops.
constexpr int kMaxLoopsPerStep = 100;
constexpr double kMaxCycles = 1e15;

}  // namespace

struct Animator::Compiled {
    struct State {
        std::string name;
        double length = 1;
        bool loop = false;
        float speed = 1;
        std::vector<AnimationEvent> events;  // sorted by time, declared order among equals
        // Whether a transition that may leave this state (its own or one from any state) waits
        // for an exit time: only then can the clip's advance alone make one hold.
        bool exitTimed = false;
    };
    struct Condition {
        int param = 0;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0;
        bool isInt = false;  // the parameter's type, kept here so judging reads no parameter
    };
    struct Transition {
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
    };

    std::string name;
    std::vector<AnimatorParameter> params;
    std::map<std::string, int, std::less<>> paramIndex;
    std::vector<State> states;
    std::map<std::string, int, std::less<>> stateIndex;
    std::vector<Transition> fromAny;
    std::vector<std::vector<Transition>> fromState;
    // Per state, in the order they are judged: the transitions from any state that lead
    // elsewhere, then the state's own.
    std::vector<std::vector<const Transition*>> candidates;
    int defaultState = -1;

    int StateIndex(std::string_view n) const {
        auto it = stateIndex.find(n);
        return it == stateIndex.end() ? -1 : it->second;
    }
    int ParamIndex(std::string_view n) const {
        // A controller has a handful of parameters, set by name every frame: comparing their
        // lengths first beats the tree's string comparisons. Names are unique in params.
        if (params.size() <= kScanParams) {
            for (std::size_t i = 0; i < params.size(); ++i)
                if (params[i].name.size() == n.size() && params[i].name == n) return static_cast<int>(i);
            return -1;
        }
        auto it = paramIndex.find(n);
        return it == paramIndex.end() ? -1 : it->second;
    }
    static constexpr std::size_t kScanParams = 16;

    static std::shared_ptr<const Compiled> From(const AnimatorController& source) {
        auto c = std::make_shared<Compiled>();
        c->name = source.name;
        for (const auto& problem : source.Problems())
            LogError("animator controller '" + source.name + "': " + problem);

        for (const auto& p : source.parameters) {
            if (c->paramIndex.count(p.name)) continue;
            c->paramIndex.emplace(p.name, static_cast<int>(c->params.size()));
            c->params.push_back(p);
        }
        for (const auto& s : source.states) {
            if (c->stateIndex.count(s.name)) continue;
            State st;
            st.name = s.name;
            st.length = (s.length > 0 && std::isfinite(s.length)) ? std::max<double>(s.length, kMinLength)
                                                                  : kMinLength;
            st.loop = s.loop;
            st.speed = (s.speed >= 0 && std::isfinite(s.speed)) ? s.speed : 1.0f;
            st.events = s.events;
            for (auto& e : st.events) {
                double t = e.time >= 0 ? std::min<double>(e.time, st.length) : 0;  // NaN goes to 0
                e.time = static_cast<float>(t);
            }
            std::stable_sort(
                st.events.begin(), st.events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
            c->stateIndex.emplace(st.name, static_cast<int>(c->states.size()));
            c->states.push_back(std::move(st));
        }
        c->fromState.resize(c->states.size());
        c->defaultState = c->states.empty() ? -1 : 0;
        if (!source.defaultState.empty() && c->StateIndex(source.defaultState) >= 0)
            c->defaultState = c->StateIndex(source.defaultState);

        for (const auto& t : source.transitions) {
            int from = t.from ? c->StateIndex(*t.from) : -1;
            int to = c->StateIndex(t.to);
            if ((t.from && from < 0) || to < 0) continue;
            if (!t.hasExitTime && t.conditions.empty()) continue;
            Transition ct;
            ct.to = to;
            ct.hasExitTime = t.hasExitTime;
            ct.exitTime = t.exitTime;
            bool sound = true;
            for (const auto& cond : t.conditions) {
                int p = c->ParamIndex(cond.parameter);
                if (p < 0 || !Fits(cond.mode, c->params[p].type)) {
                    sound = false;
                    break;
                }
                ct.conditions.push_back(
                    Condition{p, cond.mode, cond.threshold, c->params[p].type == AnimatorParameterType::Int});
            }
            if (!sound) continue;
            (t.from ? c->fromState[from] : c->fromAny).push_back(std::move(ct));
        }
        const auto timed = [](const std::vector<Transition>& list) {
            return std::any_of(list.begin(), list.end(), [](const Transition& t) { return t.hasExitTime; });
        };
        for (std::size_t s = 0; s < c->states.size(); ++s)
            c->states[s].exitTimed = timed(c->fromAny) || timed(c->fromState[s]);
        c->candidates.resize(c->states.size());
        for (std::size_t s = 0; s < c->states.size(); ++s) {
            for (const Transition& t : c->fromAny)
                if (t.to != static_cast<int>(s)) c->candidates[s].push_back(&t);
            for (const Transition& t : c->fromState[s]) c->candidates[s].push_back(&t);
        }
        return c;
    }

    static bool Fits(ConditionMode mode, AnimatorParameterType type) {
        bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        switch (mode) {
            case ConditionMode::If:
            case ConditionMode::IfNot:
                return flag;
            case ConditionMode::Greater:
            case ConditionMode::Less:
                return !flag;
            case ConditionMode::Equals:
            case ConditionMode::NotEqual:
                return type == AnimatorParameterType::Int;
        }
        return false;
    }
};

Animator::Animator(AnimatorControllerRef controller) {
    source_ = std::move(controller);
    if (source_) compiled_ = Compiled::From(*source_);
    ResetToStart();
}

void Animator::SetController(AnimatorControllerRef controller) {
    if (state_ >= 0 && IsActiveAndEnabled()) Leave();
    source_ = std::move(controller);
    compiled_ = source_ ? Compiled::From(*source_) : nullptr;
    ResetToStart();
}

void Animator::ResetToStart() {
    ++epoch_;
    values_.clear();
    state_ = -1;
    time_ = 0;
    cycle_ = 0;
    nextEvent_ = 0;
    if (!compiled_) return;
    for (const auto& p : compiled_->params)
        values_.push_back(Value{p.defaultBool, p.defaultInt, p.defaultFloat});
    if (compiled_->defaultState >= 0) Enter(compiled_->defaultState);
}

// Parameters ---------------------------------------------------------------------------------

int Animator::FindParam(std::string_view name, AnimatorParameterType type, bool allowTriggerAsBool) const {
    int i = compiled_ ? compiled_->ParamIndex(name) : -1;
    if (i < 0) {
        LogOnce("param:" + std::string(name), "has no animation parameter '" + std::string(name) + "'");
        return -1;
    }
    AnimatorParameterType actual = compiled_->params[i].type;
    bool ok = actual == type || (allowTriggerAsBool && type == AnimatorParameterType::Bool &&
                                 actual == AnimatorParameterType::Trigger);
    if (!ok) {
        LogOnce("type:" + std::string(name),
                "animation parameter '" + std::string(name) + "' has another type");
        return -1;
    }
    return i;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = FindParam(name, AnimatorParameterType::Bool); i >= 0) Write(values_[i].b, value);
}
bool Animator::GetBool(std::string_view name) const {
    int i = FindParam(name, AnimatorParameterType::Bool, true);
    return i >= 0 && values_[i].b;
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = FindParam(name, AnimatorParameterType::Trigger); i >= 0) Write(values_[i].b, true);
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = FindParam(name, AnimatorParameterType::Trigger); i >= 0) Write(values_[i].b, false);
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = FindParam(name, AnimatorParameterType::Int); i >= 0) Write(values_[i].i, value);
}
int Animator::GetInteger(std::string_view name) const {
    int i = FindParam(name, AnimatorParameterType::Int);
    return i >= 0 ? values_[i].i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = FindParam(name, AnimatorParameterType::Float); i >= 0) Write(values_[i].f, value);
}
float Animator::GetFloat(std::string_view name) const {
    int i = FindParam(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[i].f : 0;
}
bool Animator::HasParameter(std::string_view name) const {
    return compiled_ && compiled_->ParamIndex(name) >= 0;
}

// State --------------------------------------------------------------------------------------

const std::string& Animator::CurrentStateName() const {
    static const std::string none;
    return state_ >= 0 ? compiled_->states[state_].name : none;
}

float Animator::NormalizedTime() const {
    if (state_ < 0) return 0;
    double n = time_ / compiled_->states[state_].length;
    return n < std::numeric_limits<float>::max() ? static_cast<float>(n) : std::numeric_limits<float>::max();
}

bool Animator::Play(std::string_view state) {
    int target = compiled_ ? compiled_->StateIndex(state) : -1;
    if (target < 0) {
        LogOnce("state:" + std::string(state), "has no animation state '" + std::string(state) + "'");
        return false;
    }
    std::uint64_t epoch = epoch_;
    Leave();
    if (epoch_ != epoch) return true;  // an end event moved the animator on by itself
    Enter(target);
    return true;
}

void Animator::Enter(int state) {
    ++epoch_;
    ++entries_;
    state_ = state;
    time_ = 0;
    cycle_ = 0;
    nextEvent_ = 0;
}

void Animator::Leave() {
    if (state_ < 0) return;
    auto keep = compiled_;
    const Compiled::State& s = keep->states[state_];
    std::uint64_t epoch = epoch_;
    while (nextEvent_ < s.events.size() && epoch_ == epoch) {
        const AnimationEvent& e = s.events[nextEvent_++];
        if (e.atEnd || e.time >= s.length) Deliver(e);
    }
}

bool Animator::TryTransition() {
    if (state_ < 0 || Judged()) return false;
    // Judging the conditions calls no handler; the controller is held only once one is chosen.
    const Compiled* keep = compiled_.get();
    // Nothing changes the clip time while the transitions are judged: worked out once, when a
    // transition with an exit time first has its conditions met (both tests must pass, in
    // either order).
    float normalized = 0;
    bool normalizedKnown = false;
    auto holds = [&](const Compiled::Transition& t) {
        for (const auto& c : t.conditions) {
            const Value& v = values_[c.param];
            auto number = [&] { return c.isInt ? static_cast<double>(v.i) : static_cast<double>(v.f); };
            bool ok = false;
            switch (c.mode) {
                case ConditionMode::If:
                    ok = v.b;
                    break;
                case ConditionMode::IfNot:
                    ok = !v.b;
                    break;
                case ConditionMode::Greater:
                    ok = number() > c.threshold;
                    break;
                case ConditionMode::Less:
                    ok = number() < c.threshold;
                    break;
                case ConditionMode::Equals:
                    ok = number() == c.threshold;
                    break;
                case ConditionMode::NotEqual:
                    ok = number() != c.threshold;
                    break;
            }
            if (!ok) return false;
        }
        if (!t.hasExitTime) return true;
        if (!normalizedKnown) {
            normalized = NormalizedTime();
            normalizedKnown = true;
        }
        return !(normalized < t.exitTime);
    };
    const Compiled::Transition* chosen = nullptr;
    for (const Compiled::Transition* t : keep->candidates[state_])
        if (holds(*t)) {
            chosen = t;
            break;
        }
    if (!chosen) {
        // Without an exit time to wait for, the answer depends only on the state and the
        // parameters: kept until one of them changes.
        if (!keep->states[state_].exitTimed) {
            noneEpoch_ = epoch_;
            noneWrites_ = writes_;
        }
        return false;
    }
    auto held = compiled_;
    for (const auto& c : chosen->conditions)
        if (c.mode == ConditionMode::If && keep->params[c.param].type == AnimatorParameterType::Trigger)
            Write(values_[c.param].b, false);
    std::uint64_t epoch = epoch_;
    Leave();
    if (epoch_ == epoch) Enter(chosen->to);
    return true;
}

// Time and events ----------------------------------------------------------------------------

void Animator::Advance(float seconds) {
    if (advancing_ || state_ < 0 || !IsActiveAndEnabled() || !(seconds > 0)) return;
    advancing_ = true;
    const bool moved = !Judged() && TryTransition();
    const std::uint64_t delivered = delivered_;
    bool exitTimed = true;
    if (state_ >= 0 && IsActiveAndEnabled()) {
        const Compiled::State& s = compiled_->states[state_];
        exitTimed = s.exitTimed;  // read before the advance: only a handler could change the state
        double rate = static_cast<double>(speed_) * s.speed;
        AdvanceClip(static_cast<double>(seconds) * rate);
    }
    // With no transition taken and no handler run since the first check, the second sees the
    // same parameters and state; only the clip time moved, which only an exit time reads.
    const bool same = !moved && delivered_ == delivered && !exitTimed;
    if (!same && state_ >= 0 && IsActiveAndEnabled()) TryTransition();
    advancing_ = false;
}

void Animator::AdvanceClip(double seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    // A handler that swaps the controller starts a new epoch, so `s` is read only while the
    // epoch holds; the delivery below keeps the controller alive while handlers run.
    const Compiled::State& s = compiled_->states[state_];
    std::uint64_t epoch = epoch_;
    time_ += seconds;
    if (!s.loop) {
        DeliverUpTo(time_, epoch);
        return;
    }
    const double end = time_;
    for (int loops = 0; epoch_ == epoch; ++loops) {
        double cycleStart = static_cast<double>(cycle_) * s.length;
        if (end < cycleStart + s.length) {
            // Most steps of a looping clip reach no event: the call is left out then.
            const double at = end - cycleStart;
            if (nextEvent_ < s.events.size() && s.events[nextEvent_].time <= at) DeliverUpTo(at, epoch);
            return;
        }
        DeliverUpTo(s.length, epoch);
        if (epoch_ != epoch) return;
        ++cycle_;
        nextEvent_ = 0;
        if (loops >= kMaxLoopsPerStep) {
            double last = std::floor(end / s.length);
            if (!(last < kMaxCycles)) {  // an absurd speed: keep the count of cycles small
                time_ = std::fmod(end, s.length);
                cycle_ = 0;
                DeliverUpTo(time_, epoch);
                return;
            }
            cycle_ = std::max(cycle_, static_cast<std::int64_t>(last));
        }
        if (loops > kMaxLoopsPerStep + 2) return;  // rounding at the edge of a cycle; go on next step
    }
}

void Animator::DeliverUpTo(double clipTime, std::uint64_t epoch) {
    const Compiled::State& due = compiled_->states[state_];
    if (epoch_ != epoch || nextEvent_ >= due.events.size() || due.events[nextEvent_].time > clipTime) return;
    auto keep = compiled_;
    const Compiled::State& s = keep->states[state_];
    while (epoch_ == epoch && nextEvent_ < s.events.size() && s.events[nextEvent_].time <= clipTime)
        Deliver(s.events[nextEvent_++]);
}

void Animator::Deliver(const AnimationEvent& event) {
    ++delivered_;
    // Both callers hold the compiled controller the event belongs to, so a handler that swaps
    // the controller leaves the event (its name and argument) as it is.
    const std::string& method = event.method;
    const MethodArg& arg = event.arg;
    // The behaviours of this moment: one added by a handler waits for the next event.
    std::vector<Handle<Behaviour>> receivers = std::move(receivers_);
    receivers.clear();
    for (Behaviour* b : object().ComponentsOf<Behaviour>()) receivers.emplace_back(b);
    bool reached = false;
    for (const auto& h : receivers) {
        Behaviour* b = h.Get();
        if (!b || b->DestroyRequested() || !b->Methods().Find(method)) continue;
        reached = true;
        b->CallMethod(method, arg);
    }
    if (!reached) LogOnce("event:" + method, "animation event '" + method + "' reaches no behaviour");
    receivers.clear();  // ends the handles before the next event reuses the list
    receivers_ = std::move(receivers);
}

void Animator::LogOnce(const std::string& key, const std::string& message) const {
    if (!logged_.insert(key).second) return;
    std::string who = source_ ? "animator of '" + source_->name + "'" : "animator";
    LogWarning(who + " " + message);
}

// Life cycle ---------------------------------------------------------------------------------

void Animator::OnEnable() {
    if (!restartOnEnable_) return;
    restartOnEnable_ = false;
    ResetToStart();
}

void Animator::OnDisable() {
    // Destruction drops the clip; a unit merely switched off still hears the end of its clip.
    if (!DestroyRequested() && !object().DestroyRequested()) Leave();
    ++epoch_;
    restartOnEnable_ = true;
}

void Animator::OnLateFrame() {
    Advance(Time::Delta());
}

}  // namespace engine
