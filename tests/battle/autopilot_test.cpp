#include <gtest/gtest.h>

#include "battle/autopilot.h"
#include "battle/player_state.h"
#include "engine/input/joystick.h"
#include "engine/physics/sphere_collider.h"
#include "state/data_manager.h"
#include "tests/battle/battle_fixture.h"

namespace battle {
namespace {

// The pilot in joystick mode, so the stick shows where it heads: a soldier at the origin, the
// monsters beyond its reach.
class AutopilotTest : public testing::BattleTest {
  protected:
    AutopilotTest() {
        state::DataManager::joyStickOn(true);
        auto* soldier = world.CreateObject("Player")->AddComponent<PlayerState>();
        soldier->MaxHP = soldier->HP = 100;
        stick = world.CreateObject("Joystick")->AddComponent<engine::Joystick>();
    }
    engine::Vector2 Heading() {
        RunFrames(1);
        return stick->Direction();
    }

    engine::Joystick* stick = nullptr;
    engine::Vector2 toFar{1, 0}, toNear{0, 1};
};

// The pilot keeps each monster's colliders between its looks for units (once a second): a
// collider added or gone in between still counts from the next frame on.
TEST_F(AutopilotTest, HeadsForTheNearestMonsterWhoseCollidersAreLive) {
    auto* near = Dummy("Monster", {0, 0, 50});
    auto* far = Dummy("Monster", {100, 0, 0});
    far->object().AddComponent<engine::SphereCollider>();
    Autopilot pilot(world);
    EXPECT_EQ(Heading(), toFar);  // the near one cannot be seen

    auto* collider = near->object().AddComponent<engine::SphereCollider>();
    EXPECT_EQ(Heading(), toNear);
    collider->SetEnabled(false);
    EXPECT_EQ(Heading(), toFar);
    collider->SetEnabled(true);
    EXPECT_EQ(Heading(), toNear);
    world.Destroy(collider);
    EXPECT_EQ(Heading(), toFar);

    // One component gone and a collider added in the same frame: as many components as before.
    auto* off = near->object().AddComponent<engine::SphereCollider>();
    off->SetEnabled(false);
    EXPECT_EQ(Heading(), toFar);
    world.Destroy(off);
    near->object().AddComponent<engine::SphereCollider>();
    EXPECT_EQ(Heading(), toNear);
}

// What the pilot found on each object stays only while the object's components do: a unit
// given to an object it had looked at before is found at the next look, a destroyed one goes.
TEST_F(AutopilotTest, FindsUnitsAddedToObjectsItHadSeenAtTheNextLook) {
    auto* far = Dummy("Monster", {100, 0, 0});
    far->object().AddComponent<engine::SphereCollider>();
    engine::Object* later = world.CreateObject("Late");
    later->SetTag("Monster");
    later->transform().SetPosition({0, 0, 50});
    later->AddComponent<engine::SphereCollider>();
    Autopilot pilot(world);
    EXPECT_EQ(Heading(), toFar);

    auto* unit = later->AddComponent<testing::TargetDummy>();
    unit->MaxHP = unit->HP = 10;
    RunSeconds(1.1);
    EXPECT_EQ(Heading(), toNear);
    world.Destroy(unit);
    EXPECT_EQ(Heading(), toFar);
}

// The look keeps its findings in place while the objects stay as they were, and merges from the
// first object that differs: objects gone before, between and after the monsters, and monsters
// made after the last look, leave it with the same monsters a fresh look finds.
TEST_F(AutopilotTest, LooksAgainAfterObjectsComeAndGoAnywhere) {
    engine::Object* first = world.CreateObject("First");
    auto* far = Dummy("Monster", {100, 0, 0});
    far->object().AddComponent<engine::SphereCollider>();
    engine::Object* between = world.CreateObject("Between");
    auto* near = Dummy("Monster", {0, 0, 50});
    near->object().AddComponent<engine::SphereCollider>();
    Autopilot pilot(world);
    EXPECT_EQ(Heading(), toNear);

    world.Destroy(first);
    world.Destroy(between);
    world.Destroy(&near->object());
    RunSeconds(1.1);
    EXPECT_EQ(Heading(), toFar);

    // Made after the look: found at the next one, as the last object and after a gap.
    auto* later = Dummy("Monster", {0, 0, 60});
    later->object().AddComponent<engine::SphereCollider>();
    RunSeconds(1.1);
    EXPECT_EQ(Heading(), toNear);
    auto* last = Dummy("Monster", {-120, 0, 0});
    last->object().AddComponent<engine::SphereCollider>();
    world.Destroy(&later->object());
    RunSeconds(1.1);
    EXPECT_EQ(Heading(), toFar);
    world.Destroy(&far->object());
    RunSeconds(1.1);
    EXPECT_EQ(Heading(), (engine::Vector2{-1, 0}));
}

// A look that finds no object made or gone and no component list changed since the last one
// still reads what the monsters say now: a tag taken off, a unit switched to another tag.
TEST_F(AutopilotTest, ALookWithNothingMadeOrGoneStillReadsTheTags) {
    auto* far = Dummy("Monster", {100, 0, 0});
    far->object().AddComponent<engine::SphereCollider>();
    auto* near = Dummy("Monster", {0, 0, 50});
    near->object().AddComponent<engine::SphereCollider>();
    Autopilot pilot(world);
    EXPECT_EQ(Heading(), toNear);

    near->object().SetTag("Untagged");
    RunSeconds(1.1);
    EXPECT_EQ(Heading(), toFar);
    near->object().SetTag("Monster");
    RunSeconds(1.1);
    EXPECT_EQ(Heading(), toNear);
}

}  // namespace
}  // namespace battle
