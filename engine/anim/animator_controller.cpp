/*
 * Appends controller data to plain vectors and checks the finished whole for mistakes. The adders
 * accept whatever they are given, repeated or unknown names included, so a transition may be
 * declared before the states it joins. Problems then judges everything together, using the two
 * lookups and ModeFits. Names are the only link between the parts, and a lookup gives the first
 * match in declared order.
 */
#include "engine/anim/animator_controller.h"

#include <cmath>
#include <set>

namespace engine {

namespace {

// Equality is for whole numbers only: Equals on a Float parameter does not fit, while Greater and
// Less take both number types. The switch has no default; the return after it covers a value
// outside the enumerators.
bool ModeFits(ConditionMode mode, AnimatorParameterType type) {
    switch (mode) {
        case ConditionMode::If:
        case ConditionMode::IfNot:
            return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        case ConditionMode::Greater:
        case ConditionMode::Less:
            return type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
        case ConditionMode::Equals:
        case ConditionMode::NotEqual:
            return type == AnimatorParameterType::Int;
    }
    return false;
}

}  // namespace

AnimatorController& AnimatorController::AddBool(std::string n, bool initial) {
    AnimatorParameter p{std::move(n), AnimatorParameterType::Bool};
    p.defaultBool = initial;
    parameters.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::AddTrigger(std::string n) {
    parameters.push_back(AnimatorParameter{std::move(n), AnimatorParameterType::Trigger});
    return *this;
}

AnimatorController& AnimatorController::AddInt(std::string n, int initial) {
    AnimatorParameter p{std::move(n), AnimatorParameterType::Int};
    p.defaultInt = initial;
    parameters.push_back(std::move(p));
    return *this;
}

AnimatorController& AnimatorController::AddFloat(std::string n, float initial) {
    AnimatorParameter p{std::move(n), AnimatorParameterType::Float};
    p.defaultFloat = initial;
    parameters.push_back(std::move(p));
    return *this;
}

// The reference points into the states vector, so a later AddState may reallocate and leave it
// dangling. Finish the chained AddEvent calls before adding the next state.
AnimatorState& AnimatorController::AddState(std::string n, float length, bool loop) {
    AnimatorState s;
    s.name = std::move(n);
    s.length = length;
    s.loop = loop;
    states.push_back(std::move(s));
    return states.back();
}

// As with AddState, the reference holds only until the next transition is added, by this method or
// by AddAnyStateTransition, since both append to the same vector.
AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions.push_back(std::move(t));
    return transitions.back();
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) {
    AnimatorTransition t;
    t.to = std::move(to);
    transitions.push_back(std::move(t));
    return transitions.back();
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view n) const {
    for (const auto& p : parameters)
        if (p.name == n) return &p;
    return nullptr;
}

const AnimatorState* AnimatorController::FindState(std::string_view n) const {
    for (const auto& s : states)
        if (s.name == n) return &s;
    return nullptr;
}

// Collects every finding instead of stopping at the first. The order of the checks matters to the
// JSON reader, which reports only the front entry.
std::vector<std::string> AnimatorController::Problems() const {
    std::vector<std::string> out;
    std::set<std::string, std::less<>> seen;
    for (const auto& p : parameters) {
        if (p.name.empty()) out.push_back("parameter without a name");
        if (!seen.insert(p.name).second) out.push_back("parameter '" + p.name + "' declared twice");
    }
    seen.clear();
    if (states.empty()) out.push_back("no states");
    for (const auto& s : states) {
        if (!seen.insert(s.name).second) out.push_back("state '" + s.name + "' declared twice");
        // Written as a negated comparison so that NaN, which compares false with everything, is
        // reported as well; infinity needs the separate test.
        if (!(s.length > 0) || !std::isfinite(s.length))
            out.push_back("state '" + s.name + "' needs a positive clip length");
        if (!(s.speed >= 0) || !std::isfinite(s.speed))
            out.push_back("state '" + s.name + "' has a negative speed");
        for (const auto& e : s.events) {
            if (e.method.empty()) out.push_back("state '" + s.name + "' has an event without a method");
            // Both ends count as inside: with a length of 1.2, an event at 1.2 passes and one at
            // 1.3 is reported.
            if (!(e.time >= 0 && e.time <= s.length))
                out.push_back("event '" + e.method + "' of state '" + s.name + "' lies outside its clip");
        }
    }
    // An empty name is accepted, as it stands for the first state.
    if (!defaultState.empty() && !FindState(defaultState))
        out.push_back("default state '" + defaultState + "' does not exist");
    for (const auto& t : transitions) {
        std::string label = "transition " + t.from.value_or("(any)") + " -> " + t.to;
        if (t.from && !FindState(*t.from)) out.push_back(label + ": no state '" + *t.from + "'");
        if (!FindState(t.to)) out.push_back(label + ": no state '" + t.to + "'");
        if (t.hasExitTime && !(t.exitTime >= 0)) out.push_back(label + ": negative exit time");
        // With nothing to wait for, such a transition would hold at every check.
        if (!t.hasExitTime && t.conditions.empty())
            out.push_back(label + ": neither conditions nor exit time");
        for (const auto& c : t.conditions) {
            const AnimatorParameter* p = FindParameter(c.parameter);
            if (!p)
                out.push_back(label + ": no parameter '" + c.parameter + "'");
            else if (!ModeFits(c.mode, p->type))
                out.push_back(label + ": condition does not fit parameter '" + c.parameter + "'");
        }
    }
    return out;
}

}  // namespace engine
