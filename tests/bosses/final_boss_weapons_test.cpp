/*
 * Tests the final boss's hazards one at a time on a plain boss unit: bombs, mines, black hole,
 * beam and ultimate. The pools are built from small templates, and a frame must run before they or
 * a weapon's start values are used. Each weapon then runs as a timed routine, so the tests step
 * the world to just before and just after a moment and compare. Most of them also set the boss to
 * dead, because the routines watch its state.
 */
#include "bosses/final_boss_weapons.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "bosses/final_boss_bomb_manager.h"
#include "bosses/final_boss_projectiles.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "tests/battle/battle_fixture.h"
#include "tests/bosses/body_target.h"

namespace bosses {
namespace {

using battle::testing::TargetDummy;
using STATE = battle::StateBase::STATE;

// A boss unit with the final boss's pools, and targets with a body on the layer "PlayerChild".
class FinalBossHazards : public battle::testing::BattleTest {
  protected:
    FinalBossHazards() {
        engine::World::Batch batch(world);
        auto* pools = world.CreateObject("FinalBossBombManager")->AddComponent<FinalBossBombManager>();
        pools->blackBomb = engine::MakeTemplate("blackBomb", [](engine::Object& root) {
            auto* trigger = root.AddComponent<engine::SphereCollider>();
            trigger->isTrigger = true;
            trigger->radius = 1;
            root.AddComponent<BlackBomb>();
        });
        pools->blackMine = engine::MakeTemplate("blackMine", [](engine::Object& root) {
            auto* trigger = root.AddComponent<engine::CapsuleCollider>();
            trigger->isTrigger = true;
            trigger->radius = 1;
            trigger->SetEnabled(false);  // armed by the mine itself
            // Set on the template, so each pooled mine carries this damage and a hit can be
            // recognised by it.
            root.AddComponent<BlackMine>()->dmg = 321;
        });
        bossObject = world.CreateObject("boss");
        boss = bossObject->AddComponent<battle::StateBase>();
        boss->HP = boss->MaxHP = 100;
        // The launcher takes its bomb damage from this attack in its start step: 7 × 5000 = 35000.
        boss->atk = 7;
    }
    FinalBossBombManager& Pools() { return *FinalBossBombManager::instance(); }
    TargetDummy* Target(engine::Vector3 at) {
        // So many hit points that no hazard in these tests can kill the target and end its record
        // early.
        TargetDummy* t = Dummy("Player", at, 1e15);
        testing::GiveBody(world, t->object());
        return t;
    }
    FinalBossBlackBomb* Launcher() {
        // A test may add two launchers to the same boss. Each runs its own routine, and both draw
        // from the one bomb pool.
        auto* launcher = bossObject->AddComponent<FinalBossBlackBomb>();
        launcher->BombPos = world.CreateObject("BombPos");
        return launcher;
    }
    FinalBossMine* MineLayer(std::int32_t x) {
        auto* layer = bossObject->AddComponent<FinalBossMine>();
        layer->mineSpawnZone = world.CreateObject("mineSpawnZone");
        layer->x = x;
        return layer;
    }
    // Writes the state directly, so the routines see a dead boss without any of the steps of a
    // real death.
    void Kill() { boss->currentState = STATE::Dead; }
    // What the pool holds in total less what waits in it is the number of bombs lent out.
    std::size_t BombsOut() { return Pools().blackBomb_Queue.Capacity() - Pools().blackBomb_Queue.Waiting(); }
    std::size_t MinesOut() { return Pools().mine_Queue.Capacity() - Pools().mine_Queue.Waiting(); }

    engine::Object* bossObject = nullptr;
    battle::StateBase* boss = nullptr;
};

TEST_F(FinalBossHazards, ThePoolsHoldSixBombsAndTwentyMinesAndLendTheOldestSwitchedOn) {
    RunFrames(1);
    EXPECT_EQ(Pools().blackBomb_Queue.Waiting(), 6u);
    EXPECT_EQ(Pools().mine_Queue.Waiting(), 20u);
    engine::Object* first = Pools().GetMine();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveSelf());
    // With the one taken above these are all twenty, so the next request finds the pool empty.
    for (int i = 0; i < 19; ++i) ASSERT_NE(Pools().GetMine(), nullptr);
    EXPECT_EQ(Pools().GetMine(), nullptr);  // empty: nothing, nothing changes
    Pools().InsertMine(first);
    EXPECT_FALSE(first->ActiveSelf());
    // It is the one mine waiting, so it must be the one handed out.
    EXPECT_EQ(Pools().GetMine(), first);
}

TEST_F(FinalBossHazards, ABombTouchedEarlyHurtsAndAnUntouchedOneGoesOffHarmlesslyAndItsNextLaunchHangsAgain) {
    TargetDummy* soldier = Target({0, 0, 0.5f});
    boss->detected.emplace_back(soldier);
    FinalBossBlackBomb* launcher = Launcher();
    RunFrames(1);
    EXPECT_EQ(launcher->BombDmg, 7 * 5000);
    launcher->StartBlackBombing();  // launches at once, then waits 15 s
    ASSERT_NE(world.FindFirst<BlackBomb>(), nullptr);
    // Remembered so that the test can tell later whether the same object is used again.
    engine::Object* burst = &world.FindFirst<BlackBomb>()->object();
    // The soldier stands 0.5 away, well inside the trigger's radius of 1, so the touch comes
    // within the first frames.
    RunFrames(2);
    ASSERT_EQ(soldier->hits.size(), 1u);
    EXPECT_EQ(soldier->hits[0].damage, 7 * 5000);
    EXPECT_EQ(soldier->hits[0].kind, battle::kNormalHit);
    RunSeconds(1.3);
    EXPECT_EQ(Pools().blackBomb_Queue.Waiting(), 6u);  // back 1.2 s after going off

    // The bomb that went off waits last: bring it to the head, so the next launch reuses it.
    for (int i = 0; i < 5; ++i) Pools().InsertBlackBomb(Pools().GetBlackBomb());
    soldier->transform().SetPosition({0, 0, 30});
    // The first call's routine is still waiting out its 15 seconds. The checks below end about
    // 10.6 seconds after it began, so it adds no bomb to the counts.
    launcher->StartBlackBombing();
    BlackBomb* bomb = world.FindFirst<BlackBomb>();
    ASSERT_NE(bomb, nullptr);
    ASSERT_EQ(&bomb->object(), burst);
    RunSeconds(4.8);  // its first use's follow must not carry over
    EXPECT_EQ(bomb->transform().Position(), engine::Vector3(0, 0, 0));
    // At 5.2 seconds the bomb has left its place, so it hangs for about five seconds before it
    // follows the soldier.
    RunSeconds(0.4);
    EXPECT_GT(bomb->transform().Position().z, 0.0f);
    RunSeconds(2.7);  // 7.9 s: still following
    EXPECT_FALSE(bomb->isExplosion);
    RunSeconds(0.2);
    EXPECT_TRUE(bomb->isExplosion);  // 8 s, untouched: no damage
    EXPECT_EQ(soldier->hits.size(), 1u);
    // At 9.1 seconds the bomb is still out, because it returns 1.2 seconds after going off at 8.
    RunSeconds(1.0);
    EXPECT_EQ(Pools().blackBomb_Queue.Waiting(), 5u);
    RunSeconds(0.2);  // 9.2 s
    EXPECT_EQ(Pools().blackBomb_Queue.Waiting(), 6u);
}

TEST_F(FinalBossHazards, AMineIsHarmlessForItsFirstSecondAndAQuarterThenArmed) {
    TargetDummy* soldier = Target({0, 0, 0});
    FinalBossMine* layer = MineLayer(1);  // spots -1 or 0 on each axis: all under the soldier
    RunFrames(1);
    // Long enough that the layer puts down no second mine during this test, which runs for about
    // 14 seconds.
    layer->mineSpawnTime = 100;
    layer->StartMine();
    RunSeconds(1.1);
    EXPECT_TRUE(soldier->hits.empty());
    // At 1.3 seconds the mine is armed and meets the soldier who has been standing on it all
    // along.
    RunSeconds(0.2);
    ASSERT_EQ(soldier->hits.size(), 1u);
    EXPECT_EQ(soldier->hits[0].damage, 321);
    RunSeconds(1.2);
    EXPECT_EQ(Pools().mine_Queue.Waiting(), 20u);

    // Untouched, a mine goes off at 10 s without harm and is back at 11.2 s.
    soldier->transform().SetPosition({0, 0, 40});
    engine::Object* mine = Pools().GetMine();
    // This mine was taken straight from the pool, so the test makes this call itself, and the
    // times below count from it.
    mine->GetComponent<BlackMine>()->StartSetting();
    RunSeconds(9.9);
    EXPECT_FALSE(mine->GetComponent<BlackMine>()->isExplosion);
    RunSeconds(0.2);
    EXPECT_TRUE(mine->GetComponent<BlackMine>()->isExplosion);
    EXPECT_FALSE(mine->GetComponent<engine::CapsuleCollider>()->Enabled());
    RunSeconds(1.0);
    // At 11.1 seconds the mine is still out, 1.1 seconds after it went off.
    EXPECT_EQ(Pools().mine_Queue.Waiting(), 19u);
    RunSeconds(0.2);  // 11.3 s
    EXPECT_EQ(Pools().mine_Queue.Waiting(), 20u);
    EXPECT_EQ(soldier->hits.size(), 1u);
}

TEST_F(FinalBossHazards, AtTheFastestPaceAtMostFourBombsAndTwelveMinesAreOutAndNoneIsMissing) {
    TargetDummy* soldier = Target({0, 0, 60});  // never reached: every bomb and mine runs its full time
    boss->detected.emplace_back(soldier);
    FinalBossBlackBomb* a = Launcher();
    FinalBossBlackBomb* b = Launcher();
    FinalBossMine* layer = MineLayer(5);
    RunFrames(1);
    // A bomb is out for 9.2 seconds, so at a launch every 6 seconds one launcher has two out at
    // times.
    a->bombDelay = b->bombDelay = 6;
    layer->mineSpawnTime = 1;
    a->StartBlackBombing();
    // With launches at 0 and 6 from one launcher and 3 and 9 from the other, four bombs overlap
    // only from 9 to 9.2 seconds.
    RunSeconds(3);  // the two launchers out of step, as the ladder starts them
    b->StartBlackBombing();
    layer->StartMine();
    std::size_t bombs = 0, mines = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        // Counting after each single frame is needed to catch so short a peak.
        RunFrames(1);
        bombs = std::max(bombs, BombsOut());
        mines = std::max(mines, MinesOut());
    }
    EXPECT_EQ(bombs, 4u);
    // A mine is out for 11.2 seconds, so at one a second those laid at 0 to 11 are out together,
    // which makes twelve.
    EXPECT_EQ(mines, 12u);
    EXPECT_TRUE(soldier->hits.empty());
}

TEST_F(FinalBossHazards, ANewBombDelayTakesEffectAtTheNextWaitAndEveryRoutineEndsOnceTheBossIsDead) {
    TargetDummy* soldier = Target({0, 0, 60});
    boss->detected.emplace_back(soldier);
    FinalBossBlackBomb* launcher = Launcher();
    FinalBossMine* layer = MineLayer(5);
    RunFrames(1);
    EXPECT_EQ(launcher->bombDelay, 15);
    launcher->StartBlackBombing();  // t = 0
    layer->mineSpawnTime = 4;
    layer->StartMine();
    launcher->bombDelay = 12;  // the wait in progress stays 15
    RunSeconds(14.9);
    EXPECT_EQ(BombsOut(), 0u);  // the first is back at 9.2 s
    RunSeconds(0.2);
    EXPECT_EQ(BombsOut(), 1u);  // 15 s
    // Now at 26.9 seconds: the bomb launched at 15 came back at 24.2, and the next is due at 15 +
    // 12 = 27.
    RunSeconds(11.8);
    EXPECT_EQ(BombsOut(), 0u);
    RunSeconds(0.2);
    EXPECT_EQ(BombsOut(), 1u);  // 27 s
    Kill();
    // Longer than a bomb or mine can stay out, so whatever was in the field at the death has
    // returned and nothing new has followed.
    RunSeconds(40);
    EXPECT_EQ(BombsOut(), 0u);
    EXPECT_EQ(MinesOut(), 0u);
}

TEST_F(FinalBossHazards, TheBlackHolePullsAtItsOwnStartPowerAndHurtsOnlyWithinTwoAndAHalfWhateverItsScale) {
    TargetDummy* soldier = Target({0, 0, 10});
    TargetDummy* beside = Target({2.6f + 0.5f, 0, 0});  // its body 2.6 from the centre
    engine::Object* hole = world.CreateObject("blackHole");
    // Kept off while it is set up, so that its start step runs only when the test switches it on.
    hole->SetActive(false);
    auto* blackHole = hole->AddComponent<BlackHole>();
    blackHole->state = boss;
    blackHole->targetState = soldier;
    blackHole->BombDmg = 55;
    RunFrames(1);
    blackHole->blackHolePower = 7;  // what the boss writes before it switches the hole on
    hole->transform().SetLocalScale({12, 12, 12});
    hole->SetActive(true);
    RunFrames(1);
    // The start step has replaced the 7 written above.
    EXPECT_EQ(blackHole->blackHolePower, 3.0f);
    // A pull every 0.2 s (ten or eleven in 2 s) of one frame's length × 3 each.
    RunSeconds(2);
    // Ten pulls move the soldier 0.5 and eleven 0.55. The middle, 0.525, with a tolerance of 0.03
    // accepts both.
    EXPECT_NEAR(soldier->transform().Position().z, 10 - 10.5f * 3.0f / 60, 0.03f);
    EXPECT_TRUE(soldier->hits.empty());
    EXPECT_TRUE(beside->hits.empty());

    soldier->transform().SetPosition({-2.4f, 0, 0});  // its body overlaps the 2.5 sphere
    // Without the pull the soldier stays where it was put, so the pulses alone are measured.
    blackHole->blackHolePower = 0;
    RunSeconds(3.05);
    EXPECT_EQ(soldier->hits.size(), 3u);  // one pulse a second
    for (const auto& hit : soldier->hits) EXPECT_EQ(hit.damage, 55);
    EXPECT_TRUE(beside->hits.empty());

    Kill();
    RunSeconds(3);
    EXPECT_EQ(soldier->hits.size(), 3u);
}

TEST_F(FinalBossHazards, TheBeamAimsAboutTwoSecondsFiresAboutNineAndAimsAgainAtItsInterval) {
    TargetDummy* soldier = Target({0, 0, 10});
    // The line renderer is added before the beam that draws with it, and starts off so that the
    // beam's own switching can be seen.
    bossObject->AddComponent<engine::LineRenderer>()->SetEnabled(false);
    auto* beam = bossObject->AddComponent<FinalBossBeam>();
    beam->target = &soldier->object();
    RunFrames(1);
    beam->beamInterval = 20;
    beam->StartBeam();
    engine::LineRenderer* line = bossObject->GetComponent<engine::LineRenderer>();
    RunFrames(1);
    EXPECT_TRUE(line->Enabled());
    EXPECT_EQ(line->StartWidth(), 0.3f);
    // The far end of the line lies one unit above the target's position.
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(0, 1, 10));
    soldier->transform().SetPosition({4, 0, 10});
    RunSeconds(1.9);
    EXPECT_EQ(line->StartWidth(), 0.3f);  // still aiming where the target stood
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(0, 1, 10));
    // At 2.2 seconds the beam is firing, which shows in the wider line.
    RunSeconds(0.3);
    EXPECT_EQ(line->StartWidth(), 3.0f);
    RunSeconds(1);
    // Four units at 15 a second take about 0.27 seconds, so after one second the end has caught
    // up.
    EXPECT_EQ(line->GetPosition(1), engine::Vector3(4, 1, 10));  // crept after it at 15 a second
    RunSeconds(9.3);  // 12.5 s: the 301 steps are over (each 0.03 s wait lasts whole frames)
    EXPECT_FALSE(line->Enabled());
    EXPECT_TRUE(soldier->hits.empty());  // the beam hurts nobody
    RunSeconds(7.4);  // 19.9 s
    EXPECT_FALSE(line->Enabled());
    // At 20.1 seconds the next aim has begun, so the interval counts from the start of the last
    // one and not from its end.
    RunSeconds(0.2);
    EXPECT_TRUE(line->Enabled());
    Kill();
    RunSeconds(0.2);
    EXPECT_FALSE(line->Enabled());  // both routines end at their next step
    RunSeconds(25);
    EXPECT_FALSE(line->Enabled());
}

TEST_F(FinalBossHazards, AnUltimateChargingWhenTheBossDiesStillBlastsUnlessSwitchedOff) {
    // The near body reaches in to 9.1 from the boss and the far one to 10.5, on either side of the
    // blast's range of 10.
    TargetDummy* near = Target({9.6f, 0, 0});
    TargetDummy* far = Target({11, 0, 0});
    auto* ultimate = bossObject->AddComponent<FinalBossUltimate>();
    ultimate->lightParticle = world.CreateObject("chargeGlow", &bossObject->transform());
    ultimate->bombParticle = world.CreateObject("blast", &bossObject->transform());
    ultimate->dmg = 999;
    ultimate->ExplosionRange = 10;
    ultimate->ultimateInterval = 10;
    RunFrames(1);
    ultimate->StartUltimate();
    EXPECT_TRUE(ultimate->lightParticle->ActiveSelf());
    RunSeconds(1);
    Kill();
    // At 7.9 seconds the charge is still running, and the blast comes at 8.
    RunSeconds(6.9);
    EXPECT_TRUE(near->hits.empty());
    RunSeconds(0.2);
    ASSERT_EQ(near->hits.size(), 1u);
    EXPECT_EQ(near->hits[0].damage, 999);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_TRUE(ultimate->bombParticle->ActiveSelf());
    // About 1.4 seconds after the blast both effects are off again.
    RunSeconds(1.3);
    EXPECT_FALSE(ultimate->bombParticle->ActiveSelf());
    EXPECT_FALSE(ultimate->lightParticle->ActiveSelf());
    // Twice the interval passes, so a further charge would have blasted by now.
    RunSeconds(20);
    EXPECT_EQ(near->hits.size(), 1u);  // no charge after the death

    // The boss is set alive again so that a new charge can begin.
    boss->currentState = STATE::Idle;
    ultimate->StartUltimate();
    RunSeconds(2);
    // Switched off two seconds into the charge. The ten seconds that follow run well past the
    // moment of the blast.
    ultimate->SetEnabled(false);
    RunSeconds(10);
    EXPECT_EQ(near->hits.size(), 1u);
}

}  // namespace
}  // namespace bosses
