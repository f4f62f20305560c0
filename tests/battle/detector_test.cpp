/*
 * Checks how the four detectors keep their lists of nearby units as colliders enter and leave a
 * trigger sphere. A test places a watcher and some targets, advances the world by a physics step
 * and reads the list, then moves, kills or destroys a target and steps again. Contacts are handled
 * during the step, so a change shows in the list only after the next one. Three of the detectors
 * fill the detected list of the StateBase beside them, while AIDetector has its own.
 */
#include "battle/detector.h"

#include <gtest/gtest.h>

#include "engine/physics/sphere_collider.h"
#include "tests/battle/battle_fixture.h"

namespace battle {
namespace {

class Detectors : public testing::BattleTest {
  protected:
    // One physics step per frame.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) world.Frame(engine::Clock::kFixedStep);
    }
    template <class D>
    StateBase* Watcher(const char* tag = "Player") {
        // The watcher stays at the origin with a trigger radius of 5, so targets 1 or 2 units away
        // are inside and those at 20 or 30 are outside. The caller gets the unit whose list D
        // fills.
        engine::Object* o = world.CreateObject("watcher");
        o->SetTag(tag);
        auto* unit = o->AddComponent<StateBase>();
        unit->HP = 1;
        o->AddComponent<D>();
        auto* volume = o->AddComponent<engine::SphereCollider>();
        volume->isTrigger = true;
        volume->radius = 5;
        return unit;
    }
    // A unit with `colliders` small volumes, each on a child of its own.
    StateBase* Unit(const char* tag, engine::Vector3 at, int colliders) {
        engine::Object* o = world.CreateObject("unit");
        o->SetTag(tag);
        o->transform().SetPosition(at);
        auto* unit = o->AddComponent<StateBase>();
        unit->HP = 10;
        for (int i = 0; i < colliders; ++i) {
            // The parts carry the tag but no StateBase, so a detector has to find the unit through
            // the parent object.
            engine::Object* part = world.CreateObject("part", &o->transform());
            part->SetTag(tag);
            part->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        }
        return unit;
    }
};

TEST_F(Detectors, ListsAUnitOncePerColliderAndPrunesTheDead) {
    StateBase* soldier = Watcher<Detector>();
    StateBase* monster = Unit("Monster", {2, 0, 0}, 2);
    Unit("Player", {-2, 0, 0}, 1);  // other tags are ignored
    Step();
    ASSERT_EQ(soldier->detected.size(), 2u);
    EXPECT_EQ(soldier->detected[0].Get(), monster);
    EXPECT_EQ(soldier->detected[1].Get(), monster);

    // Moves one of the two volumes out of reach while the other stays inside.
    monster->transform().GetChild(0)->SetPosition({20, 0, 0});
    Step();
    ASSERT_EQ(soldier->detected.size(), 1u) << "each exit removes one entry";

    // The second volume is still inside, so the entry has to go because of the hit points and not
    // because of an exit.
    monster->HP = 0;
    Step();
    EXPECT_TRUE(soldier->detected.empty()) << "a unit at 0 hit points leaves at the next step";
}

TEST_F(Detectors, DestroyedUnitsLeaveTheList) {
    StateBase* soldier = Watcher<Detector>();
    StateBase* monster = Unit("Monster", {2, 0, 0}, 1);
    Step();
    ASSERT_EQ(soldier->detected.size(), 1u);
    // The unit is neither moved nor set to 0 hit points; it has to leave the list because its
    // object is gone.
    world.Destroy(&monster->object());
    Step(2);
    EXPECT_TRUE(soldier->detected.empty());
}

TEST_F(Detectors, MonsterDetectorListsPlayersOnTheirOwnObject) {
    StateBase* monster = Watcher<MonsterDetector>("Monster");
    engine::Object* soldier = world.CreateObject("Player");
    soldier->SetTag("Player");
    soldier->transform().SetPosition({1, 0, 0});
    auto* unit = soldier->AddComponent<StateBase>();
    unit->HP = 1;
    soldier->AddComponent<engine::SphereCollider>();
    // In reach but tagged Monster, so it must not be listed.
    Unit("Monster", {-1, 0, 0}, 1);
    Step();
    ASSERT_EQ(monster->detected.size(), 1u);
    EXPECT_EQ(monster->detected[0].Get(), unit);
}

TEST_F(Detectors, APlayerColliderOfNoUnitOfItsOwnNeitherListsNorUnlistsTheSoldier) {
    StateBase* monster = Watcher<MonsterDetector>("Monster");
    engine::Object* soldier = world.CreateObject("Player");
    soldier->SetTag("Player");
    soldier->transform().SetPosition({1, 0, 0});
    auto* unit = soldier->AddComponent<StateBase>();
    unit->HP = 1;
    soldier->AddComponent<engine::SphereCollider>()->radius = 3;
    engine::Object* body = world.CreateObject("PlayerBody", &soldier->transform());
    body->SetTag("Player");
    // Tagged Player and in reach, but without a StateBase on its own object, so it must not add a
    // second entry for the soldier.
    body->AddComponent<engine::SphereCollider>()->radius = 0.5f;
    Step();
    ASSERT_EQ(monster->detected.size(), 1u);
    EXPECT_EQ(monster->detected[0].Get(), unit);
    body->transform().SetLocalPosition({20, 0, 0});  // the body leaves, the soldier's volume stays
    Step();
    ASSERT_EQ(monster->detected.size(), 1u);
    EXPECT_EQ(monster->detected[0].Get(), unit);
}

TEST_F(Detectors, BotDetectorHoldsOneUnitAtATime) {
    StateBase* bot = Watcher<BotDetector>("Monster");
    auto target = [&](engine::Vector3 at) {
        engine::Object* o = world.CreateObject("Player1");
        o->SetTag("Player1");
        o->transform().SetPosition(at);
        auto* u = o->AddComponent<StateBase>();
        u->HP = 1;
        o->AddComponent<engine::SphereCollider>();
        return u;
    };
    StateBase* first = target({1, 0, 0});
    Step();
    // Enters while the single place is taken, so it is passed over.
    StateBase* second = target({-1, 0, 0});
    Step();
    ASSERT_EQ(bot->detected.size(), 1u);
    EXPECT_EQ(bot->detected[0].Get(), first);
    first->HP = 0;
    Step();
    // The second target is still inside but does not move up: a place is filled when a collider
    // enters, not from those already there.
    EXPECT_TRUE(bot->detected.empty());
    // Leaving and coming back makes a new entry contact, and this time the place is free.
    second->transform().SetPosition({30, 0, 0});
    Step();
    second->transform().SetPosition({-1, 0, 0});
    Step();
    ASSERT_EQ(bot->detected.size(), 1u);
    EXPECT_EQ(bot->detected[0].Get(), second);
}

TEST_F(Detectors, AIDetectorTakesEveryTagAndAnEmptyEntryForNoUnit) {
    engine::Object* drone = world.CreateObject("drone");
    auto* ai = drone->AddComponent<AIDetector>();
    auto* volume = drone->AddComponent<engine::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = 5;
    Unit("Monster", {1, 0, 0}, 1);
    Unit("Anything", {-1, 0, 0}, 1);
    // Has neither a tag nor a unit. Its contact adds the empty entry, so three volumes touch the
    // sphere but two entries are left after pruning.
    world.CreateObject("scenery")->AddComponent<engine::SphereCollider>();
    world.Frame(engine::Clock::kFixedStep);
    // Entries are pruned once per frame, after the contacts of this frame's steps.
    EXPECT_EQ(ai->detected.size(), 2u);
}

}  // namespace
}  // namespace battle
