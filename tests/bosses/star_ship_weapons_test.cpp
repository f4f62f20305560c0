/*
 * Checks each ship weapon alone, with a plain unit standing in the ship's place and dummies that
 * record the hits they take. The launchers draw bombs from the shared StarShipBombManager and the
 * bombs go back to its queues after use, so the queue lengths show whether a bomb is out or home.
 * Targets are put into the ship's detected list by hand. Time moves only through the run helpers
 * and world frames, and the checks sit just before and just after each expected moment.
 */
#include "bosses/star_ship_weapons.h"

#include <gtest/gtest.h>

#include "bosses/star_ship_bomb_manager.h"
#include "bosses/star_ship_projectiles.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "state/data_manager.h"
#include "tests/battle/battle_fixture.h"
#include "tests/bosses/body_target.h"

namespace bosses {
namespace {

using battle::testing::TargetDummy;
using state::DataManager;

// A ship unit with its weapons' pools, and targets with a body on the layer "PlayerChild".
class ShipWeapons : public battle::testing::BattleTest {
  protected:
    // Very Hard is stored first because the pool sizes follow the difficulty: six of each light
    // and laser bomb and two ultimates. The batch lasts until the constructor returns, so it spans
    // the filling of the templates and of the ship's values.
    ShipWeapons() {
        DataManager::crtCommandShipDifficulty(2);
        engine::World::Batch batch(world);
        auto pools = world.CreateObject("StarShipBombManager")->AddComponent<StarShipBombManager>();
        auto light = [](bool hard) {
            // The flag is captured by value because the template keeps this builder beyond the
            // call that made it.
            return engine::MakeTemplate("lightBomb", [hard](engine::Object& root) {
                auto* trigger = root.AddComponent<engine::SphereCollider>();
                trigger->isTrigger = true;
                trigger->radius = 1;
                root.AddComponent<LightBomb>()->isHardBomb = hard;
            });
        };
        pools->lightBomb = light(false);
        pools->lightBomb2 = light(true);
        pools->laserBomb = engine::MakeTemplate("laserBomb", [](engine::Object& r) { r.AddComponent<LaserBomb>(); });
        pools->laserBomb2 = pools->laserBomb;
        pools->ultimateBomb =
            engine::MakeTemplate("ultimateBomb", [](engine::Object& r) { r.AddComponent<UltimateBomb>(); });
        shipObject = world.CreateObject("ship");
        ship = shipObject->AddComponent<battle::StateBase>();
        ship->HP = ship->MaxHP = 100;
        // An attack of 7 makes the multipliers readable in the expected damage, such as 7 × 5000
        // for a light bomb.
        ship->atk = 7;
        ship->reach = 10;
    }
    StarShipBombManager& Pools() { return *StarShipBombManager::instance(); }
    // The body matters as well as the position: blasts are measured to the body, so a target can
    // be touched while its centre is outside the range.
    TargetDummy* Target(engine::Vector3 at) {
        TargetDummy* t = Dummy("Player", at, 1e12);
        testing::GiveBody(world, t->object());
        return t;
    }
    // Writes the detected list directly, so a target stays known to the weapons until the test
    // clears the list, even when it moves out of reach.
    void Detect(battle::StateBase* unit) { ship->detected.emplace_back(unit); }

    engine::Object* shipObject = nullptr;
    battle::StateBase* ship = nullptr;
};

TEST_F(ShipWeapons, TheGunReadsTheAttackAtEachShotAndATurretKeepsItsStartDamage) {
    TargetDummy* soldier = Target({0, 0, 5});
    Detect(soldier);
    // Neither weapon is handed the ship. Being its child is the only link the test gives them.
    auto* gun = world.CreateObject("gun", &shipObject->transform())->AddComponent<StarShipGun>();
    gun->atkSpd = 2;
    auto* turret = world.CreateObject("turret", &shipObject->transform())->AddComponent<StarShipRaser>();
    turret->atkSpd = 2;
    RunSeconds(1.9);
    EXPECT_TRUE(soldier->hits.empty());  // the first shot comes after atkSpd
    RunSeconds(0.2);
    ASSERT_EQ(soldier->hits.size(), 1u);
    EXPECT_EQ(soldier->hits[0].damage, 7);
    EXPECT_EQ(ship->currentState, battle::StateBase::STATE::Combat);
    // The attack changes after both weapons have started. The gun's next shot must deal 9, while
    // the turret still deals 10 × 7 = 70.
    ship->atk = 9;
    turret->isStartRaser = true;
    RunSeconds(2);
    ASSERT_EQ(soldier->hits.size(), 3u);
    // The two hits are summed because their order within these two seconds is not part of the
    // rule.
    EXPECT_EQ(soldier->hits[1].damage + soldier->hits[2].damage, 9 + 70);  // the turret: 10 × the start attack
    soldier->transform().SetPosition({0, 0, 10.5f});  // beyond reach
    RunSeconds(4);
    EXPECT_EQ(soldier->hits.size(), 3u);
    ship->detected.clear();
    RunFrames(2);
    EXPECT_EQ(ship->currentState, battle::StateBase::STATE::Idle);
}

TEST_F(ShipWeapons, ALightBombTouchedEarlyBurstsInPlaceAndItsNextLaunchStillHangsFiveSeconds) {
    // Half a unit from the launch point is inside the trigger radius of 1, so the bomb bursts
    // within a couple of frames instead of hanging.
    TargetDummy* soldier = Target({0, 0, 0.5f});
    Detect(soldier);
    auto* launcher = shipObject->AddComponent<StarShipLightBomb>();
    launcher->lightBombPos = world.CreateObject("lightBombPos");
    RunFrames(1);
    launcher->StartLightBombing();
    ASSERT_NE(world.FindFirst<LightBomb>(), nullptr);
    engine::Object* burst = &world.FindFirst<LightBomb>()->object();
    RunFrames(2);
    ASSERT_EQ(soldier->hits.size(), 1u);
    EXPECT_EQ(soldier->hits[0].damage, 7 * 5000);
    RunSeconds(1.3);
    EXPECT_EQ(Pools().lightBomb_queue.Waiting(), 6u);  // back 1.2 s after the burst

    soldier->transform().SetPosition({0, 0, 30});
    // The bomb that burst is last in its queue: bring it to the head, so the next launch takes it.
    for (int i = 0; i < 5; ++i) Pools().lightBomb_queue.Insert(Pools().GetLightBombQueue(false));
    launcher->StartLightBombing();
    engine::Object* bomb = world.FindFirst<LightBomb>() ? &world.FindFirst<LightBomb>()->object() : nullptr;
    ASSERT_EQ(bomb, burst);
    // The bomb is reused, so its timers must start over at each launch. At 4.8 seconds it still
    // hangs at the origin, at 5.3 it has moved, and at 8.3 it has burst by time.
    RunSeconds(4.8);  // past the first launch's own follow time: it must not carry over
    EXPECT_EQ(bomb->transform().Position(), engine::Vector3(0, 0, 0));
    RunSeconds(0.5);
    EXPECT_GT(bomb->transform().Position().z, 0.0f);  // following from 5 s on
    RunSeconds(3);
    EXPECT_EQ(soldier->hits.size(), 1u);  // the timed burst at 8 s deals nothing
    EXPECT_TRUE(bomb->GetComponent<LightBomb>()->isExplosion);
}

TEST_F(ShipWeapons, ALaserStrikeHitsWithinTwoAndAHalfOfTheSpotOneSecondLater) {
    TargetDummy* soldier = Target({4, 0, 0});
    TargetDummy* beside = Target({4 + 3.1f, 0, 0});  // its body 2.6 from the spot
    Detect(soldier);
    auto* launcher = shipObject->AddComponent<StarShipRaserBomb>();
    RunFrames(1);
    launcher->StartLaserBombing();
    // The strike spot stays at (4, 0, 0), where the soldier stood at launch. Had it followed him
    // to 5.5, the second target at 7.1 would be only 1.6 away and would be hit too.
    soldier->transform().SetPosition({4 + 1.5f, 0, 0});  // moved, still within 2.5 of the spot
    RunSeconds(0.9);
    EXPECT_TRUE(soldier->hits.empty());
    RunSeconds(0.2);
    ASSERT_EQ(soldier->hits.size(), 1u);
    EXPECT_EQ(soldier->hits[0].damage, 7 * 1200);
    EXPECT_TRUE(beside->hits.empty());
    // The bomb is still out just after its strike and returns later, about four seconds after the
    // launch.
    EXPECT_EQ(Pools().laserBomb_queue.Waiting(), 5u);
    RunSeconds(3);
    EXPECT_EQ(Pools().laserBomb_queue.Waiting(), 6u);
}

TEST_F(ShipWeapons, ALaserBombSwitchedOffBeforeItsStrikeStrikesNothingAndStillGoesBack) {
    TargetDummy* soldier = Target({4, 0, 0});
    Detect(soldier);
    auto* launcher = shipObject->AddComponent<StarShipRaserBomb>();
    RunFrames(1);
    launcher->StartLaserBombing();
    for (LaserBomb* bomb : world.FindAll<LaserBomb>()) bomb->object().SetActive(false);  // the ship's death
    // The way back to the queue must not depend on the bomb being active, or each ship death would
    // cost the pool a bomb.
    RunSeconds(4.1);
    EXPECT_TRUE(soldier->hits.empty());
    EXPECT_EQ(Pools().laserBomb_queue.Waiting(), 6u);
}

TEST_F(ShipWeapons, TheUltimateBlastsItsRangeAfterFiveSecondsWithOrWithoutATarget) {
    // No target is detected here, yet the blast must still go off. A target 14 away is caught and
    // one at 15.5 is spared.
    TargetDummy* near = Target({14, 0, 0});
    TargetDummy* far = Target({15.5f, 0, 0});
    auto* ultimate = shipObject->AddComponent<StarShipUltimate>();
    ultimate->indicator = world.CreateObject("indicator");
    ultimate->indicator->SetActive(false);
    RunFrames(1);
    ultimate->StartUltimateBombing();
    EXPECT_TRUE(ultimate->indicator->ActiveSelf());
    RunSeconds(4.9);
    EXPECT_TRUE(near->hits.empty());
    RunSeconds(0.2);
    ASSERT_EQ(near->hits.size(), 1u);
    EXPECT_EQ(near->hits[0].damage, 7 * 100000);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_FALSE(ultimate->indicator->ActiveSelf());
    // The bomb goes home a little after the blast, so the pool of two is checked full again at 6.4
    // seconds.
    RunSeconds(1.3);
    EXPECT_EQ(Pools().ultimateBomb_queue.Waiting(), 2u);
}

TEST_F(ShipWeapons, TheCreepingLaserBurnsAtMostOnceEveryHalfSecond) {
    // The burn is 5 percent of the stored hit points, not of the dummy's, so 2,000 gives 100 a
    // hit.
    DataManager::hp(2000);
    TargetDummy* soldier = Target({0, 0, 0});
    engine::Object* laser = world.CreateObject("followLaser");
    auto* trigger = laser->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 1;
    auto* follow = laser->AddComponent<FollowLaser>();
    follow->target = &soldier->object();
    // It crawls 0.5 units a second towards the soldier, here from far enough to be measured.
    laser->transform().SetPosition({0, 0, 10});
    RunSeconds(2);
    EXPECT_NEAR(laser->transform().Position().z, 9.0f, 0.05f);
    EXPECT_TRUE(soldier->hits.empty());
    laser->transform().SetPosition({0, 0, 0});
    // In and out every other physics step for 3 s.
    for (int i = 0; i < 150; ++i) {
        // Odd steps put the soldier on the laser and even steps 30 units away, which makes 75
        // fresh contacts in 150 steps.
        soldier->transform().SetPosition({i % 2 ? 0.0f : 30.0f, 0, 0});
        world.Frame(engine::Clock::kFixedStep);
    }
    // Three seconds hold six half-second gaps, so at most seven burns fit, counting the first.
    // More would mean that leaving and touching again resets the wait.
    EXPECT_LE(soldier->hits.size(), 7u);
    EXPECT_GE(soldier->hits.size(), 1u);
    for (const auto& hit : soldier->hits) EXPECT_EQ(hit.damage, 100);  // 5 % of the stored 2,000
}

}  // namespace
}  // namespace bosses
