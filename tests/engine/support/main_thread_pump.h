#pragma once

#include <chrono>
#include <functional>

namespace engine::testing_support {

// Drains the main-thread queue "frame" by frame until the condition holds or the time runs out;
// returns whether it held. Stands in for the frame loop in tests that have none.
bool PumpUntil(const std::function<bool()>& condition,
               std::chrono::milliseconds timeout = std::chrono::milliseconds(5000));

// Drains a few frames' worth, giving other threads the given time to post.
void PumpFor(std::chrono::milliseconds duration);

}  // namespace engine::testing_support
