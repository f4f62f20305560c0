#pragma once

namespace engine {
class World;
class Transform;
}  // namespace engine

namespace scenes {

// The lobby's shop panels, each built under the lobby's canvas with its objects named after the
// fields of its component. The lobby scene adds them as scene parts.
void BuildUpgradePanel(engine::World& world, engine::Transform& canvas);
void BuildSkillStorePanel(engine::World& world, engine::Transform& canvas);
void BuildSpecialItemPanel(engine::World& world, engine::Transform& canvas);
void BuildLabPanel(engine::World& world, engine::Transform& canvas);

}  // namespace scenes
