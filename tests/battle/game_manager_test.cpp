/*
 * Drives GameManager inside a started battle scene and checks mission counts, boss rewards,
 * achievement reports, game over and the macro prompt. A test starts a scene, calls the manager or
 * changes stored values, then reads the outcome from DataManager, the platform's list of reported
 * achievements and the HUD. StartScene has to run before gm(), which dereferences the current
 * instance. Stored values outlive a scene change within a test while per-visit state starts again,
 * and several expectations rest on that difference. The defence manager and the macro counter are
 * added by hand and need a frame before they are checked.
 */
#include "battle/game_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "battle/number_texts.h"
#include "battle/prevent_macro.h"
#include "engine/random.h"
#include "modes/defense_manager.h"
#include "services/gpgs_ids.h"
#include "tests/battle/battle_scene_fixture.h"

namespace battle {
namespace {

using DM = state::DataManager;
using P = state::PropertyId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameManagerTest : public testing::BattleScene {
  protected:
    // Looks the instance up on each call instead of keeping a reference, so it stays right after a
    // second StartScene in the same test. There is no null check: a scene must have been started.
    GameManager& gm() { return *GameManager::instance(); }
    // std::get throws when the property holds another type, so a counter whose stored type changes
    // fails the test instead of being converted.
    static std::int32_t Int(P id) { return std::get<std::int32_t>(DM::Get(id)); }
    static bool Flag(P id) { return std::get<bool>(DM::Get(id)); }
};

TEST_F(GameManagerTest, CreationSetsSpeedOneAndTimeScaleOne) {
    // A stopped clock before the start makes the later check meaningful: the scale of 1 must have
    // been set by the scene's creation.
    world.SetTimeScale(0);
    StartScene();
    EXPECT_EQ(gm().GameSpeed(), 1);
    EXPECT_EQ(world.clock().timeScale, 1.0f);
    EXPECT_EQ(gm().gameMode, 0);
}

TEST_F(GameManagerTest, QuestCountsFieldMissionsByIndex) {
    struct Case {
        int index;
        // Dereferenced without a check in the loop, so each row has to name a counter.
        std::optional<P> counter;
    };
    StartScene();
    // Both ends of the run 1..18, then 19 and 20, whose counters follow another naming pattern.
    for (const Case& c : {Case{1, P::quest1}, Case{18, P::quest18}, Case{19, P::questStage19Mob},
                          Case{20, P::questStage20Mob}}) {
        SCOPED_TRACE(c.index);
        gm().Quest(c.index);
        gm().Quest(c.index);
        // Two calls tell adding from merely writing 1.
        EXPECT_EQ(Int(*c.counter), 2);
    }
    // Outside 1..20 nothing is counted (no quest19 for index 19: that is a boss counter).
    gm().Quest(0);
    gm().Quest(21);
    gm().Quest(-1);
    EXPECT_EQ(Int(P::quest19), 0);
    // The calls for index 1 must not spill into the neighbouring counter.
    EXPECT_EQ(Int(P::quest2), 0);
    // The board shows the field counter of the index it was given.
    gm().Quest(1);
    // Two calls in the loop plus the one just made give 3.
    EXPECT_EQ(hud->missionNumText1->text, "3/5000");
}

TEST_F(GameManagerTest, BossKillRecordsEachRowAndPaysFirstClearOnce) {
    struct Row {
        int index;
        P clearFlag, counter;
        std::string achievement;
        std::int64_t stones, rubies, blueRubies;
    };
    using Ids = services::GPGSIds;
    // Index and counter do not run in step: boss 10 counts in quest29, 13 in quest28 and 12 in
    // quest31. A rule such as index + 18 holds for boss 1 but not for these, so the rows spell the
    // pairs out.
    const Row rows[] = {
        {1, P::boss1, P::quest19, Ids::achievement_stage1_boss(), 0, 0, 0},
        {10, P::boss10, P::quest29, Ids::achievement_stage_11_boss(), 100, 0, 0},
        {13, P::boss13, P::quest28, Ids::achievement_stage_10_boss(), 0, 0, 0},
        {12, P::boss12, P::quest31, Ids::achievement_stage_13_boss(), 200, 0, 0},
        {20, P::boss20, P::questStage20Boss, Ids::achievement_stage_20_boss(), 300'000, 0, 0},
        {101, P::worldBoss1, P::quest37, Ids::achievement_world_boss1(), 300, 5, 0},
        {104, P::worldBoss2Hard, P::quest40, Ids::achievement_world_boss2_hard(), 15'000, 3'000, 0},
        {106, P::worldBoss2VeryHard, P::brVeryHardMission, Ids::achievement_world_boss2_very_hard(), 500'000,
         0, 5'000},
    };
    StartScene();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        platform->achievements.clear();
        // One scene serves all rows and the balances add up from row to row, so each row is
        // measured against the balances just before its first kill.
        const auto stones = DM::mysticTicket(), rubies = DM::ruby(), blue = DM::blueRuby();
        const auto earnRuby = DM::earnRuby(), earnBlue = DM::earnBlueRuby();
        gm().BossKill(r.index);
        EXPECT_TRUE(Flag(r.clearFlag));
        EXPECT_EQ(Int(r.counter), 1);
        EXPECT_THAT(platform->achievements, ElementsAre(r.achievement));
        EXPECT_EQ(DM::mysticTicket(), stones + r.stones);
        EXPECT_EQ(DM::ruby(), rubies + r.rubies);
        // The earned totals must grow by the same amount as the balances, otherwise the two
        // records drift apart.
        EXPECT_EQ(DM::earnRuby(), earnRuby + r.rubies);
        EXPECT_EQ(DM::blueRuby(), blue + r.blueRubies);
        EXPECT_EQ(DM::earnBlueRuby(), earnBlue + r.blueRubies);
        // A zero balance shows as an empty label, not as "0". That matters for rows that pay no
        // stones.
        EXPECT_EQ(hud->stoneText->text,
                  DM::mysticTicket() == 0 ? "" : GetThousandCommaText(DM::mysticTicket()));

        // Once the report succeeds its marker stops further reports; the reward is paid once.
        platform->Confirm(true);
        platform->achievements.clear();
        gm().BossKill(r.index);
        // The kill counter does not depend on the first clear and goes on from 1 to 2.
        EXPECT_EQ(Int(r.counter), 2);
        EXPECT_THAT(platform->achievements, IsEmpty());
        EXPECT_EQ(DM::mysticTicket(), stones + r.stones);
        EXPECT_EQ(DM::ruby(), rubies + r.rubies);
    }
}

TEST_F(GameManagerTest, UnconfirmedAchievementIsReportedAgain) {
    StartScene();
    gm().BossKill(5);
    platform->Confirm(false);
    gm().BossKill(5);
    // The list is not cleared between the kills, so both reports are in it: a failed confirmation
    // leaves the achievement open.
    EXPECT_EQ(platform->achievements.size(), 2u);
}

TEST_F(GameManagerTest, StageTwoNeedsTwoKillsInOneVisit) {
    StartScene("2");
    gm().BossKill(2);
    // After one kill the mission counter has moved, but the clear flag and the achievement wait
    // for the second.
    EXPECT_FALSE(DM::boss2());
    EXPECT_EQ(DM::quest20(), 1);
    EXPECT_THAT(platform->achievements, IsEmpty());
    EXPECT_EQ(hud->missionNumText2->text, "1/60");
    gm().BossKill(2);
    EXPECT_TRUE(DM::boss2());
    EXPECT_EQ(DM::quest20(), 2);
    EXPECT_THAT(platform->achievements, ElementsAre(services::GPGSIds::achievement_stage2_boss()));

    // A new visit starts counting again.
    StartScene("2");
    // The flag is stored and survives the new scene, so it is cleared by hand; otherwise it would
    // still read true from the earlier visit.
    DM::boss2(false);
    gm().BossKill(2);
    EXPECT_FALSE(DM::boss2());
    // The stored mission count carries on from 2 to 3 although the count for this visit began
    // again.
    EXPECT_EQ(DM::quest20(), 3);
}

TEST_F(GameManagerTest, UnknownBossOnlyRefreshesTheBoard) {
    StartScene();
    hud->missionNumText2->text = "kept";
    // 21 lies just past the stage bosses and 100 just before the first world boss, so both edges
    // of the gap are tried. The marker text would show any write to this label.
    gm().BossKill(21);
    gm().BossKill(100);
    EXPECT_EQ(hud->missionNumText2->text, "kept");
    EXPECT_THAT(platform->achievements, IsEmpty());
}

TEST_F(GameManagerTest, GameOverShowsThePanelAndSendsTheDronesAway) {
    StartScene();
    engine::Object* drone = world.CreateObject("AirDrone");
    // The tag decides who is switched off; the untagged monster created next stays active.
    drone->SetTag("Drone");
    engine::Object* other = world.CreateObject("Monster");
    gm().GameOver();
    EXPECT_TRUE(hud->gameoverUI->ActiveSelf());
    EXPECT_FALSE(drone->ActiveSelf());
    EXPECT_TRUE(other->ActiveSelf());
    EXPECT_EQ(world.clock().timeScale, 1.0f);  // not paused
}

TEST_F(GameManagerTest, GameOverInTheDefenceSceneHandsOverToTheRespawn) {
    StartScene("base");
    EXPECT_EQ(gm().gameMode, 1);
    engine::Object* drone = world.CreateObject("AirDrone");
    drone->SetTag("Drone");
    gm().GameOver();
    EXPECT_FALSE(hud->gameoverUI->ActiveSelf());
    EXPECT_TRUE(drone->ActiveSelf());
}

TEST_F(GameManagerTest, DefenceManagerIsEmptyOutsideItsSceneAndKeepsOne) {
    StartScene("base");
    // Being in the defence scene is not enough: the instance is null until a component has been
    // created.
    EXPECT_EQ(modes::DefenseManager::instance(), nullptr);
    auto* first = world.CreateObject("DefenseManager")->AddComponent<modes::DefenseManager>();
    // A frame passes before the second one is created, so the first is already the held instance
    // when its rival appears.
    world.Frame(1.0f / 60);
    engine::Object* second = world.CreateObject("DefenseManager2");
    second->AddComponent<modes::DefenseManager>();
    world.Frame(1.0f / 60);
    EXPECT_EQ(modes::DefenseManager::instance(), first);
    // The newcomer's whole object is gone, not just its component.
    EXPECT_EQ(world.FindByName("DefenseManager2"), nullptr);
    StartScene("1");
    EXPECT_EQ(modes::DefenseManager::instance(), nullptr);
}

TEST_F(GameManagerTest, AntiMacroIntervalRunsFromTwentyToThirtyFour) {
    StartScene();
    auto* macro = world.CreateObject("PreventMacro")->AddComponent<PreventMacro>();
    world.Frame(1.0f / 60);
    std::set<int> seen;
    // Each seed gives one draw, and the seeds are fixed, so the set of values is the same on every
    // run.
    for (std::uint64_t seed = 0; seed < 400; ++seed) {
        engine::Rng().Seed(seed);
        macro->resetInterval();
        seen.insert(macro->macroInterval);
        EXPECT_EQ(macro->macroCount, 0);
    }
    EXPECT_EQ(*seen.begin(), 20);
    EXPECT_EQ(*seen.rbegin(), 34);
    // 20 to 34 inclusive is 15 integers. With the smallest and largest checked above, a size of 15
    // means there is no gap.
    EXPECT_EQ(seen.size(), 15u);
}

TEST_F(GameManagerTest, BossKillsInABattleCountTowardsThePrompt) {
    store->SetInt("IsInGame", 0);
    StartScene();  // the HUD's start writes "IsInGame" 1
    auto* macro = world.CreateObject("PreventMacro")->AddComponent<PreventMacro>();
    world.Frame(1.0f / 60);
    // Fixed by hand after the frame, since the interval is otherwise a random draw from 20 to 34.
    macro->macroInterval = 20;
    for (int i = 1; i <= 19; ++i) DM::killBoss(DM::killBoss() + 1);
    EXPECT_EQ(macro->macroCount, 19);
    EXPECT_FALSE(hud->MacroPreventUI->ActiveSelf());
    // The twentieth kill reaches the interval: the prompt opens and the count returns to 0 in the
    // same step.
    DM::killBoss(DM::killBoss() + 1);
    EXPECT_TRUE(hud->MacroPreventUI->ActiveSelf());
    EXPECT_EQ(macro->macroCount, 0);
    store->SetInt("IsInGame", 0);
    // With the key at 0 the kill is not counted; otherwise the count would read 1.
    DM::killBoss(DM::killBoss() + 1);
    EXPECT_EQ(macro->macroCount, 0);
}

}  // namespace
}  // namespace battle
