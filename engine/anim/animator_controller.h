#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/methods.h"

namespace engine {

// The data an Animator plays: parameters, states with their clips and timed events, and the
// transitions between states. Scene code builds one per kind of unit and shares it (read-only)
// between every unit of that kind.

enum class AnimatorParameterType { Bool, Trigger, Int, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool defaultBool = false;
    int defaultInt = 0;
    float defaultFloat = 0;
};

// A call of a method by name on the object's behaviours when the clip passes `time` seconds.
// An end event is one marked `atEnd` or placed at the clip's end (time >= length): when the
// state is left before the clip reached it, it is delivered on leaving, so a unit waiting for
// "attack over" is never left waiting by an interrupted clip.
struct AnimationEvent {
    float time = 0;
    std::string method;
    MethodArg arg;
    bool atEnd = false;
};

struct AnimatorState {
    std::string name;
    float length = 1;  // seconds of the clip at speed 1
    bool loop = false;
    float speed = 1;
    std::vector<AnimationEvent> events;

    AnimatorState& AddEvent(float time, std::string method, MethodArg arg = {}, bool atEnd = false) {
        events.push_back(AnimationEvent{time, std::move(method), std::move(arg), atEnd});
        return *this;
    }
};

enum class ConditionMode {
    If,       // bool true, or trigger set
    IfNot,    // bool false, or trigger not set
    Greater,  // int or float above the threshold
    Less,     // int or float below the threshold
    Equals,   // int equal to the threshold
    NotEqual  // int different from the threshold
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

// Taken when every condition holds and, with an exit time, once the state's normalized time
// (elapsed / length, counting whole loops) has reached `exitTime`. A transition without `from`
// leaves any state except its own destination. Triggers named by an `If` condition are
// consumed when the transition is taken.
struct AnimatorTransition {
    std::optional<std::string> from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;

    AnimatorTransition& When(std::string parameter, ConditionMode mode = ConditionMode::If,
                             float threshold = 0) {
        conditions.push_back(AnimatorCondition{std::move(parameter), mode, threshold});
        return *this;
    }
    AnimatorTransition& AtExitTime(float normalized = 1) {
        hasExitTime = true;
        exitTime = normalized;
        return *this;
    }
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // empty: the first state

    AnimatorController& AddBool(std::string n, bool initial = false);
    AnimatorController& AddTrigger(std::string n);
    AnimatorController& AddInt(std::string n, int initial = 0);
    AnimatorController& AddFloat(std::string n, float initial = 0);
    AnimatorState& AddState(std::string n, float length, bool loop = false);
    AnimatorTransition& AddTransition(std::string from, std::string to);
    AnimatorTransition& AddAnyStateTransition(std::string to);

    const AnimatorParameter* FindParameter(std::string_view n) const;
    const AnimatorState* FindState(std::string_view n) const;

    // Everything wrong with the data, one line each; empty when it is sound.
    std::vector<std::string> Problems() const;
};

}  // namespace engine
