#pragma once

namespace engine {
class Object;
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

// While a finger holds the panel, touches walk the soldier nowhere (and again 0.1 s after it
// lifts): its press and release go to the HUD's MoveLock. For HUD panels outside the screen
// corners the soldier's touch movement already ignores; BuildBattleHud makes the MoveLock.
void LockMovementWhileHeld(engine::Object& panel);

}  // namespace scenes
