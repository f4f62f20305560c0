// quarnix play --scene 14 (the mystic planet) and --scene 27 (the golem temple): both are entered
// from the lobby through their panels, as a player would, so the fee, the gates and the day's
// count apply.
#include <algorithm>
#include <memory>
#include <string>

#include "app/play_mode.h"
#include "battle/stone_fee.h"
#include "engine/core/world.h"
#include "engine/text/number_text.h"
#include "engine/ui/ui_driver.h"
#include "modes/mystic_manager.h"
#include "modes/mystic_timer.h"
#include "modes/mystic_units.h"
#include "modes/temple_enter_manager.h"
#include "modes/temple_units.h"
#include "scenes/scene_index.h"
#include "state/data_manager.h"

namespace app {
namespace {

using state::DataManager;

constexpr float kFrame = 1.0f / 60;

// The lobby with the panel open and started; an error names what failed.
std::optional<std::string> OpenLobbyPanel(engine::World& world, engine::UiDriver& ui, const std::string& menu) {
    // One frame runs between the load and the press, and another after the press, so the panel has
    // had a frame before the caller reads the fee or presses its enter button.
    if (!world.LoadSceneNow(scenes::kLobby)) return "the lobby is not in the build";
    world.Frame(kFrame);
    if (!ui.Press("Canvas/" + menu)) return "the lobby's " + menu + " button: " + ui.LastError();
    world.Frame(kFrame);
    return std::nullopt;
}

// Presses the panel's enter button and lets the scene load; `refused` explains a refusal.
std::optional<std::string> PressEnter(engine::World& world, engine::UiDriver& ui, const std::string& button,
                                      int scene, const std::function<std::string()>& refused) {
    // A press that succeeds says only that the button could be pressed. Whether the entry was
    // granted shows one frame later, in the active scene's index; `refused` runs only then, so its
    // text reads the stored counts as the press left them.
    if (!ui.Press("Canvas/" + button)) return button + ": " + ui.LastError();
    world.Frame(kFrame);
    if (world.ActiveSceneIndex() != scene) return refused();
    return std::nullopt;
}

// An option that was not given reads as "1", so a run without options passes the check. Text that
// is no 32-bit integer and numbers outside min..max both give nullopt: with 1 to 100, "100" is
// taken and "101" is not.
std::optional<std::int32_t> WholeNumber(const PlayRequest& request, const std::string& option, std::int32_t min,
                                        std::int32_t max) {
    auto v = engine::ParseInt32(request.Get(option, "1"));
    if (!v || *v < min || *v > max) return std::nullopt;
    return v;
}

PlayMode MakeMysticMode() {
    PlayMode mode;
    // Held by both the enter and the report hook through copies of the pointer, so the amount
    // written on entry is still there for the report. It stays 0 if the lobby or its panel fails
    // to open.
    auto paid = std::make_shared<std::int64_t>(0);  // the stones the entry took
    mode.scenes = {"14"};
    mode.valueOptions = {"--level", "--multiple"};
    mode.usage = "--scene 14 [--level L] [--multiple M]  the mystic planet, entered through its panel (fee paid)";
    mode.check = [](const PlayRequest& r) -> std::optional<std::string> {
        // The top is 2,147,483,646, one below the 32-bit maximum, so adding one to an accepted
        // level still fits.
        if (!WholeNumber(r, "--level", 1, std::numeric_limits<std::int32_t>::max() - 1))
            return "--level needs a level from 1";
        if (!WholeNumber(r, "--multiple", 1, 100)) return "--multiple needs a multiple from 1 to 100";
        return std::nullopt;
    };
    mode.enter = [paid](const PlayRequest& r, engine::World& world) -> std::optional<std::string> {
        // Both values are dereferenced without a test, which relies on the check hook having run
        // first with the same bounds. Change the ranges in both places together.
        const std::int32_t level = *WholeNumber(r, "--level", 1, std::numeric_limits<std::int32_t>::max() - 1);
        const std::int32_t multiple = *WholeNumber(r, "--multiple", 1, 100);
        // The level is unlocked as if its bosses had fallen; the choice is the panel's.
        DataManager::unknownMaxLevel(std::max(DataManager::unknownMaxLevel(), level));
        // The unlocked level is only raised, never lowered: with 7 stored, --level 3 keeps 7
        // unlocked and chooses 3, while --level 9 stores 9 for both. These writes come before the
        // panel opens and are not undone when the entry is refused.
        DataManager::crtUnknownLevel(level);
        DataManager::mysticMultiple(multiple);
        engine::UiDriver ui(world);
        if (auto error = OpenLobbyPanel(world, ui, "mysticMenu")) return error;
        const std::int64_t fee = battle::MysticRunFee();
        // Read before the press, so that the difference afterwards is what the entry really took,
        // not what it was expected to cost: 500 before and 420 after report a fee of 80, and a
        // refusal that takes nothing reports 0.
        const std::int64_t stones = DataManager::mysticTicket();
        auto error = PressEnter(world, ui, "mysticPanel/startBtn", scenes::kMysticPlanet, [fee] {
            return "the mystic panel refused the entry: " + engine::IntegerText(DataManager::mysticTicket()) +
                   " stones for a fee of " + engine::IntegerText(fee) +
                   (modes::MeetsMysticEntryStats() ? std::string()
                                                   : "; the soldier needs hp above 399,999,999, def 25,000 and "
                                                     "atk 100,000");
        });
        *paid = stones - DataManager::mysticTicket();
        return error;
    };
    // With no timer in the world the answer is false, so the run does not end by this hook before
    // the planet's timer exists.
    mode.done = [](engine::World& world) {
        const modes::MysticTimer* timer = world.FindFirst<modes::MysticTimer>();
        return timer && timer->TimeUp();
    };
    mode.report = [paid](engine::World& world, engine::Json& report, std::vector<std::string>& text) {
        const modes::MysticTimer* timer = world.FindFirst<modes::MysticTimer>();
        const bool timeUp = timer && timer->TimeUp();
        report["level"] = DataManager::crtUnknownLevel();
        report["multiple"] = DataManager::mysticMultiple();
        report["unlocked"] = DataManager::unknownMaxLevel();
        report["timeUp"] = timeUp;
        report["questMystic"] = DataManager::questMystic();
        report["fee"] = *paid;
        text.push_back("level " + engine::IntegerText(DataManager::crtUnknownLevel()) + ", multiple " +
                       engine::IntegerText(DataManager::mysticMultiple()) + ", unlocked " +
                       engine::IntegerText(DataManager::unknownMaxLevel()) + ", fee " + engine::IntegerText(*paid) +
                       (timeUp ? ", time up" : ""));
    };
    return mode;
}

struct Fallen {
    std::size_t monsters = 0, monstersDead = 0, bosses = 0, bossesDead = 0;
    // The first test keeps an empty count from passing as cleared: 0 of 0 dead would satisfy both
    // equalities and end the run before a unit exists. With 12 of 12 monsters and 0 of 1 bosses
    // dead, the boss still holds it open.
    bool Cleared() const { return monsters + bosses > 0 && monstersDead == monsters && bossesDead == bosses; }
};

// Counts afresh at each call and remembers nothing: a unit that FindAll no longer returns leaves
// both its total and its dead count.
Fallen CountTemple(engine::World& world) {
    Fallen f;
    for (const auto* u : world.FindAll<modes::TempleMonsterState>(true)) {
        ++f.monsters;
        if (u->IsDead()) ++f.monstersDead;
    }
    for (const auto* u : world.FindAll<modes::TempleBossState>(true)) {
        ++f.bosses;
        if (u->IsDead()) ++f.bossesDead;
    }
    return f;
}

PlayMode MakeTempleMode() {
    PlayMode mode;
    mode.scenes = {"27"};
    mode.usage = "--scene 27  the golem temple, entered through its panel (one of the day's five entries)";
    mode.enter = [](const PlayRequest&, engine::World& world) -> std::optional<std::string> {
        engine::UiDriver ui(world);
        if (auto error = OpenLobbyPanel(world, ui, "templeMenu")) return error;
        return PressEnter(world, ui, "templePanel/enterBtn", scenes::kTemple, [] {
            // The stage-5 gate comes first, because the day's count explains nothing while the
            // temple is still closed.
            if (!DataManager::boss5()) return std::string("the temple opens once the stage-5 boss has been beaten");
            return "the temple panel refused the entry: " + engine::IntegerText(DataManager::templeEnterCount()) +
                   " of today's " + engine::IntegerText(modes::kTempleEntriesPerDay) + " entries used";
        });
    };
    // Nothing respawns: once every unit has fallen the run has nothing left.
    mode.done = [](engine::World& world) { return CountTemple(world).Cleared(); };
    mode.report = [](engine::World& world, engine::Json& report, std::vector<std::string>& text) {
        const Fallen f = CountTemple(world);
        report["monstersDead"] = f.monstersDead;
        report["monsters"] = f.monsters;
        report["bossesDead"] = f.bossesDead;
        report["bosses"] = f.bosses;
        report["cleared"] = f.Cleared();
        report["templeEnterCount"] = DataManager::templeEnterCount();
        text.push_back("fallen: " + std::to_string(f.monstersDead) + " of " + std::to_string(f.monsters) +
                       " monsters, " + std::to_string(f.bossesDead) + " of " + std::to_string(f.bosses) + " bosses");
    };
    return mode;
}

}  // namespace

// The macro builds its variable's name from the line number, so these two registrations must stay
// on separate lines.
QX_PLAY_MODE(MakeMysticMode());
QX_PLAY_MODE(MakeTempleMode());

}  // namespace app
