#pragma once

#include <cassert>
#include <cstdint>

namespace engine {

// The world's clocks. Gameplay reads scaled time; real time only drives real-time waits.
struct Clock {
    static constexpr float kFixedStep = 0.02f;
    // A long frame (a stall, a debugger) never feeds more than this into the game.
    static constexpr float kMaxScaledDelta = 1.0f / 3.0f;

    double time = 0;         // scaled seconds since start
    double physicsTime = 0;  // scaled seconds covered by physics steps
    double realTime = 0;     // unscaled seconds since start
    float delta = 0;         // scaled frame time
    float realDelta = 0;
    float timeScale = 1;  // 0 pauses; 1 to 3 are the game speeds
    std::int64_t frame = 0;
    std::int64_t physicsSteps = 0;
    bool inPhysicsStep = false;
    // What Time::Delta answers: the fixed step inside a physics step, else delta. The world keeps
    // it with the flag (and a copy in detail::gStepDelta), so the read in every step is one load
    // and no test.
    float stepDelta = 0;
};

namespace detail {
// The current world's clock, set while a world exists: Delta and Now are read in every step.
inline const Clock* gCurrentClock = nullptr;
// The current world's stepDelta, kept by the world wherever it sets that: Delta reads it
// without going through the clock's pointer first.
inline float gStepDelta = 0;
}  // namespace detail

// Reads the current world's clock; the step read inside a physics step is the fixed step.
struct Time {
    static float Delta() {
        assert(detail::gCurrentClock && "no world");
        return detail::gStepDelta;
    }
    static double Now() {
        assert(detail::gCurrentClock && "no world");
        const Clock& c = *detail::gCurrentClock;
        return c.inPhysicsStep ? c.physicsTime : c.time;
    }
    static double RealNow();
    static float Scale();
    static void SetScale(float scale);
    static float FixedStep() { return Clock::kFixedStep; }
    static std::int64_t Frame();
};

}  // namespace engine
