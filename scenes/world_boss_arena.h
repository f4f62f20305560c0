#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {
class World;
class Object;
class Transform;
}  // namespace engine

namespace bosses {
class WorldBossArena;
}

namespace scenes {
struct WorldBossArenaSpec;

// What a world-boss arena scene is made of, for the boss's own builder to wire up.
struct WorldBossArenaParts {
    engine::Transform* canvas = nullptr;  // the HUD's "Canvas"
    engine::Object* player = nullptr;     // "Player"
    bosses::WorldBossArena* arena = nullptr;
    engine::Object* bossHpBar = nullptr;  // "bossHpBar" on the canvas, hidden: a slider "Slider" with its "fill"
};

// A world-boss arena on the stages' battle field: the squad (the soldier with its body
// "PlayerBody", the collider the boss's weapons and the start zone meet), the pools, what
// `units` makes (the boss objects, inactive, and the boss's pool manager), the HUD whose
// restarts call `restart`, the power-saving screen, then the start zone "StartZone" (a sphere
// trigger with the arena's audio source) carrying the arena controller that `addArena` adds,
// wired to the countdown text "startText", the hidden boss bar and both HUD restart buttons.
// The final boss's arena starts the same way.
WorldBossArenaParts BuildWorldBossArena(engine::World& world, const WorldBossArenaSpec& spec, const char* restart,
                                        const std::function<void()>& units,
                                        const std::function<bosses::WorldBossArena*(engine::Object& zone)>& addArena);

// The shield bar "shieldSliderObject" on the canvas, hidden: a slider "Slider" and a text "shieldText".
engine::Object* BuildShieldBar(engine::World& world, engine::Transform& canvas);

// A projectile template's root carries "EnemyBomb" when the arena's table lists its name.
void TagIfListed(engine::Object& root, const std::vector<std::string>& listed);

// A child effect object of a projectile, played on demand (its glow or its burst).
engine::Object* BurstChild(engine::Object& root, const char* name);

// An arena scene without its table: the scene managers only (the reason is logged), so the
// HUD-less scene still opens and reports.
void BuildBareArena(engine::World& world);

}  // namespace scenes
