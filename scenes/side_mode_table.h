#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"
#include "scenes/battle_units.h"

namespace scenes {

// One kind of enemy of a side mode, placed in the scene at each of its positions. Side-mode units
// remove themselves (mystic) or stay fallen (temple) and are never pooled, so they are placed
// rather than spawned: a pool that never grows would run dry.
struct SideModeUnitSpec {
    std::string name;
    double hp = 1;
    std::int64_t atk = 0;
    std::int64_t def = 0;
    float atkSpeed = 1;  // seconds between blows
    float reach = 1.5f;
    float speed = 3.5f;
    MonsterSpec::Fighter fighter = MonsterSpec::Fighter::Melee;
    float bodyRadius = 0.5f;
    // The mystic units: crystals and the cosmic chance per 10,000 (before the level's scaling).
    double reward = 0;
    std::int32_t cosmicPercent = 0;
    // The temple units: cosmic matter (monsters, doubled at start) or blue rubies (the boss).
    std::int32_t cosmicReward = 0;
    std::int32_t blueRubyReward = 0;
    std::vector<engine::Vector3> positions;
};

struct SideModeArena {
    float cameraHeight = 10;
    float cameraDistance = 10;
    std::vector<SideModeUnitSpec> monsters;
    SideModeUnitSpec boss;  // one position
};

// data/side_modes.json: what the mystic planet and the temple are built from.
struct SideModeTable {
    SideModeArena mystic;
    SideModeArena temple;
};

// The whole text or nothing, with the reason in `error`.
std::optional<SideModeTable> ParseSideModeTable(std::string_view json, std::string& error);
// Replaces the table the two scenes are built from only when the file reads whole (the reason is
// logged otherwise); without a table the scenes open with nothing to fight.
bool LoadSideModeTableFile(const std::filesystem::path& path);
const SideModeTable* CurrentSideModeTable();

}  // namespace scenes
