/*
 * Runs enemy units in a test world and checks how they chase, turn and hit, and how a health bar
 * follows its unit on the canvas. Targets are put straight into a unit's detected list; the
 * attacker takes the first entry, the plain chaser the nearest. Most tests change a list or a
 * position, run some frames and look at the state, the agent and the hits the dummy recorded. The
 * turning test calls TurnToward directly and compares two units bit for bit.
 */
#include "battle/monster_attack.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/math/same_bits.h"

#include "battle/gun.h"
#include "battle/monster_hp_bar.h"
#include "engine/camera/camera.h"
#include "engine/nav/nav_agent.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/battle/battle_fixture.h"

namespace battle {
namespace {

using STATE = StateBase::STATE;

class EnemyMoves : public testing::BattleTest {
  protected:
    // Builds an enemy with the numbers the tests reckon with: speed 3, attack 7 and 10 HP. The
    // mover is added last, when the agent and the unit's values are already there for it to find.
    // Callers get the StateBase back and reach the mover through GetComponent.
    template <class Mover>
    StateBase* Enemy(engine::Vector3 at, float reach = 2, float interval = 1) {
        engine::Object* o = world.CreateObject("Monster");
        o->SetTag("Monster");
        o->transform().SetPosition(at);
        o->AddComponent<engine::NavAgent>()->speed = 3;
        auto* unit = o->AddComponent<StateBase>();
        unit->HP = unit->MaxHP = 10;
        unit->atk = 7;
        unit->reach = reach;
        unit->atkSpeed = interval;
        o->AddComponent<Mover>();
        return unit;
    }
};

TEST_F(EnemyMoves, ChasesTheFirstListedAndHitsWithinReach) {
    auto* soldier = Dummy("Player", {10, 0, 0});
    StateBase* monster = Enemy<MonsterAttack>({0, 0, 0});
    monster->detected.emplace_back(soldier);
    // The soldier stands 10 away and the reach is 2, so the monster has 8 to walk at speed 3, a
    // little under 3 s. After 1 s it cannot have struck yet; after 5 s it must have.
    RunSeconds(1);
    EXPECT_EQ(monster->currentState, STATE::Combat);
    EXPECT_TRUE(soldier->hits.empty()) << "still on its way";
    RunSeconds(4);
    ASSERT_FALSE(soldier->hits.empty());
    EXPECT_EQ(soldier->hits[0].damage, 7);
    EXPECT_EQ(soldier->hits[0].kind, kNormalHit);
    // The monster stops at its reach of 2 instead of walking into the target; the 0.01 is a margin
    // for the last step.
    EXPECT_LE(engine::Distance(monster->transform().Position(), {10, 0, 0}), 2.01f);

    // The soldier steps out of reach: the chase starts again at once.
    soldier->transform().SetPosition({20, 0, 0});
    // Counted before the frames run, so that the comparison below proves no blow fell while the
    // target was out of reach.
    const std::size_t hits = soldier->hits.size();
    RunFrames(2);
    EXPECT_FALSE(monster->GetComponent<engine::NavAgent>()->isStopped);
    EXPECT_EQ(soldier->hits.size(), hits);

    // An empty list ends the fight: the unit goes back to Idle and its agent is stopped, so it
    // does not walk on to the last destination.
    monster->detected.clear();
    RunFrames(2);
    EXPECT_EQ(monster->currentState, STATE::Idle);
    EXPECT_TRUE(monster->GetComponent<engine::NavAgent>()->isStopped);
}

TEST_F(EnemyMoves, ARangedBlowLandsAtOnceWhateverTheShotDoes) {
    auto* soldier = Dummy("Player", {4, 0, 0});
    StateBase* monster = Enemy<MonsterAttack>({0, 0, 0}, 6, 0.5f);
    auto* attack = monster->GetComponent<MonsterAttack>();
    attack->isLongAttack = true;
    attack->gun = world.CreateObject("gun")->AddComponent<Gun>();
    monster->detected.emplace_back(soldier);
    // The reach of 6 covers the distance of 4, so no time goes on walking. With an interval of 0.5
    // s the blows fall at about 0.5 s and 1.0 s: one by 0.55 s, two by 1.05 s.
    RunSeconds(0.55);
    ASSERT_EQ(soldier->hits.size(), 1u) << "the shot effect takes 0.2 s; the hit does not wait";
    RunSeconds(0.5);
    EXPECT_EQ(soldier->hits.size(), 2u);
}

TEST_F(EnemyMoves, ChaseOnlyHeadsForTheNearestPlayerAndNeverHits) {
    auto* far = Dummy("Player", {10, 0, 0});
    auto* near = Dummy("Player", {-4, 0, 0});
    auto* attacker = Enemy<MonsterAttack>({0, 0, 0});
    // The tiny offset in z keeps the two units from standing on exactly the same point.
    auto* chaser = Enemy<MonsterMovement>({0, 0, 0.001f});
    for (StateBase* u : {attacker, chaser}) {
        // The far dummy goes in first, so the two ways of choosing give different answers: first
        // listed is the one 10 away, nearest is the one 4 away.
        u->detected.emplace_back(far);
        u->detected.emplace_back(near);
    }
    RunFrames(3);
    EXPECT_EQ(attacker->GetComponent<MonsterAttack>()->targetState.Get(), far);
    EXPECT_EQ(chaser->GetComponent<MonsterMovement>()->targetState.Get(), near);
    RunSeconds(5);
    EXPECT_LT(chaser->transform().Position().x, -1.5f);
    EXPECT_TRUE(near->hits.empty()) << "the chaser never hits; the attacker keeps to the first listed";
    EXPECT_FALSE(far->hits.empty());
}

// A turn answered from the memo is the turn worked out afresh, bit for bit, through every kind of
// change between steps: a twin unit turned with no memo takes the same inputs each step.
TEST_F(EnemyMoves, TurnsFromTheMemoMatchTurnsWorkedOutAfresh) {
    engine::Object* kept = world.CreateObject("Kept");
    engine::Object* fresh = world.CreateObject("Fresh");
    engine::Object* parent = world.CreateObject("Parent");
    TurnMemo memo;
    float keptVelocity = 0, freshVelocity = 0;
    engine::Vector3 target{3, 0, 4};
    float smooth = 0.1f, dt = 1.0f / 60;
    // Applies a change to kept first and then to fresh. Changes to target, dt or smooth therefore
    // run twice, which does no harm because they assign a fixed value and add nothing.
    auto both = [&](const std::function<void(engine::Object&, float&)>& change) {
        change(*kept, keptVelocity);
        change(*fresh, freshVelocity);
    };
    struct Change {
        const char* what;
        std::function<void(engine::Object&, float&)> apply;
    };
    const Change changes[] = {
        {"nothing", [](engine::Object&, float&) {}},
        {"the target moves", [&](engine::Object&, float&) { target = {-2, 0, 5}; }},
        {"the unit moves", [](engine::Object& o, float&) { o.transform().SetPosition({1, 0, -1}); }},
        {"the unit is turned", [](engine::Object& o, float&) { o.transform().SetEulerAngles({0, 200, 0}); }},
        {"the unit is turned to -0", [](engine::Object& o, float&) { o.transform().SetRotation({0, -0.0f, 0, 1}); }},
        {"the velocity is reset", [](engine::Object&, float& v) { v = 0; }},
        {"the velocity is -0", [](engine::Object&, float& v) { v = -0.0f; }},
        {"the step changes", [&](engine::Object&, float&) { dt = 1.0f / 30; }},
        {"the smoothing changes", [&](engine::Object&, float&) { smooth = 0.3f; }},
        {"a turned parent", [&](engine::Object& o, float&) {
             // The parent is shared and is turned on the pass for kept, which comes first, so both
             // units are attached to a parent that already stands at 45 degrees.
             if (&o == kept) {
                 parent->transform().SetEulerAngles({0, 45, 0});
                 o.transform().SetParent(&parent->transform());
             } else {
                 o.transform().SetParent(&parent->transform());
             }
         }},
        {"the parent turns", [&](engine::Object& o, float&) {
             if (&o == kept) parent->transform().SetEulerAngles({0, 90, 0});
         }},
        {"the local rotation is written", [](engine::Object& o, float&) {
             o.transform().SetLocalRotation(engine::Quaternion::Euler(0, 10, 0));
         }},
        {"the parent is let go", [](engine::Object& o, float&) { o.transform().SetParent(nullptr); }},
    };
    // Nothing is undone between changes, so their order matters: "the parent turns" works only
    // because the change before it attached both units, and the last one lets them go again.
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        both(c.apply);
        // 200 steps of 1/60 s are more than 3 s of turning against a smoothing of 0.1, so the
        // units are compared during the turn and also long after it, when the inputs hardly change
        // from step to step.
        for (int step = 0; step < 200; ++step) {
            TurnToward(kept->transform(), target, keptVelocity, smooth, dt, memo);
            TurnToward(fresh->transform(), target, freshVelocity, smooth, dt);
            // A comparison of bits tells 0 from -0, which == does not. The two changes that write
            // -0 depend on this.
            ASSERT_TRUE(engine::SameBits(kept->transform().Rotation(), fresh->transform().Rotation())) << step;
            ASSERT_TRUE(engine::SameBits(kept->transform().LocalRotation(), fresh->transform().LocalRotation())) << step;
            ASSERT_TRUE(engine::SameBits(keptVelocity, freshVelocity)) << step;
        }
    }
}

TEST_F(EnemyMoves, DeadUnitsAndEmptyEntriesDoNothing) {
    StateBase* monster = Enemy<MonsterAttack>({0, 0, 0});
    // An entry can be empty; the monster must pass over it and stay Idle.
    monster->detected.emplace_back(nullptr);
    RunSeconds(2);
    EXPECT_EQ(monster->currentState, STATE::Idle);
    auto* soldier = Dummy("Player", {1, 0, 0});
    monster->detected.clear();
    monster->detected.emplace_back(soldier);
    // The soldier stands 1 away, within the reach of 2, so the Dead state alone holds the blow
    // back.
    monster->currentState = STATE::Dead;
    RunSeconds(2);
    EXPECT_TRUE(soldier->hits.empty());
}

class HpBars : public testing::BattleTest {};

TEST_F(HpBars, FollowTheirUnitOnTheCanvasEvenBehindTheCamera) {
    engine::Object* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>()->fieldOfView = 90;
    engine::Object* canvas = world.CreateObject("HPCanvas");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    engine::Object* bar = world.CreateObject("bar", &canvas->transform());
    bar->AddComponent<engine::RectTransform>();
    auto* follow = bar->AddComponent<MonsterHPBar>();
    engine::Object* unit = world.CreateObject("unit");
    follow->targetTr = unit;
    follow->offset = {0, 1, 0};

    unit->transform().SetPosition({0, -1, 10});  // with the offset: straight ahead
    RunFrames(1);
    EXPECT_NEAR(bar->transform().LocalPosition().x, 0, 1e-3);
    EXPECT_NEAR(bar->transform().LocalPosition().y, 0, 1e-3);

    unit->transform().SetPosition({2, 4, 10});  // up and to the right
    RunFrames(1);
    const engine::Vector3 ahead = bar->transform().LocalPosition();
    EXPECT_GT(ahead.x, 0);
    EXPECT_GT(ahead.y, 0);

    unit->transform().SetPosition({2, 4, -10});  // behind: the negated point is still used
    RunFrames(1);
    const engine::Vector3 behind = bar->transform().LocalPosition();
    // Behind the camera the depth is negative and the place on the canvas has no useful meaning.
    // It only has to be finite and different from the one for the same x and y in front.
    EXPECT_TRUE(std::isfinite(behind.x) && std::isfinite(behind.y));
    EXPECT_NE(behind, ahead);

    // Called on the component, yet the whole bar object has to be gone after the next frame.
    follow->Destroy();
    RunFrames(1);
    EXPECT_EQ(world.FindByName("bar"), nullptr);
}

}  // namespace
}  // namespace battle
