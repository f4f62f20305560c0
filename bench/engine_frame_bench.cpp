#include <benchmark/benchmark.h>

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

// One frame with N active objects, each with a behaviour that has a frame step.
void BM_EngineFrame(benchmark::State& state) {
    engine::World world;
    const auto count = state.range(0);
    for (int i = 0; i < count; ++i) world.CreateObject("spinner")->AddComponent<Spinner>();
    world.Frame(1.0f / 60);  // starts them
    for (auto _ : state) world.Frame(1.0f / 60);
    // Seconds per object per frame (printed with an SI prefix: "13n" is 13 ns).
    state.counters["per_object"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame)->Arg(100)->Arg(1000)->Arg(10000);

// The baseline: the same step written plainly, one virtual call per heap object.
void BM_BareVirtualLoop(benchmark::State& state) {
    std::vector<std::unique_ptr<bench::BareStep>> steps;
    for (int i = 0; i < state.range(0); ++i) steps.push_back(bench::MakeBareSpinner());
    float dt = 1.0f / 60;
    for (auto _ : state) {
        benchmark::DoNotOptimize(dt);
        for (auto& s : steps) s->OnFrame(dt);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BareVirtualLoop)->Arg(100)->Arg(1000)->Arg(10000);

const bool r100 = bench::Ratio("engine_frame_100", "BM_EngineFrame/100", "BM_BareVirtualLoop/100");
const bool r1000 = bench::Ratio("engine_frame_1000", "BM_EngineFrame/1000", "BM_BareVirtualLoop/1000");
const bool r10000 = bench::Ratio("engine_frame_10000", "BM_EngineFrame/10000", "BM_BareVirtualLoop/10000");

}  // namespace
