/*
 * Checks which enter and exit messages the physics step sends as trigger volumes start and stop
 * touching other colliders. The tests place colliders in a world, change them between steps, and
 * compare the text that TriggerLog behaviours write to a shared journal, where "zone:enter:unit"
 * means that zone was told about unit. Take hands over the lines and empties the journal, so a
 * check sees only what came since the one before. ElementsAre matches in sequence, so the order of
 * messages is tested too. Some tests also ask PhysicsWorld which contacts it holds, because a
 * contact can end without a message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/physics/trigger_log.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::TriggerLog;

// Moves its object by writing the transform in the physics step. The move comes before that step's
// contact test: the enter is expected in the very step that brings the unit to x = 1.4, not in the
// one after.
struct Mover : Behaviour {
    Vector3 velocity;
    void OnPhysicsStep() override {
        transform().SetPosition(transform().Position() + velocity * Time::Delta());
    }
};

using Contacts = testing::ContactsFixture;

// The path is chosen so that no step lands on the touching distance of 1.5, where rounding would
// decide the result: step 7 ends at x = 1.6, still clear, and step 8 at 1.4.
TEST_F(Contacts, MovingColliderEntersOnceAndExitsOnceOnBothSides) {
    Ball("zone", {0, 0, 0}, 1, true);
    Object* unit = Ball("unit", {3, 0, 0}, 0.5f, false);
    unit->AddComponent<Mover>()->velocity = {-10, 0, 0};  // 0.2 per step
    int steps = 0;
    // The cap of 100 ends the loop if no message ever comes, so a failure shows in the checks
    // below instead of as a hang.
    while (journal.empty() && steps < 100) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 8);  // x = 1.4: centres 1.4 apart, radii sum 1.5
    EXPECT_THAT(Take(), ElementsAre("zone:enter:unit", "unit:enter:zone"));
    // The count runs on from the enter, so 23 is the total since the start: 3 - 23 * 0.2 = -1.6.
    // At step 22 the unit is at -1.4 and still touches.
    while (journal.empty() && steps < 100) {
        Step();
        ++steps;
    }
    EXPECT_EQ(steps, 23);  // x = -1.6
    EXPECT_THAT(Take(), ElementsAre("zone:exit:unit", "unit:exit:zone"));
}

// Contacts follow from where colliders stand at each step, not from how they got there, so a jump
// of about 50 units enters or leaves like a slow move.
TEST_F(Contacts, PositionWrittenDirectlyEntersAndLeaves) {
    Ball("zone", {0, 0, 0}, 1, true);
    Object* unit = Ball("unit", {50, 0, 0}, 0.5f, false);
    Step();
    unit->transform().SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:unit", "unit:enter:zone"));
    // A contact that simply goes on sends nothing; messages mark only its start and its end.
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    unit->transform().SetPosition({-50, 0, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:exit:unit", "unit:exit:zone"));
}

// A collider that appears in place, without moving, must still enter. The solid balls also touch
// one another here, but two solid colliders make no contact, so each list holds only the pair with
// the zone.
TEST_F(Contacts, ActivatedEnabledAndCreatedCollidersEnterWhatTheyOverlap) {
    Ball("zone", {0, 0, 0}, 1, true);
    Object* sleeper = Ball("sleeper", {0.5f, 0, 0}, 0.5f, false);
    // Done before the first step, so neither this collider nor the disabled one below has had a
    // contact yet.
    sleeper->SetActive(false);
    Object* off = Ball("off", {-0.5f, 0, 0}, 0.5f, false);
    off->GetComponent<Collider>()->SetEnabled(false);
    Step();
    EXPECT_THAT(Take(), IsEmpty());

    sleeper->SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:sleeper", "sleeper:enter:zone"));
    off->GetComponent<Collider>()->SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:off", "off:enter:zone"));

    auto t = MakeTemplate("copy", [this](Object& root) {
        root.AddComponent<SphereCollider>()->radius = 0.5f;
        root.AddComponent<TriggerLog>(journal);
    });
    world.Instantiate(t, {0, 0, 0.5f}, Quaternion::Identity());
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:copy", "copy:enter:zone"));
}

// Switching a collider off ends its contact without an exit message on either side, unlike moving
// it away. Once it is back on it counts as new and enters again, even though it never moved.
TEST_F(Contacts, SwitchedOffDeactivatedOrDestroyedCollidersLeaveSilentlyAndEnterAgain) {
    Object* zone = Ball("zone", {0, 0, 0}, 1, true);
    Object* unit = Ball("unit", {0.5f, 0, 0}, 0.5f, false);
    Object* parent = world.CreateObject("squad");
    Ball("child", {-0.5f, 0, 0}, 0.5f, false, &parent->transform());
    Step();
    Take();
    auto* collider = unit->GetComponent<Collider>();
    auto& physics = PhysicsWorld::Of(world);
    // The two contacts are zone with unit and zone with child.
    EXPECT_EQ(physics.ContactCount(), 2u);

    collider->SetEnabled(false);
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_FALSE(physics.InContact(*collider, *zone->GetComponent<Collider>()));
    collider->SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:unit", "unit:enter:zone"));

    unit->SetActive(false);
    parent->SetActive(false);  // the child goes with it
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(physics.ContactCount(), 0u);
    unit->SetActive(true);
    parent->SetActive(true);
    Step();
    EXPECT_THAT(Take(),
                ElementsAre("zone:enter:unit", "unit:enter:zone", "zone:enter:child", "child:enter:zone"));

    // Hung under an inactive object, and out again.
    Object* shelf = world.CreateObject("shelf");
    shelf->SetActive(false);
    // The unit's own active flag stays on; the inactive parent alone is enough to take its
    // collider out of the contacts.
    unit->transform().SetParent(&shelf->transform());
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    // The contact left is the child's, which the change of the unit's parent must not disturb.
    EXPECT_EQ(physics.ContactCount(), 1u);
    unit->transform().SetParent(nullptr);
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:unit", "unit:enter:zone"));

    // Off and on again between two steps is still a new contact.
    collider->SetEnabled(false);
    collider->SetEnabled(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:unit", "unit:enter:zone"));

    // Destroying is as silent as switching off. The second step would show a message that came
    // late, and the remaining contact is again the child's.
    world.Destroy(unit);
    Step();
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_EQ(physics.ContactCount(), 1u);
}

// One object's two like volumes switched on in turn, among enough colliders for the kept
// pairs: each one switched on is a new contact, even where it stands in the other's place
// among the bodies, with the other's activation count.
TEST_F(Contacts, OneObjectsVolumesSwitchedOnInTurnEachEnter) {
    Object* zone = Ball("zone", {0, 0, 0}, 1, true);
    // These triggers stand 10 apart with radius 0.5, so they touch nothing and add no messages;
    // they are here for their number alone.
    for (int i = 0; i < 8; ++i) Ball("far" + std::to_string(i), {100.0f + 10 * i, 0, 0}, 0.5f, true);
    Object* unit = world.CreateObject("unit");
    unit->transform().SetPosition({0.5f, 0, 0});
    auto* first = unit->AddComponent<SphereCollider>();
    auto* second = unit->AddComponent<SphereCollider>();
    first->radius = second->radius = 0.5f;
    unit->AddComponent<TriggerLog>(journal);
    second->SetEnabled(false);
    Step();  // the first on (switched on once)
    EXPECT_THAT(Take(), ElementsAre("zone:enter:unit", "unit:enter:zone"));
    // The pair of zone and first ends silently, so the next list holds the enter for second and no
    // exit.
    first->SetEnabled(false);
    second->SetEnabled(true);  // switched on twice
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:unit", "unit:enter:zone"));
    second->SetEnabled(false);
    first->SetEnabled(true);  // switched on twice too
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:unit", "unit:enter:zone"));
    // The journal names objects, not colliders, so its lines read the same for either volume. Only
    // this query tells that the contact held is the one with first.
    EXPECT_TRUE(PhysicsWorld::Of(world).InContact(*first, *zone->GetComponent<Collider>()));
}

// A change of dimensions alone, with both objects standing still, must start a contact. The unit
// is 3 away with radius 0.5, so the capsule has to reach 2.5: four growths give 2.4 and fall
// short, the fifth gives 2.75.
TEST_F(Contacts, GrowingRadiusEntersAtTheStepItReaches) {
    Object* blast = world.CreateObject("blast");
    auto* capsule = blast->AddComponent<CapsuleCollider>();
    capsule->isTrigger = true;
    capsule->radius = 1;
    capsule->height = 2;
    blast->AddComponent<TriggerLog>(journal);
    Ball("unit", {3, 0, 0}, 0.5f, false);
    // At 1.2 from the centre, within 1 + 0.5, so it enters at the first step and shows that the
    // capsule works before it grows.
    Ball("inside", {0, 0, -1.2f}, 0.5f, false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("blast:enter:inside", "inside:enter:blast"));
    int growths = 0;
    while (journal.empty() && growths < 20) {
        capsule->radius += 0.35f;  // 1.35, 1.7, 2.05, 2.4, 2.75
        ++growths;
        Step();
    }
    EXPECT_EQ(growths, 5);
    EXPECT_THAT(Take(), ElementsAre("blast:enter:unit", "unit:enter:blast"));
}

TEST_F(Contacts, TriggerPairsTouchButSolidPairsAndOneObjectsVolumesDoNot) {
    Ball("a", {0, 0, 0}, 1, true);
    Ball("b", {1, 0, 0}, 1, true);
    Ball("wall", {0, 0, 1}, 1, false);
    Ball("rock", {0, 0, 1.5f}, 1, false);
    // Carries a solid and a trigger volume at one place, far from the others, so a message naming
    // it could only come from its own two colliders meeting.
    Object* unit = Ball("unit", {30, 0, 0}, 1, false);
    auto* own = unit->AddComponent<SphereCollider>();
    own->isTrigger = true;
    Step();
    EXPECT_THAT(Take(),
                ElementsAre("a:enter:b", "b:enter:a", "a:enter:wall", "wall:enter:a", "a:enter:rock",
                            "rock:enter:a", "b:enter:wall", "wall:enter:b", "b:enter:rock", "rock:enter:b"));
}

// Contacts are kept per collider, not per object: the unit's sphere and its box each enter the
// zone, which gives the same two lines twice.
TEST_F(Contacts, EachColliderOfAUnitMakesItsOwnContact) {
    Ball("zone", {0, 0, 0}, 2, true);
    Object* unit = Ball("unit", {1, 0, 0}, 0.5f, false);
    Object* head = Ball("head", {1, 1, 0}, 0.3f, false, &unit->transform());
    auto* extra = unit->AddComponent<BoxCollider>();
    extra->center = {0, 0, 0.5f};
    Step();
    // The order follows the creation of the colliders, so the head's messages stand between those
    // of the unit's sphere and of the box added later. The head's contact is reported to the head,
    // not to its parent.
    EXPECT_THAT(Take(), ElementsAre("zone:enter:unit", "unit:enter:zone", "zone:enter:head",
                                    "head:enter:zone", "zone:enter:unit", "unit:enter:zone"));
    EXPECT_EQ(PhysicsWorld::Of(world).ContactCount(), 3u);
    // Moves the head beyond the zone's reach of 2 + 0.3; the unit's own two contacts go on
    // silently.
    head->transform().SetLocalPosition({0, 5, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:exit:head", "head:exit:zone"));
}

// Disabling a behaviour does not stop its trigger messages: the unit has the log that Ball gave it
// and a second, disabled one, and both write the enter.
TEST_F(Contacts, MessagesReachEveryBehaviourOfTheObjectDisabledOnesToo) {
    Ball("zone", {0, 0, 0}, 1, true);
    Object* unit = Ball("unit", {0, 0, 0}, 0.5f, false);
    unit->AddComponent<TriggerLog>(journal)->SetEnabled(false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:unit", "unit:enter:zone", "unit:enter:zone"));
}

TEST_F(Contacts, ExitsComeBeforeEntersInSerialOrder) {
    Ball("zone", {0, 0, 0}, 1, true);
    Object* a = Ball("a", {0.5f, 0, 0}, 0.5f, false);
    // Created between a and b, so that in the last step a plain creation order would put its enter
    // between their two exits.
    Object* c = Ball("c", {40, 0, 0}, 0.5f, false);
    Object* b = Ball("b", {0, 0, 0.5f}, 0.5f, false);
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:a", "a:enter:zone", "zone:enter:b", "b:enter:zone"));
    // b is moved before a, yet a's exit is expected first: the order of the messages does not
    // depend on the order of the changes.
    b->transform().SetPosition({0, 0, 40});
    a->transform().SetPosition({40, 0, 1});
    c->transform().SetPosition({0, 0, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:exit:a", "a:exit:zone", "zone:exit:b", "b:exit:zone",
                                    "zone:enter:c", "c:enter:zone"));
}

// Among enough colliders for the sweep, bodies that move less than the sweep's margin keep
// their pairs from one step to the next: contacts still start and end at the step they should,
// exits before enters, each in serial order, and are held as made.
TEST_F(Contacts, SmallMovesAmongManyCollidersEnterAndExitInOrder) {
    // The radii add up to 1.5, so 1.4 is inside and 1.7 outside. Each move is 0.3 along x, just
    // enough to cross that limit.
    Object* zone = Ball("zone", {0, 0, 0}, 1, true);
    Object* a = Ball("a", {1.4f, 0, 0}, 0.5f, false);
    Object* b = Ball("b", {-1.7f, 0, 0}, 0.5f, false);
    for (int i = 0; i < 8; ++i) Ball("far" + std::to_string(i), {100.0f + 10.0f * static_cast<float>(i), 0, 100}, 1, true);
    auto& physics = PhysicsWorld::Of(world);
    // The zone comes first here, while other tests pass it second; InContact answers for the pair
    // in either order.
    auto holds = [&](Object* unit) {
        return physics.InContact(*zone->GetComponent<Collider>(), *unit->GetComponent<Collider>());
    };
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:a", "a:enter:zone"));
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    a->transform().SetPosition({1.7f, 0, 0});
    b->transform().SetPosition({-1.4f, 0, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:exit:a", "a:exit:zone", "zone:enter:b", "b:enter:zone"));
    EXPECT_FALSE(holds(a));
    EXPECT_TRUE(holds(b));
    a->transform().SetPosition({1.4f, 0, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:a", "a:enter:zone"));
    EXPECT_EQ(physics.ContactCount(), 2u);
    b->transform().SetPosition({-1.7f, 0, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:exit:b", "b:exit:zone"));
    // A collider made far away: that step's messages come from the contacts held.
    a->transform().SetPosition({1.7f, 0, 0});
    b->transform().SetPosition({-1.4f, 0, 0});
    Ball("far8", {200, 0, 100}, 1, true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:exit:a", "a:exit:zone", "zone:enter:b", "b:enter:zone"));
    EXPECT_TRUE(holds(b));
    EXPECT_FALSE(holds(a));
}

// Handlers run while the step is still handing out messages, so they can change the very objects
// that later messages concern. Such a change takes effect at once for the messages not yet sent.
TEST_F(Contacts, HandlersMaySwitchOffDestroyOrCreateWithoutFurtherMessagesThatStep) {
    Object* zone = Ball("zone", {0, 0, 0}, 1, true);
    Object* a = Ball("a", {0.5f, 0, 0}, 0.5f, false);
    Object* b = Ball("b", {-0.5f, 0, 0}, 0.5f, false);
    Object* c = Ball("c", {0, 0, 0.5f}, 0.5f, false);
    zone->GetComponent<TriggerLog>()->onEnter = [&](Collider& other) {
        // The zone is told first, so a is already inactive when its own turn comes and
        // "a:enter:zone" is never written. Destroying b has the same effect.
        if (&other.object() == a) a->SetActive(false);
        if (&other.object() == b) world.Destroy(b);
        // The new ball overlaps the zone at once but has no part in the current step; its enter
        // comes in the next one.
        if (&other.object() == c) Ball("late", {0, 0, 0}, 0.5f, false);
    };
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:a", "zone:enter:b", "zone:enter:c", "c:enter:zone"));
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:late", "late:enter:zone"));
    // Left in place, the handler would switch a off again during its new enter, and a's own
    // message would be missing below.
    zone->GetComponent<TriggerLog>()->onEnter = nullptr;
    a->SetActive(true);
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:a", "a:enter:zone"));
}

}  // namespace
}  // namespace engine
