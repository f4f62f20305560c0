#pragma once

#include <functional>

namespace engine {

// Work handed to the main thread from any thread (network completions, platform callbacks).
// The frame loop drains it once per frame, in posting order, whatever the time scale.
void PostToMainThread(std::function<void()> work);
// Runs everything posted so far; called by the frame loop (and by tests that have no loop).
void DrainMainThreadQueue();

}  // namespace engine
