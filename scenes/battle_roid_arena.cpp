// The Battle Roid's arena "boss2": the shared arena start, with the mech of each difficulty
// made by AddBattleRoids (inactive; the arena shows the stored difficulty's).
#include "bosses/world_boss_manager.h"
#include "engine/core/world.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/world_boss_arena.h"
#include "scenes/world_boss_table.h"

namespace scenes {

namespace {

// The three mechs, their attack machines and the pool manager go here, each wired into `arena`.
void AddBattleRoids(engine::World&, const BattleRoidSpec&, bosses::WorldBossManager2&, WorldBossArenaParts&) {}

void Build(engine::World& w) {
    const WorldBossTable* table = CurrentWorldBossTable();
    if (!table) {
        BuildBareArena(w);
        return;
    }
    bosses::WorldBossManager2* arena = nullptr;
    WorldBossArenaParts parts;
    parts = BuildWorldBossArena(
        w, table->battleRoid, "worldBoss2Restart", [] {},
        [&](engine::Object& zone) -> bosses::WorldBossArena* {
            arena = zone.AddComponent<bosses::WorldBossManager2>();
            return arena;
        });
    if (arena) AddBattleRoids(w, table->battleRoid, *arena, parts);
}

QX_SCENE(kBattleRoidArena, "boss2", Build);

}  // namespace

}  // namespace scenes
