#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "battle/autopilot.h"
#include "bench/strong_soldier.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/platform/platform.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/prefs.h"
#include "engine/window/front_end.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/stage_table.h"
#include "scenes/support_units.h"
#include "scenes/window_look.h"
#include "state/data_manager.h"
#include "state/security_player_prefs.h"

namespace {

// Stage 20 at the fastest spawn speed with a soldier that holds out, after 10 s of warm-up; then
// frames of the same battle, each timed twice: the headless frame (the world's step alone) and
// the rendered frame (drawing the world and the HUD at 1280x720 on the software renderer, under
// SDL's offscreen driver). Goal: the rendered frame under 8 ms on one core.
void BM_Stage20RenderedFrame(benchmark::State& state) {
    const bool loaded = scenes::LoadStageTableFile(QUARNIX_SOURCE_DIR "/data/stages.json") &&
                        scenes::LoadSupportUnitTableFile(QUARNIX_SOURCE_DIR "/data/support_units.json");
    std::string error;
    auto look = scenes::LoadWindowLookFile(QUARNIX_SOURCE_DIR "/data/window.json", error);
    if (!loaded || !look) {
        state.SkipWithError("the game's tables cannot be read");
        return;
    }
    bench::StrongSoldier();
    engine::LocalDeviceConfig device = engine::LocalDeviceConfig::ForLanguage("English");
    device.screen = {1280, 720};
    engine::platform::Install(std::unique_ptr<engine::Device>(std::make_unique<engine::LocalDevice>(device)));

    engine::window::FrontEndOptions options;
    options.display = {1280, 720, "Quarnix bench", "offscreen", false};
    options.look = std::move(*look);
    options.sound = false;
    std::string why;
    auto front = engine::window::FrontEnd::Open(std::move(options), &why);
    if (!front) {
        state.SkipWithError(why.c_str());
        return;
    }
    engine::World world;
    engine::SceneRegistry registry;
    scenes::RegisterAllScenes(registry);
    world.UseSceneRegistry(registry);
    world.LoadSceneNow(scenes::StageIndex(20));
    battle::Autopilot pilot(world);
    constexpr float kFrame = 1.0f / 60;
    while (world.clock().time < 10) world.Frame(kFrame);

    double headless = 0, rendered = 0, frames = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        world.Frame(kFrame);
        auto t1 = std::chrono::steady_clock::now();
        front->Draw(world);
        auto t2 = std::chrono::steady_clock::now();
        headless += std::chrono::duration<double>(t1 - t0).count();
        rendered += std::chrono::duration<double>(t2 - t1).count();
        ++frames;
    }
    state.counters["headless_frame_ms"] = headless / frames * 1e3;
    state.counters["rendered_frame_ms"] = rendered / frames * 1e3;
    // Drawing's cost over the game's own frame.
    state.counters["render_over_headless"] = rendered / headless;
    state.counters["solids"] = static_cast<double>(front->Scene().Solids().size());
    state.counters["texts"] = static_cast<double>(front->Canvases().Texts().size());
}
BENCHMARK(BM_Stage20RenderedFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
