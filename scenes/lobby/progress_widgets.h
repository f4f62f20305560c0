#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {
class World;
class Transform;
class Text;
class Button;
}  // namespace engine

// Small builders for the lobby's progress panels (missions, daily reward, boss dictionary).
namespace scenes::progress {

// A UI element: an object with a rectangle under `parent`.
engine::Object* Element(engine::World& world, const std::string& name, engine::Transform& parent);
// A panel that starts hidden, so its components' creation steps run when it first opens.
engine::Object* HiddenPanel(engine::World& world, const std::string& name, engine::Transform& parent);
engine::Text* AddText(engine::World& world, const std::string& name, engine::Transform& parent,
                      const std::string& text);
// A button whose picture shows its state.
engine::Button* AddButton(engine::World& world, const std::string& name, engine::Transform& parent);
// A button under `parent` that shows, or hides, `panel`.
engine::Button* AddPanelSwitch(engine::World& world, const std::string& name, engine::Transform& parent,
                               engine::Object& panel, bool show);

}  // namespace scenes::progress
