/*
 * Runs KeepMatching again and again on one kept list while the source list is edited, and compares
 * the outcome each time with a filter written out in the test. Nothing is cleared between the
 * steps, so each call starts from what the last one left behind. The closing lines check Aim,
 * which points a single handle at a unit, at another handle's unit or at nothing.
 */
#include "battle/unit_lists.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/battle/battle_fixture.h"

namespace battle {
namespace {

class UnitLists : public testing::BattleTest {};

std::vector<StateBase*> Read(const std::vector<engine::Handle<StateBase>>& list) {
    std::vector<StateBase*> out;
    for (const auto& h : list) out.push_back(h.Get());
    return out;
}

// The kept list reads, after every change of the source list, as the list filtered afresh.
TEST_F(UnitLists, AKeptListReadsAsTheListFilteredAfresh) {
    StateBase* a = Dummy("Monster", {1, 0, 0});
    StateBase* b = Dummy("Player", {2, 0, 0});
    StateBase* c = Dummy("Monster", {3, 0, 0});
    StateBase* d = Dummy("Monster", {4, 0, 0});
    std::vector<engine::Handle<StateBase>> from, kept;
    auto monster = [](const StateBase& u) { return u.object().CompareTag("Monster"); };
    auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        KeepMatching(kept, from, monster);
        std::vector<StateBase*> fresh;
        for (const auto& h : from)
            if (StateBase* u = h.Get(); u && monster(*u)) fresh.push_back(u);
        // Both sides are compared as plain pointers, so order and repeats count, and a handle that
        // reads null would show up as a mismatch.
        EXPECT_EQ(Read(kept), fresh);
    };
    check("empty");
    from = {a, b, c};
    check("filled");
    check("unchanged");
    from = {c, a, b};
    check("reordered");
    // Expected here is c, d, a, a: the player b drops out and the repeated a stays twice.
    from = {c, d, a, b, a};
    check("grown, with a repeat");
    from = {b};
    check("shrunk to none that passes");
    from = {a, c, d};
    world.Destroy(&c->object());
    RunSeconds(0.1);
    check("one destroyed");
    from = {d, a};
    check("shrunk");

    engine::Handle<StateBase> slot;
    Aim(slot, a);
    EXPECT_EQ(slot.Get(), a);
    Aim(slot, from.front());
    EXPECT_EQ(slot.Get(), d);
    Aim(slot, static_cast<StateBase*>(nullptr));
    EXPECT_EQ(slot.Get(), nullptr);
}

}  // namespace
}  // namespace battle
