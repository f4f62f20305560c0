#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace scenes {

// Small builders for the lobby's shop panels: every widget is a child object named after the
// field that refers to it.

template <class T>
T* AddWidget(engine::World& world, engine::Transform& parent, std::string name) {
    return world.CreateObject(std::move(name), &parent)->AddComponent<T>();
}

// A text with the words the screen is authored with; a label that code enables starts disabled.
inline engine::Text* AddLabel(engine::World& world, engine::Transform& parent, std::string name,
                              std::string text, bool enabled = true) {
    auto* label = AddWidget<engine::Text>(world, parent, std::move(name));
    label->text = std::move(text);
    label->SetEnabled(enabled);
    return label;
}

// A marker object that code shows; hidden in the scene.
inline engine::Object* AddMarker(engine::World& world, engine::Transform& parent, std::string name,
                                 std::string text) {
    engine::Object* marker = world.CreateObject(std::move(name), &parent);
    marker->AddComponent<engine::Text>()->text = std::move(text);
    marker->SetActive(false);
    return marker;
}

// A button bound to a method of `target` by name, as scene data binds it.
inline engine::Button* AddBoundButton(engine::World& world, engine::Transform& parent, std::string name,
                                      engine::Behaviour& target, std::string method) {
    auto* button = AddWidget<engine::Button>(world, parent, std::move(name));
    button->onClick.AddBinding(target, std::move(method));
    return button;
}

// The ten-times switch, off when the panel opens.
inline engine::Toggle* AddTenToggle(engine::World& world, engine::Transform& parent) {
    auto* toggle = AddWidget<engine::Toggle>(world, parent, "tenToggle");
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

}  // namespace scenes
