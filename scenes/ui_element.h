#pragma once

#include <string>

#include "engine/math/vector2.h"

namespace engine {
class World;
class Object;
class Transform;
}  // namespace engine

namespace scenes {

// A UI element under `parent`: an object with a rectangle of `size` at `at`.
engine::Object* UiElement(engine::World& world, engine::Transform& parent, const std::string& name,
                          engine::Vector2 at, engine::Vector2 size);

}  // namespace scenes
