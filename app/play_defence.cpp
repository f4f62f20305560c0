// `quarnix play --scene base --defence`: a defence battle entered through the base's start button.
#include <optional>
#include <string>

#include "app/play_mode.h"
#include "app/session.h"
#include "battle/game_manager.h"
#include "battle/in_game_ui_manager.h"
#include "engine/core/world.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "modes/defense_base_state.h"
#include "modes/defense_manager.h"
#include "scenes/defence_table.h"
#include "scenes/scene_index.h"
#include "state/data_manager.h"

namespace app {
namespace {

using state::DataManager;

// The entry's minimum statistics.
constexpr double kEntryHp = 1e9;
constexpr std::int64_t kEntryDef = 50'000;
constexpr std::int64_t kEntryAtk = 200'000;

// An option that was not given is read as min, which makes min the default: without --speed the
// result is 1. Text that is not a number, or a number outside min to max such as 51 for
// --multiple, gives nothing.
std::optional<int> IntOption(const PlayRequest& r, const char* option, int min, int max) {
    const std::optional<std::int32_t> v = engine::ParseInt32(r.Get(option, std::to_string(min)));
    if (!v || *v < min || *v > max) return std::nullopt;
    return *v;
}

// True only when the object exists, has a button and the button accepts the press.
bool Press(engine::World& world, const char* name) {
    engine::Object* o = world.FindByName(name);
    engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr;
    return b && b->Press();
}

// The base's fall is read from the game-over panel; the same test ends the run and fills the
// report.
bool BaseDestroyed() {
    battle::InGameUIManager* hud = battle::InGameUIManager::instance();
    return hud && hud->gameoverUI && hud->gameoverUI->ActiveSelf();
}

// Soldier deaths handed to the countdown in this run: the soldier leaving the field.
struct RunCount {
    int respawns = 0;
    bool soldierUp = true;
    std::int64_t earnRuby = 0, earnSteel = 0;  // the lifetime totals when the battle began
};
// One record shared by Enter, Frame and Report, which are plain functions with no state of their
// own. Enter resets it.
RunCount& Count() {
    static RunCount count;
    return count;
}

std::optional<std::string> Enter(const PlayRequest& r, engine::World& world) {
    if (!scenes::LoadDefenceTableFile(Session::GameDataDir() / "defence.json"))
        return std::string("the defence table cannot be read (see the log)");
    // IntOption is dereferenced without a test because the mode's check has already refused bad
    // values. The ranges here and in that check must stay the same, or this would read an empty
    // optional.
    DataManager::defMultiple(*IntOption(r, "--multiple", 1, 50));
    // Raised to what the entry asks, as the support tools would; nothing is lowered.
    if (DataManager::hp() < kEntryHp) DataManager::hp(kEntryHp);
    if (DataManager::def() < kEntryDef) DataManager::def(kEntryDef);
    if (DataManager::atk() < kEntryAtk) DataManager::atk(kEntryAtk);
    const std::int64_t fee = modes::DefenseManager::Fee();
    // Leaves at least one ticket above the fee: with a fee of 10, a holding of 10 becomes 11,
    // while 11 stays as it is.
    if (DataManager::mysticTicket() <= fee) DataManager::mysticTicket(fee + 1);

    if (!world.LoadSceneNow(scenes::kBase)) return std::string("scene base is not in the build");
    // The loaded scene gets one frame before its buttons are looked up and pressed.
    world.Frame(1.0f / 60);
    // The order counts: the defence button is pressed first, and the start button only if that
    // worked.
    if (!Press(world, "defenceBtn") || !Press(world, "startBtn"))
        return std::string("the base has no start button");
    modes::DefenseManager* defence = modes::DefenseManager::instance();
    // Pressing start does not prove that the battle began, so a missing manager or a visible
    // refusal panel counts as a refusal.
    if (!defence || (defence->cantEnter && defence->cantEnter->ActiveSelf()))
        return "the entry was refused (" + engine::IntegerText(DataManager::defEnterCount()) +
               " of the day's eight entries used)";
    // Each press is meant as one step up from speed 1, so --speed 3 presses twice. The results are
    // not checked here; the report gives the speed actually reached.
    for (int speed = 1; speed < *IntOption(r, "--speed", 1, 3); ++speed) Press(world, "GameSpeedUp");
    // Reset only once the entry has succeeded. The lifetime earnings noted here are later
    // subtracted: 500 rubies now and 540 at the end are reported as a payout of 40.
    Count() = {};
    Count().earnRuby = DataManager::earnRuby();
    Count().earnSteel = DataManager::earnSteel();
    return std::nullopt;
}

void Frame(engine::World&) {
    modes::DefenseManager* defence = modes::DefenseManager::instance();
    if (!defence || !defence->playerObj) return;
    const bool up = defence->playerObj->ActiveSelf();
    // Counts the change from active to inactive, not the frames spent inactive: up, down, down,
    // up, down makes two.
    if (Count().soldierUp && !up) ++Count().respawns;
    Count().soldierUp = up;
}

// Works without a manager or a base as well, reporting stage 0 and hp 0. The same figures go into
// the JSON and into one line of text.
void Report(engine::World&, engine::Json& report, std::vector<std::string>& text) {
    modes::DefenseManager* defence = modes::DefenseManager::instance();
    const modes::DefenseBaseState* base =
        defence && defence->baseObj ? defence->baseObj->GetComponent<modes::DefenseBaseState>() : nullptr;
    const std::int32_t stage = defence ? defence->stage : 0;
    const double hp = base ? base->HP : 0;
    report["defenceStage"] = stage;
    report["baseHp"] = hp;
    report["baseDestroyed"] = BaseDestroyed();
    report["respawns"] = Count().respawns;
    report["maxDefenseLevel"] = DataManager::maxDefenseLevel();
    // What the defence units paid: rubies for monsters, steel for bosses.
    report["payouts"] = {{"ruby", DataManager::earnRuby() - Count().earnRuby},
                         {"steel", DataManager::earnSteel() - Count().earnSteel}};
    report["defMultiple"] = DataManager::defMultiple();
    report["gameSpeed"] = battle::GameManager::instance() ? battle::GameManager::instance()->gameSpeed : 1;
    text.push_back("defence stage " + engine::IntegerText(stage) + ", base hp " + engine::DoubleText(hp) +
                   (BaseDestroyed() ? " (destroyed)" : "") + ", respawns " +
                   engine::IntegerText(Count().respawns));
}

// Ties the functions above to the scene name "base". The check asks for --defence first, so
// --scene base without it is refused while the arguments are parsed, before a session is opened.
PlayMode MakeDefenceMode() {
    PlayMode mode;
    mode.scenes = {"base"};
    mode.valueOptions = {"--multiple", "--speed"};
    mode.flagOptions = {"--defence"};
    mode.usage = "--scene base --defence [--multiple 1..50] [--speed 1|2|3]";
    mode.check = [](const PlayRequest& r) -> std::optional<std::string> {
        if (!r.Has("--defence")) return std::string("--scene base plays the defence battle: give --defence");
        if (!IntOption(r, "--multiple", 1, 50))
            return std::string("--multiple takes a whole number from 1 to 50");
        if (!IntOption(r, "--speed", 1, 3)) return std::string("--speed takes 1, 2 or 3");
        return std::nullopt;
    };
    mode.enter = Enter;
    mode.frame = Frame;
    mode.done = [](engine::World&) { return BaseDestroyed(); };
    mode.report = Report;
    return mode;
}

QX_PLAY_MODE(MakeDefenceMode());

}  // namespace
}  // namespace app
