/*
 * Plays defence-mode units, the base, the turret and the cannon through simulated frames, and
 * checks the numbers they end up with. Settings go into the store first and a base is started
 * next; units then read those settings in their first frame, so a setting written later has no
 * effect on a reward already fixed. Several tests loop over cases in one world and empty the store
 * each round. Turret and cannon differ: they take new figures whenever the player's critical
 * damage is raised as an event.
 */
#include "modes/defense_units.h"

#include <gtest/gtest.h>

#include <limits>

#include "battle/player_state.h"
#include "engine/physics/sphere_collider.h"
#include "modes/base_weapons.h"
#include "modes/defense_base_state.h"
#include "tests/battle/battle_fixture.h"
#include "tests/modes/defence_fixture.h"

namespace modes {
namespace {

using STATE = battle::StateBase::STATE;
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

// Spawned fills the manager field; tests that call StartBase themselves leave it null and use the
// returned reference.
class DefenceUnits : public testing::DefenceScene {
  protected:
    // A unit of the given kind out of a fresh controller's pool, started.
    template <class Unit>
    Unit* Spawned(std::int64_t def = 0) {
        DefenseManager& m = StartBase();
        engine::Object* o = world.Instantiate(EnemyTemplate("Unit", std::is_same_v<Unit, DefenseBossState>));
        auto* unit = o->GetComponent<Unit>();
        // Defence has to be in place before the frame below, because the unit's first frame takes
        // penetration off it: 1000 with a penetration of 10 is 900 when Spawned returns.
        unit->def = def;
        world.Frame(1.0f / 60);
        manager = &m;
        return unit;
    }
    // The Player tag marks the unit as a defender. With 1000 hit points it survives the blows in
    // these tests, so the points lost show exactly what landed.
    battle::StateBase* Defender(const char* name, engine::Vector3 at) {
        engine::Object* o = world.CreateObject(name);
        o->SetTag("Player");
        o->transform().SetPosition(at);
        auto* unit = o->AddComponent<battle::StateBase>();
        unit->MaxHP = unit->HP = 1000;
        return unit;
    }
    DefenseManager* manager = nullptr;
};

// Growth is raised to the stage minus one, so stage 1 keeps the base values and stage 3 with
// growth 2 gives 1000 × 2 × 2 = 4000. The case with growth 1 isolates the rounding: 2.5 goes to 2
// and 3.5 to 4, each to its even neighbour.
TEST_F(DefenceUnits, StageScalingInSinglePrecisionRoundedHalfToEven) {
    struct Case {
        double hp, atk;
        float growth;
        std::int32_t stage;
        double wantHp;
        std::int64_t wantAtk;
    };
    const Case cases[] = {
        {1000, 50, 2, 1, 1000, 50},
        {1000, 50, 2, 3, 4000, 200},
        {2.5, 3.5, 1, 9, 2, 4},
        {5, 7, 1.5f, 2, 8, 10},  // 7.5 → 8, 10.5 → 10
    };
    for (const Case& c : cases) {
        const StageStats s = ScaledToStage(c.hp, c.atk, c.growth, c.stage);
        EXPECT_DOUBLE_EQ(s.hp, c.wantHp) << c.stage;
        EXPECT_EQ(s.atk, c.wantAtk) << c.stage;
    }
    // Far into a battle the attack saturates instead of wrapping.
    const StageStats far = ScaledToStage(1e3, 1e18, 10, 30);
    // 1e3 × 10^29 is 1e32, compared as a ratio because single precision leaves a small relative
    // error. The attack would be 1e47, far beyond 64 bits.
    EXPECT_NEAR(far.hp / 1e32, 1, 1e-6);
    EXPECT_EQ(far.atk, kMax64);
}

TEST_F(DefenceUnits, RewardsAreReadFromTheMultipleAtTheFirstStart) {
    DM::defMultiple(3);
    auto* monster = Spawned<DefenseMonsterState>();
    // The boss is instantiated directly, since a second call of Spawned would start the base
    // again.
    auto* boss = world.Instantiate(EnemyTemplate("Boss", true))->GetComponent<DefenseBossState>();
    world.Frame(1.0f / 60);
    EXPECT_EQ(monster->rubyReward, 45);
    EXPECT_EQ(boss->steelReward, 33);
    // Both units have started by now, so raising the multiple from 3 to 10 must leave their
    // rewards alone: 45 is 15 × 3 and 33 is 11 × 3.
    DM::defMultiple(10);
    monster->TakeDamage(1e12, battle::kNormalHit);
    boss->TakeDamage(1e12, battle::kNormalHit);
    EXPECT_EQ(DM::ruby(), 45);
    // A kill adds to the balance and to the earned total alike, and the labels show the same sums.
    EXPECT_EQ(DM::earnRuby(), 45);
    EXPECT_EQ(DM::steel(), 33);
    EXPECT_EQ(DM::earnSteel(), 33);
    EXPECT_EQ(hud->steelText->text, "33");
    EXPECT_EQ(hud->rubyText->text, "45");
}

// Penetration is a percentage of the unit's defence. A value of 10 leaves 900 of 1000, and the
// light sword takes another 300. At 150 the sum would be -500, which is held at 0.
TEST_F(DefenceUnits, PenetrationLowersDefenceOnceNeverBelowZero) {
    struct Case {
        float penetration;
        bool lightSword;
        std::int64_t def;
    };
    for (const Case& c :
         {Case{10, false, 900}, Case{10, true, 600}, Case{100, false, 0}, Case{150, false, 0}}) {
        store->DeleteAll();
        // Both settings must be stored before Spawned, whose frame applies them.
        DM::penetrante(c.penetration);
        DM::ownLightSword(c.lightSword);
        EXPECT_EQ(Spawned<DefenseMonsterState>(1000)->def, c.def) << c.penetration << c.lightSword;
    }
}

// Damage is the hit minus defence, but at least 1. Against a defence of 50, a hit of 10 costs 1
// point (100 to 99), a hit of 60 costs 10 (99 to 89), and 1000 kills.
TEST_F(DefenceUnits, HitsTakeDefenceOffWithAFloorOfOneAndTheDeadIgnoreThem) {
    auto* unit = Spawned<DefenseMonsterState>(50);
    unit->MaxHP = unit->HP = 100;
    unit->TakeDamage(10, battle::kNormalHit);
    EXPECT_DOUBLE_EQ(unit->HP, 99);
    unit->TakeDamage(60, battle::kCriticalHit);
    EXPECT_DOUBLE_EQ(unit->HP, 89);
    unit->TakeDamage(1000, battle::kSkillHit);
    EXPECT_EQ(unit->currentState, STATE::Dead);
    // Without the check for a dead unit this second blow would pay the 15 rubies again.
    unit->TakeDamage(1000, battle::kSkillHit);
    EXPECT_EQ(DM::ruby(), 15);  // paid once
    // Back in its pool one second later, counted for the wave.
    Run(1.1);
    EXPECT_FALSE(unit->object().ActiveSelf());
    EXPECT_EQ(manager->DieCount(), 1);
}

TEST_F(DefenceUnits, MonstersGoForTheNearestDefenderAndBossesForTheFarthest) {
    struct Case {
        bool boss;
        const char* target;
    };
    for (const Case& c : {Case{false, "Soldier"}, Case{true, "Base"}}) {
        SCOPED_TRACE(c.target);
        store->DeleteAll();
        battle::StateBase* unit;
        if (c.boss)
            unit = Spawned<DefenseBossState>();
        else
            unit = Spawned<DefenseMonsterState>();
        DefenseAttack* attack;
        if (c.boss)
            attack = unit->object().AddComponent<DefBossLaser>();
        else
            attack = unit->object().AddComponent<DefMonsterAttack>();
        // A reach of 100 covers both defenders, at distances 3 and 8, so only the rule for
        // choosing between them decides the target.
        unit->reach = 100;
        unit->atk = 7;
        battle::StateBase* soldier = Defender("Soldier", {3, 0, 0});
        battle::StateBase* base = Defender("Base", {8, 0, 0});
        // The list is filled by hand, so the test does not depend on detection.
        unit->detected = {engine::Handle<battle::StateBase>(soldier),
                          engine::Handle<battle::StateBase>(base)};
        Run(1.2);  // the first blow is ready one interval after the start
        ASSERT_NE(attack->targetState.Get(), nullptr);
        EXPECT_EQ(attack->targetState->object().Name(), c.target);
        EXPECT_EQ(unit->currentState, STATE::Combat);
        // One blow of 7 leaves 993. The other defender must still have its full 1000, which shows
        // that the attack strikes its target alone.
        EXPECT_DOUBLE_EQ((c.boss ? base : soldier)->HP, 993);
        EXPECT_DOUBLE_EQ((c.boss ? soldier : base)->HP, 1000);
    }
}

// The stranger carries the Monster tag. Being in the detected list is not enough to become a
// target: it keeps its 10 hit points and the unit neither moves into combat nor takes aim.
TEST_F(DefenceUnits, DetectedUnitsThatAreNotDefendersChangeNothing) {
    auto* unit = Spawned<DefenseMonsterState>();
    unit->object().AddComponent<engine::NavAgent>();
    auto* attack = unit->object().AddComponent<DefMonsterAttack>();
    world.Frame(1.0f / 60);
    engine::Object* other = world.CreateObject("Other");
    other->SetTag("Monster");
    auto* stranger = other->AddComponent<battle::StateBase>();
    stranger->HP = 10;
    unit->detected = {engine::Handle<battle::StateBase>(stranger)};
    // Idle is set by hand after the first frame, so a later change of state can only come from the
    // half second that follows.
    unit->currentState = STATE::Idle;
    Run(0.5);
    EXPECT_EQ(unit->currentState, STATE::Idle);
    EXPECT_EQ(attack->targetState.Get(), nullptr);
    EXPECT_DOUBLE_EQ(stranger->HP, 10);
}

// The size of a hit does not matter to the base: 1,000,000 and 1 both cost 5 points.
TEST_F(DefenceUnits, TheBaseLosesFivePerHitAndEndsTheBattleAtZero) {
    EntryStats();
    DefenseManager& m = StartBase();
    m.StartDefense();
    auto* base = m.baseObj->GetComponent<DefenseBaseState>();
    EXPECT_EQ(base->MaxHP, 100);
    EXPECT_EQ(m.MaxHP, 100);
    EXPECT_EQ(m.baseHpText->text, "100");
    // Starting from 12, two hits leave 7 and then 2. The third would give -3, so it shows that hit
    // points stop at 0.
    base->HP = 12;
    base->TakeDamage(1'000'000, battle::kNormalHit);
    EXPECT_DOUBLE_EQ(base->HP, 7);
    base->TakeDamage(1, battle::kSkillHit);
    EXPECT_DOUBLE_EQ(base->HP, 2);
    EXPECT_FALSE(hud->gameoverUI->ActiveSelf());
    base->TakeDamage(1, battle::kNormalHit);
    EXPECT_DOUBLE_EQ(base->HP, 0);
    // At zero the label is emptied; it does not show "0".
    EXPECT_EQ(m.baseHpText->text, "");
    EXPECT_TRUE(hud->gameoverUI->ActiveSelf());
    EXPECT_EQ(world.clock().timeScale, 0.0f);
    // A hit at 0 runs the end again: the panel and the frozen world, nothing more.
    world.SetTimeScale(1);
    // Time was set running again just before, so a scale of 0 here proves that this hit froze the
    // world anew. The base stays Idle even now.
    base->TakeDamage(1, battle::kNormalHit);
    EXPECT_EQ(world.clock().timeScale, 0.0f);
    EXPECT_EQ(base->currentState, STATE::Idle);
}

// A stored level outside its range counts as level 0, not as the nearest bound: hit-point level 31
// gives the 100 of level 0, while 30 gives 1000.
TEST_F(DefenceUnits, TheBaseRepairsEverySecondUpToItsMaximum) {
    struct Case {
        std::int32_t hpLevel, fixLevel;
        double maxHp;
        std::int32_t fix;
    };
    // Levels no purchase can reach read as 0.
    for (const Case& c :
         {Case{0, 4, 100, 4}, Case{30, 10, 1000, 10}, Case{31, 11, 100, 0}, Case{-2, -1, 100, 0}}) {
        SCOPED_TRACE(c.hpLevel);
        store->DeleteAll();
        EntryStats();
        DM::baseHp(c.hpLevel);
        DM::baseFix(c.fixLevel);
        DefenseManager& m = StartBase();
        m.StartDefense();
        auto* base = m.baseObj->GetComponent<DefenseBaseState>();
        EXPECT_DOUBLE_EQ(base->MaxHP, c.maxHp);
        EXPECT_EQ(base->baseFixAmount, c.fix);
        // Three points are missing and the smallest working repair is 4, so one repair would
        // overshoot (97 + 4 = 101) unless it is capped. The run of 1.05 seconds leaves time for
        // one repair.
        base->HP = c.maxHp - 3;
        Run(1.05);
        EXPECT_DOUBLE_EQ(base->HP, c.fix == 0 ? c.maxHp - 3 : c.maxHp);
    }
}

// The turret takes 50% of the critical damage plus 5 points per level, the cannon 500% plus 20 per
// level, with fractions cut off. So 1001 gives 500 and 5005 at level 0, and 1000 gives 550 and
// 5200 at level 1. Level 1000 is out of range and counts as 0.
TEST_F(DefenceUnits, TurretAndCannonTakeTheirShareOfTheCriticalHitDamage) {
    StartBase();
    engine::Object* turretObj = world.CreateObject("Turret");
    auto* turret = turretObj->AddComponent<DefTurretState>();
    engine::Object* cannonObj = world.CreateObject("Cannon");
    cannonObj->AddComponent<battle::AIDetector>();
    auto* cannon = cannonObj->AddComponent<BaseCannonAttak>();
    // Both components get a frame to start before the first event is raised.
    world.Frame(1.0f / 60);

    struct Case {
        const char* what;
        std::int32_t level;  // every turret and cannon level
        std::int64_t critical;
        std::int64_t turretAtk;
        float turretSpeed, turretReach;
        std::int64_t cannonDmg;
        float cannonDelay;
        std::int32_t cannonReach;
    };
    const Case cases[] = {
        {"level 0", 0, 1001, 500, 2, 10, 5005, 3, 50},
        {"level 1", 1, 1000, 550, 1.95f, 11, 5200, 2.95f, 51},
        // The product is held in 128 bits: exact while the quotient fits in 64 bits.
        {"huge exact", 0, kMax64 / 2, kMax64 / 4, 2, 10, kMax64, 3, 50},
        {"past 64 bits", 0, kMax64, kMax64 / 2, 2, 10, kMax64, 3, 50},
        {"damaged levels", 1000, 1000, 500, 2, 10, 5000, 3, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DM::baseTurretDmg(c.level);
        DM::baseTurretDelay(c.level);
        DM::baseTurretRange(c.level);
        DM::baseCannonDmg(c.level);
        DM::baseCannonDelay(c.level);
        DM::baseCannonReach(c.level);
        // The levels are stored first because this event is what makes turret and cannon work out
        // their figures again.
        battle::PlayerState::droneTurretSetting.Raise(c.critical);
        EXPECT_EQ(turret->atk, c.turretAtk);
        EXPECT_FLOAT_EQ(turret->atkSpeed, c.turretSpeed);
        EXPECT_FLOAT_EQ(turret->reach, c.turretReach);
        EXPECT_EQ(cannon->dmg, c.cannonDmg);
        EXPECT_FLOAT_EQ(cannon->delay, c.cannonDelay);
        EXPECT_EQ(cannon->reach, c.cannonReach);
        // The blast radius stays 5 at each level; only the reach grows.
        EXPECT_FLOAT_EQ(cannon->range, 5);
    }
    DM::baseTurretDelay(36);
    DM::baseCannonDelay(40);
    battle::PlayerState::droneTurretSetting.Raise(100);
    // The comparison is exact, so the expected value is written with the same float factor, giving
    // about 0.2. The cannon's 40 steps of 0.05 bring its delay from 3 down to 1.
    EXPECT_EQ(turret->atkSpeed, 2 + 36 * -0.05f);
    EXPECT_FLOAT_EQ(cannon->delay, 1);
}

// Beside stands 3 from Near, inside the blast radius of 5. Far stands 25 from Near, outside the
// blast but within the cannon's reach of 50, so it is a possible target that must lose to the
// nearer one.
TEST_F(DefenceUnits, TheCannonShellsTheNearestMonsterInReachAndHitsAllAroundIt) {
    StartBase();
    const int monsterLayer = engine::LayerMask::NameToLayer("Monster");
    auto enemy = [&](const char* name, engine::Vector3 at) {
        engine::Object* o = world.CreateObject(name);
        o->SetTag("Monster");
        o->SetLayer(monsterLayer);
        o->transform().SetPosition(at);
        o->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        auto* unit = o->AddComponent<battle::testing::TargetDummy>();
        unit->MaxHP = unit->HP = 1e9;
        return unit;
    };
    auto* near = enemy("Near", {20, 0, 0});
    auto* beside = enemy("Beside", {23, 0, 0});
    auto* far = enemy("Far", {45, 0, 0});
    engine::Object* o = world.CreateObject("Cannon");
    auto* detector = o->AddComponent<battle::AIDetector>();
    auto* cannon = o->AddComponent<BaseCannonAttak>();
    world.Frame(1.0f / 60);
    battle::PlayerState::droneTurretSetting.Raise(100);
    // Far is listed first on purpose: taking the first entry instead of the nearest would fail the
    // test.
    detector->detected = {engine::Handle<battle::StateBase>(far), engine::Handle<battle::StateBase>(near),
                          engine::Handle<battle::StateBase>(beside)};
    // The delay is 3 seconds at level 0, so 3.1 seconds allow exactly one shell.
    Run(3.1);
    EXPECT_EQ(cannon->targetState.Get(), near);
    ASSERT_EQ(near->hits.size(), 1u);
    // Five times the critical damage of 100, delivered as a skill hit.
    EXPECT_EQ(near->hits[0].damage, 500);
    EXPECT_EQ(near->hits[0].kind, battle::kSkillHit);
    EXPECT_EQ(beside->hits.size(), 1u);
    EXPECT_TRUE(far->hits.empty());
}

}  // namespace
}  // namespace modes
