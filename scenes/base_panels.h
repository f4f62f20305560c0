#pragma once

namespace engine {
class World;
class Transform;
}  // namespace engine

namespace modes {
class DefInGameUIManager;
class BaseBuildManager;
class BaseUpgradeManager;
}  // namespace modes

namespace scenes {

// The base scene's own panels, each widget a child named after the field that refers to it, the
// purchase buttons bound to their operations by name.

// The defence HUD: the currency row, the base information panel with its labels, and the mute
// and vibration pairs showing the stored settings.
modes::DefInGameUIManager& BuildDefenceHud(engine::World& world, engine::Transform& parent);
// The building and upgrade panels, hidden until their menu buttons open them.
modes::BaseBuildManager& BuildBaseBuildShop(engine::World& world, engine::Transform& parent);
modes::BaseUpgradeManager& BuildBaseUpgradeShop(engine::World& world, engine::Transform& parent);

}  // namespace scenes
