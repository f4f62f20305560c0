#pragma once

namespace engine {
class World;
}

namespace scenes {
struct StageSpec;
struct StageTable;

// A stage scene from its table entry: the scene managers, the ground, the camera, the soldier
// "Player", the pools, the spawners, the stage boss, "HPCanvas" and "Canvas" with the HUD, the
// spawn-speed control and the power-saving screen.
void BuildStageScene(engine::World& world, const StageTable& table, const StageSpec& stage);

}  // namespace scenes
