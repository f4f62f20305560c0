/*
 * Runs the attack drone, the combat vehicle and the bomber in a simulated battle and checks their
 * damage, timing, choice of target, speed boosts and bomb pool. Tests that need units first store
 * what is owned, then call MakeSoldier, and only after that look the units up. Results are read
 * from the hits each monster records, by count, order and time. The pool and target search are
 * also tested directly, without a fight.
 */
#include <gtest/gtest.h>

#include <limits>

#include "battle/bomb.h"
#include "battle/combat_rules.h"
#include "battle/drone_attack.h"
#include "battle/drone_movement.h"
#include "battle/drone_state.h"
#include "battle/in_game_ui_manager.h"
#include "battle/skill_manager.h"
#include "battle/support_targeting.h"
#include "engine/core/scene_registry.h"
#include "engine/nav/nav_agent.h"
#include "tests/battle/support_units_fixture.h"

namespace battle {
namespace {

using DM = state::DataManager;
using STATE = DroneState::STATE;

class CombatDrones : public testing::SupportUnitsTest {
  protected:
    // Called before MakeSoldier in these tests, since ownership is read from the store when the
    // units are set up.
    void OwnAll() {
        DM::ownAirDrone(true);
        DM::ownTankDrone(true);
        DM::ownBomber(true);
    }
    template <class T>
    T* Unit() {
        return world.FindFirst<T>();
    }
};

TEST_F(CombatDrones, DefaultsDealTheirDamageOnTheirIntervals) {
    OwnAll();
    MakeSoldier();
    auto* target = Monster({0, 0, 8});
    auto* beside = Monster({0, 0, 8.6f});    // inside the bomb's radius 1
    auto* outside = Monster({0, 0, 10.5f});  // beyond it
    // The bomber is the slowest: with 5 s between attacks, its drops at about 5, 10, 15 and 20 s
    // just give the four that are required below.
    RunSeconds(21);

    struct Case {
        std::int64_t damage;
        double interval;
        const char* unit;
    };
    // The three damages differ, so the damage of a hit is enough to tell which unit dealt it.
    for (const Case c :
         {Case{500, 0.5, "attack drone"}, Case{5000, 2, "combat vehicle"}, Case{6000, 5, "bomber"}}) {
        SCOPED_TRACE(c.unit);
        std::vector<double> times;
        for (std::size_t i = 0; i < target->hits.size(); ++i)
            if (target->hits[i].damage == c.damage) {
                EXPECT_EQ(target->hits[i].kind, kNormalHit);
                times.push_back(target->at[i]);
            }
        ASSERT_GE(times.size(), 4u);
        EXPECT_GE(times.front(), c.interval) << "the first attack comes one interval after the start";
        for (std::size_t i = 1; i < times.size(); ++i) {
            // The lower bound forgives rounding in the clock; the upper one lets an attack come up
            // to three frames late, as 3 / 60 = 0.05 s.
            EXPECT_GE(times[i] - times[i - 1], c.interval - 1e-6);
            EXPECT_LE(times[i] - times[i - 1], c.interval + 0.05);
        }
    }
    // The second monster is 0.6 from the target, so it shares every bomb. An equal count also
    // proves that neither of the other two units ever shot it.
    std::size_t bombs = 0;
    for (const auto& h : target->hits) bombs += h.damage == 6000;
    EXPECT_EQ(beside->hits.size(), bombs) << "each bomb blasts every monster within its radius";
    EXPECT_TRUE(outside->hits.empty());
}

TEST_F(CombatDrones, StatsFollowTheOwnedItems) {
    DM::ownDroneAmp(true);
    DM::ownDroneBojo(true);
    DM::ownPlasmaSuit(true);
    DM::ownTankParts(true);
    DM::ownLightBomb(true);
    DM::bombBulletDmgNum(3);
    DM::criticalDamage(200);
    OwnAll();
    MakeSoldier();
    auto* air = Unit<AirDroneState>();
    auto* tank = Unit<TankDroneState>();
    auto* bomber = Unit<BomberState>();
    ASSERT_TRUE(air && tank && bomber);
    // 1,000 × 50 / 100 = 500, × 1.3 = 650, × 1.2 = 780, × 2 = 1,560.
    EXPECT_EQ(air->atk, 1560);
    EXPECT_FLOAT_EQ(air->atkSpeed, 0.49f);
    EXPECT_EQ(air->reach, 12);
    EXPECT_EQ(air->bombAttackDmg, 26 * soldier->criDmg);
    EXPECT_EQ(tank->atk, 13000);  // 5,000 × 1.3 × 2
    EXPECT_FLOAT_EQ(tank->atkSpeed, 1.8f);
    EXPECT_EQ(tank->bombAttackDmg, air->bombAttackDmg);
    EXPECT_FLOAT_EQ(bomber->atkSpeed, 4);
    EXPECT_EQ(bomber->reach, 15);
}

TEST_F(CombatDrones, HugeStoredValuesSaturate) {
    DM::atk(std::numeric_limits<std::int64_t>::max() / 2);
    DM::ownPlasmaSuit(true);
    DM::criticalDamage(std::numeric_limits<std::int32_t>::max());
    DM::bombBulletDmgNum(std::numeric_limits<std::int32_t>::max());
    DM::droneBombCountNum(std::numeric_limits<std::int32_t>::max());
    DM::ownDroneBombBullet(true);
    OwnAll();
    MakeSoldier();
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    // Half of a value near 2^62, doubled again, still fits in 64 bits, so no limit is met here.
    // The product with 50 would not fit on the way, which is why MulDiv is used. The vehicle's
    // much larger multiple does pass the limit and stops at it.
    EXPECT_EQ(Unit<AirDroneState>()->atk, MulDiv(DM::atk(), 50, 100) * 2);
    EXPECT_EQ(Unit<TankDroneState>()->atk, kMax);
    EXPECT_EQ(Unit<AirDroneState>()->bombAttackDmg, kMax);
    // 500 less the largest 32-bit value is -2147483147, which still fits, so the subtraction
    // itself does not overflow.
    EXPECT_EQ(Unit<DroneAttack>()->bombCountEnd, 500 - std::numeric_limits<std::int32_t>::max());
}

TEST_F(CombatDrones, BombBulletEveryNthShotBeforeItsHit) {
    DM::ownDroneBombBullet(true);
    DM::droneBombCountNum(49);  // every 10th shot
    DM::ownAirDrone(true);
    MakeSoldier();
    auto* target = Monster({0, 0, 8});
    auto* beside = Monster({0, 0, 9.5f}, 1e15, 2);
    auto* attack = Unit<DroneAttack>();
    ASSERT_EQ(attack->bombCountEnd, 10);
    // Shots come every 0.5 s, so 11 s reaches the 20th but not the 30th, and exactly two blasts
    // happen.
    RunSeconds(11);  // 20 shots and more
    const auto& hits = target->hits;
    // Twenty shots and two blasts make 22 hits. The first blast is index 9 and pushes later hits
    // back by one, so the 20th shot's blast is index 20 rather than 19.
    ASSERT_GE(hits.size(), 22u);
    EXPECT_EQ(hits[9].kind, kSkillHit) << "the blast of the 10th shot";
    EXPECT_EQ(hits[9].damage, Unit<AirDroneState>()->bombAttackDmg);
    EXPECT_EQ(hits[10].kind, kNormalHit) << "then that shot's own hit";
    EXPECT_EQ(hits[20].kind, kSkillHit) << "the 20th shot's blast";
    ASSERT_EQ(beside->hits.size(), 4u) << "two blasts, one hit per collider";
    for (const auto& h : beside->hits) EXPECT_EQ(h.kind, kSkillHit);
}

TEST_F(CombatDrones, BossOnlyTargetingWithoutABossStopsTheFight) {
    DM::ownAirDrone(true);
    MakeSoldier();
    auto* target = Monster({0, 0, 8});
    auto* drone = Unit<AirDroneState>();
    RunSeconds(1.1);
    EXPECT_EQ(drone->currentState, STATE::Combat);
    InGameUIManager::bossAttackToggleEvent.Raise(true);
    // Counted before another frame runs, so even a single shot after the switch would show.
    const std::size_t before = target->hits.size();
    RunSeconds(2);
    EXPECT_EQ(drone->currentState, STATE::Idle);
    EXPECT_EQ(target->hits.size(), before);
    // The same monster becomes a boss in place, so the drone has to look at the type again rather
    // than keep an earlier verdict.
    target->type = 1;
    RunSeconds(1);
    EXPECT_GT(target->hits.size(), before) << "a boss is still fought";
}

TEST_F(CombatDrones, TargetSearchTakesTheNearestListedMonster) {
    auto* a = Monster({5, 0, 0});
    auto* b = Monster({-5, 0, 0});  // as far as a
    auto* c = Monster({0, 0, 7});
    auto* boss = Monster({0, 0, 9});
    boss->type = 1;
    // At distance 1 it is nearer than every live monster, so only its tag can keep it from being
    // chosen.
    auto* soldierLike = Dummy("Player", {1, 0, 0});
    auto* gone = Monster({0, 0, 1});
    world.Destroy(&gone->object());
    // The handle is made while the object still exists; the next frame removes the object and
    // leaves an empty entry for the search to skip.
    engine::Handle<StateBase> goneHandle(gone);
    RunFrames(1);
    using List = std::vector<engine::Handle<StateBase>>;
    struct Case {
        List detected;
        bool bossOnly;
        StateBase* expected;
        const char* why;
    };
    const Case cases[] = {
        {{a, b, c}, false, a, "equal distances keep the earlier entry"},
        {{b, a, c}, false, b, "equal distances keep the earlier entry"},
        {{c, soldierLike, goneHandle}, false, c, "untagged and gone entries are skipped"},
        {{a, b, c}, true, nullptr, "boss-only targeting without a boss"},
        {{a, boss}, true, boss, "boss-only targeting"},
        {{}, false, nullptr, "nothing listed"},
    };
    // One list serves every call, so entries left over from an earlier case would turn up as a
    // wrong target in a later one, above all in the last case, which expects none.
    List enemies;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.why);
        EXPECT_EQ(NearestEnemy(k.detected, k.bossOnly, enemies, {}), k.expected);
    }
}

TEST_F(CombatDrones, FarFromItsPointItStopsFightingForTwoSeconds) {
    DM::ownAirDrone(true);
    MakeSoldier();
    auto* target = Monster({0, 0, 8});
    auto* drone = Unit<AirDroneState>();
    RunSeconds(3);
    ASSERT_FALSE(target->hits.empty());

    const double moved = world.clock().time;
    // Thirty units is far beyond the allowed gap. The loop below gives up after 2 s, so a drone
    // that never reacts fails the check instead of hanging the test.
    soldier->transform().SetPosition({30, 0, 0});
    while (drone->currentState != STATE::Moving && world.clock().time < moved + 2) RunFrames(1);
    const double stopped = world.clock().time;
    EXPECT_LE(stopped - moved, 1.05) << "checked once a second";
    // With the distance closed at once, only the timed pause can hold the drone back: it is still
    // moving after 1.9 s and fights again by 2.7 s.
    soldier->transform().SetPosition({});  // back beside its point
    const std::size_t before = target->hits.size();
    RunSeconds(1.9);
    EXPECT_EQ(drone->currentState, STATE::Moving);
    EXPECT_EQ(target->hits.size(), before) << "no fire while catching up";
    RunSeconds(0.8);
    EXPECT_NE(drone->currentState, STATE::Moving);
    EXPECT_GT(target->hits.size(), before);
}

TEST_F(CombatDrones, BoostSpeedsTheDronesForSixSeconds) {
    DM::boostLevelNum(2);
    DM::ownBoots(true);
    DM::ownAirDrone(true);
    MakeSoldier();
    auto* agent = Unit<AirDroneState>()->GetComponent<engine::NavAgent>();
    EXPECT_FLOAT_EQ(agent->speed, table.airDrone.agentSpeed + 2);
    SkillManager::boostAction.Raise();
    // The boost is half as much again: a start speed of 9 becomes 13.5.
    EXPECT_FLOAT_EQ(agent->speed, (table.airDrone.agentSpeed + 2) * 150 / 100);
    RunSeconds(3);
    SkillManager::boostAction.Raise();  // a second boost multiplies again
    RunSeconds(3.1);
    // At 6.1 s the first boost ends and sets the speed back to 9, although the second, raised at 3
    // s, has not ended. When that one ends too, the speed stays at 9.
    EXPECT_FLOAT_EQ(agent->speed, 9) << "the first end restores the start speed";
    RunSeconds(3);
    EXPECT_FLOAT_EQ(agent->speed, 9);
}

// The boost's end stores the speed without its fraction, so a unit whose data speed had one ran
// slower for the rest of the battle after its first boost.
TEST_F(CombatDrones, EveryUnitOfTheDataFileRunsAtItsStartSpeedAfterABoost) {
    // The numbers of the data file take the place of the test table, both the installed one and
    // the fixture's own copy, before any unit is made.
    scenes::InstallSupportUnitTable(std::nullopt);
    ASSERT_TRUE(scenes::LoadSupportUnitTableFile(QUARNIX_SOURCE_DIR "/data/support_units.json"));
    table = *scenes::CurrentSupportUnitTable();
    OwnAll();
    MakeSoldier();
    engine::NavAgent* agents[] = {Unit<AirDroneState>()->GetComponent<engine::NavAgent>(),
                                  Unit<TankDroneState>()->GetComponent<engine::NavAgent>(),
                                  Unit<BomberState>()->GetComponent<engine::NavAgent>()};
    std::vector<float> start;
    for (engine::NavAgent* a : agents) start.push_back(a->speed);
    SkillManager::boostAction.Raise();
    // Just past the six seconds a boost lasts.
    RunSeconds(6.1);
    for (std::size_t i = 0; i < start.size(); ++i) EXPECT_FLOAT_EQ(agents[i]->speed, start[i]) << i;
}

TEST_F(CombatDrones, BombPoolHoldsThreeOrSixInTheTrainingRoom) {
    engine::SceneRegistry registry;
    int index = 0;
    // The scene's name decides the pool size, so the second name must keep this exact spelling.
    for (const char* name : {"7", "trainning"}) {
        registry.Register(++index, name, [this](engine::World& w) { scenes::CreateBombSpawner(w, table); });
    }
    world.UseSceneRegistry(registry);
    struct Case {
        int index;
        std::size_t bombs;
    };
    for (const Case c : {Case{1, 3}, Case{2, 6}}) {
        SCOPED_TRACE(c.index);
        ASSERT_TRUE(world.LoadSceneNow(c.index));
        RunFrames(1);
        // Fetched again after each load, because the scene just loaded has built its own spawner.
        BombSpawner* pool = BombSpawner::instance();
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->MaxSpawn, static_cast<std::int32_t>(c.bombs));
        EXPECT_EQ(pool->m_queue.Waiting(), c.bombs);
        // The argument makes the search include inactive objects; every waiting bomb is switched
        // off, as the next check shows.
        EXPECT_EQ(world.FindAll<Bomb>(true).size(), c.bombs);
        for (Bomb* b : world.FindAll<Bomb>(true)) EXPECT_FALSE(b->object().ActiveSelf());
    }
}

TEST_F(CombatDrones, ABombThatWouldPassItsPointExplodesThere) {
    MakeSoldier();
    auto* onPoint = Monster({7, 0, 0});
    engine::Object* o = BombSpawner::instance()->GetQueue();
    ASSERT_NE(o, nullptr);
    auto* bomb = o->GetComponent<Bomb>();
    o->transform().SetPosition({});
    // The target point is set while the bomb is still inactive, so it is in place for the first
    // step.
    bomb->targetPosition = {7, 0, 0};
    o->SetActive(true);
    EXPECT_EQ(bomb->bombSpeed, 30);
    EXPECT_EQ(bomb->dmg, 6000);
    // Changed only after the normal speed has been checked. The point is 7 away and one step
    // covers 20, so the bomb must stop at the point instead of flying past it.
    bomb->bombSpeed = 1000;  // 20 units a step: the arrival test alone would never be met
    RunFrames(2);
    EXPECT_TRUE(bomb->isExplosion);
    EXPECT_EQ(o->transform().Position(), (engine::Vector3{7, 0, 0}));
    ASSERT_EQ(onPoint->hits.size(), 1u);
    EXPECT_EQ(onPoint->hits[0].damage, 6000);
    RunSeconds(1.6);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(BombSpawner::instance()->m_queue.Waiting(), 3u) << "back in its pool 1.5 s after the blast";
}

TEST_F(CombatDrones, AnEmptyBombPoolSkipsTheDrop) {
    DM::ownBomber(true);
    MakeSoldier();
    auto* target = Monster({0, 0, 8});
    // Bombs taken here are never activated, so none comes back and the pool stays empty.
    while (BombSpawner::instance()->GetQueue()) {
    }
    // Long enough for two drops at 5 s apart. The bomber is the only unit owned, so any hit would
    // have to come from a bomb.
    RunSeconds(11);
    EXPECT_TRUE(target->hits.empty());
}

TEST_F(CombatDrones, SwitchedOffAndOnAgainTheyFightAgain) {
    OwnAll();
    DM::ownMedic(true);
    MakeSoldier();
    // The three fighting units and the medic. The list is taken while they are active and reused
    // to switch them on again.
    const auto units = world.FindAllWithTag("Drone");
    EXPECT_EQ(units.size(), 4u);
    for (engine::Object* u : units) u->SetActive(false);
    RunSeconds(3);
    for (engine::Object* u : units) u->SetActive(true);
    auto* target = Monster({0, 0, 8});
    RunSeconds(3);
    EXPECT_FALSE(target->hits.empty()) << "switched on again, they fight again";
    // A movement left marked as running from before the switch-off would show here.
    for (auto* m : world.FindAll<DroneMovement>()) EXPECT_FALSE(m->IsMoving);
}

}  // namespace
}  // namespace battle
