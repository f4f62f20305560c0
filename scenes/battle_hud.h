#pragma once

namespace engine {
class World;
class Transform;
}  // namespace engine

namespace battle {
class InGameUIManager;
}

namespace scenes {

// The battle HUD under the scene's main canvas: the manager object "InGameUIManager" and every
// widget it holds, each object named after the field that refers to it, with the buttons bound
// to the HUD's operations by name.
battle::InGameUIManager& BuildBattleHud(engine::World& world, engine::Transform& canvas);

}  // namespace scenes
