/*
 * Checks the pools that lend out the mech's bombs, missiles, markers and hit effects. A Get call
 * takes the object that has waited longest, or gives null when none is left, and an Insert call
 * puts it back at the end. Most kinds are handed out active, while drop bombs are handed out
 * inactive and have to be shown by whoever took them. Hit effects need no Insert from their user,
 * since they go back by themselves after two seconds.
 */
#include <gtest/gtest.h>

#include "bosses/mech_bomb_manager.h"
#include "tests/bosses/battle_roid_fixture.h"

namespace bosses {
namespace {

using state::DataManager;

class MechPools : public testing::BattleRoidTest {};

TEST_F(MechPools, SizesByDifficultyAndDropBombsOnlyOnVeryHard) {
    for (int difficulty : {0, 1, 2}) {
        SCOPED_TRACE(difficulty);
        // The difficulty is stored first because the pools are made from it: CreateMechBombPools
        // gets no difficulty as an argument, yet makes ten drop bombs only for 2.
        DataManager::crtBattleRoidDifficulty(difficulty);
        scenes::BattleRoidArena arena;
        engine::Object* o = scenes::CreateMechBombPools(world, arena);
        auto* p = o->GetComponent<MechBombManager>();
        EXPECT_EQ(MechBombManager::instance(), p) << "the latest arena's manager answers";
        EXPECT_EQ(p->bombParticle_queue.Waiting(), 3u);
        EXPECT_EQ(p->redBomb_queue.Waiting(), 3u);
        EXPECT_EQ(p->clusterBomb_queue.Waiting(), 3u);
        EXPECT_EQ(p->guideMissile_queue.Waiting(), 12u);
        EXPECT_EQ(p->bombIndicator_queue.Waiting(), 12u);
        EXPECT_EQ(p->missileParticle_queue.Waiting(), 12u);
        EXPECT_EQ(p->dropBombQueue.Waiting(), difficulty == 2 ? 10u : 0u);
        world.Destroy(o);
        runner.RunFrames(1);
    }
}

TEST_F(MechPools, DropBombsStayActiveUntilTheirOwnStartThenTheTakerShowsThem) {
    MakeArena(2);
    // Made in the arena's first frame: their start steps have switched them off.
    engine::Object* first = pools->GetDropBomb();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->ActiveSelf()) << "handed out inactive";
    EXPECT_EQ(pools->dropBombQueue.Waiting(), 9u);

    DataManager::crtBattleRoidDifficulty(2);
    auto* fresh = scenes::CreateMechBombPools(world, {})->GetComponent<MechBombManager>();
    ASSERT_EQ(fresh->dropBombQueue.Waiting(), 10u);
    // Taken straight from the queue, with no frame run since the pools were made, to see the
    // object before its start step has switched it off.
    engine::Object* unstarted = fresh->dropBombQueue.Take();
    EXPECT_TRUE(unstarted->ActiveSelf()) << "left as made until its start step";
    // Putting it back restores all ten, so the loop below can take ten and the eleventh request
    // finds the pool empty.
    fresh->InsertDropBomb(unstarted);
    RunFrames(1);
    for (int i = 0; i < 10; ++i) {
        engine::Object* b = fresh->GetDropBomb();
        ASSERT_NE(b, nullptr);
        EXPECT_FALSE(b->ActiveSelf());
    }
    EXPECT_EQ(fresh->GetDropBomb(), nullptr);
}

TEST_F(MechPools, FirstInFirstOutAndAnEmptyPoolGivesNothing) {
    MakeArena(0);
    engine::Object* a = pools->GetRedBomb();
    engine::Object* b = pools->GetRedBomb();
    engine::Object* c = pools->GetRedBomb();
    ASSERT_NE(c, nullptr);
    EXPECT_TRUE(a->ActiveSelf());
    // The pool holds three and does not grow, so a fourth request gets null and callers have to be
    // ready for that.
    EXPECT_EQ(pools->GetRedBomb(), nullptr);
    pools->InsertRedBomb(b);
    pools->InsertRedBomb(b);  // already waiting: not queued twice
    // The order of return decides the order of reuse: b went back before a, so b is handed out
    // first although a was the first one taken.
    pools->InsertRedBomb(a);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(pools->redBomb_queue.Waiting(), 2u);
    EXPECT_EQ(pools->GetRedBomb(), b);
    EXPECT_EQ(pools->GetRedBomb(), a);
}

TEST_F(MechPools, HitEffectsGoBackTwoSecondsAfterTheyShowAndAnEarlySwitchOffDropsTheReturn) {
    MakeArena(0);
    for (bool missile : {false, true}) {
        SCOPED_TRACE(missile);
        battle::ObjectPool* queue = missile ? &pools->missileParticle_queue : &pools->bombParticle_queue;
        auto take = [&] { return missile ? pools->GetMissileParticle() : pools->GetBombParticle(); };
        const std::size_t full = queue->Waiting();
        engine::Object* e = take();
        ASSERT_NE(e, nullptr);
        // The checks at 1.95 s and 2.05 s enclose the two-second return from both sides.
        RunSeconds(1.95);
        EXPECT_TRUE(e->ActiveSelf());
        RunSeconds(0.1);
        EXPECT_FALSE(e->ActiveSelf());
        EXPECT_EQ(queue->Waiting(), full);

        // Switched off (and shown again later) before its return: only the new showing counts.
        e = take();
        RunSeconds(1);
        e->SetActive(false);
        // By now 2.5 s have passed since the effect was shown, so a return still pending from that
        // showing would already have queued it.
        RunSeconds(1.5);
        EXPECT_EQ(queue->Waiting(), full - 1) << "the dropped return queued nothing";
        // Showing it again starts a full new two seconds, even though the effect was not taken
        // from the pool a second time.
        e->SetActive(true);
        RunSeconds(2.05);
        EXPECT_EQ(queue->Waiting(), full);
    }
}

}  // namespace
}  // namespace bosses
