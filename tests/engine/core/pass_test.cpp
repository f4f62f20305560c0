/*
 * Checks what happens when a frame pass changes the list of callbacks while it runs, and that
 * Input callbacks run before EndOfFrame ones even when added later.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(FramePasses, AddedDuringAPassWaitsAndEndedDuringAPassIsSkipped) {
    World world;
    std::vector<std::string> calls;
    // Declared before the first callback, which captures both by reference to end one and fill the
    // other.
    Subscription second, late;
    Subscription first = world.AddPass(FramePass::EndOfFrame, [&] {
        calls.push_back("first");
        second.Reset();
        // The check keeps the second frame from adding the callback again.
        if (!late.Active()) late = world.AddPass(FramePass::EndOfFrame, [&] { calls.push_back("late"); });
    });
    second = world.AddPass(FramePass::EndOfFrame, [&] { calls.push_back("second"); });
    Subscription input = world.AddPass(FramePass::Input, [&] { calls.push_back("input"); });
    world.Frame(1.0f / 60);
    EXPECT_THAT(calls, ElementsAre("input", "first"));
    calls.clear();
    world.Frame(1.0f / 60);
    EXPECT_THAT(calls, ElementsAre("input", "first", "late"));
}

}  // namespace
}  // namespace engine
