#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "app/commands.h"
#include "app/session.h"
#include "battle/autopilot.h"
#include "battle/in_game_ui_manager.h"
#include "battle/number_texts.h"
#include "battle/object_pool.h"
#include "battle/player_state.h"
#include "battle/skill_pilot.h"
#include "battle/training_targets.h"
#include "engine/core/runner.h"
#include "engine/core/world.h"
#include "engine/json/json.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/stage_table.h"
#include "scenes/support_units.h"
#include "texts/text_table.h"
#include "state/data_manager.h"

// Plays one stage headless at full speed and reports what the battle did.
namespace app {
namespace {

using state::DataManager;

struct PlayOptions {
    int stage = 0;
    bool training = false;  // the training room instead of a stage
    double seconds = 300;
    bool autopilot = false;
    bool skills = false;
    std::vector<state::PropertyId> own;
    bool json = false;
};

constexpr const char* kUsage =
    "usage: quarnix play (--stage N | --scene trainning) [--seconds S] [--seed K] [--autopilot] [--skills]\n"
    "                    [--own LIST] [--data-dir DIR] [--report json]\n"
    "  --own LIST  comma-separated support units and skills to own before the battle:\n"
    "              airdrone, tank, bomber, medic, boost, turret, heal, satellite\n";

// The names --own takes and the ownership flag each one sets.
struct Ownable {
    const char* name;
    state::PropertyId flag;
};
constexpr Ownable kOwnables[] = {
    {"airdrone", state::PropertyId::ownAirDrone}, {"tank", state::PropertyId::ownTankDrone},
    {"bomber", state::PropertyId::ownBomber},     {"medic", state::PropertyId::ownMedic},
    {"boost", state::PropertyId::ownBoost},       {"turret", state::PropertyId::ownTurret},
    {"heal", state::PropertyId::ownHealIntense},  {"satellite", state::PropertyId::ownSatellite},
};

std::optional<std::string> ParseOwn(const std::string& list, std::vector<state::PropertyId>& out) {
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string name = list.substr(start, comma - start);
        const Ownable* found = nullptr;
        for (const Ownable& o : kOwnables)
            if (name == o.name) found = &o;
        if (!found) return "--own does not know \"" + name + "\"";
        out.push_back(found->flag);
        start = comma + 1;
    }
    return std::nullopt;
}

std::optional<std::string> ParsePlay(const std::vector<std::string>& args, PlayOptions& out) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto next = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (a == "--stage") {
            const std::string* v = next();
            int n = 0;
            if (!v || std::from_chars(v->data(), v->data() + v->size(), n).ec != std::errc() ||
                std::to_string(n) != *v || n < 1 || n > 20)
                return "--stage needs a stage from 1 to 20";
            out.stage = n;
        } else if (a == "--seconds") {
            const std::string* v = next();
            double s = 0;
            auto r = v ? std::from_chars(v->data(), v->data() + v->size(), s) : std::from_chars_result{};
            if (!v || r.ec != std::errc() || r.ptr != v->data() + v->size() || !(s > 0) || s > 1e7)
                return "--seconds needs a positive number of simulated seconds";
            out.seconds = s;
        } else if (a == "--scene") {
            const std::string* v = next();
            if (!v || *v != "trainning") return "--scene takes trainning (stages go by --stage)";
            out.training = true;
        } else if (a == "--own") {
            const std::string* v = next();
            if (!v) return "--own needs a list";
            if (auto error = ParseOwn(*v, out.own)) return error;
        } else if (a == "--skills") {
            out.skills = true;
        } else if (a == "--autopilot") {
            out.autopilot = true;
        } else if (a == "--report") {
            const std::string* v = next();
            if (!v || (*v != "json" && *v != "text")) return "--report takes json or text";
            out.json = *v == "json";
        } else {
            return "unknown option " + a;
        }
    }
    if ((out.stage == 0) == !out.training) return "give one of --stage and --scene";
    return std::nullopt;
}

struct Totals {
    double crystal;
    std::int64_t cosmic, ruby, blueRuby, steel, mysticTicket;
    std::int32_t killMonster, killBoss, injury;
    static Totals Read() {
        return {DataManager::crystal(),     DataManager::cosmic(),   DataManager::ruby(),
                DataManager::blueRuby(),    DataManager::steel(),    DataManager::mysticTicket(),
                DataManager::killMonster(), DataManager::killBoss(), DataManager::injury()};
    }
};

std::string Digits(double d) {
    if (std::trunc(d) == d && std::fabs(d) < 1e15) return std::to_string(static_cast<std::int64_t>(d));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", d);
    return buf;
}

int RunPlay(const Options& options) {
    PlayOptions play;
    if (auto error = ParsePlay(options.rest, play)) {
        std::fprintf(stderr, "quarnix play: %s\n%s", error->c_str(), kUsage);
        return 2;
    }
    Session session(options);
    session.StartLocalServer();  // the date, events and probes come from the game's web server
    texts::LoadTextTables(Session::GameDataDir() / "texts");  // without them every screen stays Korean (logged)
    if (!scenes::LoadStageTableFile(Session::GameDataDir() / "stages.json")) {
        std::fputs("quarnix play: the stage table cannot be read (see the log)\n", stderr);
        return 1;
    }
    if (!scenes::LoadSupportUnitTableFile(Session::GameDataDir() / "support_units.json")) {
        std::fputs("quarnix play: the support unit table cannot be read (see the log)\n", stderr);
        return 1;
    }
    // Bought before the battle, as the LAB and the skill shop would have.
    for (state::PropertyId flag : play.own) DataManager::Set(flag, true);
    engine::Prefs().CommitPending();
    const Totals before = Totals::Read();

    engine::World world;
    scenes::RegisterAllScenes(world.scenes());
    auto commit = session.CommitEachFrame(world);
    const int index = play.training ? scenes::kTrainingRoom : scenes::StageIndex(play.stage);
    if (!world.LoadSceneNow(index)) {
        std::fprintf(stderr, "quarnix play: scene %d is not in the build\n", index);
        return 1;
    }
    std::optional<battle::Autopilot> pilot;
    if (play.autopilot) pilot.emplace(world);
    std::optional<battle::SkillPilot> skills;
    if (play.skills) skills.emplace(world);

    engine::HeadlessRunner runner(world);
    auto gameOver = [] {
        battle::InGameUIManager* hud = battle::InGameUIManager::instance();
        return hud && hud->gameoverUI && hud->gameoverUI->ActiveSelf();
    };
    bool paused = false;
    while (world.clock().time < play.seconds && !gameOver() && !engine::platform::device().QuitRequested()) {
        runner.RunFrames(1);
        // A pop-up that paused the battle is closed as a player would; one that cannot be
        // closed ends the run rather than waiting for ever.
        if (world.clock().timeScale == 0 && !battle::ClosePausingPanels(world)) {
            paused = true;
            break;
        }
    }

    battle::InGameUIManager* hud = battle::InGameUIManager::instance();
    battle::PlayerState* soldier = world.FindFirst<battle::PlayerState>();
    const Totals after = Totals::Read();
    const bool died = (soldier && soldier->IsDead()) || gameOver();
    const double earnedCrystal = hud ? after.crystal - hud->firstCrystal : 0;
    auto earned = [&](std::int64_t now, std::int64_t first) { return hud ? now - first : 0; };

    engine::Json report = engine::Json::object();
    report["scene"] = world.ActiveSceneName();
    report["stage"] = play.stage;
    report["seconds"] = std::round(world.clock().time * 1000) / 1000;
    report["kills"] = after.killMonster - before.killMonster;
    report["bossKills"] = after.killBoss - before.killBoss;
    report["died"] = died;
    report["earned"] = {
        {"crystal", earnedCrystal},
        {"cosmic", earned(after.cosmic, hud ? hud->firstCosmic : 0)},
        {"ruby", earned(after.ruby, hud ? hud->firstRuby : 0)},
        {"blueRuby", earned(after.blueRuby, hud ? hud->firstBlueruby : 0)},
        {"steel", earned(after.steel, hud ? hud->firstSteel : 0)},
        {"mysticTicket", earned(after.mysticTicket, hud ? hud->firstMystic : 0)},
    };
    engine::Json texts = engine::Json::object();
    if (hud) {
        auto text = [](const engine::Handle<engine::Text>& t) { return t ? t->text : std::string(); };
        texts = {{"crystal", text(hud->crystalText)},
                 {"cosmic", text(hud->cosmicText)},
                 {"ruby", text(hud->rubyText)},
                 {"blueRuby", text(hud->blueText)},
                 {"stone", text(hud->stoneText)},
                 {"steel", text(hud->steelText)},
                 {"hp", text(hud->hpText)},
                 {"mission1", text(hud->missionNumText1)},
                 {"mission2", text(hud->missionNumText2)}};
    }
    report["hud"] = texts;
    report["stored"] = {{"crystal", after.crystal},
                        {"cosmic", after.cosmic},
                        {"ruby", after.ruby},
                        {"blueRuby", after.blueRuby},
                        {"steel", after.steel},
                        {"mysticTicket", after.mysticTicket},
                        {"killMonster", after.killMonster},
                        {"killBoss", after.killBoss},
                        {"injury", after.injury}};
    report["paused"] = paused;
    engine::Json pools = engine::Json::array();
    bool balanced = true;
    for (const battle::PoolAccount& a : battle::LivePoolAccounts()) {
        balanced = balanced && a.Balanced();
        pools.push_back({{"name", a.name},
                         {"filled", a.filled},
                         {"waiting", a.waiting},
                         {"out", a.out},
                         {"destroyed", a.destroyed},
                         {"foreign", a.foreign},
                         {"idle", a.idle},
                         {"destroyedByDesign", a.destroyedByDesign},
                         {"balanced", a.Balanced()}});
    }
    report["pools"] = pools;
    report["poolsBalanced"] = balanced;
    const battle::DPSBotState* dummy = world.FindFirst<battle::DPSBotState>();
    if (dummy) report["bestDps"] = dummy->highDmg;
    if (skills) report["skillPresses"] = skills->Presses();
    if (play.json) {
        std::puts(engine::ToCompactJson(report).c_str());
        return 0;
    }
    std::printf("%s: %s simulated seconds%s%s\n",
                play.training ? "training room" : ("stage " + std::to_string(play.stage)).c_str(),
                Digits(report["seconds"].get<double>()).c_str(), died ? ", the soldier died" : "",
                paused ? ", paused" : "");
    if (dummy) std::printf("best damage per second: %lld\n", static_cast<long long>(dummy->highDmg));
    std::printf("kills %lld, boss kills %lld\n",
                static_cast<long long>(after.killMonster - before.killMonster),
                static_cast<long long>(after.killBoss - before.killBoss));
    std::printf(
        "earned: crystal %s (%s), cosmic matter %lld, ruby %lld, blue ruby %lld, titanium %lld, "
        "mystic stone %lld\n",
        battle::fDoubleToStringNumber(earnedCrystal).c_str(), Digits(earnedCrystal).c_str(),
        static_cast<long long>(report["earned"]["cosmic"].get<std::int64_t>()),
        static_cast<long long>(report["earned"]["ruby"].get<std::int64_t>()),
        static_cast<long long>(report["earned"]["blueRuby"].get<std::int64_t>()),
        static_cast<long long>(report["earned"]["steel"].get<std::int64_t>()),
        static_cast<long long>(report["earned"]["mysticTicket"].get<std::int64_t>()));
    std::printf("HUD:");
    for (const auto& [name, value] : texts.items())
        std::printf(" %s \"%s\"", name.c_str(), value.get<std::string>().c_str());
    std::printf(
        "\nstored: crystal %s, cosmic matter %lld, ruby %lld, blue ruby %lld, titanium %lld, "
        "mystic stone %lld, monsters killed %d, bosses killed %d, injuries %d\n",
        Digits(after.crystal).c_str(), static_cast<long long>(after.cosmic),
        static_cast<long long>(after.ruby), static_cast<long long>(after.blueRuby),
        static_cast<long long>(after.steel), static_cast<long long>(after.mysticTicket), after.killMonster,
        after.killBoss, after.injury);
    std::printf("pools: %zu, %s\n", pools.size(), balanced ? "every object accounted for" : "UNBALANCED");
    for (const auto& a : pools)
        if (!a["balanced"].get<bool>()) std::printf("  %s\n", a.dump().c_str());
    return 0;
}

}  // namespace

QX_COMMAND(
    "play",
    "play (--stage N | --scene trainning) [--seconds S] [--seed K] [--autopilot] [--skills] [--own LIST] "
    "[--data-dir DIR] [--report json]",
    "play one stage or the training room headless at full speed and report kills, earnings, totals "
    "and pools",
    RunPlay);

}  // namespace app
