#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"
#include "scenes/battle_units.h"

namespace scenes {

// One spawner of a stage and the monster its pool is made of.
struct StageSpawner {
    SpawnerSpec spawner;
    MonsterSpec monster;
};

// What the scene of one stage is built from.
struct StageSpec {
    int stage = 0;
    float cameraHeight = 10;
    float cameraDistance = 10;
    std::vector<StageSpawner> spawners;  // one or two; the second is a MonsterSpawner2
    BossSpec boss;
    // One boss stands at each point: stage 2 asks for two boss kills in one visit, so it has two.
    std::vector<engine::Vector3> bossPositions;
};

// The training room: where its two targets stand and how the camera follows.
struct TrainingRoomSpec {
    float cameraHeight = 10;
    float cameraDistance = 10;
    engine::Vector3 dummyPosition{0, 0, 5};
    engine::Vector3 healTargetPosition{3, 0, -2};
};

// The balance table of the twenty stages (data/stages.json), with what they share.
struct StageTable {
    float minX = -40, maxX = 40, minZ = -40, maxZ = 40;  // the arena's walkable floor
    engine::Vector3 soldierPosition;
    float detectRadius = 20;
    std::vector<StageSpec> stages;
    TrainingRoomSpec trainingRoom;  // "trainingRoom", optional: these defaults without it

    const StageSpec* Find(int stage) const;
};

class TableReader;
// A monster's "fighter": melee, ranged, wyvern or chase (anything else fails the reader).
MonsterSpec::Fighter ReadFighter(TableReader& r);

// The whole text or nothing: a missing or mistyped field, a number out of its range or a stage
// given twice rejects the table, with the reason in `error`.
std::optional<StageTable> ParseStageTable(std::string_view json, std::string& error);

// The table the stage scenes are built from. Loading replaces it only when the file is good
// (the reason is logged otherwise); until a table is loaded the stage scenes hold no monsters.
bool LoadStageTableFile(const std::filesystem::path& path);
const StageTable* CurrentStageTable();
void InstallStageTable(std::optional<StageTable> table);

}  // namespace scenes
