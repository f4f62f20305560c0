/*
 * Checks how FillBossPool fills a pool from a template and how TakeActive lends copies out. The
 * template's component counts its starts and switches its object off, which shows whether a copy
 * has already started while it waited in the pool.
 */
#include "bosses/boss_pool.h"

#include <gtest/gtest.h>

#include "engine/core/runner.h"
#include "engine/core/world.h"

namespace bosses {
namespace {

// Switches its object off in its own start step, as a drop bomb does.
class OffAtStart : public engine::Behaviour {
  public:
    int starts = 0;

  protected:
    void OnStart() override {
        ++starts;
        object().SetActive(false);
    }
};

class BossPoolTest : public ::testing::Test {
  protected:
    engine::World world;
    engine::HeadlessRunner runner{world};
    engine::TemplateRef prefab =
        engine::MakeTemplate("bomb", [](engine::Object& root) { root.AddComponent<OffAtStart>(); });
};

TEST_F(BossPoolTest, TakesAreOldestFirstSwitchedOnAndAnEmptyPoolGivesNothing) {
    battle::ObjectPool pool;
    FillBossPool(pool, 2, prefab);
    // The frame gives the pool's copies their chance to start before the first take.
    runner.RunFrames(1);
    engine::Object* first = TakeActive(pool);
    engine::Object* second = TakeActive(pool);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(TakeActive(pool), nullptr);
    // The second object goes back first, so it is the older one in the queue and must be the next
    // one lent.
    pool.Insert(second);
    pool.Insert(first);
    pool.Insert(first);  // already waiting: not queued twice
    EXPECT_EQ(pool.Waiting(), 2u);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(TakeActive(pool), second);
}

TEST_F(BossPoolTest, CopiesLeftActiveRunTheirStartBeforeAnyTakeAndAMissingTemplateMakesNone) {
    battle::ObjectPool left, off, none;
    FillBossPool(left, 3, prefab, battle::ObjectPool::Filled::LeftActive);
    FillBossPool(off, 3, prefab);
    FillBossPool(none, 3, nullptr);
    // In this frame the copies left active run OnStart and switch themselves off, while those
    // filled in the default way stay off and unstarted.
    runner.RunFrames(1);
    EXPECT_EQ(none.Waiting(), 0u);
    for (auto* pool : {&left, &off}) {
        engine::Object* o = pool->Take();  // as the drop bombs' pool hands them out: still off
        ASSERT_NE(o, nullptr);
        EXPECT_FALSE(o->ActiveSelf());
        // One start for the copies left active, none for the others, since Take does not switch an
        // object on.
        EXPECT_EQ(o->GetComponent<OffAtStart>()->starts, pool == &left ? 1 : 0);
    }
}

}  // namespace
}  // namespace bosses
