#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector3.h"

namespace scenes {

// One kind of defence unit at stage 1 (the battle grows it by the stage).
struct DefenceUnitSpec {
    std::string name;
    double hp = 1000;
    double atk = 10;
    std::int64_t def = 0;
    float atkSpeed = 2;  // seconds between blows
    float reach = 1.5f;
    float speed = 3.5f;  // agent speed
    bool ranged = false;
    float bodyRadius = 0.5f;
};

// The base scene's values (data/defence.json).
struct DefenceTable {
    std::array<DefenceUnitSpec, 5> monsters;  // kind i is used by stages n with n mod 5 = i
    DefenceUnitSpec boss;
    float commonMultiple = 1.1f, bossMultiple = 1.1f;
    engine::Vector3 spawnPoint, respawnPoint, basePosition;
    float baseVolumeRadius = 60;  // how far the base is seen by the monsters
    float cameraHeight = 14, cameraDistance = 14;
    std::array<engine::Vector3, 2> turretPositions;
    float turretDetectRadius = 36;
    engine::Vector3 cannonPosition;
    float cannonDetectRadius = 81;
    float cannonFirstDelay = 3;  // before the first shell, until the soldier sets the cannon
};

// The whole text or nothing, the reason in `error`.
std::optional<DefenceTable> ParseDefenceTable(std::string_view json, std::string& error);
bool LoadDefenceTableFile(const std::filesystem::path& path);
// The table the base scene is built from; none until one is loaded.
const DefenceTable* CurrentDefenceTable();
void InstallDefenceTable(std::optional<DefenceTable> table);

}  // namespace scenes
