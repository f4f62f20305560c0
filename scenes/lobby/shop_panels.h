#pragma once

namespace engine {
class World;
class Transform;
class Object;
}  // namespace engine

namespace scenes {

// The lobby's shop panels, each built hidden under the canvas with a menu button that opens it
// ("upgradeMenu", "skillMenu", "specialItemMenu", "labMenu") and a "closeBtn" inside; its objects
// are named after the fields of its component. Each returns its panel.
engine::Object* BuildUpgradePanel(engine::World& world, engine::Transform& canvas);
engine::Object* BuildSkillStorePanel(engine::World& world, engine::Transform& canvas);
engine::Object* BuildSpecialItemPanel(engine::World& world, engine::Transform& canvas);
engine::Object* BuildLabPanel(engine::World& world, engine::Transform& canvas);

}  // namespace scenes
