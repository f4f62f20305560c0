#include <gtest/gtest.h>

#include "engine/core/components_seen.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct Part : Component {};

// Every way a component list can change between two looks, even to the same length.
TEST(ComponentsSeen, TellsAChangedListFromTheSameOne) {
    World world;
    Object* o = world.CreateObject("Unit");
    Part* first = o->AddComponent<Part>();
    Part* second = o->AddComponent<Part>();
    ComponentsSeen seen;
    EXPECT_FALSE(seen.Same(*o));  // nothing noted yet
    seen.Note(*o);
    EXPECT_TRUE(seen.Same(*o));

    world.Destroy(first);  // marked only: still listed, readers filter it
    EXPECT_TRUE(seen.Same(*o));
    world.Frame(0.1f);
    EXPECT_FALSE(seen.Same(*o));

    seen.Note(*o);
    o->AddComponent<Part>();
    EXPECT_FALSE(seen.Same(*o));

    // One gone and one added before the next look: as long as before.
    seen.Note(*o);
    world.Destroy(second);
    world.Frame(0.1f);
    o->AddComponent<Part>();
    EXPECT_EQ(o->Components().size(), 2u);
    EXPECT_FALSE(seen.Same(*o));

    seen.Note(*o);
    seen.Forget();
    EXPECT_FALSE(seen.Same(*o));

    Object* empty = world.CreateObject("Empty");
    seen.Note(*empty);
    EXPECT_TRUE(seen.Same(*empty));
}

}  // namespace
}  // namespace engine
