#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"

namespace scenes {

// One difficulty of a world boss: the boss object's scene values.
struct WorldBossLevel {
    double hp = 1;
    std::int64_t atk = 0;
    std::int64_t def = 0;
    // The Battle Roid's own attack interval; on the Command Ship the gun's `atkSpd` (no weapon
    // of the ship reads the ship's own interval).
    float atkSpeed = 1;
    float reach = 10;
    double reward = 0;  // crystals, before the boss's own boost at start
    std::int32_t cosmicPercent = 0;
    std::int32_t cosmicReward = 0;
    std::int32_t stonePercent = 0;
    std::int32_t stoneReward = 0;
    bool isHighLevel = false;
};

// What both world-boss arenas are built from.
struct WorldBossArenaSpec {
    float minX = -40, maxX = 40, minZ = -40, maxZ = 40;  // the walkable floor
    float cameraHeight = 14;
    float cameraDistance = 12;
    engine::Vector3 soldierPosition{0, 0, -30};
    engine::Vector3 startZone{0, 0, -22};  // the start trigger's centre
    float startZoneRadius = 3;
    engine::Vector3 bossPosition{0, 0, 10};
    float detectRadius = 30;  // the boss's detector
    float bodyRadius = 3;     // the boss's "Monster" collider
    float bodyHeight = 6;
    engine::Vector3 cratePosition{0, 0, 0};
    // Templates whose copies carry the tag "EnemyBomb", which the boss's death clears.
    std::vector<std::string> enemyBombs;
    std::array<WorldBossLevel, 3> levels;  // Normal, Hard, Very Hard
};

// The Command Ship's own scene values.
struct CommandShipSpec : WorldBossArenaSpec {
    float turretAtkSpd = 1;                 // every laser turret's `atkSpd`
    std::vector<engine::Vector3> turrets;   // the turrets, relative to the ship
    engine::Vector3 followLaserStart;       // where the creeping laser waits, in the arena
};

// The Battle Roid's own scene values.
struct BattleRoidSpec : WorldBossArenaSpec {
    static constexpr std::size_t kDropPoints = 12;
    std::array<engine::Vector3, kDropPoints> dropPos{};  // the Very Hard drop bombs' points
    std::array<engine::Vector3, 2> shieldBoxes{};        // the two breaker boxes
    float mechSpeed = 3.5f;                              // the mechs' walking speed (agent)
    float clusterRange = 2.5f;                           // radius of one cluster sub-blast
    std::int32_t clusterBlasts = 6;                      // sub-blasts of one cluster bomb
};

// data/world_bosses.json.
struct WorldBossTable {
    CommandShipSpec commandShip;
    BattleRoidSpec battleRoid;
};

class TableReader;
// The places every boss arena reads (floor, camera, soldier, start zone, boss, crate spot and the
// templates that carry "EnemyBomb"), for the final boss's table as for these.
void ReadArenaPlaces(TableReader& r, WorldBossArenaSpec& a);
// A list of points; with `exactly`, a list of another length is refused.
std::vector<engine::Vector3> ReadPoints(TableReader& r, const char* name, std::size_t exactly = 0);

// The whole text or nothing: a missing or mistyped field, a number out of range, a level list
// that is not three long or a drop list that is not twelve points rejects it, with the reason.
std::optional<WorldBossTable> ParseWorldBossTable(std::string_view json, std::string& error);

// The table the arenas are built from; loading replaces it only when the file is good (the
// reason is logged otherwise). Until one is loaded the arenas hold no boss.
bool LoadWorldBossTableFile(const std::filesystem::path& path);
const WorldBossTable* CurrentWorldBossTable();
void InstallWorldBossTable(std::optional<WorldBossTable> table);

}  // namespace scenes
