/*
 * Covers the skill buttons on the HUD and the explosives of the satellite skill. A press on a
 * ready button raises that skill's action and starts a countdown; during the countdown further
 * presses raise nothing. An explosive gets its damage from the soldier's broadcast, waits for its
 * fuse, hits what is near its point at that moment and returns to its pool. Levels that shape a
 * cool time or a damage are stored before the scene or the soldier starts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "battle/particle_manager.h"
#include "battle/player_laser.h"
#include "battle/player_state.h"
#include "battle/skill_manager.h"
#include "engine/core/runner.h"
#include "engine/ui/ui_driver.h"
#include "tests/battle/battle_scene_fixture.h"
#include "tests/battle/support_units_fixture.h"

namespace battle {
namespace {

using DM = state::DataManager;

class SkillButtons : public testing::BattleScene {
  protected:
    // Levels and ownership must be in the store before this is called, because the cool times are
    // worked out while the scene starts. It returns void because the ASSERT macros demand that.
    void Start() {
        StartScene();
        skills = world.FindFirst<SkillManager>();
        ASSERT_NE(skills, nullptr);
    }
    bool PressBoost() { return ui.Press("Canvas/InGameUIManager/boostBtn"); }

    engine::HeadlessRunner runner{world};
    engine::UiDriver ui{world};
    SkillManager* skills = nullptr;
};

TEST_F(SkillButtons, CountdownShowsTheSecondsLeftAndIgnoresPressesWhileCooling) {
    DM::ownBoost(true);
    DM::boostCooldownNum(5);
    Start();
    int raised = 0;
    // The action is static and not tied to one scene's manager, so the test can listen to it
    // directly.
    const engine::Subscription counting = SkillManager::boostAction.Subscribe([&] { ++raised; });
    engine::Text* text = skills->boostCoolText.Get();
    engine::Image* image = skills->boostImg.Get();
    ASSERT_TRUE(text && image);
    EXPECT_FALSE(text->object().ActiveSelf()) << "hidden while ready";
    // The boost's 30 seconds less the stored 5.
    EXPECT_EQ(skills->boostCoolTime, 25);

    ASSERT_TRUE(PressBoost()) << ui.LastError();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(text->object().ActiveSelf());
    // The text runs one behind the time left: it shows 24 at the press, 14 after 10.5 seconds, and
    // 0 from the 24th to the 25th second.
    EXPECT_EQ(text->text, "24");
    EXPECT_EQ(image->color, engine::Color::FromBytes(100, 100, 100));
    EXPECT_TRUE(skills->isBoostCooldown);

    runner.RunSeconds(10.5);
    // The button stays pressable while cooling, so Press succeeds; it is the manager that ignores
    // it.
    ASSERT_TRUE(PressBoost());
    EXPECT_EQ(raised, 1) << "a press while cooling raises nothing";
    EXPECT_EQ(text->text, "14");
    runner.RunSeconds(14);
    EXPECT_EQ(text->text, "0") << "0 in the last second";
    EXPECT_TRUE(skills->isBoostCooldown);
    runner.RunSeconds(0.6);
    EXPECT_FALSE(skills->isBoostCooldown);
    EXPECT_FALSE(text->object().ActiveSelf());
    EXPECT_EQ(image->color, engine::Color::White());
    ASSERT_TRUE(PressBoost());
    EXPECT_EQ(raised, 2);
}

TEST_F(SkillButtons, CoolTimesComeFromTheStoredLevels) {
    // Boost counts down from 30 and turret from 60, so 20 leaves 10 and 30 leaves 30. Taking away
    // the smallest integer would overflow, and the heal time stops at the largest one instead.
    DM::boostCooldownNum(20);
    DM::turretCoolNum(30);
    DM::healIntenseCoolNum(std::numeric_limits<std::int32_t>::min());
    Start();
    EXPECT_EQ(skills->boostCoolTime, 10);
    EXPECT_EQ(skills->turretCoolTime, 30);
    EXPECT_EQ(skills->healCoolTime, std::numeric_limits<std::int32_t>::max());
}

TEST_F(SkillButtons, ACoolTimeOfZeroIsReadyAgainAtOnce) {
    DM::ownTurret(true);
    // Level 60 uses up the turret's whole 60 seconds. Both presses count although no frame runs
    // between them, and the countdown text never appears.
    DM::turretCoolNum(60);
    Start();
    int raised = 0;
    const engine::Subscription counting = SkillManager::turretAction.Subscribe([&] { ++raised; });
    ASSERT_TRUE(ui.Press("Canvas/InGameUIManager/turretBtn")) << ui.LastError();
    ASSERT_TRUE(ui.Press("Canvas/InGameUIManager/turretBtn"));
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(skills->turretCoolText->object().ActiveSelf());
}

TEST_F(SkillButtons, LockedWhileTheSoldierIsDead) {
    DM::ownHealIntense(true);
    DM::ownMedic(true);
    Start();
    int raised = 0;
    const engine::Subscription counting = SkillManager::healAction.Subscribe([&] { ++raised; });
    // Unlike a cooling button, a locked one cannot be pressed at all, so Press itself reports
    // failure.
    hud->DisableSkill();
    EXPECT_FALSE(ui.Press("Canvas/InGameUIManager/healBtn"));
    EXPECT_EQ(raised, 0);
    hud->EnableSkill();
    EXPECT_TRUE(ui.Press("Canvas/InGameUIManager/healBtn"));
    EXPECT_EQ(raised, 1);
}

class Satellite : public testing::SupportUnitsTest {};

TEST_F(Satellite, BlastsAroundItsPointOneSecondAfterPlacing) {
    MakeSoldier();
    ParticleManager* pools = ParticleManager::instance();
    // The soldier's broadcast has already reached the pooled explosives, never switched on.
    for (auto* laser : world.FindAll<PlayerLaser>(true)) EXPECT_EQ(laser->dmg, soldier->criDmg * 150);
    // A later broadcast replaces the damage the explosives already hold: 1000 × 150 = 150000. It
    // reaches them even while they wait inactive in the pool.
    PlayerState::droneTurretSetting.Raise(1000);

    // Around the point (10, 0, 10) the monsters stand 0, 3, 4.5 and 6 away, so the edge of the
    // blast falls between the last two. The fifth starts half a unit away.
    auto* atPoint = Monster({10, 0, 10}, 1e9);
    atPoint->def = 100;
    auto* twoBodies = Monster({13, 0, 10}, 1e9, 2);
    auto* inside = Monster({14.5f, 0, 10});
    auto* outside = Monster({16, 0, 10});
    auto* leaving = Monster({10, 0, 10.5f});
    engine::Object* o = pools->GetLaserBombParticle();
    ASSERT_NE(o, nullptr);
    auto* laser = o->GetComponent<PlayerLaser>();
    EXPECT_EQ(laser->dmg, 150000);
    // Sets the point and lights the fuse. Targets are looked up when it burns down, not now, which
    // is why the monster that walks off is spared.
    laser->BombSetting(10, 0, 10);
    leaving->transform().SetPosition({30, 0, 10});  // walks off during the fuse
    RunSeconds(0.95);
    EXPECT_TRUE(atPoint->hits.empty()) << "the fuse burns 1 s";
    RunSeconds(0.1);
    ASSERT_EQ(atPoint->hits.size(), 1u);
    EXPECT_EQ(atPoint->hits[0].damage, 150000);
    EXPECT_EQ(atPoint->hits[0].kind, kSkillHit);
    // The recorded hit holds the full 150000; defence 100 comes off afterwards, which leaves
    // 149900.
    EXPECT_EQ(atPoint->HP, 1e9 - 149900) << "less the monster's defence by the shared rule";
    EXPECT_EQ(twoBodies->hits.size(), 2u) << "once per collider";
    EXPECT_EQ(inside->hits.size(), 1u);
    EXPECT_TRUE(outside->hits.empty());
    EXPECT_TRUE(leaving->hits.empty());
    EXPECT_EQ(laser->AudioPlayer->OneShotCount(), 1) << "the blast's sound";

    EXPECT_EQ(pools->laserBomb_Queue.Waiting(), 1u);
    // The blast came at 1 second and 1.05 have passed. These waits end at 3.95 and 4.15, on either
    // side of the return at 4.
    RunSeconds(2.9);
    EXPECT_EQ(pools->laserBomb_Queue.Waiting(), 1u);
    RunSeconds(0.2);
    EXPECT_EQ(pools->laserBomb_Queue.Waiting(), 2u) << "back in its pool 3 s after the blast";
    EXPECT_FALSE(o->ActiveSelf());
}

TEST_F(Satellite, DamageOfHugeLevelsSaturates) {
    // At the factor of 150 seen above, the raised value would still fit in 64 bits. It is the huge
    // level that pushes the product past the limit, where it must stop and not wrap round.
    DM::satelliteDmg(std::numeric_limits<std::int32_t>::max());
    MakeSoldier();
    PlayerState::droneTurretSetting.Raise(std::numeric_limits<std::int64_t>::max() / 1000);
    for (auto* laser : world.FindAll<PlayerLaser>(true))
        EXPECT_EQ(laser->dmg, std::numeric_limits<std::int64_t>::max());
}

TEST_F(Satellite, PeriodicPlacerPutsAnUnfusedExplosiveOnItsFirstTarget) {
    MakeSoldier();
    auto* unit = Dummy("Monster", {0, 0, 0});
    auto* placer = unit->object().AddComponent<PlayerLaserState>();
    // The template has to be set before the first frame, as the placer puts its explosive down in
    // that frame.
    placer->LaserBomb = scenes::LaserBombTemplate();
    auto* first = Monster({5, 0, 0});
    auto* second = Monster({8, 0, 0});
    unit->detected = {first, second};
    // The pools hold inactive explosives of the same type, so the test counts them first and looks
    // for one more.
    const std::size_t pooled = world.FindAll<PlayerLaser>(true).size();
    RunFrames(1);
    EXPECT_EQ(placer->BombDmg, 100'000);
    EXPECT_EQ(placer->targetState.Get(), first);
    auto lasers = world.FindAll<PlayerLaser>(true);
    ASSERT_EQ(lasers.size(), pooled + 1);
    PlayerLaser* placed = lasers.back();
    EXPECT_EQ(placed->dmg, 100'000);
    EXPECT_EQ(placed->targetPosition, (engine::Vector3{5, 0, 0}));
    // The placer hands over damage and position but never starts the fuse, so even five seconds
    // cause no hit.
    RunSeconds(5);
    EXPECT_TRUE(first->hits.empty()) << "no fuse is lit";
    // The second monster is alive and detected, yet the placer neither switches to it nor places
    // another explosive.
    first->currentState = StateBase::STATE::Dead;
    RunSeconds(30);
    EXPECT_EQ(world.FindAll<PlayerLaser>(true).size(), pooled + 1) << "a dead target stays held";
    EXPECT_EQ(placer->targetState.Get(), first);
}

}  // namespace
}  // namespace battle
