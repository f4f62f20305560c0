/*
 * Checks the two training targets, the dummy that measures damage per second and the one that
 * takes heals, first alone and then in the training room scene. Hits on the dummy add up within
 * one-second windows, which set the current and the best figure, while heals fill the other
 * target's bar and start it over once it is full. In the scene tests nothing is pressed: the
 * soldier and the healing drone have to find their targets by themselves.
 */
#include <gtest/gtest.h>

#include "battle/damage_text_manager.h"
#include "battle/medic.h"
#include "battle/monster_spawner.h"
#include "battle/player_state.h"
#include "battle/training_targets.h"
#include "engine/core/runner.h"
#include "scenes/battle_units.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/stage_table.h"
#include "scenes/support_units.h"
#include "tests/battle/battle_fixture.h"
#include "tests/battle/battle_scene_fixture.h"

namespace battle {
namespace {

using DM = state::DataManager;

class DamageDummy : public testing::BattleTest {
  protected:
    // The order matters: the number pools exist before any hit needs them, and both text widgets
    // and the language are set before the first frame, in which the dummy writes its first text.
    DamageDummy() {
        scenes::CreateDamageNumberPools(world);
        engine::Object* o = world.CreateObject("DPSBot");
        dummy = o->AddComponent<DPSBotState>();
        dummy->MaxHP = dummy->HP = 1;
        dummy->dpsText = world.CreateObject("dpsText")->AddComponent<engine::Text>();
        dummy->highText = world.CreateObject("highText")->AddComponent<engine::Text>();
        DM::isEnglish(true);
        RunFrames(1);
        pools = DamageTextManager::instance();
    }
    std::string Dps() const { return dummy->dpsText->text; }
    std::string High() const { return dummy->highText->text; }

    DPSBotState* dummy;
    DamageTextManager* pools;
};

TEST_F(DamageDummy, CountsOneSecondWindowsAndKeepsTheBest) {
    EXPECT_EQ(Dps(), "DPS : ") << "the first window's text is written at once";
    // 1500 + 2500 = 4000 in one window. The best figure follows each hit, whereas the current one
    // waits until the window closes.
    dummy->TakeDamage(1500, kNormalHit);
    dummy->TakeDamage(2500, kCriticalHit);
    EXPECT_EQ(High(), "Highest DPS : 4,000") << "the best second grows while its window fills";
    EXPECT_EQ(Dps(), "DPS : ");
    EXPECT_EQ(dummy->HP, 1) << "the dummy never loses hit points";
    RunSeconds(1);
    EXPECT_EQ(Dps(), "DPS : 4,000");

    // A window with no hit shows nothing after the colon; the best second stays.
    RunSeconds(1);
    EXPECT_EQ(Dps(), "DPS : ");
    EXPECT_EQ(High(), "Highest DPS : 4,000");
    dummy->TakeDamage(3000, kNormalHit);
    RunSeconds(1);
    EXPECT_EQ(Dps(), "DPS : 3,000");
    // 3000 is below the best second of 4000, so the record must stay.
    EXPECT_EQ(dummy->highDmg, 4000);
    EXPECT_EQ(High(), "Highest DPS : 4,000");

    // The language is looked at whenever a text is written, so a switch in the middle of a run
    // shows with the next hit.
    DM::isEnglish(false);
    dummy->TakeDamage(5000, kNormalHit);
    EXPECT_EQ(High(), "최대 초당 데미지 : 5,000");
    RunSeconds(1);
    EXPECT_EQ(Dps(), "초당 데미지 : 5,000");
}

TEST_F(DamageDummy, WindowsRunFromTheDummysStartNotFromTheHits) {
    // The first window ends at 1.0 s. The hit at 0.9 s falls inside it and the one at 1.1 s into
    // the next, so the best is 100. If windows began with a hit, both would share one and give
    // 200.
    RunSeconds(0.9);
    dummy->TakeDamage(100, kNormalHit);
    RunSeconds(0.2);
    dummy->TakeDamage(100, kNormalHit);
    EXPECT_EQ(Dps(), "DPS : 100") << "the first hit closed with the first window";
    EXPECT_EQ(dummy->highDmg, 100);
}

TEST_F(DamageDummy, ShowsEveryNumberFromItsKindsPool) {
    DM::offText(true);  // the dummy ignores the damage-number setting
    dummy->TakeDamage(1, kNormalHit);
    dummy->TakeDamage(2, kCriticalHit);
    dummy->TakeDamage(3, kShieldBreakHit);
    dummy->TakeDamage(4, kSkillHit);
    // The counts fit pools of 200, 150 and 50. The normal and the critical hit take one number
    // each, and the shield-break and skill hits both draw on the skill pool, 50 - 2 = 48.
    EXPECT_EQ(pools->m_queue.Waiting(), 199u);
    EXPECT_EQ(pools->m_Criqueue.Waiting(), 149u);
    EXPECT_EQ(pools->m_skillQueue.Waiting(), 48u);
}

TEST_F(DamageDummy, ASumBeyondSixtyFourBitsStaysAtTheTop) {
    // A plain signed sum of these two would overflow, which is undefined, so the total has to stop
    // at the maximum instead.
    dummy->TakeDamage(INT64_MAX, kSkillHit);
    dummy->TakeDamage(INT64_MAX, kSkillHit);
    EXPECT_EQ(dummy->totalDmg, INT64_MAX);
    EXPECT_EQ(dummy->highDmg, INT64_MAX);
}

class HealTarget : public testing::BattleTest {};

TEST_F(HealTarget, FillsToFullAndThenStartsOver) {
    // The canvas must exist before the target's first frame, because the bar is made then and hung
    // under it. The template has to be assigned by then too.
    scenes::CreateHpCanvas(world);
    engine::Object* o = world.CreateObject("Bunny");
    auto* bunny = o->AddComponent<BunnyState>();
    bunny->hpBarPrefab = scenes::HpBarTemplate();
    RunFrames(1);
    EXPECT_EQ(bunny->MaxHP, 5'000'000);
    EXPECT_EQ(bunny->HP, 500'000);
    ASSERT_NE(bunny->hpBar.Get(), nullptr);
    EXPECT_EQ(&bunny->hpBar->transform().Parent()->object(), world.FindByName("HPCanvas"));
    engine::Slider* bar = bunny->hpSlider.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Value(), 1) << "the template's value until the first heal";

    bunny->TakeHeal(1'000'000);
    EXPECT_EQ(bunny->HP, 1'500'000);
    // 1,500,000 of 5,000,000 is 0.3, which a float cannot hold exactly, hence the comparison with
    // tolerance.
    EXPECT_FLOAT_EQ(bar->Value(), 0.3f);
    bunny->TakeHeal(10'000'000);
    // 1,500,000 + 10,000,000 is cut to the maximum. Starting over takes a further heal that finds
    // the target already full.
    EXPECT_EQ(bunny->HP, 5'000'000);
    EXPECT_EQ(bar->Value(), 1.0f);
    EXPECT_TRUE(bunny->IsFullHP());
    bunny->TakeHeal(10'000'000);
    EXPECT_EQ(bunny->HP, 1) << "a heal that finds it full starts it over";
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f / 5'000'000.0f);

    bunny->TakeDamage(100, kNormalHit);
    // From 1 hit point, 100 damage ends at 0 and not at -99.
    EXPECT_EQ(bunny->HP, 0);
    EXPECT_FALSE(bunny->IsDead()) << "damage follows the base rule and nothing dies";
    EXPECT_FLOAT_EQ(bar->Value(), 1.0f / 5'000'000.0f) << "damage leaves the bar alone";
}

class TrainingRoom : public testing::BattleScene {
  protected:
    // Support unit data is not loaded here; the test that needs the healing drone loads it itself.
    TrainingRoom() {
        EXPECT_TRUE(scenes::LoadStageTableFile(QUARNIX_SOURCE_DIR "/data/stages.json"));
        scenes::RegisterAllScenes(registry);
        world.UseSceneRegistry(registry);
    }
    engine::HeadlessRunner runner{world};
};

TEST_F(TrainingRoom, TheSquadMeasuresItselfOnTheDummy) {
    ASSERT_TRUE(world.LoadSceneNow(scenes::kTrainingRoom));
    runner.RunFrames(1);
    EXPECT_EQ(world.ActiveSceneName(), "trainning");
    for (const char* name :
         {"DataManager", "GameManager", "InGameUIManager", "Canvas", "HPCanvas", "Player", "DPSBot", "Bunny",
          "dpsText", "highText", "DamageTextManager", "ParticleManager"})
        EXPECT_NE(world.FindByName(name), nullptr) << name;
    EXPECT_EQ(MonsterSpawner::instance(), nullptr) << "no monsters in the training room";
    // Both pools hold 300 here, more than the counts in the standalone dummy tests point to.
    EXPECT_EQ(DamageTextManager::instance()->m_queue.Capacity(), 300u);
    EXPECT_EQ(DamageTextManager::instance()->m_Criqueue.Capacity(), 300u);
    auto* dummy = world.FindFirst<DPSBotState>();
    ASSERT_NE(dummy, nullptr);
    EXPECT_EQ(dummy->dpsText->text, "DPS : ");

    // Five seconds without any input, so each hit on the dummy comes from the soldier's own
    // aiming.
    runner.RunSeconds(5);
    EXPECT_GT(dummy->highDmg, 0) << "the soldier shoots the dummy from where it stands";
    EXPECT_FALSE(dummy->IsDead());
    EXPECT_FALSE(world.FindFirst<PlayerState>()->IsDead());
    EXPECT_EQ(world.FindFirst<BunnyState>()->HP, 500'000) << "nobody shoots the heal target";
}

TEST_F(TrainingRoom, TheHealingDroneHealsTheTarget) {
    // The unit table and the ownership flag must both be set before the scene is loaded, since the
    // drone joins during loading.
    ASSERT_TRUE(scenes::LoadSupportUnitTableFile(QUARNIX_SOURCE_DIR "/data/support_units.json"));
    DM::ownMedic(true);
    ASSERT_TRUE(world.LoadSceneNow(scenes::kTrainingRoom));
    runner.RunFrames(1);
    auto* bunny = world.FindFirst<BunnyState>();
    ASSERT_NE(bunny, nullptr);
    ASSERT_NE(world.FindFirst<MedicHeal>(), nullptr);
    runner.RunSeconds(5);
    EXPECT_GT(bunny->HP, 500'000);
    // The drone's playerState is the one it heals. Here that must be the training target and not
    // the soldier.
    EXPECT_EQ(world.FindFirst<MedicHeal>()->playerState.Get(), bunny);
}

}  // namespace
}  // namespace battle
