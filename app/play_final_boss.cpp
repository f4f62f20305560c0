// `quarnix play --scene finalboss`: the final boss's fight. The arena loads, the soldier walks
// into the start zone, and the run ends once the boss is dead, every crate its death made is open
// (or 60 s after the death) and the pools have had the time to take back what the death switched
// off; or at the game-over panel, or after the seconds asked for. With the autopilot the soldier
// heads for the nearest live energy box while a shield stands, and for the boss otherwise.
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "app/play_arena.h"
#include "app/play_mode.h"
#include "app/session.h"
#include "battle/autopilot.h"
#include "battle/crate_base.h"
#include "battle/player_state.h"
#include "bosses/final_boss_state.h"
#include "engine/core/world.h"
#include "scenes/final_boss_table.h"
#include "scenes/scene_index.h"

namespace app {
namespace {

constexpr double kCrateWait = 60;  // seconds after the death at most
// The longest a bomb or mine the death switched off takes to come back: a mine's 10 s and its
// 1.2 s blast.
constexpr double kPoolsBack = 11.2;
// How far from a box the soldier stops to shoot it.
constexpr float kBoxDistance = 3;

struct Run {
    std::optional<float> hpFraction;
    bool autopilot = false;
    bool fractionApplied = false;
    std::optional<double> diedAt;
    std::optional<battle::Autopilot> walker;  // to the start zone, when the autopilot is not on
    PoolWatch pools;                          // until the death
    std::optional<bool> poolsBackAfterDeath;  // looked at once, kPoolsBack after the death
};

Run& TheRun() {
    static Run run;
    return run;
}

bosses::FinalBossState* Boss(engine::World& world) {
    return world.FindFirst<bosses::FinalBossState>();
}

std::optional<std::string> Check(const PlayRequest& r) {
    return CheckHpFraction(r);
}

std::optional<std::string> Enter(const PlayRequest& r, engine::World& world) {
    if (!scenes::LoadFinalBossTableFile(Session::GameDataDir() / "final_boss.json"))
        return "the final boss table cannot be read (see the log)";
    Run& run = TheRun();
    if (r.Has("--hp-fraction")) run.hpFraction = ParseFraction(r.Get("--hp-fraction"));
    run.autopilot = r.autopilot;
    if (!world.LoadSceneNow(scenes::kFinalBossArena)) return "scene finalboss is not in the build";
    return std::nullopt;
}

void Frame(engine::World& world) {
    Run& run = TheRun();
    bosses::FinalBossState* boss = Boss(world);
    if (run.hpFraction && !run.fractionApplied && boss && boss->Started()) {
        // A test start: the boss keeps its full hit points as the measure of its ladder.
        boss->HP = boss->MaxHp * static_cast<double>(*run.hpFraction);
        run.fractionApplied = true;
    }
    bosses::FinalBossManager* arena = bosses::FinalBossManager::instance();
    WalkToStartZone(world, arena, run.autopilot, run.walker);
    const double now = world.clock().time;
    if (!run.diedAt && boss && boss->IsDead()) run.diedAt = now;
    if (!run.diedAt) {
        run.pools.Look();
    } else if (!run.poolsBackAfterDeath && now - *run.diedAt >= kPoolsBack) {
        run.poolsBackAfterDeath = PoolWatch{}.Look();
    }
}

// While a shield stands: a point short of the nearest live box, on the soldier's side.
void Steer(engine::World& world, battle::Autopilot& pilot) {
    bosses::FinalBossState* boss = Boss(world);
    const battle::PlayerState* soldier = world.FindFirst<battle::PlayerState>();
    if (!boss || !soldier || boss->IsDead() || !boss->isShieldOn) {
        pilot.HeadFor(std::nullopt);
        return;
    }
    const engine::Vector3 at = soldier->transform().Position();
    float nearest = std::numeric_limits<float>::infinity();
    std::optional<engine::Vector3> goal;
    for (const auto& handle : boss->shieldBox) {
        const bosses::FinalBossEnergyBox* box = handle.Get();
        if (!box || box->IsDead()) continue;
        const engine::Vector3 p = box->transform().Position();
        const float d = engine::Distance(at, p);
        if (d >= nearest) continue;
        nearest = d;
        engine::Vector3 back = at - p;
        back.y = 0;
        const float length = back.Magnitude();
        goal = length > kBoxDistance ? p + back * (kBoxDistance / length) : at;
    }
    pilot.HeadFor(goal);
}

bool Done(engine::World& world) {
    const Run& run = TheRun();
    if (!run.diedAt || !run.poolsBackAfterDeath) return false;
    return world.clock().time - *run.diedAt >= kCrateWait || EveryCrateOpened(world);
}

void Report(engine::World& world, engine::Json& report, std::vector<std::string>& text) {
    Run& run = TheRun();
    const bosses::FinalBossState* boss = Boss(world);
    const bool won = boss && boss->IsDead();
    const int broken = boss ? boss->ShieldsBroken() : 0;
    const auto [cratesMade, cratesOpened] = CrateCounts(world);
    if (boss)
        report["bossHp"] = boss->HP;
    else
        report["bossHp"] = nullptr;
    report["won"] = won;
    report["shieldsBroken"] = broken;
    report["poolsBalancedUntilDeath"] = run.pools.balanced;
    report["poolsGrown"] = run.pools.grown;
    if (run.poolsBackAfterDeath)
        report["poolsBalancedAfterDeath"] = *run.poolsBackAfterDeath;
    else
        report["poolsBalancedAfterDeath"] = nullptr;
    report["crates"] = cratesMade;
    report["cratesOpened"] = cratesOpened;
    text.push_back(std::string(won ? "final boss defeated" : "final boss not defeated") + ", boss hit points " +
                   (boss ? std::to_string(static_cast<long long>(boss->HP)) : std::string("none")) +
                   ", shields broken " + std::to_string(broken) + ", crates opened " + std::to_string(cratesOpened) +
                   "/" + std::to_string(cratesMade));
    run.walker.reset();
}

PlayMode MakeFinalBossMode() {
    PlayMode mode;
    mode.scenes = {"finalboss"};
    mode.valueOptions = {"--hp-fraction"};
    mode.usage = "--scene finalboss [--hp-fraction F]";
    mode.check = Check;
    mode.enter = Enter;
    mode.frame = Frame;
    mode.steer = Steer;
    mode.done = Done;
    mode.report = Report;
    return mode;
}

}  // namespace

QX_PLAY_MODE(MakeFinalBossMode());

}  // namespace app
