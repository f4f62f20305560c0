/*
 * Loads the base scene from the real data tables and plays it headless, from the base view through
 * the start of the defence to the fall of the base. BaseScene registers the scenes, Open loads the
 * base, and Enter goes on through the buttons into the battle. Tests store their settings in
 * DataManager before either call, press buttons by their path in the scene, and read the result
 * from DefenseManager, DataManager and the active flags of objects. Frames must run between an
 * action and the checks that depend on a scene change or on passing time.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/player_state.h"
#include "engine/core/component_types.h"
#include "engine/core/runner.h"
#include "engine/ui/ui_driver.h"
#include "modes/base_weapons.h"
#include "modes/def_in_game_ui_manager.h"
#include "modes/defense_base_state.h"
#include "modes/defense_manager.h"
#include "scenes/defence_table.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/stage_table.h"
#include "scenes/support_units.h"
#include "tests/battle/battle_scene_fixture.h"

namespace modes {
namespace {

using DM = state::DataManager;

// Holds the world, registry and UI access for one test. No scene is loaded until Open or Enter is
// called.
class BaseScene : public battle::testing::BattleScene {
  protected:
    // Loads the tables and hands the registry to the world, which has to happen before Open asks
    // for a scene by its index. EXPECT is used because GoogleTest's fatal assertions do not
    // compile in a constructor.
    BaseScene() {
        EXPECT_TRUE(scenes::LoadStageTableFile(QUARNIX_SOURCE_DIR "/data/stages.json"));
        EXPECT_TRUE(scenes::LoadSupportUnitTableFile(QUARNIX_SOURCE_DIR "/data/support_units.json"));
        EXPECT_TRUE(scenes::LoadDefenceTableFile(QUARNIX_SOURCE_DIR "/data/defence.json"));
        scenes::RegisterAllScenes(registry);
        world.UseSceneRegistry(registry);
    }
    // A failed ASSERT leaves this helper but not the calling test. The frame after the load gives
    // the scene its first update before the test looks at it.
    void Open() {
        ASSERT_TRUE(world.LoadSceneNow(scenes::kBase));
        runner.RunFrames(1);
    }
    // Stores strong stats and 5,000 tickets before the scene loads, then takes the player's way
    // in: defenceBtn for the panel, then startBtn inside it. Entry costs 2,000 tickets. The last
    // frame lets the battle begin.
    void Enter() {
        DM::hp(1e9);
        DM::def(50'000);
        DM::atk(200'000);
        DM::mysticTicket(5000);
        Open();
        ASSERT_TRUE(ui.Press("Canvas/baseUI/defenceBtn")) << ui.LastError();
        ASSERT_TRUE(ui.Press("Canvas/baseUI/DefencePanel/startBtn")) << ui.LastError();
        runner.RunFrames(1);
    }
    // Dereferences the current instance without a check, so call it only after the scene is
    // loaded.
    DefenseManager& defence() { return *DefenseManager::instance(); }

    // Both are built on the world of the base class, which exists before these members and
    // outlives them.
    engine::HeadlessRunner runner{world};
    engine::UiDriver ui{world};
};

TEST_F(BaseScene, EveryFieldOfTheBaseClassesIsAnObjectOfTheScene) {
    Open();
    EXPECT_EQ(world.ActiveSceneName(), "base");
    EXPECT_EQ(battle::GameManager::instance()->gameMode, 1);
    // Walks the registered field tables by type name, so a field added to one of these types is
    // checked without a change here. A field can hold several entries, and the failure message
    // gives type, field and index of the empty one.
    for (const char* type :
         {"DefenseManager", "DefInGameUIManager", "BaseBuildManager", "BaseUpgradeManager"}) {
        const engine::ComponentType* t = engine::FindComponentType(type);
        ASSERT_NE(t, nullptr) << type;
        engine::Component* c = t->find(world);
        ASSERT_NE(c, nullptr) << type;
        for (const std::string& name : t->fields().Names()) {
            const engine::FieldTable::Field* f = t->fields().Find(name);
            for (std::size_t i = 0; i < f->count(*c); ++i)
                EXPECT_NE(f->get(*c, i), nullptr) << type << "." << name << "[" << i << "]";
        }
    }
    // The text elements of the base carry their names, for the base's text table.
    std::set<std::string> names;
    for (const engine::Object* o : world.AllObjects()) names.insert(o->Name());
    for (const char* name : {"gameSpd",
                             "respawnText",
                             "failed",
                             "failedOk",
                             "baseInfoTitle",
                             "baseHpText",
                             "baseFixText",
                             "ownTurretText",
                             "turretAtkText",
                             "turretAsText",
                             "turretRangeText",
                             "cannonAtkText",
                             "cannonAsText",
                             "cannonRangeText",
                             "baseBuildBtn",
                             "baseUpgradeBtn",
                             "defenceBtn",
                             "lobbyBtn",
                             "defenceTitle",
                             "maxStageText",
                             "summary",
                             "exp",
                             "resource",
                             "common",
                             "boss",
                             "consume",
                             "rewardTotal",
                             "boost",
                             "touch",
                             "start",
                             "enterCondition",
                             "enterConditionStat",
                             "cantEnterExp",
                             "cantEnterOk",
                             "lobby",
                             "lobbyGo",
                             "lobbyCancel",
                             "buildTitle",
                             "blueTowerTitle",
                             "blueTowerExp",
                             "blueTowerDone",
                             "blueUpTitle",
                             "blueUpExp",
                             "blueUpMax",
                             "blueUpDone",
                             "cosmicStationTitle",
                             "cosmicStationExp",
                             "cosmicStationDone",
                             "cosmicStationUpTitle",
                             "cosmicStationUpExp",
                             "cosmicStationUpMax",
                             "cosmicStationUpDone",
                             "mysticLabTitle",
                             "mysticLabExp",
                             "mysticLabDone",
                             "mysticLabUpTitle",
                             "mysticLabUpExp",
                             "mysticLabUpMax",
                             "mysticLabUpDone",
                             "cosmicStoreTitle",
                             "cosmicStoreDone",
                             "cosmicStoreExp",
                             "cosmicStoreMax",
                             "mysticStoreTitle",
                             "mysticStoreExp",
                             "mysticStoreDone",
                             "mysticStoreMax",
                             "weaponLabTitle",
                             "weaponLabDone",
                             "weaponLabExp",
                             "weaponLabMax"})
        EXPECT_TRUE(names.count(name)) << name;
    // The base view: the soldier and the base wait for the start.
    EXPECT_FALSE(defence().playerObj->ActiveSelf());
    EXPECT_FALSE(defence().baseObj->ActiveSelf());
    EXPECT_TRUE(defence().baseUI->ActiveSelf());
    EXPECT_FALSE(defence().defenseUI->ActiveSelf());
    // The default of 7 makes a missing key fail: 0 can come back only if it was stored.
    EXPECT_EQ(engine::Prefs().GetInt("IsInGame", 7), 0);
}

TEST_F(BaseScene, TheSwitchPairsShowTheStoredSettings) {
    // Stored before Open, because the pairs are set when the scene starts. The two pairs are named
    // the opposite way: with both settings on, the mute pair shows muteOnBtn, while the vibration
    // pair shows vibeOffBtn.
    DM::mute(true);
    DM::vibe(true);
    Open();
    EXPECT_TRUE(ui.Find("Canvas/DefInGameUIManager/muteOnBtn")->ActiveSelf());
    EXPECT_FALSE(ui.Find("Canvas/DefInGameUIManager/muteOffBtn")->ActiveSelf());
    EXPECT_TRUE(ui.Find("Canvas/DefInGameUIManager/vibeOffBtn")->ActiveSelf());
    // The visible button turns its setting off and gives way to its partner.
    ASSERT_TRUE(ui.Press("Canvas/DefInGameUIManager/muteOnBtn"));
    EXPECT_FALSE(DM::mute());
    EXPECT_TRUE(ui.Find("Canvas/DefInGameUIManager/muteOffBtn")->ActiveSelf());
}

TEST_F(BaseScene, TheStartButtonTurnsTheBaseViewIntoTheBattle) {
    Enter();
    EXPECT_EQ(DM::mysticTicket(), 3000);
    EXPECT_FALSE(defence().baseUI->ActiveSelf());
    EXPECT_TRUE(defence().defenseUI->ActiveSelf());
    EXPECT_TRUE(defence().playerObj->ActiveSelf());
    EXPECT_EQ(defence().MaxHP, 100);
    EXPECT_EQ(defence().baseHpText->text, "100");
    // Game time must pass before the first monsters leave their pools.
    runner.RunSeconds(1.5);
    int out = 0;
    // Counts the monsters in play from what is missing in the pools, taking ten as the size of a
    // pool. A pool with 4 waiting adds 6, and an untouched one adds 0.
    for (const battle::ObjectPool& pool : defence().monsterList) out += 10 - static_cast<int>(pool.Waiting());
    EXPECT_EQ(out, 10);
    EXPECT_EQ(defence().monsterList[1].Account().name, "DefenceSlime");
}

TEST_F(BaseScene, TheBaseTurretsStayWhenTheSoldierFalls) {
    // The turret and the cannon are stored before Enter, so that they are there when the battle
    // starts.
    DM::baseTurret(2);
    DM::baseCannon(true);
    Enter();
    engine::Object* turret = defence().baseTurret[0].Get();
    ASSERT_TRUE(turret->ActiveSelf());
    EXPECT_NE(turret->Tag(), "Drone");
    // The soldier's start told the turrets the critical-hit damage.
    EXPECT_GT(turret->GetComponent<DefTurretState>()->atk, 0);
    // Called directly instead of wearing down the soldier's hit points. It puts the soldier away,
    // and the turret and the cannon must stay active.
    defence().RespawnWait();
    EXPECT_TRUE(turret->ActiveSelf());
    EXPECT_TRUE(defence().baseCannon->ActiveSelf());
    EXPECT_FALSE(defence().playerObj->ActiveSelf());
}

TEST_F(BaseScene, TheFallenBaseFreezesTheBattleAndOnlyTheLobbyButtonIsLeft) {
    Enter();
    // This press and the next succeed before the fall. The same paths are refused further down, so
    // those refusals come from the fallen base and not from a wrong path.
    ASSERT_TRUE(ui.Press("Canvas/defenseUI/GameSpeedUp"));
    ASSERT_TRUE(ui.Press("Canvas/InGameUIManager/SettingButton"));  // open (and paused) as the base falls
    // The open settings have paused the game, so a running speed is set by hand. Otherwise the 0
    // checked below could be left over from the pause.
    world.SetTimeScale(2);
    auto* base = defence().baseObj->GetComponent<DefenseBaseState>();
    // Twenty hits bring the base down from its 100 points. Should it fall before the last one, the
    // remaining hits must leave the time scale at 0.
    for (int i = 0; i < 20; ++i) base->TakeDamage(1, battle::kNormalHit);
    EXPECT_EQ(world.clock().timeScale, 0.0f);
    // Frames still advance at a time scale of 0, so whatever the fall changes in the UI is in
    // place before the presses.
    runner.RunFrames(2);
    EXPECT_FALSE(ui.Press("Canvas/defenseUI/GameSpeedUp"));
    EXPECT_FALSE(ui.Press("Canvas/defenseUI/GameSpeedDown"));
    EXPECT_FALSE(ui.Press("Canvas/InGameUIManager/SettingButton"));
    EXPECT_FALSE(ui.Press("Canvas/InGameUIManager/SettingUI/CloseButton"));
    // Checked again after the presses: closing the settings would be a way to set the game
    // running.
    EXPECT_EQ(world.clock().timeScale, 0.0f);
    ASSERT_TRUE(ui.Press("Canvas/InGameUIManager/gameoverUI/failedOk")) << ui.LastError();
    // The scene change is checked after one more frame, in which the world can carry it out.
    runner.RunFrames(1);
    EXPECT_EQ(world.ActiveSceneName(), "lobby");
}

}  // namespace
}  // namespace modes
