/*
 * Checks the soldier's automatic fire: whom it targets, when it shoots and what damage it deals.
 * The fixture builds a soldier at the origin, and each test puts dummies straight into its
 * detected list, so no detection step is involved. Shots are then counted from the hits the
 * dummies record as simulated time passes.
 */
#include "battle/attack.h"

#include <gtest/gtest.h>

#include "battle/in_game_ui_manager.h"
#include "battle/player_state.h"
#include "state/data_manager.h"
#include "tests/battle/battle_fixture.h"

namespace battle {
namespace {

using state::DataManager;
using STATE = StateBase::STATE;

// A soldier with its auto-fire at the origin, reach 6, one shot a second once ready.
class AutoFire : public testing::BattleTest {
  protected:
    // The range and speed are stored before the components are created, and the one frame lets
    // their start steps run before a test adds targets.
    AutoFire() {
        DataManager::atkRange(6);
        DataManager::atkSpeed(1.05f);
        engine::Object* o = world.CreateObject("Player");
        o->SetTag("Player");
        soldier = o->AddComponent<PlayerState>();
        attack = o->AddComponent<Attack>();
        RunFrames(1);
    }
    testing::TargetDummy* Listed(const char* tag, engine::Vector3 at) {
        auto* d = Dummy(tag, at);
        soldier->detected.emplace_back(d);
        return d;
    }

    PlayerState* soldier;
    Attack* attack;
};

// The friendly unit is closest at distance 1 but has the wrong tag, so the monster at 3 is chosen
// over the one at 5. The checks fall at 0.5 s, 1.1 s and 2.1 s, which gives zero, one and two
// shots.
TEST_F(AutoFire, ShootsTheNearestListedMonsterOnceReady) {
    auto* far = Listed("Monster", {5, 0, 0});
    auto* near = Listed("Monster", {0, 0, 3});
    auto* friendly = Listed("Player", {0, 0, 1});
    RunSeconds(0.5);
    EXPECT_EQ(attack->targetState.Get(), near);
    EXPECT_EQ(soldier->currentState, STATE::Combat);
    EXPECT_TRUE(near->hits.empty()) << "the first shot comes one interval after the start";
    RunSeconds(0.6);
    EXPECT_EQ(near->hits.size(), 1u);
    RunSeconds(1.0);
    EXPECT_EQ(near->hits.size(), 2u);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_TRUE(friendly->hits.empty());
}

TEST_F(AutoFire, EqualDistancesKeepTheFirstListed) {
    auto* first = Listed("Monster", {3, 0, 0});
    auto* second = Listed("Monster", {-3, 0, 0});
    RunSeconds(1.1);
    EXPECT_EQ(attack->targetState.Get(), first);
    EXPECT_EQ(first->hits.size(), 1u);
    EXPECT_TRUE(second->hits.empty());
}

// Reach is a strict limit: a distance of 6 against a reach of 6 gives no shot, while 5.99 does.
TEST_F(AutoFire, ATargetExactlyAtReachIsOutOfReach) {
    auto* atReach = Listed("Monster", {6, 0, 0});
    RunSeconds(3);
    EXPECT_TRUE(atReach->hits.empty());
    EXPECT_EQ(soldier->currentState, STATE::Idle);
    atReach->transform().SetPosition({5.99f, 0, 0});
    RunFrames(1);
    EXPECT_EQ(atReach->hits.size(), 1u) << "the timer has run out, so the shot comes at once";
}

TEST_F(AutoFire, NoShotAndNoTurnWhileWalking) {
    auto* target = Listed("Monster", {3, 0, 0});
    const engine::Quaternion facing = soldier->transform().Rotation();
    soldier->currentState = STATE::Moving;
    RunSeconds(3);
    EXPECT_EQ(attack->targetState.Get(), target) << "targets are still chosen";
    EXPECT_TRUE(target->hits.empty());
    EXPECT_EQ(soldier->transform().Rotation(), facing);
    soldier->currentState = STATE::Idle;
    RunFrames(1);
    EXPECT_EQ(target->hits.size(), 1u);
}

TEST_F(AutoFire, BossOnlyTargetingSkipsCommonMonsters) {
    auto* common = Listed("Monster", {2, 0, 0});
    InGameUIManager::bossAttackToggleEvent.Raise(true);
    RunSeconds(2);
    EXPECT_TRUE(common->hits.empty());
    EXPECT_EQ(soldier->currentState, STATE::Idle);
    auto* boss = Listed("Monster", {4, 0, 0});
    // Type 1 is what boss-only targeting accepts; the tag stays the same as a common monster's.
    // The boss at 4 is shot although a common monster stands at 2.
    boss->type = 1;
    RunFrames(1);
    EXPECT_EQ(boss->hits.size(), 1u);
    InGameUIManager::bossAttackToggleEvent.Raise(false);
    RunSeconds(1.1);
    EXPECT_EQ(common->hits.size(), 1u);
}

TEST_F(AutoFire, CriticalHitsByTheSoldiersChance) {
    auto* target = Listed("Monster", {2, 0, 0});
    soldier->critical = 1000;  // every draw from 1 to 999 is below it
    // Shots fall at about 1, 2, 3 and 4 s, so 4.6 s holds four of them, and the further second
    // below adds the fifth.
    RunSeconds(1.1 + 3.5);
    ASSERT_EQ(target->hits.size(), 4u);
    for (const auto& h : target->hits) {
        EXPECT_EQ(h.damage, soldier->criDmg);
        EXPECT_EQ(h.kind, kCriticalHit);
    }
    // A hit is critical when the draw is below the chance. The lowest draw is 1, and 1 is not
    // below 1.
    soldier->critical = 1;  // no draw is below it
    RunSeconds(1);
    ASSERT_EQ(target->hits.size(), 5u);
    EXPECT_EQ(target->hits.back().damage, soldier->atk);
    EXPECT_EQ(target->hits.back().kind, kNormalHit);
}

TEST_F(AutoFire, EmptyAndDeadEntriesAreSkipped) {
    auto* gone = Listed("Monster", {1, 0, 0});
    auto* target = Listed("Monster", {3, 0, 0});
    // The destroyed monster was the nearer one, so its leftover entry must not use up the shot
    // meant for the one at 3.
    world.Destroy(&gone->object());
    RunSeconds(1.1);
    EXPECT_EQ(target->hits.size(), 1u);
}

}  // namespace
}  // namespace battle
