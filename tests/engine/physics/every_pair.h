#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine::testing {

// The contacts held after the last step must be exactly the pairs that testing every pair of
// live colliders finds (different objects, at least one trigger, volumes that meet).
inline void ExpectContactsOfEveryPair(PhysicsWorld& physics, const std::vector<Collider*>& all, const std::string& when) {
    std::size_t expected = 0;
    for (std::size_t a = 0; a < all.size(); ++a)
        for (std::size_t b = a + 1; b < all.size(); ++b) {
            Collider* x = all[a];
            Collider* y = all[b];
            if (!x || !y) continue;
            const WorldShape s = x->ComputeWorldShape(), t = y->ComputeWorldShape();
            bool touch = x->Live() && y->Live() && (x->isTrigger || y->isTrigger) && &x->object() != &y->object() &&
                         s.Bounds().Finite() && t.Bounds().Finite() && Overlaps(s, t);
            expected += touch;
            ASSERT_EQ(physics.InContact(*x, *y), touch) << when << ": " << a << " " << b;
        }
    EXPECT_EQ(physics.ContactCount(), expected) << when;
}

}  // namespace engine::testing
