#include "engine/core/runner.h"

#include <cmath>

#include "engine/core/world.h"

namespace engine {

std::int64_t HeadlessRunner::RunFrames(std::int64_t frames) {
    std::int64_t ran = 0;
    while (ran < frames && !stop_) {
        world_.Frame(interval_);
        ++ran;
    }
    return ran;
}

std::int64_t HeadlessRunner::RunSeconds(double realSeconds) {
    // Rounded so that 10 s at 1/60 is exactly 600 frames despite the float interval.
    auto frames = static_cast<std::int64_t>(std::llround(realSeconds / static_cast<double>(interval_)));
    return RunFrames(frames);
}

}  // namespace engine
