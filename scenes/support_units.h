#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/template.h"
#include "engine/math/vector3.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace scenes {

struct SoldierSpec;

// The scene values of one armed support unit; its combat values come from the stored state.
struct CombatDroneSpec {
    float agentSpeed = 7;
    float detectRadius = 12;      // the detection volume listing the monsters it may target
    engine::Vector3 followPoint;  // below the soldier
};

// The support units' scene values (data/support_units.json): the attack drone, the combat
// vehicle, the bomber with its release point, the healing drone's volume (its speed is stored),
// the laser turret's volume and the bomb's explosion.
struct SupportUnitTable {
    CombatDroneSpec airDrone{7, 12, {-1.5f, 2.5f, -1.5f}};
    CombatDroneSpec tankDrone{6, 12, {1.5f, 0, -2}};
    CombatDroneSpec bomber{6, 15, {0, 4, -2.5f}};
    engine::Vector3 bombPos{0, -0.5f, 0.5f};
    float medicRadius = 3;
    float medicHeight = 6;
    engine::Vector3 medicFollowPoint{1.5f, 2, -1};
    float turretDetectRadius = 12;
    float bombExplosionSeconds = 1;
};

// The whole text or nothing, as the stage table: a missing or mistyped field or a number out of
// its range rejects it, with the reason in `error`.
std::optional<SupportUnitTable> ParseSupportUnitTable(std::string_view json, std::string& error);
// Replaces the table the stage scenes use only when the file is good (the reason is logged
// otherwise). Until a table is loaded the stage scenes hold no support units and no turret.
bool LoadSupportUnitTableFile(const std::filesystem::path& path);
const SupportUnitTable* CurrentSupportUnitTable();
void InstallSupportUnitTable(std::optional<SupportUnitTable> table);

// Templates of the units the soldier creates: each root is tagged "Drone".
engine::TemplateRef AirDroneTemplate(const SupportUnitTable& table);
engine::TemplateRef TankDroneTemplate(const SupportUnitTable& table);
engine::TemplateRef BomberTemplate(const SupportUnitTable& table);
engine::TemplateRef MedicTemplate(const SupportUnitTable& table);
engine::TemplateRef TurretTemplate(const SupportUnitTable& table);
engine::TemplateRef BombTemplate(const SupportUnitTable& table);

// Gives the soldier the five templates and the follow points of its units.
void AddSupportUnits(SoldierSpec& soldier, const SupportUnitTable& table);
// "BombSpawner": the bomber's bomb pool (3 bombs, 6 in the scene "trainning").
engine::Object* CreateBombSpawner(engine::World& world, const SupportUnitTable& table);

}  // namespace scenes
