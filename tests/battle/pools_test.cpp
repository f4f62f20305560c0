/*
 * Exercises the fixed-size object pools on their own and through the managers for effects and
 * damage numbers. An object is taken from the front of a queue, used, and put back at the end, and
 * a pool that runs dry hands out nothing instead of growing. The managers' pools also switch
 * objects on and bring them back after about two seconds, so those tests advance the world's time.
 * The accounting tests follow where a pool's objects are at each step.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/damage_text.h"
#include "battle/damage_text_manager.h"
#include "battle/object_pool.h"
#include "battle/particle_manager.h"
#include "engine/core/scene_registry.h"
#include "scenes/battle_units.h"
#include "tests/battle/battle_fixture.h"

namespace battle {
namespace {

class Pools : public testing::BattleTest {
  protected:
    // Counts every enable step of the pooled objects.
    struct EnableCounter : engine::Behaviour {
        // One counter is shared by all instances and outlives a single test, which is why SetUp
        // puts it back to zero.
        inline static int enables = 0;
        void OnEnable() override { ++enables; }
    };
    // Fills a pool with inactive objects named "pooled", a name the account later reports as the
    // pool's own. The objects are created in the fixture's world, so the world can destroy one
    // while the pool still counts it.
    ObjectPool Filled(int count) {
        ObjectPool pool;
        pool.Fill(count, [&] {
            engine::Object* o = world.CreateObject("pooled");
            o->AddComponent<EnableCounter>();
            return o;
        });
        return pool;
    }
    void SetUp() override { EnableCounter::enables = 0; }
};

TEST_F(Pools, FirstInFirstOutAndNeverGrown) {
    ObjectPool pool = Filled(3);
    EXPECT_EQ(pool.Waiting(), 3u);
    EXPECT_EQ(EnableCounter::enables, 0) << "filling runs no step of the objects";
    engine::Object* a = pool.Take();
    engine::Object* b = pool.Take();
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->ActiveSelf()) << "taking hands the object over inactive";
    // The third object has been waiting all along, so the queue is now third, a. The next takes
    // give the third, then a, then nothing.
    pool.Insert(a);
    EXPECT_NE(pool.Take(), a) << "the oldest waiting object comes first";
    EXPECT_EQ(pool.Take(), a);
    EXPECT_EQ(pool.Take(), nullptr) << "an empty pool gives nothing";

    engine::Object* stranger = world.CreateObject("stranger");
    // The second insert of the same object is ignored rather than queued twice.
    pool.Insert(a);
    pool.Insert(a);
    EXPECT_EQ(pool.Waiting(), 1u) << "an object waits in its queue at most once";
    // With a already waiting, b and the stranger fill the three places, and the next object is
    // turned away. Insert accepts an object the pool did not create as long as there is room, and
    // switches it off.
    pool.Insert(b);
    pool.Insert(stranger);
    pool.Insert(world.CreateObject("another"));
    EXPECT_EQ(pool.Waiting(), 3u);
    EXPECT_EQ(pool.Capacity(), 3u) << "the pool never grows";
    EXPECT_FALSE(stranger->ActiveSelf());
}

TEST_F(Pools, DestroyedObjectsAreSkipped) {
    ObjectPool pool = Filled(2);
    engine::Object* first = pool.Take();
    pool.Insert(first);
    world.Destroy(pool.Take());
    RunFrames(1);
    EXPECT_EQ(pool.Take(), first);
    EXPECT_EQ(pool.Take(), nullptr);
}

TEST_F(Pools, TheAccountFindsLostAndStrayObjects) {
    ObjectPool pool = Filled(4);
    EXPECT_EQ(pool.Account().name, "pooled");
    EXPECT_TRUE(pool.Account().Balanced());

    // An object outside the queue counts as out while it is active and as idle while it is
    // inactive. Only the idle one upsets the balance.
    engine::Object* used = pool.Take();
    used->SetActive(true);
    PoolAccount a = pool.Account();
    EXPECT_EQ(a.waiting, 3u);
    EXPECT_EQ(a.out, 1u);
    EXPECT_TRUE(a.Balanced()) << "an object in use is accounted for";

    // Taken and never switched on: nobody uses it and nobody will bring it back.
    engine::Object* dropped = pool.Take();
    EXPECT_EQ(pool.Account().idle, 1u);
    EXPECT_FALSE(pool.Account().Balanced());
    // Putting it back clears the idle entry, so the imbalance below comes from the destroyed
    // object alone.
    pool.Insert(dropped);

    world.Destroy(used);
    RunFrames(1);
    a = pool.Account();
    EXPECT_EQ(a.destroyed, 1u);
    EXPECT_EQ(a.waiting + a.out, 3u);
    EXPECT_FALSE(a.Balanced());
    // The flag excuses destroyed objects, not foreign ones: the stranger added below upsets the
    // balance again.
    pool.SetDestroyedByDesign(true);
    EXPECT_TRUE(pool.Account().Balanced()) << "a pool whose objects destroy themselves loses none";

    pool.Insert(world.CreateObject("stranger"));
    EXPECT_EQ(pool.Account().foreign, 1u);
    EXPECT_FALSE(pool.Account().Balanced());
}

TEST_F(Pools, LiveAccountsListThePoolsThatExist) {
    // Other pools may be alive already, so the test compares with this count and not with zero.
    const std::size_t before = LivePoolAccounts().size();
    {
        ObjectPool pool = Filled(2);
        // Moving hands the listing over to the new pool, so the pair counts as one entry.
        ObjectPool moved = std::move(pool);
        ASSERT_EQ(LivePoolAccounts().size(), before + 1);
        EXPECT_EQ(LivePoolAccounts().back().filled, 2u);
        // A second Fill replaces the contents and the reported name, but keeps the entry.
        moved.Fill(3, [&] { return world.CreateObject("refilled"); });
        ASSERT_EQ(LivePoolAccounts().size(), before + 1) << "a pool filled again is listed once";
        EXPECT_EQ(LivePoolAccounts().back().name, "refilled");
    }
    EXPECT_EQ(LivePoolAccounts().size(), before) << "a pool gone is no longer listed";
}

TEST_F(Pools, FillingSchedulesNothing) {
    scenes::CreateEffectPools(world);
    scenes::CreateDamageNumberPools(world);
    RunFrames(1);
    const std::size_t calls = world.PendingCallCount();
    // Three seconds is longer than the two after which used objects go back, so a return scheduled
    // by the filling would have shown up in the queues or the pending calls.
    RunSeconds(3);
    auto* numbers = DamageTextManager::instance();
    auto* effects = ParticleManager::instance();
    ASSERT_TRUE(numbers && effects);
    EXPECT_EQ(numbers->m_queue.Waiting(), 200u);
    EXPECT_EQ(numbers->m_Criqueue.Waiting(), 150u);
    EXPECT_EQ(numbers->m_skillQueue.Waiting(), 50u);
    EXPECT_EQ(effects->bombBullet_Queue.Waiting(), 6u);
    EXPECT_EQ(effects->laserBomb_Queue.Waiting(), 2u);
    EXPECT_EQ(calls, 0u);
    EXPECT_EQ(world.PendingCallCount(), 0u);
    // FindAll without an argument leaves inactive objects out, so zero means that no number is
    // showing.
    EXPECT_EQ(world.FindAll<DamageNumber>().size(), 0u) << "every number waits inactive";
}

TEST_F(Pools, TheTrainingRoomHoldsMoreNumbers) {
    engine::SceneRegistry registry;
    registry.Register(26, "trainning", [](engine::World& w) { scenes::CreateDamageNumberPools(w); });
    world.UseSceneRegistry(registry);
    // The pool sizes depend on the scene: the same CreateDamageNumberPools call gives 200 and 150
    // in the plain test world, but 300 and 300 in scene 26. The skill pool stays at 50.
    world.LoadSceneNow(26);
    RunFrames(1);
    auto* numbers = DamageTextManager::instance();
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->m_queue.Waiting(), 300u);
    EXPECT_EQ(numbers->m_Criqueue.Waiting(), 300u);
    EXPECT_EQ(numbers->m_skillQueue.Waiting(), 50u);
}

TEST_F(Pools, EffectsGoBackTwoSecondsAfterEachUse) {
    scenes::CreateEffectPools(world);
    RunFrames(1);
    auto* effects = ParticleManager::instance();
    engine::Object* blast = effects->GetBombBulletParticle();
    ASSERT_TRUE(blast);
    EXPECT_TRUE(blast->ActiveSelf()) << "the effect pools activate what they hand over";
    EXPECT_EQ(effects->bombBullet_Queue.Waiting(), 5u);
    RunSeconds(1.9);
    EXPECT_TRUE(blast->ActiveSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(blast->ActiveSelf());
    EXPECT_EQ(effects->bombBullet_Queue.Waiting(), 6u);
    // No time passes in the loop, so nothing comes back meanwhile. Six takes empty the pool and
    // the seventh already finds it dry.
    for (int i = 0; i < 7; ++i) effects->GetBombBulletParticle();
    EXPECT_EQ(effects->GetBombBulletParticle(), nullptr);
}

class Numbers : public testing::BattleTest {
  protected:
    // The frame comes before instance() is read, so the manager has started and its pools are
    // filled.
    Numbers() {
        scenes::CreateDamageNumberPools(world);
        RunFrames(1);
        pools = DamageTextManager::instance();
    }
    static std::string Shown(engine::Object* o) { return o->GetComponent<engine::TextMesh>()->Text(); }
    DamageTextManager* pools;
};

// Normal and critical hits have pools of their own. Skill hits, shield breaks and the unlisted
// kind 0 share the skill pool, hence 50 − 3 = 47.
TEST_F(Numbers, KindsPickTheirPools) {
    ShowDamageNumber({}, kNormalHit, 1);
    ShowDamageNumber({}, kCriticalHit, 2);
    ShowDamageNumber({}, kSkillHit, 3);
    ShowDamageNumber({}, kShieldBreakHit, 4);
    ShowDamageNumber({}, 0, 5);
    EXPECT_EQ(pools->m_queue.Waiting(), 199u);
    EXPECT_EQ(pools->m_Criqueue.Waiting(), 149u);
    EXPECT_EQ(pools->m_skillQueue.Waiting(), 47u);
}

TEST_F(Numbers, ShowTheirValueRiseAndGoBack) {
    engine::Object* first = nullptr;
    ShowDamageNumber({1, 2, 3}, kNormalHit, 1'234'567);
    // The waiting numbers are inactive and not found, so the loop meets just the one on show.
    for (auto* n : world.FindAll<DamageText>()) first = &n->object();
    ASSERT_TRUE(first);
    RunFrames(3);
    EXPECT_EQ(Shown(first), "1234567");
    // It was placed at height 2 and has risen since.
    EXPECT_GT(first->transform().Position().y, 2);
    RunSeconds(2.1);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(pools->m_queue.Waiting(), 200u);

    // Back at the end of the queue: the next 199 takes give the others, the 200th this one.
    for (int i = 0; i < 199; ++i) ShowDamageNumber({}, kNormalHit, i);
    EXPECT_FALSE(first->ActiveSelf());
    // No frame runs between this call and the check of the text, so the old value is not seen even
    // briefly.
    ShowDamageNumber({}, kNormalHit, -42);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(Shown(first), "-42") << "a number shown again shows its new value at once";
    ShowDamageNumber({}, kNormalHit, 7);  // the pool is empty: nothing happens
    EXPECT_EQ(pools->m_queue.Waiting(), 0u);
}

}  // namespace
}  // namespace battle
