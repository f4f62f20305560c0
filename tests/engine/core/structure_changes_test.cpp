#include <gtest/gtest.h>

#include "engine/core/structure_changes.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct Part : Component {};

// The count moves with every object made or gone and every component attached or removed, and
// with nothing else: a reader that finds it unchanged may keep what it found in the worlds.
TEST(StructureChanges, CountsObjectsAndComponentListsAndNothingElse) {
    World world;
    auto moved = [last = StructureChanges::Count()]() mutable {
        const std::uint64_t now = StructureChanges::Count();
        const bool changed = now != last;
        last = now;
        return changed;
    };
    Object* o = world.CreateObject("Unit");
    EXPECT_TRUE(moved());
    Part* part = o->AddComponent<Part>();
    EXPECT_TRUE(moved());
    Object* child = world.CreateObject("Child", &o->transform());
    EXPECT_TRUE(moved());

    // Places, tags, activity and frames leave the make-up as it was; so does a destroy request
    // until the component or object goes.
    o->transform().SetPosition({1, 2, 3});
    o->SetTag("Monster");
    o->SetActive(false);
    o->SetActive(true);
    part->SetEnabled(false);
    world.Frame(0.1f);
    world.Destroy(part);
    EXPECT_FALSE(moved());
    world.Frame(0.1f);
    EXPECT_TRUE(moved());

    world.Destroy(child);
    EXPECT_FALSE(moved());
    world.Frame(0.1f);
    EXPECT_TRUE(moved());
    world.Frame(0.1f);
    EXPECT_FALSE(moved());
}

}  // namespace
}  // namespace engine
