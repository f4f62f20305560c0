/*
 * Tests two support units, the healing drone and the placed turret, along with the skill events
 * that drive them. Stored upgrades are set before MakeSoldier, since the units take their values
 * from them, and the skills are triggered by raising SkillManager's static events. Healing is
 * observed as changes in the soldier's hit points frame by frame, and turret fire as hits recorded
 * on a dummy monster. Time windows end slightly before or after a tick or expiry, so the counts do
 * not depend on the exact frame.
 */
#include <gtest/gtest.h>

#include <limits>

#include "battle/detector.h"
#include "battle/in_game_ui_manager.h"
#include "battle/medic.h"
#include "battle/skill_manager.h"
#include "battle/turret.h"
#include "engine/physics/capsule_collider.h"
#include "tests/battle/support_units_fixture.h"

namespace battle {
namespace {

using DM = state::DataManager;

class MedicAndTurret : public testing::SupportUnitsTest {
  protected:
    // The soldier at 1,000 of its 10^9 hit points, with its healing drone.
    MedicHeal* Medic() {
        DM::ownMedic(true);
        DM::def(1000);
        DM::hp(1e9);
        MakeSoldier();
        // Far below the maximum, so no heal in these tests is cut short by the cap.
        soldier->HP = 1000;
        // Null if no drone was created, which is why the first test asserts the result.
        return world.FindFirst<MedicHeal>();
    }
    // Hit-point gains of the soldier over `seconds`, sampled every frame.
    std::vector<double> Heals(double seconds) {
        std::vector<double> gains;
        double last = soldier->HP;
        const double end = world.clock().time + seconds;
        while (world.clock().time < end) {
            RunFrames(1);
            // Only the difference between frames is seen: two heals in one frame would appear as a
            // single sum, and damage as a negative entry.
            if (soldier->HP != last) gains.push_back(soldier->HP - last);
            last = soldier->HP;
        }
        return gains;
    }
};

TEST_F(MedicAndTurret, HealsOnItsTimerAndHarderDuringAnIntenseHeal) {
    MedicHeal* heal = Medic();
    ASSERT_NE(heal, nullptr);
    EXPECT_EQ(heal->healAmount, 500);
    // One heal every 2 s gives four in 8.3 s.
    EXPECT_EQ(Heals(8.3), (std::vector<double>{500, 500, 500, 500}));
    EXPECT_EQ(heal->playerState.Get(), soldier);
    SkillManager::healAction.Raise();
    EXPECT_EQ(heal->healAmount, 25000);
    EXPECT_TRUE(heal->healIntenseParticle->IsPlaying());
    // Fifty times 500. The window closes just before the 5 s of the intense heal are up and holds
    // two ticks.
    EXPECT_EQ(Heals(4.9), (std::vector<double>{25000, 25000}));
    EXPECT_EQ(Heals(4), (std::vector<double>{500, 500})) << "back to its normal heal 5 s after";
    EXPECT_FALSE(heal->healIntenseParticle->IsPlaying());
    EXPECT_TRUE(heal->lineRenderer->Enabled()) << "the beam is on the soldier";
}

TEST_F(MedicAndTurret, OverlappingIntenseHealsMultiplyAndTheFirstEndRestores) {
    MedicHeal* heal = Medic();
    SkillManager::healAction.Raise();
    RunSeconds(2);
    SkillManager::healAction.Raise();
    EXPECT_EQ(heal->healAmount, 500 * 50 * 50);
    // 5.1 s after the first raise and 3.1 s after the second: the first end puts the normal amount
    // back although the second heal is still running.
    RunSeconds(3.1);
    EXPECT_EQ(heal->healAmount, 500);
    // Now the second has ended as well. It must leave 500 as it is and not reduce it again.
    RunSeconds(2);
    EXPECT_EQ(heal->healAmount, 500);
}

TEST_F(MedicAndTurret, IntenseHealOfHugeLevelsSaturates) {
    DM::healIntenseAmountNum(std::numeric_limits<std::int32_t>::max());
    DM::ownHealKit(true);
    DM::ownHealAmp(true);
    MedicHeal* heal = Medic();
    EXPECT_EQ(heal->healAmount, 5000);
    SkillManager::healAction.Raise();
    SkillManager::healAction.Raise();
    // The product stops at the largest 64-bit value; wrapping round could turn the heal negative.
    EXPECT_EQ(heal->healAmount, std::numeric_limits<std::int64_t>::max());
}

TEST_F(MedicAndTurret, HealingGearRaisesTheHealAndTheVolume) {
    DM::ownHealKit(true);
    DM::ownHealAmp(true);
    DM::ownHealingRifle(true);
    DM::medicDelay(1.5f);
    DM::medicSpd(9);
    MedicHeal* heal = Medic();
    const auto* state = world.FindFirst<MedicState>();
    // The kit and the amp alone give 5000 in the test above, so the rifle does not change the
    // amount.
    EXPECT_EQ(state->atk, 500 * 2 * 5);
    EXPECT_FLOAT_EQ(state->atkSpeed, 1.5f);
    EXPECT_FLOAT_EQ(state->GetComponent<engine::CapsuleCollider>()->radius, table.medicRadius * 3);
    EXPECT_FLOAT_EQ(state->GetComponent<engine::NavAgent>()->speed, 9);
    // With a delay of 1.5 s the ticks fall at about 1.5 and 3 s.
    EXPECT_EQ(Heals(3.1), (std::vector<double>{5000, 5000}));
    EXPECT_EQ(heal->healAmount, 5000);
}

TEST_F(MedicAndTurret, PicksAUnitOnlyWhenOneIsListedAndKeepsIt) {
    MedicHeal* heal = Medic();
    auto* other = Dummy("Player", {0, 0, 0});
    AIDetector* volume = heal->detector.Get();
    ASSERT_NE(volume, nullptr);
    // The other unit is listed first, so a drone that simply took the first entry would be caught.
    volume->detected = {other, soldier};
    // Drops the unit picked earlier; a held unit would be kept and hide the rule being tested.
    heal->playerState.Reset();
    RunSeconds(0.1);
    EXPECT_EQ(heal->playerState.Get(), nullptr) << "two listed, none held: nobody is picked";
    volume->detected = {soldier};
    RunSeconds(0.1);
    EXPECT_EQ(heal->playerState.Get(), soldier);
    volume->detected = {other, soldier};
    RunSeconds(0.1);
    EXPECT_EQ(heal->playerState.Get(), soldier) << "the held unit stays held";
    volume->detected.clear();
    RunSeconds(0.05);
    EXPECT_EQ(heal->playerState.Get(), nullptr);
    EXPECT_FALSE(heal->lineRenderer->Enabled());
}

TEST_F(MedicAndTurret, AtFullHitPointsTheTicksChangeNothing) {
    Medic();
    soldier->HP = soldier->MaxHP;
    // Two ticks fall into 4.1 s, but the points are capped at the maximum, so no gain appears.
    EXPECT_TRUE(Heals(4.1).empty());
}

TEST_F(MedicAndTurret, TurretHitsForItsShareOfTheCriticalDamageUntilRemoved) {
    DM::criticalDamage(200);
    MakeSoldier();
    auto* target = Monster({1, 0, 8});
    SkillManager::turretAction.Raise();
    auto* turret = world.FindFirst<TurretState>();
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->transform().Position(), soldier->transform().Position() + engine::Vector3(1, 0, 0));
    EXPECT_EQ(turret->atk, 4000);
    EXPECT_FLOAT_EQ(turret->atkSpeed, 1);
    EXPECT_EQ(turret->reach, 12);
    // Just short of the 10 s the turret stands without a duration upgrade.
    RunSeconds(9.9);
    ASSERT_FALSE(target->hits.empty());
    for (const auto& h : target->hits) {
        EXPECT_EQ(h.damage, 4000);
        EXPECT_EQ(h.kind, kSkillHit);
    }
    // At one shot a second about nine fit into the time; asking for eight leaves room for a late
    // first shot.
    EXPECT_GE(target->hits.size(), 8u);
    EXPECT_NE(world.FindFirst<TurretState>(), nullptr);
    RunSeconds(0.2);
    EXPECT_EQ(world.FindFirst<TurretState>(), nullptr) << "removed turretDuration + 10 s after it was placed";
}

TEST_F(MedicAndTurret, APlacedTurretReplacesTheOneStanding) {
    DM::turretDuration(5);  // 15 s
    DM::turretDelay(4);     // 0.8 s between shots
    MakeSoldier();
    SkillManager::turretAction.Raise();
    RunSeconds(5);
    // The soldier moves so that the new turret can be told from the old one by its position.
    soldier->transform().SetPosition({3, 0, 0});
    SkillManager::turretAction.Raise();
    RunFrames(1);
    // True includes switched-off objects, so a replaced turret that was merely hidden would be
    // counted too.
    auto turrets = world.FindAll<TurretState>(true);
    ASSERT_EQ(turrets.size(), 1u) << "at most one stands";
    EXPECT_EQ(turrets[0]->transform().Position(), (engine::Vector3{4, 0, 0}));
    EXPECT_FLOAT_EQ(turrets[0]->atkSpeed, 0.8f);
    // 19.8 s after the first turret was placed, past its 15 s, but only 14.8 s into the second
    // one's.
    RunSeconds(14.8);
    EXPECT_NE(world.FindFirst<TurretState>(), nullptr) << "the earlier one's removal does not cut it short";
    RunSeconds(0.3);
    EXPECT_TRUE(world.FindAll<TurretState>(true).empty()) << "none left behind";
}

TEST_F(MedicAndTurret, TurretWithBossOnlyTargetingAndNoBossHoldsFire) {
    MakeSoldier();
    auto* target = Monster({1, 0, 8});
    SkillManager::turretAction.Raise();
    // Lets the turret run a frame first, so it is in place when the toggle event is raised.
    RunFrames(1);
    InGameUIManager::bossAttackToggleEvent.Raise(true);
    RunSeconds(3);
    // The monster stands where the earlier test's target was hit repeatedly, so the silence comes
    // from the boss-only setting.
    EXPECT_TRUE(target->hits.empty());
}

}  // namespace
}  // namespace battle
