#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"

namespace engine {
namespace {

float Fraction(double v) {
    return static_cast<float>(v - std::floor(v));
}

// The grid must find exactly the pairs that testing every pair finds, whatever the mix of
// sizes, kinds, turns and scales, and however far apart the colliders are spread.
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
        Object* far = world.CreateObject("far");  // stretches the grid: its cells grow
        far->transform().SetPosition({5000, 0, -5000});
        all.push_back(far->AddComponent<SphereCollider>());
        all.back()->isTrigger = true;

        world.Frame(Clock::kFixedStep);
        std::size_t expected = 0;
        for (std::size_t a = 0; a < all.size(); ++a)
            for (std::size_t b = a + 1; b < all.size(); ++b) {
                bool touch = (all[a]->isTrigger || all[b]->isTrigger) &&
                             Overlaps(all[a]->ComputeWorldShape(), all[b]->ComputeWorldShape());
                expected += touch;
                ASSERT_EQ(physics.InContact(*all[a], *all[b]), touch) << spread << ": " << a << " " << b;
            }
        EXPECT_EQ(physics.ContactCount(), expected);
        EXPECT_GT(expected, spread < 100 ? 100u : 5u);
    }
}

}  // namespace
}  // namespace engine
