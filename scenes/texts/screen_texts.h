#pragma once

namespace engine {
class World;
class Transform;
class Object;
}  // namespace engine

// The text classes of each screen, with the Korean texts their elements are authored with. Each
// is called by its screen's builder once the screen's own objects and parts stand.
namespace scenes {

void AttachTitleTexts(engine::World& world, engine::Transform& canvas);
// The battle HUD's texts (stages, training room, arenas), after the HUD and the lock screen.
void AttachBattleTexts(engine::World& world, engine::Transform& canvas);
void AttachTrainingRoomTexts(engine::World& world, engine::Transform& canvas);
// Every text class of the lobby: its own, the map information panels' and those of its panels.
void AttachLobbyTexts(engine::World& world, engine::Transform& canvas);
// The base scene's texts, once its base view, defence HUD and shops stand.
void AttachBaseTexts(engine::World& world, engine::Transform& canvas);

}  // namespace scenes
