/*
 * Follows monsters and stage bosses from their start to their removal and checks what they pay,
 * how hits wear them down and what becomes of the body and its health bar. Gear and upgrades are
 * stored before the unit is created, because its rewards are already multiplied once it has
 * started. After the killing hit the payouts are read back from DataManager. A pooled monster
 * returns to its spawner's queue about a second later; bosses, monsters marked notRecycle and
 * those whose spawner is gone are destroyed together with their bar.
 */
#include "battle/monster_state.h"

#include <gtest/gtest.h>

#include "battle/boss_monster_state.h"
#include "battle/currency_crates.h"
#include "battle/damage_text_manager.h"
#include "battle/game_manager.h"
#include "battle/in_game_ui_manager.h"
#include "battle/monster_hp_bar.h"
#include "battle/monster_spawner.h"
#include "battle/pickup_labels.h"
#include "scenes/battle_units.h"
#include "state/data_manager.h"
#include "tests/battle/battle_fixture.h"

namespace battle {
namespace {

using state::DataManager;
using STATE = StateBase::STATE;

class Monsters : public testing::BattleTest {
  protected:
    // The canvas, the number pools and the GameManager come first and get a frame to start, so
    // that they are ready when the first unit appears.
    Monsters() {
        scenes::CreateHpCanvas(world);
        scenes::CreateDamageNumberPools(world);
        world.CreateObject("GameManager")->AddComponent<GameManager>();
        RunFrames(1);
    }
    // A monster released from a one-monster spawner far from everything.
    MonsterState* Spawned(const scenes::MonsterSpec& spec) {
        // One monster and a spawn speed of 1000 give a single release at the start. Later releases
        // in these tests come from calling GetQueue by hand.
        scenes::SpawnerSpec s;
        s.maxSpawn = 1;
        s.spawnSpeed = 1000;
        s.position = {100, 0, 100};
        spawner = scenes::CreateSpawner(world, s, scenes::MonsterTemplate(spec))->GetComponent<SpawnerPool>();
        RunFrames(2);
        auto* m = world.FindFirst<MonsterState>();
        EXPECT_TRUE(m && m->Started());
        return m;
    }
    // Without gear a spawned monster turns these values into a reward of 10 × 150 / 100 × 2 = 30,
    // cosmic 2, stone 2 and a stone chance of 200. The tests below expect these results unless
    // they change the values.
    static scenes::MonsterSpec Spec() {
        scenes::MonsterSpec spec;
        spec.hp = 100;
        spec.def = 0;
        spec.reward = 10;
        spec.cosmicReward = 1;
        spec.stoneReward = 1;
        spec.stonePercent = 100;
        return spec;
    }
    SpawnerPool* spawner = nullptr;
};

TEST_F(Monsters, PayoutMultipliers) {
    struct Case {
        const char* what;
        void (*store)();
        double reward;
        std::int32_t cosmic, stone, stonePercent;
    };
    const Case cases[] = {
        {"no gear", [] {}, 30, 2, 2, 200},
        {"general helmet", [] { DataManager::ownGeneralHelmet(true); }, 30, 2, 4, 200},
        {"plasma helmet", [] { DataManager::ownPlasmaHelmet(true); }, 30, 6, 2, 200},
        {"cosmic station 3 and mystic lab 5",
         [] {
             DataManager::ownCosmicStation(true);
             DataManager::cosmicStationUpgrade(3);
             DataManager::ownMysticLab(true);
             DataManager::mysticLabUpgrade(5);
         },
         30, 4, 4, 200},  // 1.8 × 2 = 3.6 gives 4; 2.0 × 2 = 4
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Wipes the gear of the case before. Otherwise the general helmet would still be owned in
        // the plasma helmet case and give 4 stones where 2 are expected.
        store->DeleteAll();
        c.store();
        MonsterState* m = Spawned(Spec());
        EXPECT_EQ(m->reward, c.reward);
        EXPECT_EQ(m->cosmicReward, c.cosmic);
        EXPECT_EQ(m->stoneReward, c.stone);
        EXPECT_EQ(m->stonePercent, c.stonePercent);
        // Takes this case's monster away with its spawner, so that FindFirst in the next Spawned
        // call finds the new one. The frame lets the destruction take effect.
        world.Destroy(&spawner->object());
        RunFrames(1);
    }
}

TEST_F(Monsters, CosmicStationRoundsItsProduct) {
    DataManager::ownCosmicStation(true);
    DataManager::cosmicStationUpgrade(3);
    auto spec = Spec();
    spec.cosmicReward = 5;  // doubled to 10, then 1.8 × 10
    EXPECT_EQ(Spawned(spec)->cosmicReward, 18);
}

TEST_F(Monsters, PenetrationLowersDefenceOnce) {
    DataManager::penetrante(25);
    auto spec = Spec();
    spec.def = 1000;
    MonsterState* m = Spawned(spec);
    // A penetration of 25 takes 25 percent off: 1000 becomes 750.
    EXPECT_EQ(m->def, 750);
    m->TakeDamage(1'000'000, kNormalHit);
    // The body stays for about a second after death; 1.1 s is enough for it to be back in the
    // queue.
    RunSeconds(1.1);
    EXPECT_EQ(spawner->m_queue.Waiting(), 1u);
    // The pool holds just this monster, so the same object comes out again and m still points to
    // it.
    spawner->GetQueue();
    RunFrames(2);
    EXPECT_EQ(m->currentState, STATE::Idle);
    EXPECT_EQ(m->HP, 100);
    EXPECT_EQ(m->hpSlider->Value(), 1);
    EXPECT_TRUE(m->hpBar->ActiveSelf());
    EXPECT_EQ(m->def, 750) << "a recycled monster is not lowered or multiplied again";
    EXPECT_EQ(m->reward, 30);
}

TEST_F(Monsters, HitsTakeAtLeastOneAndShowIt) {
    auto spec = Spec();
    spec.def = 15;
    MonsterState* m = Spawned(spec);
    auto* numbers = DamageTextManager::instance();
    // Defence is subtracted and the result is at least 1: 10 - 15 counts as 1 (HP 99), 65 - 15 as
    // 50 (HP 49) and 16 - 15 as 1 (HP 48). Each kind of hit takes its number from a queue of its
    // own, so one normal hit leaves 199 waiting there and one critical hit 149 in the other.
    m->TakeDamage(10, kNormalHit);
    EXPECT_EQ(m->HP, 99);
    EXPECT_EQ(numbers->m_queue.Waiting(), 199u);
    m->TakeDamage(65, kCriticalHit);
    EXPECT_EQ(m->HP, 49);
    EXPECT_FLOAT_EQ(m->hpSlider->Value(), 0.49f);
    EXPECT_EQ(numbers->m_Criqueue.Waiting(), 149u);
    // The flag is stored before the event is raised, so a listener that reads it finds the new
    // value.
    DataManager::offText(true);
    InGameUIManager::DmgTextOff.Raise();
    m->TakeDamage(16, kSkillHit);
    EXPECT_EQ(m->HP, 48);
    EXPECT_EQ(numbers->m_skillQueue.Waiting(), 50u) << "no number while numbers are off";
}

TEST_F(Monsters, DeathPaysOnceAndGoesBackToItsPool) {
    auto spec = Spec();
    spec.cosmicPercent = 10000;
    spec.isHighLevel = true;
    spec.stonePercent = 5000;  // doubled: always pays
    spec.questIndex = 3;
    MonsterState* m = Spawned(spec);
    // Zeroed so that the balance equals the payout alone: 10 × 1.5 × 2 = 30. The cosmic reward and
    // the mystic tickets, which come from stoneReward, are each 1 doubled to 2.
    DataManager::crystal(0);
    m->TakeDamage(1000, kNormalHit);
    m->TakeDamage(1000, kNormalHit);  // a dead unit ignores hits: nothing is paid twice
    EXPECT_EQ(m->currentState, STATE::Dead);
    EXPECT_EQ(DataManager::crystal(), 30);
    EXPECT_EQ(DataManager::earnCrystal(), 30);
    EXPECT_EQ(DataManager::killMonster(), 1);
    EXPECT_EQ(DataManager::quest3(), 1);
    EXPECT_EQ(DataManager::cosmic(), 2);
    EXPECT_EQ(DataManager::earnCosmic(), 2);
    EXPECT_EQ(DataManager::mysticTicket(), 2);
    EXPECT_EQ(world.FindAll<CosmicText>().size(), 1u);
    EXPECT_EQ(world.FindAll<DarkStoneText>().size(), 1u);
    // 0.9 s and then 0.2 s close in on the one second for which the body stays active.
    RunSeconds(0.9);
    EXPECT_TRUE(m->object().ActiveSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(m->object().ActiveSelf());
    EXPECT_FALSE(m->hpBar->ActiveSelf());
    EXPECT_TRUE(spawner->m_queue.Contains(&m->object()));
}

TEST_F(Monsters, PaysWithoutLabelsWhileNumbersAreOff) {
    // The switch hides the label only; the 2 cosmic still reach the wallet.
    DataManager::offText(true);
    auto spec = Spec();
    spec.cosmicPercent = 9999;
    MonsterState* m = Spawned(spec);
    m->TakeDamage(1000, kNormalHit);
    EXPECT_EQ(DataManager::cosmic(), 2);
    EXPECT_TRUE(world.FindAll<CosmicText>().empty());
}

TEST_F(Monsters, AChanceOfZeroNeverPays) {
    auto spec = Spec();
    spec.cosmicPercent = 0;
    spec.isHighLevel = true;
    spec.stonePercent = 0;
    MonsterState* m = Spawned(spec);
    // Kills the same recycled monster 30 times. The 1.1 s must pass before GetQueue, because until
    // then the body is not back in the queue.
    for (int i = 0; i < 30; ++i) {
        m->TakeDamage(1000, kNormalHit);
        RunSeconds(1.1);
        spawner->GetQueue();
        RunFrames(1);
    }
    EXPECT_EQ(DataManager::killMonster(), 30);
    EXPECT_EQ(DataManager::cosmic(), 0);
    EXPECT_EQ(DataManager::mysticTicket(), 0);
}

TEST_F(Monsters, WithoutItsSpawnerAMonsterIsDestroyedWithItsBar) {
    MonsterState* m = Spawned(Spec());
    // Handles turn false once their object is destroyed. The plain pointer m does not, so it must
    // not be used after the unit is gone.
    engine::Handle<engine::Object> bar = m->hpBar;
    engine::Handle<engine::Object> unit = &m->object();
    // Moved out from under its spawner, then the spawner is gone.
    m->transform().SetParent(nullptr);
    world.Destroy(&spawner->object());
    RunFrames(1);
    // Proves the unit outlived its spawner; as its child it would have been destroyed with it.
    ASSERT_TRUE(unit);
    m->TakeDamage(1000, kNormalHit);
    RunSeconds(1.1);
    EXPECT_FALSE(unit);
    EXPECT_FALSE(bar);
}

TEST_F(Monsters, NotRecycledMonstersTakeTheirBarWithThem) {
    auto spec = Spec();
    spec.notRecycle = true;
    MonsterState* m = Spawned(spec);
    engine::Handle<engine::Object> bar = m->hpBar;
    engine::Handle<engine::Object> unit = &m->object();
    ASSERT_TRUE(bar);
    m->TakeDamage(1000, kNormalHit);
    RunSeconds(1.1);
    EXPECT_FALSE(unit);
    EXPECT_FALSE(bar);
    EXPECT_EQ(spawner->m_queue.Waiting(), 0u);
}

class StageBoss : public Monsters {
  protected:
    // The death test meets bossIndex 4 again as the flag boss4 and the boss counter quest22, while
    // the field counter quest4 stays at 0. Only the crate chance differs between the tests.
    BossMonsterState* Boss(std::int32_t crateChance) {
        scenes::BossSpec spec;
        spec.hp = 500;
        spec.reward = 100;
        spec.cosmicReward = 3;
        spec.stoneReward = 2;
        spec.stonePercent = 10;
        spec.cosmicBoxPercent = crateChance;
        spec.bossIndex = 4;
        auto* b = scenes::CreateBoss(world, spec, {50, 0, 50})->GetComponent<BossMonsterState>();
        RunFrames(1);
        return b;
    }
};

TEST_F(StageBoss, OnlyItsOwnMultipliers) {
    DataManager::ownGeneralHelmet(true);
    DataManager::ownPlasmaHelmet(true);
    DataManager::ownCosmicStation(true);
    BossMonsterState* b = Boss(0);
    // A boss gets 100 × 1.5 = 150, without the further doubling a monster gets. Cosmic, stone and
    // stone chance are doubled (3 to 6, 2 to 4, 10 to 20), and the gear stored above adds nothing.
    EXPECT_EQ(b->reward, 150);
    EXPECT_EQ(b->cosmicReward, 6);
    EXPECT_EQ(b->stoneReward, 4);
    EXPECT_EQ(b->stonePercent, 20);
    EXPECT_EQ(b->type, 1);
}

TEST_F(StageBoss, DeathRecordsTheKillAndRemovesItselfLater) {
    DataManager::crystal(0);
    BossMonsterState* b = Boss(10000);
    engine::Handle<engine::Object> bar = b->hpBar;
    engine::Handle<engine::Object> unit = &b->object();
    b->TakeDamage(10'000, kNormalHit);
    EXPECT_EQ(DataManager::crystal(), 150);
    EXPECT_EQ(DataManager::killMonster(), 1);
    EXPECT_EQ(DataManager::killBoss(), 1);
    EXPECT_TRUE(DataManager::boss4());
    EXPECT_EQ(DataManager::quest22(), 1);
    EXPECT_EQ(DataManager::quest4(), 0) << "the boss counts no field mission";
    const auto crates = world.FindAll<CosmicCrate>();
    ASSERT_EQ(crates.size(), 3u) << "a chance of 10000 drops every crate";
    EXPECT_EQ(crates[0]->cosmicReward, 60);
    // The body of a boss stays about 10 s, not one; 9.9 s and 10.1 s lie on either side of that.
    RunSeconds(9.9);
    EXPECT_TRUE(unit);
    RunSeconds(0.2);
    EXPECT_FALSE(unit);
    EXPECT_FALSE(bar);
}

TEST_F(StageBoss, ACrateChanceOfOneNeverDrops) {
    Boss(1)->TakeDamage(10'000, kNormalHit);
    EXPECT_TRUE(world.FindAll<CosmicCrate>().empty());
}

}  // namespace
}  // namespace battle
