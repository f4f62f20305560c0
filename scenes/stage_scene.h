#pragma once

#include <functional>

namespace engine {
class World;
class Transform;
}  // namespace engine

namespace scenes {
struct StageSpec;
struct StageTable;

// A stage scene from its table entry: the scene managers, the ground, the camera, the soldier
// "Player", the pools, the spawners, the stage boss, "HPCanvas" and "Canvas" with the HUD, the
// spawn-speed control and the power-saving screen.
void BuildStageScene(engine::World& world, const StageTable& table, const StageSpec& stage);

// What every battle scene of the squad holds, in this order: the scene managers, the ground, the
// soldier "Player" with its support units, the follow camera, "HPCanvas", the pools, then what
// `units` makes, then "Canvas" with the HUD, whose restarts call `restart` (see BuildBattleHud).
// Gives the canvas.
engine::Transform& BuildBattleField(engine::World& world, const StageTable& table, float cameraHeight,
                                    float cameraDistance, const std::function<void()>& units,
                                    const char* restart = "Restart");
// The lock control on the HUD and the power-saving overlay whose button unlocks again.
void BuildPowerSaving(engine::World& world, engine::Transform& canvas);

}  // namespace scenes
