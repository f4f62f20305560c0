/*
 * Plays one battle from the command line without a window and reports its outcome as text or JSON.
 * ParsePlay turns the arguments into a PlayOptions; RunPlay then opens the session, loads the
 * tables, reads the stored totals, enters the scene and steps it frame by frame until a limit, a
 * game over, a quit request, the mode or a stuck pause ends it. A play mode, when one is chosen,
 * hooks into entry, each frame, steering, the end test and the report. The exit status is 2 for
 * bad arguments, 1 when a table or scene cannot be loaded, and otherwise tells whether the
 * progress reached the disk.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "app/commands.h"
#include "app/play_mode.h"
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
#include "engine/platform/data_dir.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/sqlite_preference_store.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/side_mode_table.h"
#include "scenes/stage_table.h"
#include "scenes/support_units.h"
#include "texts/text_table.h"
#include "state/data_manager.h"

// Plays one stage headless at full speed and reports what the battle did.
namespace app {
namespace {

using state::DataManager;

// Filled by ParsePlay and only read by RunPlay. Stage 0 means that no stage was given, which is
// why ParsePlay accepts stages from 1 up.
struct PlayOptions {
    int stage = 0;
    bool training = false;          // the training room instead of a stage
    const PlayMode* mode = nullptr;  // another scene kind, with the options it took
    PlayRequest request;
    std::vector<state::PropertyId> own;
    bool json = false;
};

// The options of the play modes are not listed here: PrintUsage adds one line for each registered
// mode. The names after --own repeat those in kOwnables, so a new entry there needs a change here
// as well.
constexpr const char* kUsage =
    "usage: quarnix play (--stage N | --scene NAME) [--seconds S] [--seed K] [--autopilot] [--skills]\n"
    "                    [--own LIST] [--data-dir DIR] [--report json]\n"
    "  --scene trainning  the training room\n"
    "  --own LIST  comma-separated support units and skills to own before the battle:\n"
    "              airdrone, tank, bomber, medic, boost, turret, heal, satellite\n";

void PrintUsage() {
    std::fputs(kUsage, stderr);
    for (const PlayMode& mode : PlayModes()) std::fprintf(stderr, "  %s\n", mode.usage.c_str());
}

bool Contains(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// Whether some play mode takes this option, and whether it takes a value; such options are
// refused where the chosen scene's mode does not take them.
bool IsModeOption(const std::string& a, bool& takesValue) {
    for (const PlayMode& mode : PlayModes()) {
        // The first mode that lists an option decides whether it takes a value, so two modes
        // sharing an option name must agree on its kind.
        takesValue = Contains(mode.valueOptions, a);
        if (takesValue || Contains(mode.flagOptions, a)) return true;
    }
    return false;
}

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

// Splits the list at its commas and appends the matching flags to out. With "tank,medic" the first
// comma is at 4, which gives "tank" and start 5; the second search finds none, which gives "medic"
// and start 11, past the size of 10. An empty list or a trailing comma gives an empty name, which
// is refused as unknown.
std::optional<std::string> ParseOwn(const std::string& list, std::vector<state::PropertyId>& out) {
    std::size_t start = 0;
    while (start <= list.size()) {
        // The min turns npos into the list's end; without it comma + 1 would wrap to 0 and the
        // loop would begin again.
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

// Reads the arguments from left to right and returns the first error. Checks that depend on the
// chosen scene wait until after the loop, because the options may come in any order.
std::optional<std::string> ParsePlay(const std::vector<std::string>& args, PlayOptions& out) {
    std::vector<std::pair<std::string, std::string>> modeOptions;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the value, so the loop does not read it again as an option; null when the
        // option is the last argument.
        auto next = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (a == "--stage") {
            const std::string* v = next();
            int n = 0;
            // Comparing the number's own text with the input refuses what from_chars alone lets
            // through: "3x" parses as 3 and "03" as 3, but neither equals "3".
            if (!v || std::from_chars(v->data(), v->data() + v->size(), n).ec != std::errc() ||
                std::to_string(n) != *v || n < 1 || n > 20)
                return "--stage needs a stage from 1 to 20";
            out.stage = n;
        } else if (a == "--seconds") {
            const std::string* v = next();
            double s = 0;
            // The empty result only stands in when there is no value; the next test checks v first
            // and so never dereferences null.
            auto r = v ? std::from_chars(v->data(), v->data() + v->size(), s) : std::from_chars_result{};
            // from_chars also reads "nan" and "inf": !(s > 0) refuses the first and the upper
            // bound the second.
            if (!v || r.ec != std::errc() || r.ptr != v->data() + v->size() || !(s > 0) || s > 1e7)
                return "--seconds needs a positive number of simulated seconds";
            out.request.seconds = s;
            out.request.secondsGiven = true;
        } else if (a == "--scene") {
            const std::string* v = next();
            if (!v) return "--scene needs a scene name";
            if (*v == "trainning") {
                // The training room is not a registered play mode, so it is matched before
                // FindPlayMode is asked.
                out.training = true;
            } else if ((out.mode = FindPlayMode(*v))) {
                out.request.scene = *v;
            } else {
                std::string known = "trainning";
                for (const PlayMode& mode : PlayModes())
                    for (const std::string& scene : mode.scenes) known += ", " + scene;
                return "--scene does not know \"" + *v + "\" (it takes " + known + ")";
            }
        } else if (a == "--own") {
            const std::string* v = next();
            if (!v) return "--own needs a list";
            if (auto error = ParseOwn(*v, out.own)) return error;
        } else if (a == "--skills") {
            out.request.skills = true;
        } else if (a == "--autopilot") {
            out.request.autopilot = true;
        } else if (a == "--report") {
            const std::string* v = next();
            if (!v || (*v != "json" && *v != "text")) return "--report takes json or text";
            // Tried after the command's own options, so a mode cannot take over a name such as
            // --seconds.
            out.json = *v == "json";
        } else if (bool takesValue = false; IsModeOption(a, takesValue)) {
            const std::string* v = takesValue ? next() : nullptr;
            if (takesValue && !v) return a + " needs a value";
            modeOptions.emplace_back(a, v ? *v : std::string());
        } else {
            return "unknown option " + a;
        }
    }
    // Both sides are equal in the two wrong cases: neither given (true == true), or a stage
    // together with a scene (false == false). Stage 3 alone gives false == true and passes.
    if ((out.stage == 0) == !(out.training || out.mode)) return "give one of --stage and --scene";
    // A mode's option is checked against the scene only now: --scene may come after it.
    for (const auto& [option, value] : modeOptions) {
        const bool taken = out.mode && (Contains(out.mode->valueOptions, option) || Contains(out.mode->flagOptions, option));
        if (!taken)
            return option + " is not an option of " +
                   (out.mode ? "scene " + out.request.scene
                             : out.training ? std::string("the training room") : "a stage");
        out.request.options[option] = value;
    }
    // The mode's own check runs last because it needs the complete request; its enter hook may
    // then rely on the values having passed.
    if (out.mode && out.mode->check)
        if (auto error = out.mode->check(out.request)) return error;
    return std::nullopt;
}

// Read fills the fields by position, so its list must keep the declared order. Several neighbours
// share a type, and swapping two of them would still compile and report the wrong currency.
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

// The totals as the store file holds them, read beside the running store; nothing when the file
// cannot be read.
std::optional<Totals> TotalsOnDisk() {
    std::string reason;
    auto disk = engine::SqlitePreferenceStore::OpenReadOnly(engine::DataDir() / engine::kPreferenceFileName, &reason);
    if (!disk) return std::nullopt;
    // Totals::Read goes through whichever store is installed, so the file's store takes the
    // running one's place for the length of the read. The running store must go back before the
    // function returns, or the rest of the program would keep using the read-only one.
    auto running = engine::InstallPreferenceStore(std::move(disk));
    const Totals totals = Totals::Read();
    engine::InstallPreferenceStore(std::move(running));
    return totals;
}

std::string Digits(double d) {
    if (std::trunc(d) == d && std::fabs(d) < 1e15) return std::to_string(static_cast<std::int64_t>(d));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", d);
    return buf;
}

// The order of the steps matters: the tables are loaded before a scene is entered, the purchases
// are stored before the first totals are read, and the final commit comes before the disk is
// compared with memory.
int RunPlay(const Options& options) {
    PlayOptions play;
    // Arguments are checked before the session is opened, so a mistyped command line ends here
    // with status 2.
    if (auto error = ParsePlay(options.rest, play)) {
        std::fprintf(stderr, "quarnix play: %s\n", error->c_str());
        PrintUsage();
        return 2;
    }
    // The date, events and probes come from the game's web server, which starts beside the store
    // and the tables.
    Session session(options, Session::LocalServerStart::kAtOnce);
    texts::LoadTextTables(Session::GameDataDir() / "texts");  // without them every screen stays Korean (logged)
    if (!scenes::LoadStageTableFile(Session::GameDataDir() / "stages.json")) {
        std::fputs("quarnix play: the stage table cannot be read (see the log)\n", stderr);
        return 1;
    }
    if (!scenes::LoadSupportUnitTableFile(Session::GameDataDir() / "support_units.json")) {
        std::fputs("quarnix play: the support unit table cannot be read (see the log)\n", stderr);
        return 1;
    }
    if (!scenes::LoadSideModeTableFile(Session::GameDataDir() / "side_modes.json")) {
        std::fputs("quarnix play: the side-mode table cannot be read (see the log)\n", stderr);
        return 1;
    }
    // Bought before the battle, as the LAB and the skill shop would have.
    for (state::PropertyId flag : play.own) DataManager::Set(flag, true);
    engine::Prefs().CommitPending();
    // Taken after the purchases and before the scene is entered. Only the kill counts are measured
    // against it; the earnings are measured against the starting figures held by the HUD.
    const Totals before = Totals::Read();

    engine::World world;
    scenes::RegisterAllScenes(world.scenes());
    auto commit = session.CommitEachFrame(world);
    // Done before a scene is entered, since the battle's date and events come from this server.
    session.FinishLocalServer();
    const PlayRequest& request = play.request;
    if (play.mode) {
        std::optional<std::string> error;
        // A mode with an enter hook loads its scene itself; for the others the scene is looked up
        // by the name given to --scene.
        if (play.mode->enter) {
            error = play.mode->enter(request, world);
        } else if (const auto* entry = world.scenes().Find(request.scene); !entry || !world.LoadSceneNow(entry->index)) {
            error = "scene " + request.scene + " is not in the build";
        }
        if (error) {
            std::fprintf(stderr, "quarnix play: %s\n", error->c_str());
            return 1;
        }
    } else {
        const int index = play.training ? scenes::kTrainingRoom : scenes::StageIndex(play.stage);
        if (!world.LoadSceneNow(index)) {
            std::fprintf(stderr, "quarnix play: scene %d is not in the build\n", index);
            return 1;
        }
    }
    // Both pilots are built on the world after its scene has been loaded, and stay empty unless
    // asked for.
    std::optional<battle::Autopilot> pilot;
    if (request.autopilot) pilot.emplace(world);
    std::optional<battle::SkillPilot> skills;
    if (request.skills) skills.emplace(world);

    engine::HeadlessRunner runner(world);
    // False while there is no HUD or no game-over panel, so the loop can ask before and after each
    // frame without further checks.
    auto gameOver = [] {
        battle::InGameUIManager* hud = battle::InGameUIManager::instance();
        return hud && hud->gameoverUI && hud->gameoverUI->ActiveSelf();
    };
    bool paused = false;
    // The limit is compared with the world's clock, not with real time. --seconds 60 therefore
    // means 60 simulated seconds, however quickly the frames are computed.
    while (world.clock().time < request.seconds && !gameOver() && !engine::platform::device().QuitRequested()) {
        runner.RunFrames(1);
        // The hooks run after the frame, in a fixed order: frame observes, steer directs the
        // autopilot if there is one, and done may end the run. When done ends it, the pause test
        // below is skipped and the run is not reported as paused.
        if (play.mode && play.mode->frame) play.mode->frame(world);
        if (pilot && play.mode && play.mode->steer) play.mode->steer(world, *pilot);
        if (play.mode && play.mode->done && play.mode->done(world)) break;
        // A pop-up that paused the battle is closed as a player would; one that cannot be
        // closed ends the run rather than waiting for ever.
        if (world.clock().timeScale == 0 && !battle::ClosePausingPanels(world)) {
            paused = true;
            break;
        }
    }

    // Either pointer can be null, depending on the scene; the report below handles both cases.
    battle::InGameUIManager* hud = battle::InGameUIManager::instance();
    battle::PlayerState* soldier = world.FindFirst<battle::PlayerState>();
    const Totals after = Totals::Read();
    // What reached the disk: the same, unless commits keep failing or the store is a stand-in.
    engine::Prefs().CommitPending();
    const bool unsaved = engine::Prefs().HasUnsavedChanges();
    // When the commit succeeded, the totals in memory stand for the file and it is not opened
    // again. Otherwise the file is read, and an empty result means that even this failed.
    const std::optional<Totals> stored = unsaved ? TotalsOnDisk() : std::optional<Totals>(after);
    // The game-over panel counts on its own, so a run still ends as died when no soldier can be
    // found any more.
    const bool died = (soldier && soldier->IsDead()) || gameOver();
    // Without a HUD there is no starting figure, so the earnings are reported as 0. With one, a
    // start of 120 and an end of 150 give 30; spending more than was earned gives a negative
    // number.
    const double earnedCrystal = hud ? after.crystal - hud->firstCrystal : 0;
    auto earned = [&](std::int64_t now, std::int64_t first) { return hud ? now - first : 0; };

    engine::Json report = engine::Json::object();
    report["scene"] = world.ActiveSceneName();
    report["stage"] = play.stage;
    // Rounded to milliseconds: 12.34567 becomes 12.346.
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
        // A label that the scene lacks gives an empty text, so the keys stay the same whenever
        // there is a HUD.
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
    // The key exists even when the store file cannot be read; it then holds only the unsaved mark
    // added below.
    report["stored"] = engine::Json::object();
    if (stored)
        report["stored"] = {{"crystal", stored->crystal},
                            {"cosmic", stored->cosmic},
                            {"ruby", stored->ruby},
                            {"blueRuby", stored->blueRuby},
                            {"steel", stored->steel},
                            {"mysticTicket", stored->mysticTicket},
                            {"killMonster", stored->killMonster},
                            {"killBoss", stored->killBoss},
                            {"injury", stored->injury}};
    if (unsaved) report["stored"]["unsaved"] = true;
    report["paused"] = paused;
    engine::Json pools = engine::Json::array();
    // Stays true when there are no pools; a single unbalanced account turns it false for the whole
    // report.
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
    // Copied rather than moved, because the text output further down still walks pools.
    report["pools"] = pools;
    report["poolsBalanced"] = balanced;
    const battle::DPSBotState* dummy = world.FindFirst<battle::DPSBotState>();
    // Present only when the scene holds such a target, so a reader of the JSON must expect the key
    // to be missing.
    if (dummy) report["bestDps"] = dummy->highDmg;
    if (skills) report["skillPresses"] = skills->Presses();
    std::vector<std::string> modeLines;
    // Called before either output is written: what the mode puts into report reaches the JSON, and
    // what it puts into modeLines reaches only the text.
    if (play.mode && play.mode->report) play.mode->report(world, report, modeLines);
    // A run whose progress did not reach the disk says so and fails, whatever the battle did.
    const int status = unsaved ? kUnsavedProgressExitStatus : 0;
    if (unsaved)
        std::fprintf(stderr,
                     "quarnix play: this run's progress is NOT on disk (the store could not be written; see "
                     "the log); \"stored\" shows what the disk holds\n");
    if (play.json) {
        // The warning above goes to stderr, so it does not mix with this line on stdout.
        std::puts(engine::ToCompactJson(report).c_str());
        return status;
    }
    // Tests the mode first and then the training room, in the same order as the scene was entered.
    const std::string what = play.mode       ? "scene " + request.scene
                             : play.training ? std::string("training room")
                                             : "stage " + std::to_string(play.stage);
    std::printf("%s: %s simulated seconds%s%s\n", what.c_str(),
                Digits(report["seconds"].get<double>()).c_str(), died ? ", the soldier died" : "",
                paused ? ", paused" : "");
    if (dummy) std::printf("best damage per second: %lld\n", static_cast<long long>(dummy->highDmg));
    std::printf("kills %lld, boss kills %lld\n",
                static_cast<long long>(after.killMonster - before.killMonster),
                static_cast<long long>(after.killBoss - before.killBoss));
    // Crystal is printed twice, in the game's number format and in plain digits. The other amounts
    // are read back from the report, so text and JSON cannot differ.
    std::printf(
        "earned: crystal %s (%s), cosmic matter %lld, ruby %lld, blue ruby %lld, titanium %lld, "
        "mystic stone %lld\n",
        battle::fDoubleToStringNumber(earnedCrystal).c_str(), Digits(earnedCrystal).c_str(),
        static_cast<long long>(report["earned"]["cosmic"].get<std::int64_t>()),
        static_cast<long long>(report["earned"]["ruby"].get<std::int64_t>()),
        static_cast<long long>(report["earned"]["blueRuby"].get<std::int64_t>()),
        static_cast<long long>(report["earned"]["steel"].get<std::int64_t>()),
        static_cast<long long>(report["earned"]["mysticTicket"].get<std::int64_t>()));
    // This line is left open: both branches of the stored output begin with the newline that ends
    // it.
    std::printf("HUD:");
    for (const auto& [name, value] : texts.items())
        std::printf(" %s \"%s\"", name.c_str(), value.get<std::string>().c_str());
    if (stored)
        std::printf(
            "\nstored: crystal %s, cosmic matter %lld, ruby %lld, blue ruby %lld, titanium %lld, "
            "mystic stone %lld, monsters killed %d, bosses killed %d, injuries %d%s\n",
            Digits(stored->crystal).c_str(), static_cast<long long>(stored->cosmic),
            static_cast<long long>(stored->ruby), static_cast<long long>(stored->blueRuby),
            static_cast<long long>(stored->steel), static_cast<long long>(stored->mysticTicket),
            stored->killMonster, stored->killBoss, stored->injury, unsaved ? " (this run is NOT stored)" : "");
    else
        std::printf("\nstored: the store file cannot be read; this run is NOT stored\n");
    std::printf("pools: %zu, %s\n", pools.size(), balanced ? "every object accounted for" : "UNBALANCED");
    // Only the unbalanced pools are listed one by one, each with its full account as JSON.
    for (const auto& a : pools)
        if (!a["balanced"].get<bool>()) std::printf("  %s\n", a.dump().c_str());
    for (const std::string& line : modeLines) std::printf("%s\n", line.c_str());
    return status;
}

}  // namespace

// The registration runs during static initialisation, before main. This usage line and kUsage are
// separate texts, so a new option of ParsePlay has to be added to both.
QX_COMMAND(
    "play",
    "play (--stage N | --scene NAME) [--seconds S] [--seed K] [--autopilot] [--skills] [--own LIST] "
    "[--data-dir DIR] [--report json]",
    "play a stage, the training room or another battle scene headless at full speed and report "
    "kills, earnings, totals and pools",
    RunPlay);

}  // namespace app
