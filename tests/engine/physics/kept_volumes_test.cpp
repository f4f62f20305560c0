#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/log_capture.h"
#include "tests/engine/physics/every_pair.h"
#include "tests/engine/physics/trigger_log.h"

// The physics step keeps each collider's volume while nothing it is built from changes, and
// keeps each collider's message receivers while its object's components stay the same. These
// tests change one input at a time between steps, with the collider otherwise standing still,
// so that a volume or a receiver list kept too long shows as a missed or stale message.

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::TriggerLog;

using KeptVolumes = testing::ContactsFixture;

// Each change of what a still volume is built from: the pose (directly or through a parent)
// and each kind's dimensions. The unit stands still for a few steps before each change, so
// its volume has been kept at least once; the change must take it out of the zone at once.
TEST_F(KeptVolumes, AnyChangeOfPoseOrDimensionsOfAStillColliderIsSeenAtTheNextStep) {
    struct Case {
        const char* what;
        std::function<Collider*(Object&)> make;  // a solid volume at x = 1.2, overlapping the zone
        std::function<void(Collider&)> change;   // one change that moves it clear of the zone
    };
    auto sphere = [](Object& o) {
        auto* s = o.AddComponent<SphereCollider>();
        s->radius = 0.5f;
        return s;
    };
    auto capsule = [](Object& o) {
        auto* c = o.AddComponent<CapsuleCollider>();
        c->radius = 0.3f;
        c->height = 2;
        c->axis = CapsuleCollider::Axis::X;
        return c;
    };
    auto box = [](Object& o) {
        auto* b = o.AddComponent<BoxCollider>();
        b->size = {1.2f, 1, 1};
        return b;
    };
    const std::vector<Case> cases = {
        {"position", sphere, [](Collider& c) { c.transform().SetPosition({5, 0, 0}); }},
        {"parent moved", sphere, [](Collider& c) { c.transform().Parent()->SetPosition({4, 0, 0}); }},
        {"parent turned", sphere, [](Collider& c) { c.transform().Parent()->SetEulerAngles({0, 180, 0}); }},
        {"parent scaled", sphere, [](Collider& c) { c.transform().Parent()->SetLocalScale({0.1f, 0.1f, 0.1f}); }},
        {"rotation", capsule, [](Collider& c) { c.transform().SetEulerAngles({0, 90, 0}); }},
        {"scale", sphere, [](Collider& c) { c.transform().SetLocalScale({0.1f, 0.1f, 0.1f}); }},
        {"centre", sphere, [](Collider& c) { c.center = {3, 0, 0}; }},
        {"sphere radius", sphere, [](Collider& c) { static_cast<SphereCollider&>(c).radius = 0.1f; }},
        {"capsule height", capsule, [](Collider& c) { static_cast<CapsuleCollider&>(c).height = 0.6f; }},
        {"capsule axis", capsule,
         [](Collider& c) { static_cast<CapsuleCollider&>(c).axis = CapsuleCollider::Axis::Y; }},
        {"box size", box, [](Collider& c) { static_cast<BoxCollider&>(c).size = {0.2f, 1, 1}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World fresh;
        std::vector<std::string> log;
        Object* zone = fresh.CreateObject("zone");
        auto* area = zone->AddComponent<SphereCollider>();
        area->isTrigger = true;
        area->radius = 0.8f;
        zone->AddComponent<TriggerLog>(log);
        Object* holder = fresh.CreateObject("holder");
        holder->transform().SetPosition({3, 0, 0});
        Object* unit = fresh.CreateObject("unit", &holder->transform());
        unit->transform().SetLocalPosition({-1.8f, 0, 0});
        Collider* collider = c.make(*unit);
        auto& physics = PhysicsWorld::Of(fresh);
        for (int i = 0; i < 3; ++i) fresh.Frame(Clock::kFixedStep);
        ASSERT_THAT(log, ElementsAre("zone:enter:unit"));
        c.change(*collider);
        fresh.Frame(Clock::kFixedStep);
        EXPECT_THAT(log, ElementsAre("zone:enter:unit", "zone:exit:unit"));
        EXPECT_FALSE(physics.InContact(*area, *collider));
        EXPECT_FALSE(Overlaps(area->ComputeWorldShape(), collider->ComputeWorldShape()));
    }
}

// A collider that moves and then stops keeps its last volume; a change of dimensions on the
// first still step, and again later, is still seen.
TEST_F(KeptVolumes, DimensionsChangedRightAfterTheColliderStopsAreSeen) {
    Ball("zone", {0, 0, 0}, 0.5f, true);
    Object* unit = Ball("unit", {3, 0, 0}, 0.5f, false);
    auto* body = unit->GetComponent<SphereCollider>();
    Step();
    unit->transform().SetPosition({2.2f, 0, 0});
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    body->radius = 2;  // the first step at rest
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:unit", "unit:enter:zone"));
    Step();
    body->radius = 0.5f;
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:exit:unit", "unit:exit:zone"));
}

// Contacts take no account of layers, so a still collider moved to another layer keeps its
// contact; the layer queries see the new layer at once.
TEST_F(KeptVolumes, ALayerChangeLeavesTheContactAndQueriesSeeItAtOnce) {
    auto* area = Ball("zone", {0, 0, 0}, 0.5f, true)->GetComponent<Collider>();
    Object* unit = Ball("unit", {0.5f, 0, 0}, 0.5f, false);
    auto* body = unit->GetComponent<Collider>();
    auto& physics = PhysicsWorld::Of(world);
    Step();
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:unit", "unit:enter:zone"));
    unit->SetLayer(9);
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_TRUE(physics.InContact(*area, *body));
    EXPECT_THAT(physics.OverlapSphere({0, 0, 0}, 1, LayerMask::Bit(9)), ElementsAre(body));
    EXPECT_THAT(physics.OverlapSphere({0, 0, 0}, 1, LayerMask::Bit(0)), ElementsAre(area));
}

TEST_F(KeptVolumes, AColliderAtNoFinitePlaceTouchesNothingWarnsOnceAndEntersWhenBack) {
    testing_support::LogCapture logs;
    Ball("zone", {0, 0, 0}, 0.5f, true);
    Object* unit = Ball("unit", {0.5f, 0, 0}, 0.5f, false);
    Step();
    Take();
    unit->transform().SetPosition({std::numeric_limits<float>::quiet_NaN(), 0, 0});
    Step();
    Step();
    EXPECT_THAT(Take(), IsEmpty());  // leaves silently, as if switched off
    EXPECT_EQ(PhysicsWorld::Of(world).ContactCount(), 0u);
    EXPECT_EQ(logs.Lines().size(), 1u);
    EXPECT_TRUE(logs.Contains("collider on 'unit' is not at a finite place"));
    unit->transform().SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_THAT(Take(), ElementsAre("zone:enter:unit", "unit:enter:zone"));
}

struct Counter : Behaviour {
    std::vector<std::string>* journal = nullptr;
    std::string label;
    void OnTriggerEnter(Collider& other) override { journal->push_back(label + ":enter:" + other.name()); }
    void OnTriggerExit(Collider& other) override { journal->push_back(label + ":exit:" + other.name()); }
};

// Receivers are kept between messages; one added after the first contact gets the later
// messages, one destroyed gets none (and is never called once gone, which the address
// sanitizer would catch), and one put in place of a destroyed one, leaving the count of
// components as it was when the receivers were last resolved, is found too.
TEST_F(KeptVolumes, ReceiversAddedOrDestroyedAfterTheFirstContactAreSeen) {
    Object* zone = world.CreateObject("zone");
    auto* area = zone->AddComponent<SphereCollider>();
    area->isTrigger = true;
    Object* unit = world.CreateObject("unit");
    auto* body = unit->AddComponent<SphereCollider>();
    auto add = [&](const char* label) {
        auto* c = unit->AddComponent<Counter>();
        c->journal = &journal;
        c->label = label;
        return c;
    };
    Counter* first = add("first");
    auto bounce = [&] {
        unit->transform().SetPosition({5, 0, 0});
        Step();
        unit->transform().SetPosition({0, 0, 0});
        Step();
        return Take();
    };
    Step();
    EXPECT_THAT(Take(), ElementsAre("first:enter:zone"));

    add("added");
    EXPECT_THAT(bounce(), ElementsAre("first:exit:zone", "added:exit:zone", "first:enter:zone", "added:enter:zone"));

    world.Destroy(first);
    Step();                // gone at the end of this frame, with no message on the way
    add("in its place");  // as many components as when the receivers were last resolved
    EXPECT_THAT(bounce(), ElementsAre("added:exit:zone", "in its place:exit:zone", "added:enter:zone",
                                      "in its place:enter:zone"));

    world.Destroy(unit->GetComponent<Counter>());
    EXPECT_THAT(bounce(), ElementsAre("in its place:exit:zone", "in its place:enter:zone"));
    EXPECT_TRUE(PhysicsWorld::Of(world).InContact(*area, *body));
}

// Many steps of random changes, each checked against testing every pair from scratch. Objects
// are destroyed on the way, so the live count falls from about 50 to below 30.
TEST_F(KeptVolumes, ContactsFollowRandomChangesAsTestingEveryPairDoes) {
    auto& physics = PhysicsWorld::Of(world);
    std::vector<Object*> objects;
    std::vector<Collider*> colliders;
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    for (int i = 0; i < 60; ++i) {
        Object* o = world.CreateObject("c" + std::to_string(i));
        o->transform().SetPosition({next() * 20, 0, next() * 20});
        Collider* c;
        if (i % 3 == 0) {
            auto* s = o->AddComponent<SphereCollider>();
            s->radius = 0.5f + next() * 2;
            c = s;
        } else if (i % 3 == 1) {
            auto* s = o->AddComponent<CapsuleCollider>();
            s->radius = 0.4f;
            s->height = 1 + next() * 3;
            c = s;
        } else {
            auto* s = o->AddComponent<BoxCollider>();
            s->size = {1 + next() * 2, 1, 1 + next() * 2};
            c = s;
        }
        c->isTrigger = i % 2 == 0;
        objects.push_back(o);
        colliders.push_back(c);
    }
    for (int step = 0; step < 120; ++step) {
        for (std::size_t k = 0; k < colliders.size(); ++k) {
            if (!colliders[k]) continue;
            float roll = next();
            Collider* c = colliders[k];
            if (roll < 0.15f)
                c->transform().SetPosition(c->transform().Position() + Vector3{next() - 0.5f, 0, next() - 0.5f} * 3);
            else if (roll < 0.18f)
                c->SetEnabled(false);
            else if (roll < 0.20f)
                objects[k]->SetActive(false);
            else if (roll < 0.22f)
                c->center = {next() - 0.5f, 0, next() - 0.5f};
            else if (roll < 0.24f)
                c->transform().SetEulerAngles({0, next() * 360, 0});
            else if (roll < 0.245f) {
                world.Destroy(objects[k]);
                colliders[k] = nullptr;
            } else if (roll > 0.7f) {  // back on, where it stands
                c->SetEnabled(true);
                objects[k]->SetActive(true);
            }
        }
        world.Frame(Clock::kFixedStep);
        testing::ExpectContactsOfEveryPair(physics, colliders, "step " + std::to_string(step));
        if (HasFatalFailure()) return;
    }
}

}  // namespace
}  // namespace engine
