/*
 * Tests the spawner that releases pooled monsters at intervals, and the control that sets the
 * interval from a stored step. The spawner takes a monster from its queue, places it at a random
 * whole-number point around itself and waits for the next pass; monsters handed back join the end
 * of the queue. The control reads the step from the preferences, and its buttons write a new step
 * and pass the matching seconds to both kinds of spawner.
 */
#include "battle/monster_spawner.h"

#include <gtest/gtest.h>

#include <set>

#include "battle/monster_state.h"
#include "battle/spawn_speed.h"
#include "engine/prefs/prefs.h"
#include "scenes/battle_units.h"
#include "tests/battle/battle_fixture.h"

namespace battle {
namespace {

class Spawners : public testing::BattleTest {
  protected:
    // x and z are half the sides of the release rectangle, and seconds is the pause between
    // releases. The second flag goes to the monster as well as to the spawner, so that the two
    // belong to the same kind.
    SpawnerPool* Make(int maxSpawn, int x, int z, float seconds, bool second = false) {
        scenes::MonsterSpec monster;
        monster.spawn2 = second;
        scenes::SpawnerSpec s;
        s.maxSpawn = maxSpawn;
        s.x = x;
        s.z = z;
        s.spawnSpeed = seconds;
        s.second = second;
        s.position = {10, 0, 20};
        return scenes::CreateSpawner(world, s, scenes::MonsterTemplate(monster))->GetComponent<SpawnerPool>();
    }
    // Counts active monsters; those waiting in the queue are inactive and left out.
    std::size_t Alive() { return world.FindAll<MonsterState>().size(); }
};

TEST_F(Spawners, ReleasesOnePerIntervalUpToItsPool) {
    SpawnerPool* s = Make(3, 5, 5, 1);
    RunFrames(1);
    EXPECT_EQ(Alive(), 1u) << "the first pass runs at once";
    RunSeconds(1.02);
    EXPECT_EQ(Alive(), 2u);
    RunSeconds(5);
    EXPECT_EQ(Alive(), 3u) << "with every monster out the routine releases nothing";
    EXPECT_EQ(s->m_queue.Capacity(), 3u);
}

TEST_F(Spawners, ReleasePointsAreWholeNumbersInsideTheRectangle) {
    // With a single monster and a very short interval, each one handed back is out again two
    // frames later, at a new point.
    SpawnerPool* s = Make(1, 5, 2, 0.02f);
    RunFrames(1);
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 400; ++i) {
        engine::Object* m =
            world.FindFirst<MonsterState>() ? &world.FindFirst<MonsterState>()->object() : nullptr;
        ASSERT_TRUE(m);
        // Points are measured from the spawner, which Make puts at (10, 0, 20).
        const engine::Vector3 p = m->transform().Position() - engine::Vector3{10, 0, 20};
        EXPECT_EQ(p.x, static_cast<int>(p.x));
        EXPECT_EQ(p.z, static_cast<int>(p.z));
        // The upper end is left out: half sides of 5 and 2 give −5 to 4 and −2 to 1, that is 10 ×
        // 4 = 40 points. The 400 rounds visit a point ten times on average.
        EXPECT_TRUE(p.x >= -5 && p.x <= 4 && p.z >= -2 && p.z <= 1) << p.x << ", " << p.z;
        seen.insert({static_cast<int>(p.x), static_cast<int>(p.z)});
        s->InsertQueue(m);
        RunFrames(2);
    }
    EXPECT_EQ(seen.size(), 40u) << "every point of the 10 × 4 grid comes up";
}

TEST_F(Spawners, AReturnedMonsterWaitsBehindTheOthers) {
    // The long interval keeps the routine from taking a second monster while the test empties the
    // queue by hand.
    SpawnerPool* s = Make(3, 1, 1, 1000);
    RunFrames(1);
    engine::Object* first = &world.FindFirst<MonsterState>()->object();
    s->InsertQueue(first);
    EXPECT_NE(s->GetQueue(), first);
    EXPECT_NE(s->GetQueue(), first);
    EXPECT_EQ(s->GetQueue(), first);
    EXPECT_EQ(s->GetQueue(), nullptr);
}

TEST_F(Spawners, SpawnSpeedSteps) {
    struct Case {
        int stored;
        bool hasStart;   // the start applies a stored step of 1 to 5 only
        int next, prev;  // the step each button leads to (0: nothing happens)
    };
    // The buttons treat a stored step outside 1 to 5 as 5, so next stays at 5 and prev leads to 4.
    // At step 1 prev does nothing, while next at 5 writes 5 again.
    const Case cases[] = {{1, true, 2, 0}, {2, true, 3, 1},  {3, true, 4, 2},  {4, true, 5, 3},
                          {5, true, 5, 4}, {0, false, 5, 4}, {9, false, 5, 4}, {-1, false, 5, 4}};
    SpawnerPool* first = Make(1, 1, 1, 7);
    SpawnerPool* second = Make(1, 1, 1, 7, true);
    auto* control = world.CreateObject("SpawnSpeed")->AddComponent<SpawnSpeed>();
    control->SpawnSpeedText = world.CreateObject("text")->AddComponent<engine::Text>();
    RunFrames(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        for (bool next : {true, false}) {
            // 7 marks a spawner whose interval has not been touched. It is set again for each
            // direction, since the previous press changed both spawners.
            first->spawnSpeed = second->spawnSpeed = 7;
            control->SpawnSpeedText->text = "";
            engine::Prefs().SetInt("SpawnSpd", c.stored);
            // Called directly instead of waiting for the control's own delayed start. No frame
            // runs inside the loop, so that start cannot interfere.
            control->SpawnSpeedInit();
            EXPECT_EQ(first->spawnSpeed, c.hasStart ? SpawnSpeed::StepSeconds(c.stored) : 7);
            EXPECT_EQ(engine::Prefs().GetInt("SpawnSpd", 1), c.stored) << "the start writes nothing";
            next ? control->NextButton() : control->PrevButton();
            const int step = next ? c.next : c.prev;
            if (step == 0) {
                EXPECT_EQ(engine::Prefs().GetInt("SpawnSpd", 1), c.stored);
                continue;
            }
            EXPECT_EQ(engine::Prefs().GetInt("SpawnSpd", 1), step);
            EXPECT_EQ(control->SpawnSpeedText->text, "x" + std::to_string(step));
            EXPECT_EQ(first->spawnSpeed, SpawnSpeed::StepSeconds(step));
            EXPECT_EQ(second->spawnSpeed, SpawnSpeed::StepSeconds(step));
        }
    }
    EXPECT_EQ(SpawnSpeed::StepSeconds(3), 0.33f) << "not a third";
    EXPECT_EQ(SpawnSpeed::StepSeconds(5), 0.2f);
}

TEST_F(Spawners, TheStoredStepAppliesShortlyAfterTheStart) {
    engine::Prefs().SetInt("SpawnSpd", 4);
    SpawnerPool* s = Make(1, 1, 1, 7);
    auto* control = world.CreateObject("SpawnSpeed")->AddComponent<SpawnSpeed>();
    control->SpawnSpeedText = world.CreateObject("text")->AddComponent<engine::Text>();
    RunFrames(1);
    // The first frame leaves the interval alone; the stored step arrives within the next 0.12
    // seconds. Step 4 means a quarter of a second.
    EXPECT_EQ(s->spawnSpeed, 7);
    RunSeconds(0.12);
    EXPECT_EQ(s->spawnSpeed, 0.25f);
    EXPECT_EQ(control->SpawnSpeedText->text, "x4");
}

}  // namespace
}  // namespace battle
