#include <benchmark/benchmark.h>

#include "engine/core/world.h"

namespace {

struct Spinner : engine::Behaviour {
    float angle = 0;
    void OnFrame() override { angle += 90.0f * engine::Time::Delta(); }
};

// One frame with N active objects, each with a behaviour that has a frame step.
void BM_EngineFrame(benchmark::State& state) {
    engine::World world;
    const auto count = state.range(0);
    for (int i = 0; i < count; ++i) world.CreateObject("spinner")->AddComponent<Spinner>();
    world.Frame(1.0f / 60);  // starts them
    for (auto _ : state) world.Frame(1.0f / 60);
    // Seconds per object per frame (printed with an SI prefix: "13n" is 13 ns). Goal: well under 100 ns.
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame)->Arg(1000)->Arg(2000);

}  // namespace
