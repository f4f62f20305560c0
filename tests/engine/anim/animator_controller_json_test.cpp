/*
 * Feeds JSON text to ParseAnimatorController, checking that a full controller arrives field by
 * field and that bad input gives no controller but an error text.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator_controller_json.h"

namespace engine {
namespace {

// Holds one parameter of each type, events with a number, a text and no argument, and transitions
// with a condition, with an exit time and with no source state. "Attack" names both a parameter
// and a state, which are looked up separately.
constexpr const char* kMech = R"({
  "name": "mech",
  "defaultState": "Idle",
  "parameters": [
    {"name": "IsRun", "type": "bool", "default": true},
    {"name": "Attack", "type": "trigger"},
    {"name": "Level", "type": "int", "default": 2},
    {"name": "Blend", "type": "float", "default": 0.5}
  ],
  "states": [
    {"name": "Attack", "length": 1.2,
     "events": [{"time": 0.3, "method": "AttackMuzzleLeft", "arg": 1},
                {"time": 0.4, "method": "Say", "arg": "hi"},
                {"time": 0.9, "method": "AttackEnd", "atEnd": true}]},
    {"name": "Idle", "length": 1, "loop": true, "speed": 0.5}
  ],
  "transitions": [
    {"from": "Idle", "to": "Attack", "conditions": [{"parameter": "Attack", "mode": "if"}]},
    {"from": "Attack", "to": "Idle", "exitTime": 1},
    {"to": "Idle", "conditions": [{"parameter": "Level", "mode": "greater", "threshold": 5}]}
  ]
})";

TEST(AnimatorControllerJson, ReadsEveryPartOfTheController) {
    std::string error;
    auto c = ParseAnimatorController(kMech, &error);
    ASSERT_TRUE(c) << error;
    EXPECT_EQ(c->name, "mech");
    EXPECT_EQ(c->defaultState, "Idle");
    ASSERT_EQ(c->parameters.size(), 4u);
    EXPECT_TRUE(c->parameters[0].defaultBool);
    EXPECT_EQ(c->parameters[1].type, AnimatorParameterType::Trigger);
    EXPECT_EQ(c->parameters[2].defaultInt, 2);
    EXPECT_EQ(c->parameters[3].defaultFloat, 0.5f);

    const AnimatorState* attack = c->FindState("Attack");
    ASSERT_TRUE(attack);
    EXPECT_EQ(attack->length, 1.2f);
    EXPECT_FALSE(attack->loop);
    ASSERT_EQ(attack->events.size(), 3u);
    EXPECT_EQ(attack->events[0].arg, MethodArg(1));
    EXPECT_EQ(attack->events[1].arg, MethodArg(std::string("hi")));
    // This event sits at 0.9 s in a 1.2 s clip, so the mark comes from the explicit "atEnd" and
    // not from its time.
    EXPECT_TRUE(attack->events[2].atEnd);
    EXPECT_EQ(c->FindState("Idle")->speed, 0.5f);

    ASSERT_EQ(c->transitions.size(), 3u);
    EXPECT_EQ(c->transitions[0].from, "Idle");
    EXPECT_EQ(c->transitions[0].conditions[0].mode, ConditionMode::If);
    EXPECT_TRUE(c->transitions[1].hasExitTime);
    // A transition without "from" keeps the field empty, which stands for any state, rather than
    // turning into an empty name.
    EXPECT_FALSE(c->transitions[2].from.has_value());
    EXPECT_EQ(c->transitions[2].conditions[0].threshold, 5.0f);
}

TEST(AnimatorControllerJson, RefusesMalformedOrUnsoundData) {
    // Beyond broken syntax, the parser must refuse what could not work at run time: names that
    // point to no state or parameter, a mode that does not suit the parameter's type ("equals" on
    // a float), and numbers out of range. For example, 3000000000 is above 2147483647, the largest
    // 32-bit int.
    const char* cases[] = {
        "{",                                                                       // not JSON
        "[]",                                                                      // not an object
        R"({"states": []})",                                                       // no states
        R"({"states": [{"name": "A", "length": 0}]})",                             // empty clip
        R"({"states": [{"name": "A", "length": "long"}]})",                        // wrong type
        R"({"states": [{"name": "A", "events": [{"time": 2, "method": "M"}]}]})",  // event past the end
        R"({"states": [{"name": "A", "events": [{"time": 0.5, "method": "M", "arg": [1]}]}]})",
        R"({"parameters": [{"name": "P", "type": "colour"}], "states": [{"name": "A"}]})",
        R"({"parameters": [{"name": "P", "type": "int", "default": 3000000000}], "states": [{"name": "A"}]})",
        R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B", "exitTime": 1}]})",
        R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "X", "mode": "if"}]}]})",
        R"({"parameters": [{"name": "P", "type": "float"}], "states": [{"name": "A"}],
            "transitions": [{"to": "A", "conditions": [{"parameter": "P", "mode": "equals"}]}]})",
        R"({"parameters": [{"name": "P", "type": "bool"}], "states": [{"name": "A"}],
            "transitions": [{"to": "A", "conditions": [{"parameter": "P", "mode": "sometimes"}]}]})",
        R"({"states": [{"name": "A"}], "defaultState": "B"})",
    };
    for (const char* text : cases) {
        // Fresh for each case, so a message left by an earlier one cannot hide a refusal that
        // gives no reason.
        std::string error;
        EXPECT_FALSE(ParseAnimatorController(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
}  // namespace engine
