#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/template.h"
#include "engine/math/vector3.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace scenes {

// What a stage's scene data says about one kind of common monster.
struct MonsterSpec {
    enum class Fighter { Melee, Ranged, Wyvern, ChaseOnly };

    std::string name = "Monster";
    double hp = 100;
    std::int64_t atk = 10;
    std::int64_t def = 0;
    float atkSpeed = 1;  // seconds between blows
    float reach = 1.5f;
    float speed = 3.5f;  // agent speed
    double reward = 1;   // crystals per kill, before the payout multipliers
    std::int32_t cosmicPercent = 0;
    std::int32_t cosmicReward = 0;
    std::int32_t stonePercent = 0;
    std::int32_t stoneReward = 0;
    std::int32_t questIndex = 0;
    bool isHighLevel = false;
    bool notRecycle = false;
    bool spawn2 = false;  // returns to the second spawner's pool
    Fighter fighter = Fighter::Melee;
    float randomAtkSpeed = 0;  // when above 0, the interval is drawn within ±0.2 of it
    float bodyRadius = 0.5f;
};

// The stage boss.
struct BossSpec {
    std::string name = "Boss";
    double hp = 1000;
    std::int64_t atk = 50;
    std::int64_t def = 0;
    float atkSpeed = 2;
    float reach = 2.5f;
    float speed = 3;
    double reward = 100;
    std::int32_t cosmicPercent = 0;
    std::int32_t cosmicReward = 0;
    std::int32_t stonePercent = 0;
    std::int32_t stoneReward = 0;
    std::int32_t cosmicBoxPercent = 0;
    std::int32_t bossIndex = 0;
    bool isHighLevel = false;
    float bodyRadius = 1;
};

// The soldier's own scene values (its statistics come from the stored state).
struct SoldierSpec {
    float detectRadius = 20;  // the detection volume: monsters inside it are listed and chase
    float bodyRadius = 0.5f;
    engine::TemplateRef AirDrone, TankDrone, BomberDrone, MedicDrone, turretPrefab;
    // "DroneMovePoint" to "DroneMovePoint4", below the soldier: where its units fly.
    std::array<engine::Vector3, 4> followPoints{
        {{-1.5f, 2.5f, -1.5f}, {1.5f, 0, -2}, {0, 4, -2.5f}, {1.5f, 2, -1}}};
};

struct SpawnerSpec {
    engine::Vector3 position;
    std::int32_t maxSpawn = 10;
    std::int32_t x = 5;
    std::int32_t z = 5;
    float spawnSpeed = 1;
    bool second = false;  // a MonsterSpawner2
};

// Templates of the battle's pooled and created objects.
engine::TemplateRef MonsterTemplate(const MonsterSpec& spec);
engine::TemplateRef DamageNumberTemplate(std::uint8_t kind);  // 1 normal, 2 critical, else skill
engine::TemplateRef BombBulletTemplate();
engine::TemplateRef LaserBombTemplate();
engine::TemplateRef HpBarTemplate();
engine::TemplateRef CosmicLabelTemplate();
engine::TemplateRef StoneLabelTemplate();

// What every enemy is built on: tag and layer "Monster", a navigation agent of that speed, the
// animator and a sound source. Then, after its unit: the vision detector, a body collider of that
// size and the fighter's attack or movement.
void EnemyBody(engine::Object& root, float speed);
void ArmEnemy(engine::Object& root, MonsterSpec::Fighter fighter, float bodyRadius, float height);

// Scene objects. Each returns the root it made.
// "Player": the soldier with its detector, auto-fire, movement, agent, gun and follow points.
engine::Object* CreateSoldier(engine::World& world, const SoldierSpec& spec, engine::Vector3 position);
// "HPCanvas": the canvas the monsters' bars live on (made once per scene).
engine::Object* CreateHpCanvas(engine::World& world);
// "ParticleManager" and "DamageTextManager" with their templates.
engine::Object* CreateEffectPools(engine::World& world);
engine::Object* CreateDamageNumberPools(engine::World& world);
engine::Object* CreateSpawner(engine::World& world, const SpawnerSpec& spec,
                              const engine::TemplateRef& monster);
engine::Object* CreateBoss(engine::World& world, const BossSpec& spec, engine::Vector3 position);
// Room in the soldier's list of detected monsters for `crowd` of them (the most the scene fields
// at once: its spawners' pools and its bosses), made with the scene so that the list does not
// grow in the middle of a battle when the crowd around the soldier reaches a new size. Its
// attack's target list takes the same room the first time it grows.
void MakeRoomForCrowd(engine::World& world, std::size_t crowd);

}  // namespace scenes
