/*
 * Drives the mech's attack machine through simulated frames and checks which weapon fires, when it
 * fires and where its projectiles go. Each test builds an arena for one difficulty, places a
 * soldier, sets ready flags and delays on the machine, runs time, and then reads the flags, the
 * soldier's recorded hits and the object pools. A pool's waiting count tells how many shots are
 * out: the shortfall from the full size is the number in use. The machine, boss, mech and pools
 * come from the shared fixture, so MakeArena has to run before a test touches them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "bosses/guide_missile.h"
#include "bosses/mech_bombs.h"
#include "engine/nav/nav_agent.h"
#include "tests/bosses/battle_roid_fixture.h"

namespace bosses {
namespace {

class MechAttackMachine : public testing::BattleRoidTest {
  protected:
    // A cleared ready flag then stays cleared, so it proves that the weapon was chosen even when
    // it is read seconds later.
    void Quiet() {
        // Long re-arm delays so that each weapon fires once within a test.
        machine->bombDelay = machine->clusterDelay = machine->guideDelay = 1000;
        boss->atkSpeed = 1000;
    }
    // The cast to int lets the tests compare the count with plain literals without mixing signed
    // and unsigned values.
    int Waiting(battle::ObjectPool& q) const { return static_cast<int>(q.Waiting()); }
};

TEST_F(MechAttackMachine, PriorityIsSalvoThenRedThenClusterThenBasicHitOneAtATime) {
    MakeArena(0);
    auto* soldier = Soldier({0, 0, 5});
    Quiet();
    machine->missileReady = machine->bombReady = machine->clusterBombReady = machine->atkReady = true;
    RunFrames(2);
    EXPECT_FALSE(machine->missileReady);
    EXPECT_TRUE(machine->isAttacking);
    EXPECT_TRUE(machine->bombReady && machine->clusterBombReady && machine->atkReady) << "the others wait";
    // The steps follow the attacks: the salvo is over within 1.7 s, and each 2.1 s step covers one
    // bomb's aim (41 updates 0.05 s apart make 2.05 s for the red bomb), so the checks fall just
    // after the next weapon was chosen.
    RunSeconds(1.7);  // the salvo animation ends
    EXPECT_EQ(Waiting(pools->guideMissile_queue), 0) << "a full salvo takes all twelve";
    EXPECT_FALSE(machine->bombReady) << "then the red bomb";
    EXPECT_TRUE(machine->clusterBombReady);
    RunSeconds(2.1);
    EXPECT_EQ(Waiting(pools->redBomb_queue), 2);
    EXPECT_FALSE(machine->clusterBombReady) << "then the cluster bomb";
    EXPECT_TRUE(machine->atkReady);
    RunSeconds(2.1);
    EXPECT_EQ(Waiting(pools->clusterBomb_queue), 2);
    EXPECT_FALSE(machine->atkReady) << "then the basic hit";
    // Hits are told apart by amount: a red bomb carries 400 times boss->atk and a missile 1000
    // times, so neither is counted as the basic hit.
    EXPECT_EQ(Hits(soldier, boss->atk), 1);
}

TEST_F(MechAttackMachine, WalksOnlyWhenTheTargetIsStrictlyBeyondReach) {
    MakeArena(0);
    auto* soldier = Soldier({0, 0, 8});  // exactly at reach 8
    auto* agent = mech->GetComponent<engine::NavAgent>();
    RunFrames(1);
    EXPECT_TRUE(agent->isStopped);
    EXPECT_EQ(boss->currentState, battle::StateBase::STATE::Combat);
    RunSeconds(2.1);
    EXPECT_EQ(Hits(soldier, boss->atk), 1) << "first armed after atkSpeed, hit from where it stands";
    RunSeconds(0.5);  // the blow's animation ends it
    ASSERT_FALSE(machine->isAttacking);

    soldier->transform().SetPosition({0, 0, 20});
    RunFrames(1);
    EXPECT_FALSE(agent->isStopped);
    EXPECT_FLOAT_EQ(agent->Destination().z, 20);
    EXPECT_TRUE(mech->GetComponent<engine::Animator>()->GetBool("IsRun"));

    // Emptying the detected list takes the target away while the soldier itself stays in the
    // world.
    boss->detected.clear();
    RunFrames(1);
    EXPECT_TRUE(agent->isStopped);
    EXPECT_EQ(boss->currentState, battle::StateBase::STATE::Idle);
    EXPECT_FALSE(machine->targetState);
}

TEST_F(MechAttackMachine, AShieldHoldsTheHardMechButNotTheVeryHardOne) {
    for (int difficulty : {1, 2}) {
        SCOPED_TRACE(difficulty);
        MakeArena(difficulty);
        auto* soldier = Soldier({0, 0, 40});
        Quiet();
        // Hard starts with the red bomb ready, and it outranks the basic hit; left ready, its aim
        // would come first and no blow would land within two frames.
        machine->bombReady = false;
        machine->isShieldOn = true;
        machine->atkReady = true;
        auto* agent = mech->GetComponent<engine::NavAgent>();
        RunFrames(2);
        if (difficulty == 1) {
            EXPECT_TRUE(agent->isStopped);
            EXPECT_EQ(Hits(soldier, boss->atk), 1) << "the standing mech hits a target at any distance";
        } else {
            // At 40 units the soldier is far beyond reach, so a mech that may still walk
            // approaches and does not strike.
            EXPECT_FALSE(agent->isStopped);
            EXPECT_TRUE(soldier->hits.empty());
        }
    }
}

TEST_F(MechAttackMachine, RedBombAimsFortyOneTimesThenFiresAtTheTargetsLatestPlace) {
    MakeArena(1);  // Hard: the red bomb is ready at once
    auto* soldier = Soldier({0, 0, 6});
    machine->bombDelay = 3;
    RunFrames(2);
    ASSERT_TRUE(machine->isAttacking);
    engine::LineRenderer* line = machine->bombLineRenderer.Get();
    EXPECT_TRUE(line->Enabled());
    EXPECT_FLOAT_EQ(line->GetPosition(1).y, 1) << "one unit above the target";
    // The soldier moves a little every frame; the bomb goes where it stood last.
    float x = 0;
    int frames = 0;
    while (machine->isAttacking && frames < 60 * 4) {
        // The soldier is moved before the frame runs, so when the loop ends x is the place the
        // machine saw in the frame that ended the aim.
        x = static_cast<float>(++frames) * 0.01f;
        soldier->transform().SetPosition({x, 0, 6});
        RunFrames(1);
    }
    // 2.05 s are 123 frames at 60 a second; three are allowed for the frames run before the loop
    // and for rounding, which leaves at least 120.
    EXPECT_GE(frames, 2.05 * 60 - 3) << "41 aim updates 0.05 s apart";
    EXPECT_FALSE(line->Enabled());
    ASSERT_EQ(Waiting(pools->redBomb_queue), 2);
    MechBomb* bomb = nullptr;
    // FindAll returns the active objects only, so the two bombs still waiting in the pool are not
    // seen and the one found is the bomb just fired.
    for (auto* b : world.FindAll<MechBomb>()) bomb = b;
    ASSERT_NE(bomb, nullptr);
    EXPECT_FLOAT_EQ(bomb->targetPosition.x, x);
    EXPECT_FLOAT_EQ(bomb->targetPosition.y, 0);
    EXPECT_EQ(bomb->dmg, boss->atk * 400);
    RunSeconds(2.95);
    EXPECT_FALSE(machine->bombReady);
    RunSeconds(0.1);
    // A re-armed bomb may be taken up for a new aim in the same frame, which clears bombReady
    // again; isAttacking covers that case.
    EXPECT_TRUE(machine->bombReady || machine->isAttacking) << "re-armed bombDelay after the firing";
}

TEST_F(MechAttackMachine, ATargetThatVanishesEndsTheAimWithoutABombAndTheWeaponReArms) {
    MakeArena(1);
    Soldier({0, 0, 6});
    machine->bombDelay = 1;
    RunFrames(2);
    ASSERT_TRUE(machine->isAttacking);
    // One second is about halfway through the 2.05 s aim, so the target is lost while the line is
    // still being drawn.
    RunSeconds(1);
    boss->detected.clear();  // the soldier left the mech's sight
    RunSeconds(0.1);
    EXPECT_FALSE(machine->isAttacking);
    EXPECT_FALSE(machine->bombLineRenderer->Enabled());
    EXPECT_EQ(Waiting(pools->redBomb_queue), 3);
    RunSeconds(1);
    EXPECT_TRUE(machine->bombReady);
}

TEST_F(MechAttackMachine, SalvoLeavesBothLaunchPointsInItsPatternAndSkipsMissilesWithoutATarget) {
    MakeArena(0);
    Soldier({0, 0, 5});
    Quiet();
    machine->missileReady = true;
    RunFrames(2);
    RunSeconds(0.36);  // four missiles out
    std::vector<GuideMissile*> out;
    for (auto* m : world.FindAll<GuideMissile>()) out.push_back(m);
    ASSERT_EQ(out.size(), 4u);
    boss->detected.clear();
    RunSeconds(1.5);
    // Twelve in the pool less the four already launched leaves eight that were never taken.
    EXPECT_EQ(Waiting(pools->guideMissile_queue), 8) << "the missiles after the target left are skipped";
    EXPECT_FALSE(machine->isAttacking) << "the salvo still ends";
    EXPECT_EQ(out[0]->dmg, boss->atk * 1000);
}

TEST_F(MechAttackMachine, SalvoPositionsFollowTheLaunchPoints) {
    MakeArena(0);
    Soldier({0, 0, -5});  // straight ahead: the mech does not turn meanwhile
    Quiet();
    RunFrames(1);
    // Each missile is read in the frame it leaves, before its first physics step.
    std::vector<engine::Vector3> starts;
    // Missiles are told apart by address, which works because twelve launches use twelve different
    // pool objects and none is reused meanwhile.
    std::vector<const GuideMissile*> seen;
    auto collect = [&] {
        for (auto* m : world.FindAll<GuideMissile>())
            if (std::find(seen.begin(), seen.end(), m) == seen.end()) {
                seen.push_back(m);
                starts.push_back(m->transform().Position());
            }
    };
    machine->StartLaunchCoroutine();  // the salvo animation's event
    // Collecting once before any frame catches a missile that leaves inside the call itself, while
    // it is still at its launch point.
    collect();
    for (int frame = 0; frame < 120 && starts.size() < 12; ++frame) {
        RunFrames(1);
        collect();
    }
    ASSERT_EQ(starts.size(), 12u);
    const engine::Vector3 left = machine->leftMissile->transform().Position();
    const engine::Vector3 right = machine->rightMissile->transform().Position();
    // Missiles 0 to 5 belong to the left point and 6 to 11 to the right. The offsets fit rows of
    // three, 0.35 apart, with the second row 0.5 lower: 4 is the second row's middle one (0.35,
    // 0.5), and 11 is the right point's sixth (0.7, 0.5).
    const struct {
        int i;
        engine::Vector3 expected;
    } cases[] = {{0, left},
                 {2, left - engine::Vector3{0.7f, 0, 0}},
                 {4, left - engine::Vector3{0.35f, 0.5f, 0}},
                 {6, right},
                 {11, right - engine::Vector3{0.7f, 0.5f, 0}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.i);
        EXPECT_NEAR(starts[c.i].x, c.expected.x, 1e-4);
        EXPECT_NEAR(starts[c.i].y, c.expected.y, 1e-4);
        EXPECT_NEAR(starts[c.i].z, c.expected.z, 1e-4);
    }
}

TEST_F(MechAttackMachine, AFourthBasicHitWithinTwoSecondsShowsNoEffectButStillHurts) {
    MakeArena(0);
    auto* soldier = Soldier({0, 0, 5});
    boss->atkSpeed = 0.5f;
    machine->atkReady = true;
    // The extra 0.05 s keeps the checks away from the moments of the hits: they fall at about 1.6
    // s and 2.1 s. Three effects exist and each is out for 2 s, so the hit at 1.5 s finds none and
    // the one at 2.0 s gets the first one back.
    RunSeconds(0.05);
    RunSeconds(1.55);  // hits at 0, 0.5, 1.0, 1.5
    EXPECT_EQ(Hits(soldier, boss->atk), 4);
    EXPECT_EQ(Waiting(pools->bombParticle_queue), 0) << "the fourth hit found no effect";
    RunSeconds(0.5);  // the first effect is back, then the fifth hit takes it
    EXPECT_EQ(Hits(soldier, boss->atk), 5);
}

}  // namespace
}  // namespace bosses
