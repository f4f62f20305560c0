#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/template.h"
#include "engine/math/vector3.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace scenes {

// The scene values of one Battle Roid boss object.
struct MechSpec {
    double hp = 1000;
    std::int64_t atk = 10;
    std::int64_t def = 0;
    float atkSpeed = 2;  // seconds between basic hits
    float reach = 8;
    float speed = 3;     // agent speed
    double reward = 0;   // crystals before the payout multipliers
    std::int32_t cosmicReward = 0;
    std::int32_t stonePercent = 0;
    std::int32_t stoneReward = 0;
    // The capsule that is the mech's vision and body ("Monster"), switched on after the countdown:
    // the soldier's detection volume touching it makes each see the other, and a breaker it
    // touches takes a shield layer.
    float bodyRadius = 3;
    float bodyHeight = 6;
    engine::Vector3 position;
};

// What the arena around the boss holds for it.
struct BattleRoidArena {
    float clusterRange = 2;  // radius of each cluster sub-blast
    int clusterBlasts = 5;   // particle effects of the cluster bomb
    // The templates (by their pool field's name) whose copies carry "EnemyBomb".
    std::vector<std::string> enemyBombs{"redBomb", "clusterBomb", "guideMissile", "bombIndicator", "dropBomb"};
};

engine::AnimatorControllerRef BattleRoidController();

engine::TemplateRef MechBreakerTemplate();

// "MechBombManager" with its templates; it fills its pools as it is created.
engine::Object* CreateMechBombPools(engine::World& world, const BattleRoidArena& arena);
// A breaker box (unarmed until the shield goes up).
engine::Object* CreateBreakerBox(engine::World& world, const char* name, engine::Vector3 position);
// The boss object of a difficulty (0 Normal, 1 Hard, 2 Very Hard), inactive, with its state,
// attack machine, launch points, aim lines, effects and its capsule switched off. `hpBar` is
// the arena's boss bar (its slider, and the fill whose colour shows the shield); `boxes` and
// `dropPoints` are the arena's objects.
engine::Object* CreateBattleRoid(engine::World& world, const MechSpec& spec, int difficulty,
                                 engine::Object* hpBar, engine::Object* fill,
                                 const std::array<engine::Object*, 2>& boxes,
                                 const std::vector<engine::Object*>& dropPoints);

}  // namespace scenes
