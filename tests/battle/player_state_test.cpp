/*
 * Builds a soldier in the test world and checks the fighting values it derives from stored levels
 * and owned gear. Those levels have to be stored before MakeSoldier, because the soldier assembles
 * its values during the frame that helper runs. The later tests drive it with hits, heals and a
 * raised boost, and read the outcome from its fields, the HUD's hit points and the stored injury
 * count.
 */
#include "battle/player_state.h"

#include <gtest/gtest.h>

#include "battle/attack.h"
#include "battle/game_manager.h"
#include "battle/in_game_ui_manager.h"
#include "battle/skill_manager.h"
#include "engine/nav/nav_agent.h"
#include "state/data_manager.h"
#include "tests/battle/battle_fixture.h"

namespace battle {
namespace {

using state::DataManager;

class Soldier : public testing::BattleTest {
  protected:
    // Runs one frame before returning, so the caller gets a soldier whose start-up is over. The
    // NavAgent is added ahead of PlayerState, which exposes it as agent.
    PlayerState* MakeSoldier() {
        engine::Object* o = world.CreateObject("Player");
        o->SetTag("Player");
        o->AddComponent<engine::NavAgent>();
        auto* s = o->AddComponent<PlayerState>();
        RunFrames(1);
        return s;
    }
};

TEST_F(Soldier, AssemblesItsStatisticsFromStoreAndGear) {
    struct Case {
        const char* what;
        // A lambda without captures converts to this plain function pointer, so a case can carry
        // its own store writes.
        void (*store)();
        std::int32_t critical, criticalDmg;
        std::int64_t atk, criDmg, bombAttackDmg;
    };
    // The damage columns build on each other: criDmg is atk × criticalDmg / 100 with the fraction
    // dropped, and bombAttackDmg is 20 times that result. With both pistols 20 × 3214 / 100 =
    // 642.8 becomes 642, and 642 × 20 = 12840. Bomb damage level 3 lifts the factor from 20 to 26:
    // 40 × 26 = 1040.
    const Case cases[] = {
        {"defaults", [] {}, 300, 200, 20, 40, 800},
        {"helmet", [] { DataManager::ownHelmet(true); }, 600, 200, 20, 40, 800},
        {"12.34 percent", [] { DataManager::criticalPercent(12.34f); }, 323, 200, 20, 40, 800},
        {"mech and commander pistols",
         [] {
             DataManager::ownMechPistol(true);
             DataManager::ownPistol(true);
         },
         300, 3214, 20, 642, 12840},
        {"attack 1000",
         [] {
             DataManager::atk(1000);
             DataManager::bombBulletDmgNum(0);
         },
         300, 200, 1000, 2000, 40'000},
        {"mech rifle on 95 addition",
         [] {
             DataManager::atk(1000);
             DataManager::additionDamage(95);
             DataManager::ownMechRifle(true);
         },
         300, 200, 1104, 2208, 44'160},
        {"amplifier and commander rifle",
         [] {
             DataManager::ownAmp(true);
             DataManager::ownCommanderRifle(true);
         },
         300, 200, 1'500'020, 3'000'040, 60'000'800},
        {"bomb damage level 3", [] { DataManager::bombBulletDmgNum(3); }, 300, 200, 20, 40, 1040},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store->DeleteAll();  // each case from the default store
        c.store();
        PlayerState* s = MakeSoldier();
        EXPECT_EQ(s->critical, c.critical);
        EXPECT_EQ(s->criticalDmg, c.criticalDmg);
        EXPECT_EQ(s->atk, c.atk);
        EXPECT_EQ(s->criDmg, c.criDmg);
        EXPECT_EQ(s->bombAttackDmg, c.bombAttackDmg);
        // The frame after Destroy lets the removal take effect, so the next case starts without
        // this soldier.
        world.Destroy(&s->object());
        RunFrames(1);
    }
}

TEST_F(Soldier, DefenceIntervalAndSpeed) {
    DataManager::ownArmor(true);
    DataManager::ownMechSuit(true);
    DataManager::ownGun(true);
    DataManager::walkSpd(5.7f);
    DataManager::ownBoots(true);
    PlayerState* s = MakeSoldier();
    // The 5 is the defence of a soldier without gear, the same 5 that comes off the hits in the
    // healing and dying tests.
    EXPECT_EQ(s->def, 5 + 50'000 + 1'000'000);
    EXPECT_FLOAT_EQ(s->atkSpeed, 1.0f - 0.1f - 0.05f);
    EXPECT_FLOAT_EQ(s->agent->speed, 7.7f);
    // originalSpd is a whole number, so the .7 of 7.7 is lost here and does not come back after a
    // boost.
    EXPECT_EQ(s->originalSpd, 7);
    EXPECT_EQ(s->MaxHP, 100);
    EXPECT_EQ(s->HP, 100);

    DataManager::boostLevelNum(2);
    // Raised after MakeSoldier, as the soldier must be listening by now. Level 2 means 150
    // percent: 7.7 × 1.5 = 11.55.
    SkillManager::boostAction.Raise();
    EXPECT_FLOAT_EQ(s->agent->speed, 7.7f * 150.0f / 100.0f);
    RunSeconds(6.1);
    EXPECT_FLOAT_EQ(s->agent->speed, 7);  // back to the whole-number speed
}

TEST_F(Soldier, RaisesItsCriticalDamageOnceAtStartUp) {
    std::vector<std::int64_t> seen;
    // Subscribed before the soldier exists, or the value raised during its start-up would be
    // missed. The extra second would reveal a repeat. The value is 1000 × 200 / 100 = 2000.
    auto sub = PlayerState::droneTurretSetting.Subscribe([&](std::int64_t v) { seen.push_back(v); });
    DataManager::atk(1000);
    MakeSoldier();
    RunSeconds(1);
    EXPECT_EQ(seen, std::vector<std::int64_t>{2000});
}

TEST_F(Soldier, GeneralSuitCutsIncomingDamage) {
    DataManager::ownGeneralSuit(true);
    DataManager::def(70);
    PlayerState* s = MakeSoldier();
    // The suit cuts 100 to 80 before defence is taken off, which leaves 10. The hit of 1 that
    // follows shows the floor: it still costs one point.
    s->TakeDamage(100, kNormalHit);
    EXPECT_EQ(s->HP, 90);  // max(80 - 70, 1)
    s->TakeDamage(1, kNormalHit);
    EXPECT_EQ(s->HP, 89);
}

TEST_F(Soldier, HealsUpToItsMaximumAndTellsTheHud) {
    auto* hud = world.CreateObject("HUD")->AddComponent<InGameUIManager>();
    PlayerState* s = MakeSoldier();
    hud->HP = -1;  // marks what the soldier writes
    s->TakeHeal(50);
    EXPECT_EQ(hud->HP, -1) << "a heal at full hit points changes nothing";
    // Defence takes 5 off the 45, so 40 points are lost.
    s->TakeDamage(45, kNormalHit);
    EXPECT_EQ(hud->HP, 60);
    s->TakeHeal(30);
    EXPECT_EQ(s->HP, 90);
    s->TakeHeal(30);
    EXPECT_EQ(s->HP, 100);
    EXPECT_EQ(hud->HP, 100);
}

TEST_F(Soldier, DiesOnceCountsTheInjuryAndEndsTheBattle) {
    auto* gm = world.CreateObject("GameManager")->AddComponent<GameManager>();
    auto* hud = world.CreateObject("HUD")->AddComponent<InGameUIManager>();
    engine::Object* panel = world.CreateObject("gameoverUI");
    panel->SetActive(false);
    hud->gameoverUI = panel;
    (void)gm;
    PlayerState* s = MakeSoldier();
    s->TakeDamage(1'000'000, kNormalHit);
    s->TakeDamage(1'000'000, kNormalHit);  // a hit on a dead soldier calls Die again, which returns
    EXPECT_TRUE(s->IsDead());
    EXPECT_EQ(s->HP, 0);
    // The HUD is given the result below zero, while the soldier's own HP stays at 0.
    EXPECT_EQ(hud->HP, 0.0 - (1'000'000 - 5)) << "the second hit starts from 0";
    EXPECT_EQ(DataManager::injury(), 1);
    // The two waits bracket the delay: the panel opens between 1.4 and 1.6 seconds after the
    // death.
    RunSeconds(1.4);
    EXPECT_FALSE(panel->ActiveSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(Soldier, ComingBackRestoresItsHitPoints) {
    PlayerState* s = MakeSoldier();
    s->TakeDamage(1000, kNormalHit);
    ASSERT_TRUE(s->IsDead());
    // Switching the object off and on is enough to revive the soldier; no frame has to run in
    // between.
    s->object().SetActive(false);
    s->object().SetActive(true);
    EXPECT_EQ(s->currentState, StateBase::STATE::Idle);
    EXPECT_EQ(s->HP, s->MaxHP);
}

}  // namespace
}  // namespace battle
