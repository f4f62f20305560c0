#pragma once

#include <cstdint>

namespace engine {

class World;

// Drives a world's frames at a fixed frame interval without a window (tests, headless play).
// A window front end drives the same World::Frame with measured intervals.
class HeadlessRunner {
  public:
    explicit HeadlessRunner(World& world, float frameInterval = 1.0f / 60.0f)
        : world_(world), interval_(frameInterval) {}

    // Each returns the number of frames run; a stop request ends them early.
    std::int64_t RunFrames(std::int64_t frames);
    std::int64_t RunSeconds(double realSeconds);

    void RequestStop() { stop_ = true; }
    bool StopRequested() const { return stop_; }
    float FrameInterval() const { return interval_; }

  private:
    World& world_;
    float interval_;
    bool stop_ = false;
};

}  // namespace engine
