/*
 * Loads whole battle stages without a display and checks them as a player meets them: what a scene
 * holds, how touches, buttons and the joystick act, and what ends up in DataManager, the settings
 * store and the engine's quality settings. A test first sets the stored values it wants the stage
 * to start with, then calls Load, which brings in the stage, runs one frame and fetches the HUD.
 * From there the runner moves time forward while the UiDriver presses widgets by their path, or an
 * Autopilot plays.
 */
#include <gtest/gtest.h>

#include "battle/autopilot.h"
#include "battle/boss_monster_state.h"
#include "battle/number_texts.h"
#include "battle/pickup_labels.h"
#include "battle/damage_text_manager.h"
#include "battle/monster_spawner.h"
#include "battle/player_movement.h"
#include "battle/player_state.h"
#include "battle/prevent_macro.h"
#include "battle/screen_lock.h"
#include "engine/camera/camera.h"
#include "engine/core/runner.h"
#include "engine/input/input.h"
#include "engine/input/joystick.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/layers.h"
#include "engine/present/audio_source.h"
#include "engine/present/quality_settings.h"
#include "engine/present/renderer.h"
#include "engine/random.h"
#include "engine/ui/ui_driver.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/stage_table.h"
#include "tests/battle/battle_scene_fixture.h"

namespace battle {
namespace {

using DM = state::DataManager;

class StageSceneTest : public testing::BattleScene {
  protected:
    // The table and the scene registry must both be in place before the first Load. These are
    // EXPECTs because a fatal ASSERT cannot be used in a constructor, so a missing table is
    // reported here and the test body still runs.
    StageSceneTest() {
        EXPECT_TRUE(scenes::LoadStageTableFile(QUARNIX_SOURCE_DIR "/data/stages.json"));
        scenes::RegisterAllScenes(registry);
        world.UseSceneRegistry(registry);
    }
    // Both are static state that outlives the world. Without the reset, a finger left down or the
    // frame rate of a locked screen would carry over into the next test.
    ~StageSceneTest() override {
        engine::Input::Reset();
        engine::QualitySettings::ResetDefaults();
    }
    // The ASSERT returns from Load only, not from the test that called it, so after a failed load
    // the test goes on with the old hud. The frame gives the new scene its first update before hud
    // is fetched, and each further Load fetches it again.
    void Load(int stage) {
        ASSERT_TRUE(world.LoadSceneNow(scenes::StageIndex(stage)));
        runner.RunFrames(1);
        hud = InGameUIManager::instance();
    }
    // Looked up on each call instead of being stored, so it is still right after a second Load.
    PlayerState* Soldier() { return world.FindFirst<PlayerState>(); }

    engine::HeadlessRunner runner{world};
    engine::UiDriver ui{world};
};

TEST_F(StageSceneTest, AStageHoldsWhatItsPartsExpect) {
    Load(5);
    EXPECT_EQ(world.ActiveSceneName(), "5");
    for (const char* name : {"DataManager", "GameManager", "InGameUIManager", "Canvas", "HPCanvas", "Player",
                             "Main Camera", "MonsterSpawner", "MonsterSpawner2", "DamageTextManager",
                             "ParticleManager", "PreventMacro", "Ground"})
        EXPECT_NE(world.FindByName(name), nullptr) << name;
    EXPECT_NE(InGameUIManager::instance(), nullptr);
    EXPECT_NE(GameManager::instance(), nullptr);
    // These two are ASSERTs because the lines below dereference both spawners. Stage 5 suits the
    // test since it is the lowest stage that has a second one.
    ASSERT_NE(MonsterSpawner::instance(), nullptr);
    ASSERT_NE(MonsterSpawner2::instance(), nullptr);
    EXPECT_EQ(MonsterSpawner::instance()->MaxSpawn, 15);
    auto* boss = world.FindFirst<BossMonsterState>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->bossIndex, 5);
    EXPECT_EQ(boss->type, 1);
    EXPECT_EQ(hud->missionText1->text, "Field Monster : ");
    EXPECT_EQ(store->GetInt("IsInGame", 0), 1);
    // Made with the scene, so that the battle needs no allocation for them: room in the soldier's
    // list of detected monsters for every monster and boss at once, and a parked label of each
    // kind the monsters pay.
    const std::size_t crowd = 15 + static_cast<std::size_t>(MonsterSpawner2::instance()->MaxSpawn) + 1;
    // In the sum, 15 is the first spawner's MaxSpawn checked above and the last 1 is the boss.
    // Capacity is compared, not size, because it is the growth of the vector that would allocate.
    EXPECT_GE(Soldier()->detected.capacity(), crowd);
    // Passing true brings switched-off objects into the search, so the parked labels are found
    // here while the plain search two lines down finds none.
    EXPECT_EQ(world.FindAll<CosmicText>(true).size(), 1u);
    EXPECT_EQ(world.FindAll<DarkStoneText>(true).size(), 1u);
    EXPECT_TRUE(world.FindAll<PickupLabel>().empty()) << "switched off";

    // The run's services are made once and kept: a second stage finds the first one's.
    PreventMacro* macro = PreventMacro::instance();
    ASSERT_NE(macro, nullptr);
    Load(1);
    EXPECT_EQ(PreventMacro::instance(), macro);
    EXPECT_EQ(world.FindAll<PreventMacro>().size(), 1u);
    // Stage 1 has a single spawner, so the second one from stage 5 must be gone and its instance
    // cleared.
    EXPECT_EQ(MonsterSpawner2::instance(), nullptr);
}

// Stage 2 is cleared by the second boss kill of one visit, so the stage holds two bosses.
TEST_F(StageSceneTest, StageTwoIsClearedByKillingItsTwoBosses) {
    Load(2);
    const auto bosses = world.FindAll<BossMonsterState>();
    ASSERT_EQ(bosses.size(), 2u);
    EXPECT_NE(bosses[0]->transform().Position(), bosses[1]->transform().Position());
    for (BossMonsterState* boss : bosses) {
        // On the first pass this shows the flag starts out false, on the second that one kill was
        // not enough.
        EXPECT_FALSE(DM::boss2());
        // About 1.15e18 damage, meant to kill in one hit. The 64-bit operand is needed because
        // shifting a 32-bit int by 60 is undefined.
        boss->TakeDamage(std::int64_t{1} << 60, 1);
    }
    runner.RunFrames(1);
    EXPECT_TRUE(DM::boss2());
    EXPECT_EQ(DM::quest20(), 2);
}

// A finger on a HUD panel outside the corners that touch movement ignores must not walk the
// soldier to the ground behind the panel.
TEST_F(StageSceneTest, AHeldHudPanelKeepsTouchesFromWalkingTheSoldier) {
    // Enough hit points to keep the soldier alive while all six panels are tried.
    DM::hp(1e18);
    Load(1);
    auto* agent = Soldier()->GetComponent<engine::NavAgent>();
    float rx = 0.45f;
    // One frame down and one frame up let the game see both the start and the end of the touch.
    // The exact float comparison is reliable because rx only holds one of two literals; the first
    // call flips 0.45 to 0.55.
    auto touch = [&] {
        rx = rx == 0.45f ? 0.55f : 0.45f;  // a new point each time, so a walk shows as a new destination
        engine::Input::BeginTouch(0, {rx * engine::Camera::ScreenWidth(), 0.45f * engine::Camera::ScreenHeight()});
        runner.RunFrames(1);
        engine::Input::EndTouch(0);
        runner.RunFrames(1);
    };
    engine::Object* settings = ui.Find("Canvas/InGameUIManager/SettingUI");
    ASSERT_NE(settings, nullptr);
    // The panel has to be active, as it is one of those pressed in the loop.
    settings->SetActive(true);
    for (const char* panel :
         {"Canvas/InGameUIManager/quickLobby", "Canvas/InGameUIManager/ViewButton",
          "Canvas/InGameUIManager/missionBoard", "Canvas/InGameUIManager/SettingUI", "Canvas/SpawnSpeed",
          "Canvas/LockButton"}) {
        SCOPED_TRACE(panel);
        ASSERT_TRUE(ui.PressDown(panel)) << ui.LastError();
        // Read after the press, so whatever the press itself changed is already part of the
        // baseline.
        const engine::Vector3 before = agent->Destination();
        touch();
        EXPECT_EQ(agent->Destination(), before) << "held";
        ASSERT_TRUE(ui.PressUp(panel)) << ui.LastError();
        // The test does not ask for touches to count again at the moment of release; it lets 0.12
        // s pass first.
        runner.RunSeconds(0.12);
        touch();
        // The held touch had to leave the destination equal to before, so a difference here comes
        // from the second touch.
        EXPECT_NE(agent->Destination(), before) << "released";
    }
}

TEST_F(StageSceneTest, TheSettingsPanelsBgmSwitchMutesTheBattleMusic) {
    Load(1);
    auto* music = ui.FindWidget<engine::AudioSource>("Canvas/InGameUIManager/BGM");
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->Mute()) << "muted unless the player turned it on";
    ASSERT_TRUE(ui.Press("Canvas/InGameUIManager/SettingButton")) << ui.LastError();
    runner.RunFrames(1);
    // Opening the panel must show the switch without flipping it.
    EXPECT_TRUE(music->Mute());
    ASSERT_TRUE(ui.Press("Canvas/InGameUIManager/SettingUI/BgmButton")) << ui.LastError();
    EXPECT_FALSE(music->Mute());
    EXPECT_EQ(store->GetInt("BGM", 0), 1);
    Load(2);
    // The audio source is looked up again because the earlier pointer belongs to stage 1's scene.
    EXPECT_FALSE(ui.FindWidget<engine::AudioSource>("Canvas/InGameUIManager/BGM")->Mute()) << "kept for the next battle";
}

TEST_F(StageSceneTest, SpawnSpeedControlStoresItsStep) {
    store->SetInt("SpawnSpd", 4);
    // Stage 9 has two spawners, so both can be checked against the same control.
    Load(9);
    runner.RunSeconds(0.2);  // the control applies the stored step 0.1 s after it starts
    auto* text = ui.FindWidget<engine::Text>("Canvas/SpawnSpeed/SpawnSpeedText");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "x4");
    EXPECT_EQ(MonsterSpawner::instance()->spawnSpeed, 0.25f);
    EXPECT_EQ(MonsterSpawner2::instance()->spawnSpeed, 0.25f);
    struct Press {
        const char* button;
        int step;
        float seconds;
        const char* shown;
    };
    // Each row gives the state after its press, starting from step 4. The steps stop at 5 and at
    // 1, so the repeated NextButton and the last PrevButton change nothing. The time is one second
    // divided by the step, 1 / 4 = 0.25, but step 3 is the literal 0.33f and not a third, which
    // matters as the comparison is exact.
    for (const Press& p : {Press{"NextButton", 5, 0.2f, "x5"}, Press{"NextButton", 5, 0.2f, "x5"},
                           Press{"PrevButton", 4, 0.25f, "x4"}, Press{"PrevButton", 3, 0.33f, "x3"},
                           Press{"PrevButton", 2, 0.5f, "x2"}, Press{"PrevButton", 1, 1.0f, "x1"},
                           Press{"PrevButton", 1, 1.0f, "x1"}}) {
        SCOPED_TRACE(p.step);
        ASSERT_TRUE(ui.Press(std::string("Canvas/SpawnSpeed/") + p.button)) << ui.LastError();
        EXPECT_EQ(store->GetInt("SpawnSpd", 0), p.step);
        EXPECT_EQ(text->text, p.shown);
        EXPECT_EQ(MonsterSpawner::instance()->spawnSpeed, p.seconds);
        EXPECT_EQ(MonsterSpawner2::instance()->spawnSpeed, p.seconds);
    }
}

TEST_F(StageSceneTest, AutopilotTouchesTheGroundAndTheSoldierKills) {
    // A fixed seed makes the engine's random choices repeat from run to run.
    engine::Rng().Seed(1);
    Load(1);
    Autopilot pilot(world);
    bool touched = false;
    // At most 15 seconds of 60 frames, 900 in all, ending with the first kill. Touches are sampled
    // in each frame because a tap may be over before the loop ends.
    for (int frame = 0; frame < 60 * 15 && DM::killMonster() == 0; ++frame) {
        runner.RunFrames(1);
        touched = touched || engine::Input::TouchCount() > 0;
    }
    EXPECT_TRUE(touched);
    EXPECT_GT(DM::killMonster(), 0);
    EXPECT_GT(DM::crystal(), 1000);
    EXPECT_EQ(hud->crystalText->text, battle::fDoubleToStringNumber(DM::crystal()));
    // Playing writes no setting.
    for (const char* key : {"JoyStickOn", "OffText", "OffParticle", "SpawnSpd", "JoyStickPosition"})
        EXPECT_EQ(store->HasKey(key), key == std::string("JoyStickPosition")) << key;
}

TEST_F(StageSceneTest, AutopilotUsesTheJoystickWhenItsSettingIsOn) {
    // Set before Load so that the stage starts with the joystick on.
    DM::joyStickOn(true);
    Load(1);
    Autopilot pilot(world);
    const engine::Vector3 start = Soldier()->transform().Position();
    bool pushed = false;
    for (int frame = 0; frame < 60 * 3; ++frame) {
        runner.RunFrames(1);
        // Checked in each frame, since a single touch would mean the pilot did not steer by the
        // stick alone.
        EXPECT_EQ(engine::Input::TouchCount(), 0);
        if (auto* stick = world.FindFirst<engine::Joystick>())
            pushed = pushed || stick->Direction().Magnitude() > 0;
    }
    EXPECT_TRUE(pushed);
    // The push alone could stop at the widget; more than one unit of travel shows that it reached
    // the soldier.
    EXPECT_GT(engine::Distance(start, Soldier()->transform().Position()), 1.0f);
    EXPECT_TRUE(DM::joyStickOn());
}

TEST_F(StageSceneTest, OverpoweredSoldierDiesIntoGameOver) {
    Load(20);
    // Made after Load, so it belongs to the running stage. It carries nothing but the tag, which
    // must be enough for game over to switch it off.
    engine::Object* drone = world.CreateObject("AirDrone");
    drone->SetTag("Drone");
    Autopilot pilot(world);
    // The cap is 3600 frames, one minute of game time. If the soldier outlives it, the checks
    // below fail instead of the loop running on.
    for (int frame = 0; frame < 60 * 60 && !hud->gameoverUI->ActiveSelf(); ++frame) runner.RunFrames(1);
    EXPECT_TRUE(Soldier()->IsDead());
    EXPECT_TRUE(hud->gameoverUI->ActiveSelf());
    EXPECT_EQ(DM::injury(), 1);
    EXPECT_FALSE(drone->ActiveSelf());
    EXPECT_FALSE(hud->healBtn->interactable);
}

TEST_F(StageSceneTest, PowerSavingScreenLocksAndUnlocks) {
    Load(1);
    auto* lock = world.FindFirst<ScreenLock>();
    ASSERT_NE(lock, nullptr);
    auto* movement = Soldier()->GetComponent<PlayerMovement>();
    const std::uint32_t ground = engine::LayerMask::GetMask({"Environment"});
    // With an empty list the loop over the renderers further down would pass without checking
    // anything.
    ASSERT_FALSE(lock->renderers.empty());  // the soldier's tracer line, drawn from the start
    ASSERT_TRUE(ui.Press("Canvas/LockButton")) << ui.LastError();
    EXPECT_TRUE(lock->isLock);
    EXPECT_TRUE(DM::offText());
    EXPECT_TRUE(DM::offParticle());
    // Only bit 31 is left while locked, so the Environment layer is out of the mask. Unlocking has
    // to bring back exactly the ground mask taken above.
    EXPECT_EQ(movement->layerMask, 1u << 31);
    EXPECT_TRUE(lock->screen->ActiveSelf());
    EXPECT_EQ(engine::QualitySettings::TextureLimit(), 2);
    EXPECT_EQ(engine::QualitySettings::TargetFrameRate(), 25);
    EXPECT_EQ(engine::QualitySettings::VSyncCount(), 0);
    EXPECT_EQ(engine::QualitySettings::Shadows(), engine::ShadowQuality::Disable);
    // An entry may be empty, so each is tested before use.
    for (auto& r : lock->renderers) {
        if (r) {
            EXPECT_FALSE(r->Enabled());
        }
    }

    ASSERT_TRUE(ui.Press("Canvas/PowerSavingScreen/UnlockButton")) << ui.LastError();
    EXPECT_FALSE(lock->isLock);
    EXPECT_FALSE(DM::offText());
    EXPECT_FALSE(DM::offParticle());
    EXPECT_EQ(movement->layerMask, ground);
    EXPECT_FALSE(lock->screen->ActiveSelf());
    EXPECT_EQ(engine::QualitySettings::TextureLimit(), 0);
    EXPECT_EQ(engine::QualitySettings::TargetFrameRate(), 60);
    EXPECT_EQ(engine::QualitySettings::VSyncCount(), 1);
    EXPECT_EQ(engine::QualitySettings::Shadows(), engine::ShadowQuality::All);

    // A setting the player had switched off stays off.
    hud->DamageTextOff();
    // LockScreen works as a toggle: this call locks and notes what was on before, and the second
    // unlocks. Text was already off, so isAlreadyTextOn is false and only the particles come back.
    lock->LockScreen();
    EXPECT_FALSE(lock->isAlreadyTextOn);
    EXPECT_TRUE(lock->isAlreadyParticleOn);
    lock->LockScreen();
    EXPECT_TRUE(DM::offText());
    EXPECT_FALSE(DM::offParticle());
}

}  // namespace
}  // namespace battle
