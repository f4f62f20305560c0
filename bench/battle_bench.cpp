#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include "battle/autopilot.h"
#include "battle/damage_text_manager.h"
#include "battle/monster_spawner.h"
#include "battle/monster_state.h"
#include "battle/particle_manager.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/prefs.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/stage_table.h"
#include "state/data_manager.h"
#include "bench/strong_soldier.h"
#include "state/security_player_prefs.h"

// Every allocation of the process, so a frame's can be counted.
namespace {
std::atomic<std::uint64_t> g_allocations{0};
}
void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using DM = state::DataManager;

std::size_t PooledObjects() {
    std::size_t n = 0;
    for (auto* s : {static_cast<battle::SpawnerPool*>(battle::MonsterSpawner::instance()),
                    static_cast<battle::SpawnerPool*>(battle::MonsterSpawner2::instance())})
        if (s) n += s->m_queue.Capacity();
    if (auto* d = battle::DamageTextManager::instance())
        n += d->m_queue.Capacity() + d->m_Criqueue.Capacity() + d->m_skillQueue.Capacity();
    return n;
}

// Stage 20 at the fastest spawn speed, 300 simulated seconds at 60 frames a second; the first
// 10 s are the warm-up (pools filled, every monster released once).
void BM_Stage20Battle(benchmark::State& state) {
    static const bool loaded = scenes::LoadStageTableFile(QUARNIX_SOURCE_DIR "/data/stages.json");
    if (!loaded) {
        state.SkipWithError("no stage table");
        return;
    }
    constexpr double kSeconds = 300, kWarmUp = 10;
    constexpr float kFrame = 1.0f / 60;
    double wall = 0, frames = 0, liveSum = 0, livePeak = 0, allocations = 0, kills = 0;
    double poolGrowth = 0;
    for (auto _ : state) {
        bench::StrongSoldier();
        engine::World world;
        engine::SceneRegistry registry;
        scenes::RegisterAllScenes(registry);
        world.UseSceneRegistry(registry);
        world.LoadSceneNow(scenes::StageIndex(20));
        battle::Autopilot pilot(world);
        while (world.clock().time < kWarmUp) world.Frame(kFrame);
        const auto monsters = world.FindAll<battle::MonsterState>(true);
        const std::size_t pooled = PooledObjects();
        const auto killsBefore = DM::killMonster();
        const std::uint64_t allocBefore = g_allocations.load();
        std::int64_t n = 0;
        while (world.clock().time < kWarmUp + kSeconds) {
            const auto start = std::chrono::steady_clock::now();
            world.Frame(kFrame);
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++n;
            double live = 0;
            for (auto* m : monsters) live += m->object().ActiveInHierarchy() ? 1 : 0;
            liveSum += live;
            livePeak = std::max(livePeak, live);
        }
        frames += static_cast<double>(n);
        allocations += static_cast<double>(g_allocations.load() - allocBefore);
        kills += DM::killMonster() - killsBefore;
        poolGrowth += static_cast<double>(PooledObjects()) - static_cast<double>(pooled);
    }
    const double runs = static_cast<double>(state.iterations());
    // Goal: at least 200 simulated seconds per second on one core (frames alone are timed).
    state.counters["sim_s_per_s"] = kSeconds * runs / wall;
    state.counters["frame_us"] = wall / frames * 1e6;
    state.counters["live_units_avg"] = liveSum / frames + 2;  // + the soldier and the boss
    state.counters["live_units_peak"] = livePeak + 2;
    state.counters["kills"] = kills / runs;
    state.counters["allocs_per_frame"] = allocations / frames;
    // Pools never grow: must stay 0.
    state.counters["pool_growth"] = poolGrowth;
}
BENCHMARK(BM_Stage20Battle)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
