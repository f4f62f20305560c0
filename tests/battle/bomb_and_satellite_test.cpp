/*
 * Checks two special attacks of the soldier: the blast set off by a counted shot, and the
 * satellite strike on a cooldown. Effect pools are made first, then each test stores its settings
 * and calls MakeSoldier. Blasts are recognised by the kind of the recorded hits, strikes by an
 * effect leaving its pool.
 */
#include <gtest/gtest.h>

#include "battle/attack.h"
#include "battle/particle_manager.h"
#include "battle/player_state.h"
#include "engine/physics/layers.h"
#include "engine/physics/sphere_collider.h"
#include "scenes/battle_units.h"
#include "state/data_manager.h"
#include "tests/battle/battle_fixture.h"

namespace battle {
namespace {

using state::DataManager;

class BombAndSatellite : public testing::BattleTest {
  protected:
    BombAndSatellite() {
        scenes::CreateEffectPools(world);
        // The frame lets the pools' creation steps run before the shared instance is read.
        RunFrames(1);
        effects = ParticleManager::instance();
    }
    // Kept out of the constructor so that a test can store its settings before the soldier exists.
    void MakeSoldier() {
        engine::Object* o = world.CreateObject("Player");
        o->SetTag("Player");
        soldier = o->AddComponent<PlayerState>();
        attack = o->AddComponent<Attack>();
        RunFrames(1);
    }
    // A monster on the "Monster" layer with `colliders` volumes on its own object.
    testing::TargetDummy* Monster(engine::Vector3 at, int colliders) {
        // The large hit points keep the target alive through more than two thousand shots.
        auto* d = Dummy("Monster", at, 1e12);
        d->object().SetLayer(engine::LayerMask::NameToLayer("Monster"));
        for (int i = 0; i < colliders; ++i) d->object().AddComponent<engine::SphereCollider>()->radius = 0.3f;
        return d;
    }
    static int Count(const testing::TargetDummy* d, std::uint8_t kind) {
        int n = 0;
        for (const auto& h : d->hits) n += h.kind == kind;
        return n;
    }

    ParticleManager* effects = nullptr;
    PlayerState* soldier = nullptr;
    Attack* attack = nullptr;
};

TEST_F(BombAndSatellite, EveryThousandthShotSetsOffABombBullet) {
    DataManager::ownBombBullet(true);
    DataManager::bombBulletCountNum(0);
    DataManager::atkSpeed(0.06f);  // 0.01 s between shots: one shot a frame
    MakeSoldier();
    // The target is nearest, so it takes the shots. Measured from it, the second monster is 1.5
    // away and inside the blast, the third 2.5 away and outside.
    auto* target = Monster({3, 0, 0}, 1);
    auto* beside = Monster({4.5f, 0, 0}, 2);
    auto* outside = Monster({5.5f, 0, 0}, 1);
    for (auto* d : {target, beside, outside}) soldier->detected.emplace_back(d);

    while (attack->bombCount < 999) RunFrames(1);
    EXPECT_EQ(Count(target, kSkillHit), 0);
    while (attack->bombCount == 999) RunFrames(1);
    EXPECT_EQ(attack->bombCount, 0) << "the count starts again";
    EXPECT_EQ(Count(target, kSkillHit), 1);
    EXPECT_EQ(Count(beside, kSkillHit), 2) << "one hit per collider in the blast";
    EXPECT_EQ(Count(outside, kSkillHit), 0);
    // The 999 plain shots fill indexes 0 to 998, the blast is index 999 and the thousandth shot's
    // own hit is index 1000, which makes 1001.
    ASSERT_EQ(target->hits.size(), 1001u);
    EXPECT_EQ(target->hits[999].damage, soldier->bombAttackDmg);
    EXPECT_NE(target->hits[1000].kind, kSkillHit) << "the shot's own hit comes after the blast";
    EXPECT_EQ(effects->bombBullet_Queue.Waiting(), 5u);

    RunSeconds(2.1);  // the blast is back in its pool; now every one is gone
    // Destroying each effect taken out keeps it from returning, so the pool stays empty for the
    // next thousand shots.
    for (int i = 0; i < 6; ++i) world.Destroy(effects->GetBombBulletParticle());
    ASSERT_EQ(effects->GetBombBulletParticle(), nullptr);
    while (attack->bombCount < 999) RunFrames(1);
    while (attack->bombCount == 999) RunFrames(1);
    EXPECT_EQ(Count(target, kSkillHit), 2) << "the damage still applies without the effect";
}

TEST_F(BombAndSatellite, SatelliteStrikesOnItsCooldownWhileEnemiesAreListed) {
    DataManager::ownSatellite(true);
    DataManager::satelliteCool(45);  // 25 s
    MakeSoldier();
    EXPECT_TRUE(attack->isCanSatellite) << "with no enemy listed it waits";
    soldier->detected.emplace_back(Monster({30, 0, 0}, 1));  // listed, out of reach
    std::vector<double> strikes;
    std::size_t waiting = effects->laserBomb_Queue.Waiting();
    // This is 60 s of frames. Strikes start within 1.1 s and come 25 to 26.2 s apart, so the third
    // falls before 54 s and a fourth could not come before 75 s.
    for (int f = 0; f < 60 * 60; ++f) {
        RunFrames(1);
        const std::size_t now = effects->laserBomb_Queue.Waiting();
        // Only a drop in the waiting count is a strike; a rise is an effect coming back to the
        // pool.
        if (now < waiting) strikes.push_back(world.clock().time);
        waiting = now;
    }
    ASSERT_EQ(strikes.size(), 3u);
    EXPECT_LE(strikes[0], 1.1);
    for (int i = 1; i < 3; ++i) {
        EXPECT_GE(strikes[i] - strikes[i - 1], 25);
        EXPECT_LT(strikes[i] - strikes[i - 1], 26.2);
    }
}

}  // namespace
}  // namespace battle
