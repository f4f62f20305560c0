// The Battle Roid's arena "boss2": the shared arena start, with the mech of each difficulty
// made by AddBattleRoids (inactive; the arena shows the stored difficulty's).
#include <array>
#include <string>
#include <vector>

#include "bosses/world_boss_manager.h"
#include "engine/core/world.h"
#include "engine/physics/capsule_collider.h"
#include "scenes/battle_roid.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/world_boss_arena.h"
#include "scenes/world_boss_table.h"

namespace scenes {

namespace {

// Joins the numbers of one level with those all difficulties share: speed, body size and position.
// The difficulty is used directly as an index, so it must lie within spec.levels.
MechSpec MechOf(const BattleRoidSpec& spec, int difficulty) {
    const WorldBossLevel& level = spec.levels[static_cast<std::size_t>(difficulty)];
    MechSpec m;
    m.hp = level.hp;
    m.atk = level.atk;
    m.def = level.def;
    m.atkSpeed = level.atkSpeed;
    m.reach = level.reach;
    m.speed = spec.mechSpeed;
    m.reward = level.reward;
    m.cosmicReward = level.cosmicReward;
    m.stonePercent = level.stonePercent;
    m.stoneReward = level.stoneReward;
    m.bodyRadius = spec.bodyRadius;
    m.bodyHeight = spec.bodyHeight;
    m.position = spec.bossPosition;
    return m;
}

// The pools, the two breaker boxes, the twelve drop points and the three mechs (inactive; the
// arena shows and arms the stored difficulty's), wired into the arena controller.
void AddBattleRoids(engine::World& w, const BattleRoidSpec& spec, bosses::WorldBossManager2& arena,
                    WorldBossArenaParts& parts) {
    BattleRoidArena pools;
    pools.clusterRange = spec.clusterRange;
    pools.clusterBlasts = spec.clusterBlasts;
    pools.enemyBombs = spec.enemyBombs;
    CreateMechBombPools(w, pools);
    const std::array<engine::Object*, 2> boxes{CreateBreakerBox(w, "bombBox", spec.shieldBoxes[0]),
                                              CreateBreakerBox(w, "bombBox2", spec.shieldBoxes[1])};
    std::vector<engine::Object*> drops;
    // Numbering starts at 0, so twelve points become "dropPos0" to "dropPos11", in the order of
    // the spec.
    for (std::size_t i = 0; i < spec.dropPos.size(); ++i) {
        engine::Object* p = w.CreateObject("dropPos" + std::to_string(i));
        p->transform().SetPosition(spec.dropPos[i]);
        drops.push_back(p);
    }
    // Both a missing bar and a missing "Slider/fill" child end in a null fill, which ShieldParts
    // accepts.
    engine::Transform* bar = parts.bossHpBar ? parts.bossHpBar->transform().Find("Slider/fill") : nullptr;
    engine::Object* fill = bar ? &bar->object() : nullptr;
    // This array and the next are indexed by difficulty and must keep the order Normal, Hard, Very
    // Hard that CreateBattleRoid uses. With d = 1 the hard mech goes to hardMech and its capsule
    // to hardVisionCollider.
    engine::Handle<engine::Object>* bosses[] = {&arena.mech, &arena.hardMech, &arena.veryHardMech};
    engine::Handle<engine::CapsuleCollider>* visions[] = {&arena.visionCollider, &arena.hardVisionCollider,
                                                          &arena.veryHardVisionCollider};
    // All three mechs are built whatever the chosen difficulty, and they share one bar, one pair
    // of boxes and one set of drop points, so only one should be active at a time.
    for (int d = 0; d < 3; ++d) {
        engine::Object* mech = CreateBattleRoid(w, MechOf(spec, d), d, parts.bossHpBar, fill, boxes, drops);
        *bosses[d] = mech;
        *visions[d] = mech->GetComponent<engine::CapsuleCollider>();
    }
}

// Without a boss table there are no numbers to build from, so the scene falls back to the bare
// arena without mechs.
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
            // The callback returns a base pointer, so the derived one is kept through the
            // reference capture for wiring the mechs afterwards.
            arena = zone.AddComponent<bosses::WorldBossManager2>();
            return arena;
        });
    // Still null if the builder never ran the callback, in which case no mechs are added.
    if (arena) AddBattleRoids(w, table->battleRoid, *arena, parts);
}

QX_SCENE(kBattleRoidArena, "boss2", Build);

}  // namespace

}  // namespace scenes
