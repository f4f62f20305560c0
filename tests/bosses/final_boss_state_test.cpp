/*
 * Plays the final boss's fight in its real arena, with the stage, support unit and boss tables
 * loaded from the data files. Enter loads the scene and finds the boss. The tests then drive it
 * with TakeDamage: a hit that crosses health thresholds runs the steps of the phase ladder and
 * raises the shield, and the boss can be hurt again only once its four boxes are broken. The last
 * tests deal a fatal blow and check the payments, the crates and what is switched off.
 */
#include "bosses/final_boss_state.h"

#include <gtest/gtest.h>

#include <limits>

#include "battle/currency_crates.h"
#include "battle/damage_text.h"
#include "battle/item_crate.h"
#include "battle/pickup_labels.h"
#include "battle/player_state.h"
#include "bosses/final_boss_bomb_manager.h"
#include "engine/core/runner.h"
#include "engine/random.h"
#include "scenes/final_boss_table.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/stage_table.h"
#include "scenes/support_units.h"
#include "tests/battle/battle_scene_fixture.h"

namespace bosses {
namespace {

using state::DataManager;

// The final boss's arena as the game builds it.
class FinalBoss : public battle::testing::BattleScene {
  protected:
    FinalBoss() {
        EXPECT_TRUE(scenes::LoadStageTableFile(QUARNIX_SOURCE_DIR "/data/stages.json"));
        EXPECT_TRUE(scenes::LoadSupportUnitTableFile(QUARNIX_SOURCE_DIR "/data/support_units.json"));
        // The tables and the scene registry must be in place before Enter loads the arena, which
        // is built from them.
        EXPECT_TRUE(scenes::LoadFinalBossTableFile(QUARNIX_SOURCE_DIR "/data/final_boss.json"));
        scenes::RegisterAllScenes(registry);
        world.UseSceneRegistry(registry);
        engine::Rng().Seed(5);
    }
    // Takes the boss table out again, so that it does not outlast the test.
    ~FinalBoss() override { scenes::InstallFinalBossTable(std::nullopt); }

    void Enter() {
        ASSERT_TRUE(world.LoadSceneNow(scenes::kFinalBossArena));
        runner.RunFrames(1);
        boss = world.FindFirst<FinalBossState>();
        ASSERT_NE(boss, nullptr);
        ASSERT_EQ(boss->shieldBox.size(), 4u);
    }
    // A small boss whose fractions are exact: 100 hit points.
    void Small() {
        // HP and its maximum move together, so the health fraction starts at 1 and each hit point
        // is one percent.
        boss->HP = boss->MaxHp = 100;
    }
    // Works out the damage from the current HP: from 100, HitTo(85) deals 15. It has an effect
    // only while no shield is up, so call BreakShield first after a step that raised one.
    void HitTo(double hp) { boss->TakeDamage(static_cast<std::int64_t>(boss->HP - hp), 1); }
    // Four boxes of 50 points each make up the shield's 200, and each hit takes one point whatever
    // its damage.
    void BreakShield() {
        for (auto& box : boss->shieldBox)
            for (int i = 0; i < 50; ++i) box->TakeDamage(1, 1);
    }
    // The shield's effect is played once for each raise, so its play count tells how often the
    // shield went up, even when several raises fall in one hit.
    std::int64_t Shields() const { return boss->shieldParticle->PlayCount(); }
    template <class T>
    int Count() const {
        return static_cast<int>(world.FindAll<T>().size());
    }

    engine::HeadlessRunner runner{world};
    FinalBossState* boss = nullptr;
};

TEST_F(FinalBoss, TheBoxesWaitDeadUntilTheFirstHitWhichIsDealtInFullAndRaisesTheShield) {
    Enter();
    for (auto& box : boss->shieldBox) {
        EXPECT_TRUE(box->IsDead());
        EXPECT_FALSE(box->capsule->Enabled());
        EXPECT_FALSE(box->hpText->object().ActiveSelf());
        box->TakeDamage(1, 1);  // nothing: dead
    }
    EXPECT_EQ(boss->currentShield, 0);
    const double full = boss->HP;
    boss->TakeDamage(1000, 1);
    EXPECT_EQ(boss->HP, full - 1000);  // raw damage, no defence
    EXPECT_TRUE(boss->isShieldOn);
    EXPECT_EQ(boss->shieldText->text, "200 / 200");
    EXPECT_EQ(Shields(), 1);
    const engine::Vector3 zone = boss->energySpawnZone->transform().Position();
    for (auto& box : boss->shieldBox) {
        EXPECT_FALSE(box->IsDead());
        EXPECT_TRUE(box->capsule->Enabled());
        // Measured from the spawn zone, a box stands at a whole-number offset from -8 to 7 on x
        // and z, so 8 itself is out of range.
        const engine::Vector3 at = box->transform().Position() - zone;
        EXPECT_TRUE(at.x >= -8 && at.x <= 7 && at.z >= -8 && at.z <= 7 && at.x == static_cast<int>(at.x));
    }
    // Under the shield a hit of any size deals nothing and shows 0.
    boss->TakeDamage(std::numeric_limits<std::int64_t>::max(), 2);
    EXPECT_EQ(boss->HP, full - 1000);
    bool zeroShown = false;
    // The hit was dealt with 2 as its second argument, so its number is looked for among the
    // critical labels. One label that shows 0 is enough.
    for (auto* n : world.FindAll<battle::CriticalDmgText>()) zeroShown = zeroShown || n->damage == 0;
    EXPECT_TRUE(zeroShown);
}

TEST_F(FinalBoss, EveryBoxHitTakesOnePointWhateverItsDamageAndTheTwoHundredthClearsTheShield) {
    Enter();
    // A single point of damage is enough to set off the first step and its shield.
    boss->TakeDamage(1, 1);
    FinalBossEnergyBox* box = boss->shieldBox[0].Get();
    box->TakeDamage(1, 1);
    EXPECT_EQ(box->hpText->Text(), "49/50");
    EXPECT_EQ(boss->shieldText->text, "199 / 200");
    box->TakeDamage(1'000'000'000'000, 1);
    EXPECT_EQ(boss->shieldText->text, "198 / 200");
    EXPECT_EQ(boss->shieldSlider->Value(), 1.0f);  // the bar stays full; only the text counts
    // Two hits have landed already, so 48 more bring this box to its fiftieth.
    for (int i = 0; i < 48; ++i) box->TakeDamage(1, 1);
    EXPECT_TRUE(box->IsDead());
    EXPECT_FALSE(box->capsule->Enabled());
    EXPECT_FALSE(box->hpText->object().ActiveSelf());
    // A hit on a dead box must not reach the shield: it stays at 200 - 50 = 150.
    box->TakeDamage(1, 1);
    EXPECT_EQ(boss->currentShield, 150);
    for (std::size_t b = 1; b < 4; ++b)
        for (int i = 0; i < 50; ++i) boss->shieldBox[b]->TakeDamage(1, 1);
    EXPECT_FALSE(boss->isShieldOn);
    EXPECT_EQ(boss->currentShield, 0);
    EXPECT_EQ(boss->ShieldsBroken(), 1);
    EXPECT_FALSE(boss->shieldSliderObject->ActiveSelf());
    EXPECT_FALSE(boss->shieldParticle->IsPlaying());
    boss->TakeShieldDmg();  // never wraps below 0
    EXPECT_EQ(boss->currentShield, 0);
    // With the shield gone, damage reaches the boss in full again.
    const double before = boss->HP;
    boss->TakeDamage(777, 1);
    EXPECT_EQ(boss->HP, before - 777);
}

TEST_F(FinalBoss, TheLadderHardensEveryHazardStepByStepWithSixShieldsOverTheFight) {
    Enter();
    // With 100 hit points the values in the table below read directly as percentages.
    Small();
    FinalBossBlackBomb* a = boss->blackBombState.Get();
    FinalBossBlackBomb* b = boss->blackBombState2.Get();
    BlackHole* hole = boss->blackHoleState.Get();
    FinalBossMine* mines = boss->mineState.Get();
    FinalBossBeam* beam = boss->beamState.Get();
    ASSERT_TRUE(a && b && hole && mines && beam && boss->ultimate);
    struct Step {
        double hp;
        std::int32_t bombDelay;
        float scale, power, mineTime, beamInterval;
    };
    // After each hit and the frame that follows it (the hole's own start sets the pull to 3).
    const Step steps[] = {
        {99, 15, 1, 3, 4, 30}, {84, 15, 1, 3, 4, 30},   {69, 12, 5, 10, 4, 30},
        {49, 10, 7, 15, 2.5f, 30}, {29, 8, 9, 18, 2, 30},
        {9, 6, 12, 23, 1, 20},  // 10 / 100 in single precision lies just above 0.1
    };
    EXPECT_FALSE(boss->blackHole->ActiveSelf());
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.hp);
        HitTo(s.hp);
        runner.RunFrames(1);
        // One raise for each row, since each hit here crosses exactly one threshold.
        EXPECT_EQ(Shields(), ++n);
        EXPECT_EQ(a->bombDelay, s.bombDelay);
        EXPECT_EQ(b->bombDelay, s.bombDelay);
        // The hole's scale is set even while it is switched off: the first row already expects 1.
        EXPECT_EQ(boss->blackHole->transform().LocalScale().x, s.scale);
        EXPECT_EQ(hole->blackHolePower, s.power);
        EXPECT_EQ(mines->mineSpawnTime, s.mineTime);
        EXPECT_EQ(beam->beamInterval, s.beamInterval);
        // The hole stays off after the first hit and comes on with the second row, at 84.
        EXPECT_EQ(boss->blackHole->ActiveSelf(), s.hp < 85);
        // Without this the next hit would be swallowed by the shield and the ladder would stand
        // still.
        BreakShield();
    }
    EXPECT_FALSE(boss->IsDead());
}

TEST_F(FinalBoss, ThresholdsAtExactlyAHalfAndAtTheFloatNearestEightyFiveDoNotFire) {
    Enter();
    Small();
    HitTo(85);  // 85 / 100 in single precision lies just above 0.85
    EXPECT_TRUE(boss->phase1);
    EXPECT_FALSE(boss->phase2);
    EXPECT_EQ(Shields(), 1);
    BreakShield();
    HitTo(50);  // 0.5 exactly: the 50 % step needs less
    EXPECT_TRUE(boss->phase2 && boss->phase3);
    EXPECT_FALSE(boss->phase4);
    // The hit from 85 to 50 crosses two thresholds at once, so the count goes from 1 to 3.
    EXPECT_EQ(Shields(), 3);
}

TEST_F(FinalBoss, AFirstHitToEightyPercentPlacesTheBoxesTwiceAndOneFromSixtyToFivePercentRunsThreeSteps) {
    Enter();
    Small();
    HitTo(80);
    EXPECT_TRUE(boss->phase1 && boss->phase2);
    // The first hit also lands below 85 percent, so two steps run in the same call and each raises
    // the shield.
    EXPECT_EQ(Shields(), 2);
    HitTo(60);  // under the shield: nothing
    EXPECT_EQ(boss->HP, 80);
    BreakShield();
    // Passes the third step alone, and the hit to 60 after it crosses nothing and leaves the
    // shield down. The boss is then open to one large hit.
    HitTo(69);
    BreakShield();
    HitTo(60);
    const std::int64_t before = Shields();
    // From 60 to 5 the hit passes the 50, 30 and 10 percent steps in one call. The shield raised
    // by the first of them does not reduce the hit, so HP ends at exactly 5.
    HitTo(5);
    EXPECT_TRUE(boss->phase4 && boss->phase5 && boss->phase6);
    EXPECT_EQ(Shields() - before, 3);
    EXPECT_TRUE(boss->isShieldOn);
    EXPECT_EQ(boss->HP, 5);
    EXPECT_FALSE(boss->IsDead());
}

TEST_F(FinalBoss, TheDeathPaysClearsStopsTheMusicAndSwitchesTheBombsOff) {
    Enter();
    FinalBossManager* arena = FinalBossManager::instance();
    ASSERT_NE(arena, nullptr);
    battle::PlayerState* soldier = world.FindFirst<battle::PlayerState>();
    // The soldier is put on the arena manager's spot, and 3.2 seconds later the manager must be
    // armed, with the boss's collider on and the music playing.
    soldier->transform().SetPosition(arena->transform().Position());
    runner.RunSeconds(3.2);
    ASSERT_TRUE(arena->Armed());
    EXPECT_TRUE(arena->bossCollider->Enabled());
    ASSERT_TRUE(arena->audioPlayer->IsPlaying());
    // One bomb and one mine are taken from the pools, so that there is something out for the death
    // to switch off.
    engine::Object* bomb = FinalBossBombManager::instance()->GetBlackBomb();
    engine::Object* mine = FinalBossBombManager::instance()->GetMine();
    ASSERT_TRUE(bomb && mine);
    // Balance and reward are read before the blow, so the payment can be checked as an exact
    // difference.
    const double crystals = DataManager::crystal();
    const double reward = boss->reward;
    boss->stonePercent = 10000;  // a high-level boss: the stone roll always pays
    boss->TakeDamage(std::numeric_limits<std::int64_t>::max(), 1);
    ASSERT_TRUE(boss->IsDead());
    EXPECT_EQ(reward, 1e15 * 1.5);
    EXPECT_EQ(DataManager::crystal(), crystals + reward);
    EXPECT_EQ(DataManager::cosmic(), 40000);  // always paid, doubled at start
    EXPECT_EQ(DataManager::killBoss(), 1);
    EXPECT_EQ(DataManager::killMonster(), 1);
    EXPECT_EQ(DataManager::worldBossClear(), 1);
    EXPECT_EQ(DataManager::mysticTicket(), 1000);  // the table's 500, doubled at start
    EXPECT_FALSE(DataManager::worldBoss1());  // index 107 pays no first-clear reward
    EXPECT_FALSE(arena->audioPlayer->IsPlaying());
    EXPECT_FALSE(bomb->ActiveSelf());
    EXPECT_FALSE(mine->ActiveSelf());
    EXPECT_FALSE(boss->bossBody->ActiveSelf());
    EXPECT_TRUE(boss->ExplosionParticle->ActiveSelf());
    const int supply = Count<battle::CrateState>();
    EXPECT_GE(supply, 1);
    EXPECT_LE(supply, 2);
    EXPECT_LE(Count<battle::CosmicCrate>(), 3);
    // The crates are left to chance and there may be none, in which case this loop checks nothing.
    for (auto* c : world.FindAll<battle::CosmicCrate>()) EXPECT_EQ(c->cosmicReward, 400000);
    EXPECT_GE(Count<battle::CosmicText>(), 1);
    // A dead boss ignores further hits, so nothing can be paid twice.
    const double hp = boss->HP;
    boss->TakeDamage(5, 1);
    EXPECT_EQ(boss->HP, hp);
}

TEST_F(FinalBoss, AFinalBlowWithEffectsAndNumbersOffStillPaysAndShowsNoLabels) {
    // Both options are set before the arena is entered, so they hold from its first frame.
    DataManager::offParticle(true);
    DataManager::offText(true);
    Enter();
    // Turning this off skips the stone roll altogether, which is why the tickets stay at 0 in
    // spite of the certain percentage on the next line.
    boss->isHighLevel = false;
    boss->stonePercent = 10000;  // would always pay, were the stone roll made
    boss->TakeDamage(std::numeric_limits<std::int64_t>::max(), 1);
    ASSERT_TRUE(boss->IsDead());
    EXPECT_EQ(DataManager::cosmic(), 40000);
    EXPECT_GT(DataManager::crystal(), 0);
    EXPECT_GE(Count<battle::CrateState>(), 1);
    EXPECT_EQ(DataManager::mysticTicket(), 0);
    EXPECT_EQ(Count<battle::CosmicText>(), 0);
    EXPECT_EQ(Count<battle::DarkStoneText>(), 0);
    EXPECT_FALSE(boss->ExplosionParticle->ActiveSelf());
}

}  // namespace
}  // namespace bosses
