/*
 * Checks the flight, blast, damage and return of single projectiles, without the attack machine. A
 * test takes an object from its pool, sets position, target point and damage the way a launcher
 * would, and lets time run. The projectile then blasts at its target point, hurts the units its
 * blast reaches, and goes back to its pool after a fixed time. How often a unit is hurt depends on
 * the kind: a red bomb hurts a single unit once, a cluster bomb hurts once per body collider and
 * sub-blast, and a missile hurts those around the point.
 */
#include <gtest/gtest.h>

#include "bosses/guide_missile.h"
#include "bosses/mech_bombs.h"
#include "engine/physics/sphere_collider.h"
#include "tests/bosses/battle_roid_fixture.h"

namespace bosses {
namespace {

class MechProjectiles : public testing::BattleRoidTest {
  protected:
    MechProjectiles() { MakeArena(0); }

    // Stands in for the launch of a red bomb. The bomb is active as soon as it is taken, so
    // position, target and damage must be set before the next frame runs its physics step. At
    // least one red bomb has to be waiting, because an empty pool gives null.
    MechBomb* RedBomb(engine::Vector3 from, engine::Vector3 to, std::int64_t dmg) {
        engine::Object* o = pools->GetRedBomb();
        o->transform().SetPosition(from);
        auto* b = o->GetComponent<MechBomb>();
        b->targetPosition = to;
        b->dmg = dmg;
        return b;
    }
};

TEST_F(MechProjectiles, RedBombGrowsToItsLastRadiusAndIsBackTwoPointOneSecondsAfterItsBlast) {
    MechBomb* bomb = RedBomb({0, 0, 0}, {0, 0, 0}, 5);
    RunFrames(1);  // launched onto its own point: the first physics step blasts
    ASSERT_TRUE(bomb->isExplosion);
    engine::CapsuleCollider* blast = bomb->capsuleCollider.Get();
    ASSERT_NE(blast, nullptr);
    EXPECT_TRUE(blast->Enabled());
    float last = 0;
    double back = 0;
    // back doubles as the stop flag; frame starts at 1, so a recorded time can never be mistaken
    // for 0.
    for (int frame = 1; frame < 60 * 3 && back == 0; ++frame) {
        // The radius is read before the frame runs and only while the bomb is active, so last
        // keeps the value from just before its return.
        if (bomb->object().ActiveSelf()) last = blast->radius;
        RunFrames(1);
        if (!bomb->object().ActiveSelf()) back = frame / 60.0;
    }
    EXPECT_FLOAT_EQ(last, 8.3499985f);
    // The tolerance of 0.03 s is a little under two frames at 60 a second.
    EXPECT_NEAR(back, 2.1, 0.03);
    EXPECT_FALSE(blast->Enabled()) << "switched off as it goes back";
    EXPECT_EQ(pools->redBomb_queue.Waiting(), 3u);
}

TEST_F(MechProjectiles, RedBombHurtsTheFirstBodyItsBlastReachesOnce) {
    auto* near = Soldier({3, 0, 0});
    auto* far = Soldier({6, 0, 0});
    auto* outside = Soldier({12, 0, 0});
    // A wide sensing volume (a trigger) of a "Player" object is not a body.
    auto* sensing = Dummy("Player", {20, 0, 0}, 100);
    auto* sphere = sensing->object().AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    // From x = 20 this trigger reaches down to x = 1, well inside the blast, while the dummy's own
    // body stays outside it; a hit here would mean that triggers count as bodies.
    sphere->radius = 19;
    MechBomb* bomb = RedBomb({0, 0, 20}, {0, 0, 0}, 40);
    RunSeconds(3.5);
    EXPECT_FALSE(bomb->object().ActiveSelf());
    EXPECT_EQ(Hits(near, 40), 1);
    EXPECT_EQ(far->hits.size(), 0u) << "one unit per bomb";
    EXPECT_EQ(outside->hits.size(), 0u);
    EXPECT_EQ(sensing->hits.size(), 0u);

    // A fresh use clears the mark; a unit the blast reaches at its last radius is hit then.
    auto* edge = Soldier({0, 0, -8.6f});
    // With near and far still standing, the bomb would spend its single hit on one of them long
    // before the blast got to the edge.
    near->object().SetActive(false);
    far->object().SetActive(false);
    bomb = RedBomb({0, 0, 20}, {0, 0, 0}, 41);
    double hitAt = 0;
    for (int frame = 0; frame < 60 * 4 && hitAt == 0; ++frame) {
        RunFrames(1);
        if (!edge->hits.empty()) hitAt = frame / 60.0;
    }
    EXPECT_EQ(Hits(edge, 41), 1);
    // The time includes the flight of 20 units as well as the growth. The soldier's centre at 8.6
    // lies beyond the last radius of about 8.35, so the blast can touch only the near side of its
    // body.
    EXPECT_GT(hitAt, 2.9) << "only once the radius has grown past 8";
}

TEST_F(MechProjectiles, ClusterBombBlastsOncePerEffectAndComesBackAfterThem) {
    for (int blasts : {1, 4}) {
        SCOPED_TRACE(blasts);
        scenes::BattleRoidArena arena;
        arena.clusterBlasts = blasts;
        arena.clusterRange = 4;
        MakeArena(0, Spec(), arena);
        // Two body colliders on one unit: each sub-blast hurts it twice.
        auto* twoBodies = Soldier({0, 0, 0});
        auto* extra = twoBodies->object().AddComponent<engine::CapsuleCollider>();
        extra->radius = 0.3f;
        engine::Object* o = pools->GetClusterBomb();
        auto* bomb = o->GetComponent<MechClusterBomb>();
        // Starting 0.1 from its target, the bomb arrives in the first frame, so the times below
        // count from the blast.
        o->transform().SetPosition({0, 0, 0.1f});
        bomb->targetPosition = {0, 0, 0};
        bomb->dmg = 7;
        RunFrames(1);
        ASSERT_TRUE(bomb->isExplosion);
        // The sub-blasts are 0.15 s apart and the bomb stays one second longer: one blast gives
        // 1.15 s, four give 1.6 s.
        const double back = 0.15 * blasts + 1;
        RunSeconds(back - 0.05);
        EXPECT_TRUE(o->ActiveSelf());
        RunSeconds(0.1);
        EXPECT_FALSE(o->ActiveSelf());
        // With two colliders, one blast makes 2 hits and four make 8; unlike the red bomb, this
        // one does not stop after its first hit.
        EXPECT_EQ(Hits(twoBodies, 7), 2 * blasts);
    }
}

TEST_F(MechProjectiles, MissileClimbsTurnsMarksItsPointAndBlastsAroundThePoint) {
    auto* atPoint = Soldier({0, 0, 30});
    // The soldiers stand 0, 4 and 6 units from the target point, so the blast has to reach past 4
    // and stop short of 6.
    auto* inRange = Soldier({4, 0, 30});
    auto* beyond = Soldier({0, 0, 36});
    engine::Object* o = pools->GetGuideMissile();
    auto* missile = o->GetComponent<GuideMissile>();
    o->transform().SetPosition({0, 5, 0});
    o->transform().SetEulerAngles({-45, 0, 0});
    missile->targetPosition = {0, 0, 30};
    missile->dmg = 1000;
    missile->StartLookTarget();
    RunSeconds(1.9);
    EXPECT_GT(o->transform().Position().y, 50) << "still climbing along its launch direction";
    EXPECT_EQ(pools->bombIndicator_queue.Waiting(), 12u) << "no marker before the turn";
    // The checks at 1.9 s and 2.1 s enclose the turn, and the marker is taken from its pool
    // between them.
    RunSeconds(0.2);
    EXPECT_EQ(pools->bombIndicator_queue.Waiting(), 11u);
    double blastAt = 0;
    for (int frame = 0; frame < 60 * 5 && blastAt == 0; ++frame) {
        RunFrames(1);
        if (missile->isExplosion) blastAt = frame;
    }
    ASSERT_TRUE(missile->isExplosion);
    EXPECT_EQ(pools->bombIndicator_queue.Waiting(), 12u) << "the marker goes back at the blast";
    EXPECT_EQ(pools->missileParticle_queue.Waiting(), 11u);
    EXPECT_EQ(Hits(atPoint, 1000), 1);
    EXPECT_EQ(Hits(inRange, 1000), 1);
    EXPECT_EQ(beyond->hits.size(), 0u);
    RunSeconds(1.45);
    EXPECT_TRUE(o->ActiveSelf());
    RunSeconds(0.1);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_EQ(pools->guideMissile_queue.Waiting(), 12u);
}

TEST_F(MechProjectiles, MissileThatBlastsBeforeItsTurnTakesNoMarker) {
    engine::Object* o = pools->GetGuideMissile();
    auto* missile = o->GetComponent<GuideMissile>();
    o->transform().SetPosition({0, 0, 0});
    missile->targetPosition = {0, 0, 3};  // right on its climb
    missile->StartLookTarget();
    RunSeconds(4);
    // After four seconds the missile may already be back in its pool, so either state is accepted;
    // the count of twelve below shows that it did return.
    EXPECT_TRUE(missile->isExplosion || !o->ActiveSelf());
    EXPECT_EQ(pools->bombIndicator_queue.Waiting(), 12u);
    EXPECT_EQ(pools->guideMissile_queue.Waiting(), 12u);
}

}  // namespace
}  // namespace bosses
