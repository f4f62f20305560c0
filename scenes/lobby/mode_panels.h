#pragma once

namespace engine {
class World;
class Transform;
class Object;
}  // namespace engine

namespace scenes {

// The lobby's entry panels of the side modes, each built hidden under the canvas with a menu
// button that opens it and a "closeBtn" inside; widgets are named after the fields of the
// panel's component, captions after the lobby's text elements. Each returns its panel.

// "mysticPanel" with its MysticManager, opened by "mysticMenu" (caption "unknownBtn").
engine::Object* BuildMysticPanel(engine::World& world, engine::Transform& canvas);
// "templePanel" with its TempleEnterManager, opened by "templeMenu".
engine::Object* BuildTemplePanel(engine::World& world, engine::Transform& canvas);

}  // namespace scenes
