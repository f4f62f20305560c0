// `quarnix play --scene boss|boss2`: a world-boss fight. The difficulty (and the Very Hard
// multiple) is stored as the entry panel would, the arena loads, the soldier walks into the
// start zone, and the run ends once the boss is dead and every crate its death made is open (or
// 60 s after the death), at the game-over panel or after the seconds asked for.
#include <charconv>
#include <map>
#include <optional>
#include <string>

#include "app/play_arena.h"
#include "app/play_mode.h"
#include "app/session.h"
#include "battle/autopilot.h"
#include "battle/crate_base.h"
#include "battle/object_pool.h"
#include "battle/state_base.h"
#include "bosses/world_boss_manager.h"
#include "bosses/world_boss_rules.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "scenes/scene_index.h"
#include "scenes/world_boss_table.h"
#include "state/data_manager.h"

namespace app {
namespace {

using bosses::WorldBoss;
using state::DataManager;

constexpr double kCrateWait = 60;  // seconds after the death at most

// What one run keeps between the hooks (one run per process).
struct Run {
    WorldBoss boss = WorldBoss::CommandShip;
    int difficulty = 0;
    std::int32_t multiple = 1;
    std::optional<float> hpFraction;
    bool autopilot = false;
    bool fractionApplied = false;
    std::optional<double> diedAt;
    std::optional<battle::Autopilot> walker;  // to the start zone, when the autopilot is not on
    std::int32_t clearsBefore = 0;
    PoolWatch pools;  // while the boss lives: every object accounted for at each frame, none grown
};

Run& TheRun() {
    static Run run;
    return run;
}

std::optional<int> ParseInt(const std::string& text) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

bosses::WorldBossArena* Arena(WorldBoss boss) {
    return boss == WorldBoss::CommandShip ? static_cast<bosses::WorldBossArena*>(bosses::WorldBossManager::instance())
                                          : bosses::WorldBossManager2::instance();
}

std::optional<std::string> Check(const PlayRequest& r) {
    if (!r.Has("--difficulty")) return "--difficulty 0|1|2 is needed for scene " + r.scene;
    const auto d = ParseInt(r.Get("--difficulty"));
    if (!d || *d < 0 || *d > 2) return "--difficulty takes 0 (Normal), 1 (Hard) or 2 (Very Hard)";
    const auto m = ParseInt(r.Get("--multiple", "1"));
    if (!m || *m < 1 || *m > 5) return "--multiple takes 1 to 5";
    return CheckHpFraction(r);
}

std::optional<std::string> Enter(const PlayRequest& r, engine::World& world) {
    if (!scenes::LoadWorldBossTableFile(Session::GameDataDir() / "world_bosses.json"))
        return "the world boss table cannot be read (see the log)";
    Run& run = TheRun();
    run.boss = r.scene == "boss2" ? WorldBoss::BattleRoid : WorldBoss::CommandShip;
    run.difficulty = ParseInt(r.Get("--difficulty")).value_or(0);
    run.multiple = ParseInt(r.Get("--multiple", "1")).value_or(1);
    if (r.Has("--hp-fraction")) run.hpFraction = ParseFraction(r.Get("--hp-fraction"));
    run.autopilot = r.autopilot;
    // What the entry panel stores before the arena loads.
    if (run.boss == WorldBoss::CommandShip) {
        DataManager::crtCommandShipDifficulty(run.difficulty);
        if (r.Has("--multiple")) DataManager::worldBossMultiple(run.multiple);
    } else {
        DataManager::crtBattleRoidDifficulty(run.difficulty);
        if (r.Has("--multiple")) DataManager::worldBoss2Multiple(run.multiple);
    }
    run.multiple = bosses::StoredMultiple(run.boss);
    run.clearsBefore = bosses::WorldBossClears(run.boss, run.difficulty);
    const int index = run.boss == WorldBoss::CommandShip ? scenes::kCommandShipArena : scenes::kBattleRoidArena;
    if (!world.LoadSceneNow(index)) return "scene " + r.scene + " is not in the build";
    return std::nullopt;
}

void Frame(engine::World& world) {
    Run& run = TheRun();
    battle::StateBase* boss = ArenaBoss(world);
    if (run.hpFraction && !run.fractionApplied && boss && boss->Started()) {
        // A test start: the boss keeps its full hit points as the measure of its ladder.
        boss->HP = boss->MaxHP * static_cast<double>(*run.hpFraction);
        run.fractionApplied = true;
    }
    bosses::WorldBossArena* arena = Arena(run.boss);
    WalkToStartZone(world, arena, run.autopilot, run.walker);
    if (!run.diedAt && boss && boss->IsDead()) run.diedAt = world.clock().time;
    // What the death switches off or destroys is cleared by design; before it, nothing is lost.
    if (!run.diedAt) run.pools.Look();
}

bool Done(engine::World& world) {
    const Run& run = TheRun();
    if (!run.diedAt) return false;
    if (world.clock().time - *run.diedAt >= kCrateWait) return true;
    return EveryCrateOpened(world);
}

void Report(engine::World& world, engine::Json& report, std::vector<std::string>& text) {
    Run& run = TheRun();
    const battle::StateBase* boss = ArenaBoss(world);
    const bool won = boss && boss->IsDead();
    const std::int32_t clears = bosses::WorldBossClears(run.boss, run.difficulty);
    const std::int64_t fee = won ? bosses::WorldBossFee(run.boss, run.difficulty, run.multiple) : 0;
    const auto [cratesMade, cratesOpened] = CrateCounts(world);
    if (boss)
        report["bossHp"] = boss->HP;
    else
        report["bossHp"] = nullptr;
    report["won"] = won;
    report["difficulty"] = run.difficulty;
    report["multiple"] = run.multiple;
    report["clears"] = clears;
    report["clearsGained"] = clears - run.clearsBefore;
    report["fee"] = fee;
    report["poolsBalancedUntilDeath"] = run.pools.balanced;
    report["poolsGrown"] = run.pools.grown;
    report["crates"] = cratesMade;
    report["cratesOpened"] = cratesOpened;
    text.push_back(std::string(won ? "boss defeated" : "boss not defeated") + ", boss hit points " +
                   (boss ? std::to_string(static_cast<long long>(boss->HP)) : std::string("none")) + ", clears " +
                   std::to_string(clears) + ", stone fee " + std::to_string(fee) + ", crates opened " +
                   std::to_string(cratesOpened) + "/" + std::to_string(cratesMade));
    run.walker.reset();
}

PlayMode MakeWorldBossMode() {
    PlayMode mode;
    mode.scenes = {"boss", "boss2"};
    mode.valueOptions = {"--difficulty", "--multiple", "--hp-fraction"};
    mode.usage = "--scene boss|boss2 --difficulty 0|1|2 [--multiple 1-5] [--hp-fraction F]";
    mode.check = Check;
    mode.enter = Enter;
    mode.frame = Frame;
    mode.done = Done;
    mode.report = Report;
    return mode;
}

}  // namespace

QX_PLAY_MODE(MakeWorldBossMode());

}  // namespace app
