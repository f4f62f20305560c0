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
#include "bosses/mech_attack.h"
#include "bosses/mech_bomb_manager.h"
#include "bosses/mech_state.h"
#include "bosses/world_boss_manager.h"
#include "engine/core/world.h"
#include "engine/prefs/memory_preference_store.h"
#include "engine/prefs/prefs.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/stage_table.h"
#include "scenes/world_boss_table.h"
#include "state/data_manager.h"
#include "bench/ratio.h"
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

// The stage-20 frame, kept for the boss benches of the same run to measure themselves against.
double g_stage20FrameUs = 0;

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
// 10 s are the warm-up (pools filled, every monster released once). Case `battle_stage20`: the
// frames' time over the same frames' time without the autopilot's own work, timed in the same
// run (goal 1.11: the pilot at most a tenth of a frame). `allocs_per_quiet_frame` counts the
// allocations of frames in which nothing was killed (goal 0).
void BM_Stage20Battle(benchmark::State& state) {
    static const bool loaded = scenes::LoadStageTableFile(QUARNIX_SOURCE_DIR "/data/stages.json");
    if (!loaded) {
        state.SkipWithError("no stage table");
        return;
    }
    constexpr double kSeconds = 300, kWarmUp = 10;
    constexpr float kFrame = 1.0f / 60;
    double wall = 0, frames = 0, liveSum = 0, livePeak = 0, allocations = 0, kills = 0;
    double poolGrowth = 0, pilotWall = 0, quietFrames = 0, quietAllocations = 0;
    for (auto _ : state) {
        bench::StrongSoldier();
        engine::World world;
        engine::SceneRegistry registry;
        scenes::RegisterAllScenes(registry);
        world.UseSceneRegistry(registry);
        world.LoadSceneNow(scenes::StageIndex(20));
        battle::Autopilot pilot(world);
        while (world.clock().time < kWarmUp) world.Frame(kFrame);
        pilot.MeasureOwnTime(true);
        const auto monsters = world.FindAll<battle::MonsterState>(true);
        const std::size_t pooled = PooledObjects();
        const auto killsBefore = DM::killMonster();
        std::int64_t n = 0;
        while (world.clock().time < kWarmUp + kSeconds) {
            const auto killsAtStart = DM::killMonster();  // read outside the counted span
            const std::uint64_t allocAtStart = g_allocations.load();
            const auto start = std::chrono::steady_clock::now();
            world.Frame(kFrame);
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            const std::uint64_t frameAllocations = g_allocations.load() - allocAtStart;
            allocations += static_cast<double>(frameAllocations);
            ++n;
            if (DM::killMonster() == killsAtStart) {
                ++quietFrames;
                quietAllocations += static_cast<double>(frameAllocations);
            }
            double live = 0;
            for (auto* m : monsters) live += m->object().ActiveInHierarchy() ? 1 : 0;
            liveSum += live;
            livePeak = std::max(livePeak, live);
        }
        frames += static_cast<double>(n);
        kills += DM::killMonster() - killsBefore;
        poolGrowth += static_cast<double>(PooledObjects()) - static_cast<double>(pooled);
        pilotWall += pilot.SecondsSpent();
    }
    const double runs = static_cast<double>(state.iterations());
    // Goal: at least 2,000 simulated seconds per second on one core (frames alone are timed).
    state.counters["sim_s_per_s"] = kSeconds * runs / wall;
    state.counters["frame_us"] = wall / frames * 1e6;
    g_stage20FrameUs = wall / frames * 1e6;
    state.counters["live_units_avg"] = liveSum / frames + 2;  // + the soldier and the boss
    state.counters["live_units_peak"] = livePeak + 2;
    state.counters["kills"] = kills / runs;
    state.counters["allocs_per_frame"] = allocations / frames;
    state.counters["allocs_per_quiet_frame"] = quietFrames > 0 ? quietAllocations / quietFrames : 0;
    state.counters["pilot_share"] = pilotWall / wall;
    bench::MeasuredRatio("battle_stage20", wall, wall - pilotWall);
    // Pools never grow: must stay 0.
    state.counters["pool_growth"] = poolGrowth;
}
BENCHMARK(BM_Stage20Battle)->Unit(benchmark::kSecond)->Iterations(1);

// The Very Hard Battle Roid below a tenth of its hit points, so every weapon is armed (missile
// salvos, red and cluster bombs, basic hits and the drop bombs), against a soldier who outlasts
// them and chips 1 point a shot: 120 simulated seconds after a 10 s warm-up. Its frame may cost
// at most twice a stage-20 frame of the same run (`ratio_to_stage20`, run after that bench).
void BM_BattleRoidVeryHard(benchmark::State& state) {
    static const bool loaded = scenes::LoadWorldBossTableFile(QUARNIX_SOURCE_DIR "/data/world_bosses.json");
    if (!loaded) {
        state.SkipWithError("no world boss table");
        return;
    }
    constexpr double kSeconds = 120, kWarmUp = 10, kArmBy = 60;
    constexpr float kFrame = 1.0f / 60;
    double wall = 0, frames = 0, allocations = 0, salvos = 0;
    for (auto _ : state) {
        engine::InstallPreferenceStore(std::make_unique<engine::MemoryPreferenceStore>());
        state::SecurityPlayerPrefs::Configure(state::SecurityKeys::FromSettings());
        DM::hp(1e30);
        DM::def(1'000'000'000'000'000'000);
        DM::atk(5'000'000'001);  // one point a shot through the Very Hard defence
        DM::crtBattleRoidDifficulty(2);
        engine::World world;
        engine::SceneRegistry registry;
        scenes::RegisterAllScenes(registry);
        world.UseSceneRegistry(registry);
        world.LoadSceneNow(scenes::kBattleRoidArena);
        battle::Autopilot pilot(world);
        auto* arena = bosses::WorldBossManager2::instance();
        while (arena && !arena->Armed() && world.clock().time < kArmBy) world.Frame(kFrame);
        auto* boss = world.FindFirst<bosses::VeryHardMechState>();
        if (!boss || !arena || !arena->Armed()) {
            state.SkipWithError("the Very Hard Battle Roid was not armed");
            return;
        }
        // Down to 5 % in one hit that passes the shield: every step of the ladder at once.
        boss->TakeDamage(static_cast<std::int64_t>(boss->HP * 0.95), battle::kShieldBreakHit);
        const double start = world.clock().time;
        while (world.clock().time < start + kWarmUp) world.Frame(kFrame);
        const std::uint64_t allocBefore = g_allocations.load();
        std::int64_t n = 0;
        while (world.clock().time < start + kWarmUp + kSeconds && !boss->IsDead()) {
            const bool salvoReady = boss->Machine() && boss->Machine()->missileReady;
            const auto t0 = std::chrono::steady_clock::now();
            world.Frame(kFrame);
            wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            ++n;
            if (salvoReady && boss->Machine() && !boss->Machine()->missileReady) ++salvos;
        }
        frames += static_cast<double>(n);
        allocations += static_cast<double>(g_allocations.load() - allocBefore);
    }
    const double frameUs = frames > 0 ? wall / frames * 1e6 : 0;
    state.counters["frame_us"] = frameUs;
    state.counters["salvos"] = salvos / static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = frames > 0 ? allocations / frames : 0;
    if (g_stage20FrameUs > 0) {
        state.counters["ratio_to_stage20"] = frameUs / g_stage20FrameUs;
        // Goal: at most 2.
        if (frameUs > 2 * g_stage20FrameUs) state.SkipWithError("a Battle Roid frame costs more than two stage-20 frames");
    }
}
BENCHMARK(BM_BattleRoidVeryHard)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
