/*
 * Plays one fight from spawn to payout with the real units, HUD and data store, and checks that a
 * kill pays once and that wallet, totals and HUD texts agree. The starting balance is stored
 * first, then Build sets up the managers, the HUD, the pools, the soldier and the spawner. The two
 * units find each other through their own detection, and the soldier strikes the monster down with
 * no damage call from the test.
 */
#include <gtest/gtest.h>

#include "battle/game_manager.h"
#include "battle/in_game_ui_manager.h"
#include "battle/monster_spawner.h"
#include "battle/monster_state.h"
#include "battle/number_texts.h"
#include "battle/player_state.h"
#include "scenes/battle_units.h"
#include "state/data_manager.h"
#include "tests/battle/battle_fixture.h"

namespace battle {
namespace {

using state::DataManager;

// A small battlefield: the soldier, one monster from a one-monster pool, the HUD's counters
// and the bookkeeping, as a stage scene holds them.
class OneKill : public testing::BattleTest {
  protected:
    void Build(const scenes::MonsterSpec& spec) {
        world.CreateObject("DataManager")->AddComponent<state::DataManager>();
        world.CreateObject("GameManager")->AddComponent<GameManager>();
        hud = world.CreateObject("InGameUIManager")->AddComponent<InGameUIManager>();
        hud->crystalText = world.CreateObject("crystalText")->AddComponent<engine::Text>();
        hud->cosmicText = world.CreateObject("cosmicText")->AddComponent<engine::Text>();
        hud->stoneText = world.CreateObject("stoneText")->AddComponent<engine::Text>();
        scenes::CreateHpCanvas(world);
        scenes::CreateEffectPools(world);
        scenes::CreateDamageNumberPools(world);
        soldier = scenes::CreateSoldier(world, {}, {3, 0, 0})->GetComponent<PlayerState>();
        scenes::SpawnerSpec s;
        s.maxSpawn = 1;
        s.x = 1;
        s.z = 1;
        s.spawnSpeed = 1000;  // one release, at the start
        spawner =
            scenes::CreateSpawner(world, s, scenes::MonsterTemplate(spec))->GetComponent<MonsterSpawner>();
    }
    // Runs until the monster dies; returns the frames it took.
    int RunUntilDead(MonsterState* m, int maxFrames) {
        for (int f = 0; f < maxFrames; ++f) {
            if (m->IsDead()) return f;
            RunFrames(1);
        }
        return -1;
    }

    InGameUIManager* hud = nullptr;
    PlayerState* soldier = nullptr;
    MonsterSpawner* spawner = nullptr;
};

TEST_F(OneKill, AKillPaysExactlyItsPayoutAndTheMonsterGoesBack) {
    scenes::MonsterSpec spec;
    spec.hp = 50;
    spec.atk = 0;
    spec.reward = 7.3;
    // Both payouts are made certain: 10000 is a sure chance, and 5000 is doubled to it. The
    // rewards are doubled too, so 4 cosmic pay 8 and 3 stones pay 6 tickets.
    spec.cosmicPercent = 10000;
    spec.cosmicReward = 4;
    spec.isHighLevel = true;
    spec.stonePercent = 5000;
    spec.stoneReward = 3;
    spec.questIndex = 1;
    DataManager::crystal(1000);
    Build(spec);
    RunFrames(2);
    // The pointer stays usable after the death, because the pool switches the monster off and does
    // not destroy it.
    auto* m = world.FindFirst<MonsterState>();
    ASSERT_TRUE(m);
    ASSERT_EQ(soldier->detected.size(), 1u) << "the soldier's volume lists the monster";
    ASSERT_EQ(m->detected.size(), 1u) << "and the monster the soldier";

    ASSERT_GT(RunUntilDead(m, 60 * 10), 0);
    // The template reward × 150 / 100, × 2 for the ad-free status, × the event multiplier (1).
    const double payout = 7.3 * 150 / 100 * 2;
    // The sums are compared without a tolerance, so payout is worked out in the order given above.
    // It comes to 21.9, which makes the balance 1021.9.
    EXPECT_EQ(DataManager::crystal(), 1000 + payout);
    EXPECT_EQ(DataManager::earnCrystal(), payout);
    EXPECT_EQ(DataManager::killMonster(), 1);
    EXPECT_EQ(DataManager::quest1(), 1);
    EXPECT_EQ(DataManager::cosmic(), 8);
    EXPECT_EQ(DataManager::earnCosmic(), 8);
    EXPECT_EQ(DataManager::mysticTicket(), 6);
    // The balance of 1021.9 is shown without its fraction, as 1,021.
    EXPECT_EQ(hud->crystalText->text, fDoubleToStringNumber(1000 + payout));
    EXPECT_EQ(hud->cosmicText->text, "8");
    EXPECT_EQ(hud->stoneText->text, "6");

    // 0.95 s and then 0.1 s lie just before and just after the one second the body stays.
    RunSeconds(0.95);
    EXPECT_TRUE(m->object().ActiveSelf());
    RunSeconds(0.1);
    EXPECT_FALSE(m->object().ActiveSelf());
    EXPECT_TRUE(spawner->m_queue.Contains(&m->object()));
    // Two more seconds show that nothing is paid or counted again once the monster is back in its
    // pool.
    RunSeconds(2);
    EXPECT_TRUE(soldier->detected.empty()) << "the dead monster has left the soldier's list";
    EXPECT_EQ(DataManager::killMonster(), 1);
}

}  // namespace
}  // namespace battle
