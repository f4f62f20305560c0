#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "tests/engine/log_capture.h"
#include "tests/engine/physics/every_pair.h"

namespace engine {
namespace {

float Fraction(double v) {
    return static_cast<float>(v - std::floor(v));
}

// A crowd of balls spread over a square on the ground, of radii from `least` to `least + range`,
// every `triggerEvery`th a trigger; each is also added to `all`.
struct Crowd {
    int count;
    float side, least, range;
    int triggerEvery;
};
std::vector<SphereCollider*> SpreadBalls(World& world, std::vector<Collider*>& all, const Crowd& crowd) {
    std::vector<SphereCollider*> balls;
    for (int i = 0; i < crowd.count; ++i) {
        Object* o = world.CreateObject("c" + std::to_string(i));
        o->transform().SetPosition(
            {Fraction(i * 0.6180339887) * crowd.side, 0, Fraction(i * 0.7548776662) * crowd.side});
        auto* c = o->AddComponent<SphereCollider>();
        c->radius = crowd.least + Fraction(i * 0.4142135624) * crowd.range;
        c->isTrigger = i % crowd.triggerEvery == 0;
        all.push_back(c);
        balls.push_back(c);
    }
    return balls;
}

// The broad phase must find exactly the pairs that testing every pair finds, whatever the mix
// of sizes, kinds, turns and scales, and however far apart the colliders are spread.
TEST(BroadPhase, FindsTheSameContactsAsTestingEveryPair) {
    for (float spread : {30.0f, 400.0f}) {
        World world;
        auto& physics = PhysicsWorld::Of(world);
        std::vector<Collider*> all;
        for (int i = 0; i < 240; ++i) {
            Object* o = world.CreateObject("c" + std::to_string(i));
            o->transform().SetPosition({Fraction(i * 0.6180339887) * spread, Fraction(i * 0.3819660113) * 3,
                                        Fraction(i * 0.7548776662) * spread});
            o->transform().SetEulerAngles({Fraction(i * 0.1234567) * 90, Fraction(i * 0.5698403) * 360, 0});
            if (i % 7 == 0) o->transform().SetLocalScale({1.5f, 0.5f, 2});
            float size = i % 23 == 0 ? 25.0f : 0.2f + Fraction(i * 0.4142135624) * 4;
            Collider* c;
            switch (i % 3) {
                case 0: {
                    auto* s = o->AddComponent<SphereCollider>();
                    s->radius = size;
                    c = s;
                    break;
                }
                case 1: {
                    auto* s = o->AddComponent<CapsuleCollider>();
                    s->radius = size * 0.4f;
                    s->height = size * 2;
                    s->axis = static_cast<CapsuleCollider::Axis>(i % 3);
                    c = s;
                    break;
                }
                default: {
                    auto* s = o->AddComponent<BoxCollider>();
                    s->size = {size, size * 0.5f, size * 1.5f};
                    s->center = {0.3f, 0, -0.2f};
                    c = s;
                    break;
                }
            }
            c->isTrigger = i % 2 == 0;
            all.push_back(c);
        }
        Object* far = world.CreateObject("far");  // far from the rest
        far->transform().SetPosition({5000, 0, -5000});
        all.push_back(far->AddComponent<SphereCollider>());
        all.back()->isTrigger = true;

        world.Frame(Clock::kFixedStep);
        testing::ExpectContactsOfEveryPair(physics, all, "spread " + std::to_string(spread));
        EXPECT_GT(physics.ContactCount(), spread < 100 ? 100u : 5u);
    }
}

// The sweep keeps its order of bodies from one step to the next; each kind of change to the
// set of bodies or to where they stand must still give every pair: one body or many arriving
// at once, bodies leaving, everything jumping far, the crowd turning from one axis to
// another, equal bounds, bounds that only touch, a body over all the others, and places at
// the edge of what a float holds.
TEST(BroadPhase, TheSweepFindsEveryPairThroughEachKindOfChange) {
    testing_support::LogCapture logs;  // the bodies at no finite place warn
    World world;
    auto& physics = PhysicsWorld::Of(world);
    std::vector<Collider*> all;
    int made = 0;
    auto add = [&](Vector3 at, float radius) {
        const int i = made++;
        Object* o = world.CreateObject("c" + std::to_string(i));
        o->transform().SetPosition(at);
        auto* c = o->AddComponent<SphereCollider>();
        c->radius = radius;
        c->isTrigger = i % 2 == 0;
        all.push_back(c);
        return c;
    };
    auto at = [](int i, float spread) {  // a crowd along x
        return Vector3{Fraction(i * 0.6180339887) * spread, 0, Fraction(i * 0.7548776662) * spread * 0.1f};
    };
    for (int i = 0; i < 80; ++i) add(at(i, 100), 0.5f + Fraction(i * 0.4142135624) * 3);
    auto each = [&](const std::function<void(Collider&, int)>& f) {
        for (std::size_t k = 0; k < all.size(); ++k)
            if (all[k]) f(*all[k], static_cast<int>(k));
    };
    auto move = [](Collider& c, Vector3 to) { c.transform().SetPosition(to); };
    Collider* a = nullptr;
    Collider* b = nullptr;

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"first step", [] {}},
        {"small moves", [&] { each([&](Collider& c, int k) { move(c, c.transform().Position() + Vector3{0.3f * static_cast<float>(k % 3) - 0.3f, 0, 0}); }); }},
        {"one arrives", [&] { add({50, 0, 1}, 2); }},
        {"many arrive, some with a second volume", [&] {
             for (int i = 0; i < 40; ++i) {
                 Collider* c = add(at(200 + i, 100), 1.5f);
                 if (i % 4 == 0) {  // one object's volumes never touch each other
                     auto* second = c->object().AddComponent<SphereCollider>();
                     second->isTrigger = true;
                     all.push_back(second);
                 }
             }
         }},
        {"some leave, some switch off", [&] {
             for (int k = 0; k < 20; k += 2) {
                 world.Destroy(&all[static_cast<std::size_t>(k)]->object());
                 all[static_cast<std::size_t>(k)] = nullptr;
             }
             each([](Collider& c, int k) {
                 if (k % 7 == 1) c.SetEnabled(false);
             });
         }},
        {"back on, all jump far", [&] {
             each([&](Collider& c, int k) {
                 c.SetEnabled(true);
                 move(c, at(k * 7 + 3, 100) + Vector3{k % 2 ? -400.0f : 400.0f, 0, 0});
             });
         }},
        {"the crowd turns to lie along z", [&] {
             each([&](Collider& c, int) {
                 const Vector3 p = c.transform().Position();
                 move(c, {p.z, p.y, p.x});
             });
         }},
        {"equal bounds, touching bounds, one body over all", [&] {
             each([&](Collider& c, int k) {
                 if (k < 30) move(c, {0, 0, 5});  // all the same place and size for some
             });
             a = add({0, 0, 40}, 1);
             b = add({2, 0, 40}, 1);  // edge to edge
             add({0, 0, 0}, 1000);
         }},
        {"places at the edge of a float", [&] {
             move(*add({1e30f, 0, 0}, 1), {1e30f, 0, 0});
             add({1e30f, 0, 1}, 1);
             add({std::numeric_limits<float>::quiet_NaN(), 0, 0}, 1);
             add({std::numeric_limits<float>::infinity(), 0, 0}, 1);
             add({-3e38f, 0, 3e38f}, 1e38f);
         }},
    };
    for (const auto& [what, change] : changes) {
        change();
        world.Frame(Clock::kFixedStep);
        testing::ExpectContactsOfEveryPair(physics, all, what);
        if (::testing::Test::HasFatalFailure()) return;
    }
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(physics.InContact(*a, *b));  // touching counts
}

// Between sweeps the step keeps the pairs whose bounds, grown by a margin, meet. Bodies that
// drift a little at a time (staying within the margin for several steps, then leaving it), a
// trigger flag switched on or off, a still volume that grows or shrinks, a body switched off
// and on again, the crowd thinned out to a handful and back: each must give exactly the pairs
// testing every pair gives, at every step.
TEST(BroadPhase, KeptPairsFollowDriftsTriggerFlagsAndGrowth) {
    World world;
    auto& physics = PhysicsWorld::Of(world);
    std::vector<Collider*> all;
    const std::vector<SphereCollider*> balls = SpreadBalls(world, all, {60, 20, 0.5f, 1.5f, 3});
    std::vector<Vector3> drift;
    for (int i = 0; i < 60; ++i) {
        const float speed = 0.02f + Fraction(i * 0.5698402910) * 0.3f;  // a few steps to leave the margin
        drift.push_back(Vector3{Fraction(i * 0.1234567) - 0.5f, 0, Fraction(i * 0.7654321) - 0.5f} * speed);
    }
    balls[12]->SetEnabled(false);
    for (int step = 0; step < 90; ++step) {
        for (std::size_t k = 0; k < balls.size(); ++k)
            balls[k]->transform().SetPosition(balls[k]->transform().Position() + drift[k]);
        // Up to step 40 only the drifts; then each other change now and then.
        if (step >= 40 && step % 10 == 3)
            for (std::size_t k = static_cast<std::size_t>(step) % 7; k < balls.size(); k += 7)
                balls[k]->isTrigger = !balls[k]->isTrigger;
        if (step >= 40 && step % 10 == 6) {
            balls[5]->radius += 0.3f;  // within the margin, then past it
            balls[8]->radius = std::max(0.1f, balls[8]->radius - 0.4f);
        }
        if (step >= 40 && step % 10 == 9) {  // as many bodies as before, but not the same
            balls[11]->SetEnabled(!balls[11]->Enabled());
            balls[12]->SetEnabled(!balls[12]->Enabled());
        }
        // A few steps with so few bodies that every pair is tested, then the crowd back.
        for (std::size_t k = 5; k < balls.size(); ++k)
            if (step == 70 || step == 73) balls[k]->object().SetActive(step == 73);
        world.Frame(Clock::kFixedStep);
        testing::ExpectContactsOfEveryPair(physics, all, "step " + std::to_string(step));
        if (HasFatalFailure()) return;
    }
}

// Each body's margin follows its pace at the sweep: bodies that crawl, stop, turn back, speed
// up many times over or jump, each at its own time, among bodies that come and go, must still
// give every pair at every step.
TEST(BroadPhase, KeptPairsFollowBodiesThatChangePace) {
    World world;
    auto& physics = PhysicsWorld::Of(world);
    std::vector<Collider*> all;
    const std::vector<SphereCollider*> balls = SpreadBalls(world, all, {48, 16, 0.3f, 1.2f, 2});
    for (int step = 0; step < 120; ++step) {
        for (std::size_t k = 0; k < balls.size(); ++k) {
            const int phase = (step + static_cast<int>(k) * 7) % 24;
            // Crawling, still, back the other way, then many times as fast.
            const float pace = phase < 8 ? 0.01f : phase < 12 ? 0 : phase < 18 ? -0.05f : 0.6f;
            const Vector3 heading{Fraction(k * 0.1234567) - 0.5f, 0, Fraction(k * 0.7654321) - 0.5f};
            Transform& t = balls[k]->transform();
            t.SetPosition(t.Position() + heading * pace);
        }
        if (step % 17 == 5) balls[static_cast<std::size_t>(step) % balls.size()]->transform().SetPosition({8, 0, 8});
        if (step % 29 == 11) balls[3]->SetEnabled(!balls[3]->Enabled());
        world.Frame(Clock::kFixedStep);
        testing::ExpectContactsOfEveryPair(physics, all, "step " + std::to_string(step));
        if (HasFatalFailure()) return;
    }
}

// Bounds that only touch meet, wherever the second body falls among the groups the sweep
// tests together: a chain of balls, each touching the next.
TEST(BroadPhase, TouchingBoundsMeetWhereverTheyFallInTheSweep) {
    World world;
    auto& physics = PhysicsWorld::Of(world);
    std::vector<Collider*> chain;
    for (int i = 0; i < 41; ++i) {
        Object* o = world.CreateObject("c" + std::to_string(i));
        o->transform().SetPosition({2.0f * static_cast<float>(i), 0, 0});
        auto* c = o->AddComponent<SphereCollider>();
        c->isTrigger = true;
        c->radius = 1;
        chain.push_back(c);
    }
    world.Frame(Clock::kFixedStep);
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) EXPECT_TRUE(physics.InContact(*chain[i], *chain[i + 1])) << i;
    EXPECT_EQ(physics.ContactCount(), chain.size() - 1);
}

// Two balls touch by the distance of their centres against the sum of their radii alone: at
// these radii and this distance that test says they touch, though the rounded ends of their
// bounds miss each other by a float. The same answer with every pair tested (two bodies) and
// with the sweep's kept pairs (with more bodies far away).
TEST(BroadPhase, TwoBallsTouchByTheirDistanceWhereTheirRoundedBoundsMiss) {
    const float near = 0x1.1a109ep+0f, far = 0x1.22ef04p+1f, apart = 0x1.aff754p+1f;
    // What the tie is: the bounds miss, the distance touches.
    ASSERT_GT(apart - far, 0 + near);
    ASSERT_LE(apart * apart, (near + far) * (near + far));
    for (int others : {0, 9}) {
        World world;
        auto& physics = PhysicsWorld::Of(world);
        std::vector<Collider*> all;
        auto ball = [&](Vector3 at, float radius) {
            Object* o = world.CreateObject("ball" + std::to_string(all.size()));
            o->transform().SetPosition(at);
            auto* c = o->AddComponent<SphereCollider>();
            c->radius = radius;
            c->isTrigger = true;
            all.push_back(c);
        };
        ball({0, 0, 0}, near);
        ball({apart, 0, 0}, far);
        for (int i = 0; i < others; ++i) ball({100.0f + 10.0f * static_cast<float>(i), 0, 50}, 1);
        world.Frame(Clock::kFixedStep);
        EXPECT_TRUE(physics.InContact(*all[0], *all[1])) << others;
        testing::ExpectContactsOfEveryPair(physics, all, std::to_string(others) + " others");
    }
}

}  // namespace
}  // namespace engine
