#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "bench/bare_step.h"
#include "bench/ratio.h"
#include "engine/core/world.h"

namespace {

struct Spinner : engine::Behaviour {
    float angle = 0;
    void OnFrame() override { angle += 90.0f * engine::Time::Delta(); }
};

constexpr float kDelta = 1.0f / 60;

// N active objects, each with a behaviour that has a frame step, started.
void FillWorld(engine::World& world, std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) world.CreateObject("spinner")->AddComponent<Spinner>();
    world.Frame(kDelta);  // starts them
}

using BareSteps = std::vector<std::unique_ptr<bench::BareStep>>;

BareSteps MakeBareSteps(std::int64_t count) {
    BareSteps steps;
    for (std::int64_t i = 0; i < count; ++i) steps.push_back(bench::MakeBareSpinner());
    return steps;
}

// The baseline: the same step written plainly, one virtual call per heap object.
inline void BarePass(const BareSteps& steps, float& dt) {
    benchmark::DoNotOptimize(dt);
    for (auto& s : steps) s->OnFrame(dt);
    benchmark::ClobberMemory();
}

// One frame of the world, alone (for profiling the frame with a filter).
void BM_EngineFrame(benchmark::State& state) {
    engine::World world;
    const auto count = state.range(0);
    FillWorld(world, count);
    for (auto _ : state) world.Frame(kDelta);
    // Seconds per object per frame (printed with an SI prefix: "13n" is 13 ns).
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The baseline alone.
void BM_BareVirtualLoop(benchmark::State& state) {
    BareSteps steps = MakeBareSteps(state.range(0));
    float dt = kDelta;
    for (auto _ : state) BarePass(steps, dt);
}

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The ratio cases: the world's frames and the baseline's passes timed in turn, in blocks of
// about 100 us of each (the order swapped every round), so that whatever else the machine runs
// slows both alike. Each block starts with one pass left untimed, which brings that side's
// memory back into the caches the other side used meanwhile, as it is when either runs alone.
// The ratio is the fastest block of the world's over the fastest of the baseline's: the least
// disturbed figure of each. The baseline's objects are made first, on the heap as it stands
// before the world's many allocations.
void BM_EngineFrameAgainstBare(benchmark::State& state) {
    const auto count = state.range(0);
    BareSteps steps = MakeBareSteps(count);
    engine::World world;
    FillWorld(world, count);
    const int passes = static_cast<int>(std::max<std::int64_t>(1, 50'000 / count));
    float dt = kDelta;
    double engineBest = 1e30, bareBest = 1e30;
    std::vector<double> pairRatios;
    bool engineFirst = true;
    for (auto _ : state) {
        double engineTime = 0, bareTime = 0;
        for (int side = 0; side < 2; ++side) {
            if ((side == 0) == engineFirst) {
                world.Frame(kDelta);
                const double start = ThreadSeconds();
                for (int i = 0; i < passes; ++i) world.Frame(kDelta);
                engineTime = ThreadSeconds() - start;
            } else {
                BarePass(steps, dt);
                const double start = ThreadSeconds();
                for (int i = 0; i < passes; ++i) BarePass(steps, dt);
                bareTime = ThreadSeconds() - start;
            }
        }
        engineFirst = !engineFirst;
        engineBest = std::min(engineBest, engineTime);
        bareBest = std::min(bareBest, bareTime);
        if (bareTime > 0) pairRatios.push_back(engineTime / bareTime);
    }
    const double perPass = 1.0 / static_cast<double>(passes);
    state.counters["engine_ns"] = engineBest * perPass * 1e9;
    state.counters["bare_ns"] = bareBest * perPass * 1e9;
    if (!pairRatios.empty()) {
        auto middle = pairRatios.begin() + static_cast<std::ptrdiff_t>(pairRatios.size() / 2);
        std::nth_element(pairRatios.begin(), middle, pairRatios.end());
        state.counters["median_pair_ratio"] = *middle;
    }
    bench::MeasuredRatio("engine_frame_" + std::to_string(count), engineBest, bareBest);
}

// First, while the heap is fresh.
BENCHMARK(BM_EngineFrameAgainstBare)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_BareVirtualLoop)->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
