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
// to the HUD's operations by name. `restart` names the HUD's restart that the quick restart and
// the game-over panel's restart button call: "Restart" for the stages and the training room,
// "worldBoss1Restart", "worldBoss2Restart" or "MysticRestart" for the arenas and the mystic mode.
battle::InGameUIManager& BuildBattleHud(engine::World& world, engine::Transform& canvas,
                                        const char* restart = "Restart");

}  // namespace scenes
