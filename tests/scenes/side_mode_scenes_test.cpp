/*
 * Plays the mystic planet and temple scenes headless and checks placement, pay, unlocking and the
 * parsing of the table behind them. The fixture loads both data tables and registers the scenes
 * before Load switches the world to one of them. Player values are static in DataManager, so the
 * tests that change them do it before Load. A fight advances by stepping the runner while
 * Autopilot plays, and its outcome is read back from the world and DataManager.
 */
#include <gtest/gtest.h>

#include "battle/autopilot.h"
#include "battle/in_game_ui_manager.h"
#include "battle/player_state.h"
#include "engine/core/runner.h"
#include "engine/input/input.h"
#include "engine/random.h"
#include "engine/ui/ui_driver.h"
#include "modes/mystic_timer.h"
#include "modes/mystic_units.h"
#include "modes/temple_units.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/side_mode_table.h"
#include "scenes/stage_table.h"
#include "tests/battle/battle_scene_fixture.h"

namespace scenes {
namespace {

using DM = state::DataManager;

class SideModeScenes : public battle::testing::BattleScene {
  protected:
    SideModeScenes() {
        engine::Rng().Seed(5);
        EXPECT_TRUE(LoadStageTableFile(QUARNIX_SOURCE_DIR "/data/stages.json"));
        EXPECT_TRUE(LoadSideModeTableFile(QUARNIX_SOURCE_DIR "/data/side_modes.json"));
        RegisterAllScenes(registry);
        world.UseSceneRegistry(registry);
    }
    ~SideModeScenes() override { engine::Input::Reset(); }

    // A failed ASSERT leaves only this helper, not the calling test. hud is fetched after the
    // first frame, once the new scene has run.
    void Load(int index) {
        ASSERT_TRUE(world.LoadSceneNow(index));
        runner.RunFrames(1);
        hud = battle::InGameUIManager::instance();
    }
    // Far stronger than any unit of either scene.
    static void StrongSoldier() {
        DM::hp(1e13);
        DM::atk(1'000'000'000'000);
        DM::def(1'000'000'000);
        DM::atkSpeed(0.2f);
    }
    // Counts units that are in the world and not dead, so a unit that removed itself and a body
    // that stays both count as fallen. The same check thus serves both scenes.
    template <class Unit>
    std::size_t Living() {
        std::size_t n = 0;
        for (Unit* u : world.FindAll<Unit>(true))
            if (!u->IsDead()) ++n;
        return n;
    }

    engine::HeadlessRunner runner{world};
    engine::UiDriver ui{world};
};

TEST_F(SideModeScenes, MysticPlanetPlacesItsUnitsScaledByTheChosenLevel) {
    DM::crtUnknownLevel(2);
    DM::unknownMaxLevel(2);
    Load(kMysticPlanet);
    EXPECT_EQ(world.ActiveSceneName(), "mystic");
    const SideModeArena& arena = CurrentSideModeTable()->mystic;
    std::size_t placed = 0;
    // The table has one entry per kind with a list of positions: kinds with 3 and 4 positions must
    // give 7 monsters.
    for (const SideModeUnitSpec& kind : arena.monsters) placed += kind.positions.size();
    const auto monsters = world.FindAll<modes::MysticMonsterState>();
    ASSERT_EQ(monsters.size(), placed);
    // Takes the first monster found to be of the table's first kind, so reordering the kinds in
    // the JSON changes the name, health and reward expected here. At level 2 the factor 1.15
    // applies twice, not once.
    const auto* stalker = monsters.front();
    EXPECT_EQ(stalker->object().Name(), arena.monsters.front().name);
    EXPECT_EQ(stalker->MaxHP, 6'612'500) << "5,000,000 × 1.15²";
    EXPECT_EQ(stalker->cosmicReward, 600);
    ASSERT_EQ(world.FindAll<modes::MysticBossState>().size(), 1u);

    auto* timer = world.FindFirst<modes::MysticTimer>();
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->mysticTimerUI->text, "19 : 59");
    EXPECT_EQ(timer->timerText->text, "Time Limit");

    // The game-over panel of the limit keeps the settings panel shut while it is shown.
    ASSERT_TRUE(ui.Find("Canvas/InGameUIManager/SettingButton"));
    timer->mysticGameOverUI->SetActive(true);
    EXPECT_FALSE(ui.Press("Canvas/InGameUIManager/SettingButton"));
}

TEST_F(SideModeScenes, MysticQuickRestartTakesTheShownCost) {
    DM::mysticStore(2);
    DM::mysticMultiple(3);
    DM::mysticTicket(1000);
    Load(kMysticPlanet);
    auto* gameOver = world.FindFirst<modes::MysticTimer>()->mysticGameOverUI.Get();
    gameOver->SetActive(true);
    runner.RunFrames(1);
    EXPECT_EQ(ui.FindWidget<engine::Text>("Canvas/mysticGameOverUI/MysticMultiple/restartStoneText")->text,
              "-720");
    ASSERT_TRUE(ui.Press("Canvas/InGameUIManager/quickRestart")) << ui.LastError();
    // 1000 held less the 720 shown leaves 280. No frame runs after the press, so the charge must
    // be made within it.
    EXPECT_EQ(DM::mysticTicket(), 280);
}

TEST_F(SideModeScenes, StrongSoldierClearsTheMysticPlanetAndUnlocksTheNextLevel) {
    StrongSoldier();
    Load(kMysticPlanet);
    battle::Autopilot pilot(world);
    // Each pass plays one second, and the loop ends early once nobody lives. The bound of 600, ten
    // minutes of play, stops a stalled fight, which is why the count is checked again below.
    for (int s = 0; s < 600 && (Living<modes::MysticMonsterState>() + Living<modes::MysticBossState>()) > 0; ++s)
        runner.RunSeconds(1);
    EXPECT_EQ(Living<modes::MysticMonsterState>() + Living<modes::MysticBossState>(), 0u);
    EXPECT_EQ(DM::unknownMaxLevel(), 2);
    EXPECT_EQ(DM::questMystic(), 1);
    // Being dead and being gone are separate: the dead may linger, but after these 11 seconds none
    // may be left.
    runner.RunSeconds(11);
    EXPECT_TRUE(world.FindAll<modes::MysticUnitState>(true).empty()) << "every unit removed itself";
    EXPECT_FALSE(world.FindFirst<battle::PlayerState>()->IsDead());
}

TEST_F(SideModeScenes, StrongSoldierClearsTheTempleAndTheFallenStay) {
    StrongSoldier();
    Load(kTemple);
    EXPECT_EQ(world.ActiveSceneName(), "temple");
    EXPECT_FALSE(ui.Press("Canvas/InGameUIManager/quickRestart")) << "no free second run";
    const SideModeArena& arena = CurrentSideModeTable()->temple;
    // Both sums use the first kind alone, so a second kind in the temple table would upset them.
    // With 3 golems at 100 cosmic the pay is 3 × 2 × 100 = 600.
    const std::size_t golems = arena.monsters.front().positions.size();
    const std::int64_t pays = static_cast<std::int64_t>(golems) * 2 * arena.monsters.front().cosmicReward;

    battle::Autopilot pilot(world);
    for (int s = 0; s < 600 && (Living<modes::TempleMonsterState>() + Living<modes::TempleBossState>()) > 0; ++s)
        runner.RunSeconds(1);
    EXPECT_EQ(Living<modes::TempleMonsterState>() + Living<modes::TempleBossState>(), 0u);
    EXPECT_EQ(DM::cosmic(), pays);
    EXPECT_EQ(DM::earnCosmic(), pays);
    EXPECT_EQ(DM::blueRuby(), arena.boss.blueRubyReward);
    EXPECT_EQ(DM::killMonster(), 0);
    EXPECT_EQ(DM::killBoss(), 0);

    runner.RunSeconds(30);
    EXPECT_EQ(world.FindAll<modes::TempleMonsterState>().size(), golems) << "bodies stay, nothing respawns";
    EXPECT_EQ(world.FindAll<modes::TempleBossState>().size(), 1u);
}

TEST_F(SideModeScenes, TableIsReadWholeOrRefusedWithTheReason) {
    std::string error;
    EXPECT_FALSE(ParseSideModeTable(R"({"mystic": {}})", error));
    EXPECT_EQ(error, "side_modes.json.mystic: missing camera");
    // Everything before positions is accepted, so parsing gets as far as [0, 0], which has two
    // numbers. Messages count from 1, and the first error ends the parse: the empty boss and
    // temple are not reported.
    const std::string bad =
        R"({"mystic": {"camera": {"height": 1, "distance": 1}, "monsters": [{"name": "a", "hp": 1, "atk": 1,
        "def": 1, "atkSpeed": 1, "reach": 1, "speed": 1, "fighter": "melee", "reward": 1, "cosmicPercent": 1,
        "positions": [[0, 0]]}], "boss": {}}, "temple": {}})";
    EXPECT_FALSE(ParseSideModeTable(bad, error));
    EXPECT_EQ(error, "side_modes.json.mystic: monster 1: position 1 is not three numbers");
    EXPECT_FALSE(LoadSideModeTableFile("/nonexistent/side_modes.json"));
    EXPECT_NE(CurrentSideModeTable(), nullptr) << "a table that cannot be read keeps the one loaded";
}

}  // namespace
}  // namespace scenes
