/*
 * Runs queued main-thread work on the calling thread, sleeping 2 ms between drains so other
 * threads can post more.
 */
#include "tests/engine/support/main_thread_pump.h"

#include <thread>

#include "engine/main_thread.h"

namespace engine::testing_support {

bool PumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Draining and testing come before the deadline check, so even a zero timeout gets one
        // full try.
        DrainMainThreadQueue();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void PumpFor(std::chrono::milliseconds duration) {
    auto deadline = std::chrono::steady_clock::now() + duration;
    while (std::chrono::steady_clock::now() < deadline) {
        DrainMainThreadQueue();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Picks up work posted during the last sleep.
    DrainMainThreadQueue();
}

}  // namespace engine::testing_support
