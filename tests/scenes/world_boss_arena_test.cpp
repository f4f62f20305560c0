/*
 * Loads both world boss arenas without a window and checks that they are built from the installed
 * table. The fixture loads the tables and registers the scenes, and a headless runner then
 * advances the world. The first test puts the soldier in the start zone and waits for the arena to
 * arm itself; the second removes the table and expects the scene to open without its manager. The
 * boss table is shared state outside the fixture, so it has to be installed before a load and is
 * cleared afterwards.
 */
#include "scenes/world_boss_arena.h"

#include <gtest/gtest.h>

#include "battle/player_state.h"
#include "bosses/world_boss_manager.h"
#include "engine/core/runner.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/stage_table.h"
#include "scenes/support_units.h"
#include "scenes/world_boss_table.h"
#include "tests/battle/battle_scene_fixture.h"

namespace scenes {
namespace {

using state::DataManager;

class ArenaScenes : public battle::testing::BattleScene {
  protected:
    ArenaScenes() {
        EXPECT_TRUE(LoadStageTableFile(QUARNIX_SOURCE_DIR "/data/stages.json"));
        EXPECT_TRUE(LoadSupportUnitTableFile(QUARNIX_SOURCE_DIR "/data/support_units.json"));
        EXPECT_TRUE(LoadWorldBossTableFile(QUARNIX_SOURCE_DIR "/data/world_bosses.json"));
        RegisterAllScenes(registry);
        world.UseSceneRegistry(registry);
    }
    // Clears the shared boss table, so that a later test does not find the one loaded here.
    ~ArenaScenes() override { InstallWorldBossTable(std::nullopt); }

    engine::HeadlessRunner runner{world};
};

TEST_F(ArenaScenes, BothArenasStandOnTheBattleFieldWithTheirStartZone) {
    struct Case {
        int index;
        const char* name;
        // A reference, not a copy, so the installed table must stay in place while the cases run.
        const WorldBossArenaSpec& spec;
    };
    const Case cases[] = {{kCommandShipArena, "boss", CurrentWorldBossTable()->commandShip},
                          {kBattleRoidArena, "boss2", CurrentWorldBossTable()->battleRoid}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the load, because the arena's restart buttons are checked against the
        // difficulty right after its first frame.
        DataManager::crtCommandShipDifficulty(2);
        DataManager::crtBattleRoidDifficulty(2);
        ASSERT_TRUE(world.LoadSceneNow(c.index));
        runner.RunFrames(1);
        EXPECT_EQ(world.ActiveSceneName(), c.name);
        // The two managers are different types, so the conditional needs one side cast to their
        // common base to have a single type.
        bosses::WorldBossArena* arena = c.index == kCommandShipArena
                                            ? static_cast<bosses::WorldBossArena*>(bosses::WorldBossManager::instance())
                                            : bosses::WorldBossManager2::instance();
        ASSERT_NE(arena, nullptr);
        EXPECT_EQ(arena->object().Name(), "StartZone");
        ASSERT_TRUE(arena->restartBtn1 && arena->restartBtn2);
        EXPECT_FALSE(arena->restartBtn1->interactable);  // Very Hard
        EXPECT_FALSE(arena->restartBtn2->interactable);
        ASSERT_TRUE(arena->bossHpBar && arena->startText);
        // The bar stays hidden until the fight is armed; the end of the case expects the opposite.
        EXPECT_FALSE(arena->bossHpBar->ActiveSelf());

        battle::PlayerState* soldier = world.FindFirst<battle::PlayerState>();
        ASSERT_NE(soldier, nullptr);
        ASSERT_NE(soldier->transform().Find("PlayerBody"), nullptr);
        EXPECT_EQ(soldier->transform().Position(), c.spec.soldierPosition);
        // Placing the soldier in the zone stands in for walking there. After 3.2 simulated seconds
        // the arena has to be armed.
        soldier->transform().SetPosition(c.spec.startZone);
        runner.RunSeconds(3.2);
        EXPECT_TRUE(arena->Armed());
        EXPECT_TRUE(arena->bossHpBar->ActiveSelf());
    }
}

// Undoes the constructor's installation. The load must still succeed and the scene must still
// bring its DataManager; only the boss manager is absent.
TEST_F(ArenaScenes, WithoutItsTableAnArenaOpensEmpty) {
    InstallWorldBossTable(std::nullopt);
    ASSERT_TRUE(world.LoadSceneNow(kCommandShipArena));
    runner.RunFrames(1);
    EXPECT_EQ(world.FindFirst<bosses::WorldBossManager>(), nullptr);
    EXPECT_NE(world.FindFirst<state::DataManager>(), nullptr);
}

}  // namespace
}  // namespace scenes
