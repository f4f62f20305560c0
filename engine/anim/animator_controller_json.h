#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/animator_controller.h"

namespace engine {

// Reads a controller from scene data:
//   {"name": "Walker", "defaultState": "Idle",
//    "parameters": [{"name": "IsRun", "type": "bool", "default": false}, {"name": "Attack", "type":
//    "trigger"}], "states": [{"name": "Attack", "length": 1.2, "loop": false, "speed": 1,
//                "events": [{"time": 0.3, "method": "AttackMuzzleLeft", "arg": 1, "atEnd": false}]}],
//    "transitions": [{"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "if"}]},
//                    {"from": "Attack", "to": "Idle", "exitTime": 1},
//                    {"to": "Dead", "conditions": [{"parameter": "IsDead", "mode": "if"}]}]}
// Types: "bool", "trigger", "int", "float". Modes: "if", "ifNot", "greater", "less", "equals",
// "notEqual" (with "threshold"). A transition without "from" leaves any state. An event's "arg"
// is passed as an int, a float or a text according to its JSON type.
// Data that is malformed or has Problems() gives nothing, with the reason in `error`.
std::optional<AnimatorController> AnimatorControllerFromJson(const nlohmann::json& data, std::string* error);
std::optional<AnimatorController> ParseAnimatorController(std::string_view text, std::string* error);

}  // namespace engine
