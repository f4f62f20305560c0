/*
 * Runs stages with the support units and skills a player can own, and checks that they join the
 * soldier, answer their buttons and give back what they take from the object pools. Ownership is
 * set in DataManager before Load, which builds the stage and finds the HUD and the SkillManager.
 * The long test then alternates between pressing ready skills and running one second, and at the
 * end compares each pool with the objects really present in the world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/autopilot.h"
#include "battle/bomb.h"
#include "battle/damage_text_manager.h"
#include "battle/drone_movement.h"
#include "battle/drone_state.h"
#include "battle/medic.h"
#include "battle/monster_spawner.h"
#include "battle/particle_manager.h"
#include "battle/player_state.h"
#include "battle/skill_manager.h"
#include "battle/turret.h"
#include "engine/core/runner.h"
#include "engine/input/input.h"
#include "engine/ui/ui_driver.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/stage_table.h"
#include "scenes/support_units.h"
#include "tests/battle/battle_scene_fixture.h"

namespace battle {
namespace {

using DM = state::DataManager;

class SupportStage : public testing::BattleScene {
  protected:
    // Both tables are loaded before the scenes are used, since a stage here is built from the
    // stage data and from the support unit data.
    SupportStage() {
        EXPECT_TRUE(scenes::LoadStageTableFile(QUARNIX_SOURCE_DIR "/data/stages.json"));
        EXPECT_TRUE(scenes::LoadSupportUnitTableFile(QUARNIX_SOURCE_DIR "/data/support_units.json"));
        scenes::RegisterAllScenes(registry);
        world.UseSceneRegistry(registry);
    }
    ~SupportStage() override { engine::Input::Reset(); }

    // Call this before Load: the units join while the stage is being set up, and the tests expect
    // them one frame later.
    static void OwnEverything() {
        DM::ownAirDrone(true);
        DM::ownTankDrone(true);
        DM::ownBomber(true);
        DM::ownMedic(true);
        DM::ownBoost(true);
        DM::ownTurret(true);
        DM::ownHealIntense(true);
        DM::ownSatellite(true);
        DM::ownBombBullet(true);
        DM::ownDroneBombBullet(true);
        DM::ownTankBombBullet(true);
    }
    void Load(int stage) {
        ASSERT_TRUE(world.LoadSceneNow(scenes::StageIndex(stage)));
        runner.RunFrames(1);
        hud = InGameUIManager::instance();
        skills = world.FindFirst<SkillManager>();
        // Stops Load but not the calling test, as a fatal assertion only leaves the function it
        // stands in.
        ASSERT_NE(skills, nullptr);
    }
    // Pairs each cooldown flag with its button through a pointer to member, so one loop serves all
    // three. A skill that is still cooling is passed over, which lets the caller try as often as
    // it likes.
    void PressReadySkills() {
        const std::pair<bool SkillManager::*, const char*> buttons[] = {
            {&SkillManager::isBoostCooldown, "boostBtn"},
            {&SkillManager::isTurretCooldown, "turretBtn"},
            {&SkillManager::isHealIntenseCooldown, "healBtn"}};
        for (const auto& [cooling, name] : buttons) {
            if (skills->*cooling) continue;
            EXPECT_TRUE(ui.Press(std::string("Canvas/InGameUIManager/") + name)) << name;
        }
    }

    // A pool keeps its fill count: every object made from its template is either waiting in it
    // (switched off) or out in the field (switched on).
    void ExpectPoolWhole(const ObjectPool& pool, const std::string& name) {
        std::size_t made = 0, off = 0;
        for (engine::Object* o : world.AllObjects()) {
            // Objects are tied to their pool by name, so nothing else in the world may share the
            // template's name. Those with a destroy request are left out because they are on their
            // way out.
            if (o->Name() != name || o->DestroyRequested()) continue;
            ++made;
            if (!o->ActiveSelf()) {
                ++off;
                EXPECT_TRUE(pool.Contains(o)) << name << ": switched off outside its pool";
            }
        }
        // The first count finds objects lost or made in excess, the second finds one queued twice
        // or switched on while waiting. With 5 made and 2 in the field, Capacity must be 5 and
        // Waiting 3.
        EXPECT_EQ(made, pool.Capacity()) << name;
        EXPECT_EQ(off, pool.Waiting()) << name;
    }

    engine::HeadlessRunner runner{world};
    engine::UiDriver ui{world};
    SkillManager* skills = nullptr;
};

TEST_F(SupportStage, OwnedUnitsJoinTheSoldierAndTheButtonsRunTheSkills) {
    OwnEverything();
    Load(3);
    // Air drone, tank drone, bomber and medic. A turret has the same tag but comes only with its
    // button.
    EXPECT_EQ(world.FindAllWithTag("Drone").size(), 4u);
    EXPECT_NE(world.FindFirst<AirDroneState>(), nullptr);
    EXPECT_NE(world.FindFirst<TankDroneState>(), nullptr);
    EXPECT_NE(world.FindFirst<BomberState>(), nullptr);
    EXPECT_NE(world.FindFirst<MedicState>(), nullptr);
    for (auto* m : world.FindAll<DroneMovement>()) EXPECT_NE(m->target.Get(), nullptr);
    ASSERT_NE(BombSpawner::instance(), nullptr);
    // All three bombs are still waiting one frame after the start.
    EXPECT_EQ(BombSpawner::instance()->m_queue.Waiting(), 3u);
    EXPECT_GT(world.FindFirst<AirDroneState>()->atk, 0) << "the soldier's broadcast reached it";

    EXPECT_EQ(world.FindFirst<TurretState>(), nullptr);
    ASSERT_TRUE(ui.Press("Canvas/InGameUIManager/turretBtn")) << ui.LastError();
    EXPECT_NE(world.FindFirst<TurretState>(), nullptr);
    EXPECT_TRUE(skills->isTurretCooldown);
    // The countdown text already reads 59 straight after the press.
    EXPECT_EQ(skills->turretCoolText->text, "59");
}

TEST_F(SupportStage, NothingOwnedNothingJoins) {
    Load(3);
    EXPECT_TRUE(world.FindAllWithTag("Drone").empty());
    EXPECT_EQ(world.FindFirst<DroneState>(), nullptr);
    ASSERT_NE(BombSpawner::instance(), nullptr) << "the pool is part of every stage";
}

// Ten minutes of stage 10 with every support unit and skill, the skills pressed whenever they
// are ready: every pool ends as it started.
TEST_F(SupportStage, TenMinutesWithEverythingKeepEveryPoolWhole) {
    OwnEverything();
    // Stats high enough for the soldier to live through ten minutes of stage 10 and keep killing,
    // so that the pools see steady traffic.
    DM::hp(1e18);
    DM::def(4'000'000'000);
    DM::atk(8'000'000'000'000);
    Load(10);
    Autopilot pilot(world);
    const std::int32_t killsBefore = DM::killMonster();
    // Steps of one second mean a skill is pressed again at most about a second after its cooldown
    // ends.
    for (int second = 0; second < 600; ++second) {
        PressReadySkills();
        runner.RunSeconds(1);
    }
    EXPECT_FALSE(world.FindFirst<PlayerState>()->IsDead());
    EXPECT_GT(DM::killMonster(), killsBefore + 100);
    // Turrets standing at the end carry the Drone tag as well and are taken off: with one turret
    // out, 5 - 1 = 4.
    EXPECT_EQ(world.FindAllWithTag("Drone").size() - world.FindAll<TurretState>().size(), 4u);

    ExpectPoolWhole(BombSpawner::instance()->m_queue, "Bomb");
    ParticleManager* effects = ParticleManager::instance();
    ExpectPoolWhole(effects->bombBullet_Queue, "BombBulletParticle");
    ExpectPoolWhole(effects->laserBomb_Queue, "LaserBombParticle");
    DamageTextManager* numbers = DamageTextManager::instance();
    ExpectPoolWhole(numbers->m_queue, "DamageText");
    ExpectPoolWhole(numbers->m_Criqueue, "CriDamageText");
    ExpectPoolWhole(numbers->m_skillQueue, "SkillDamageText");
    // Each spawner's pool is checked under the name of its own template monster. Two spawners in a
    // stage therefore need templates with different names, or each count would include the other's
    // monsters.
    for (SpawnerPool* spawner : world.FindAll<SpawnerPool>())
        ExpectPoolWhole(spawner->m_queue, spawner->monster->Name());
}

}  // namespace
}  // namespace battle
