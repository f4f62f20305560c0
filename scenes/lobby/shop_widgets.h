#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "scenes/lobby/progress_widgets.h"

// Builders for the lobby's shop panels, over those of the progress panels: every widget is a
// child element named after the field that refers to it.
namespace scenes::shops {

inline engine::Image* AddImage(engine::World& world, const std::string& name, engine::Transform& parent) {
    return progress::Element(world, name, parent)->AddComponent<engine::Image>();
}

// A label that code enables: disabled in the scene, with the words it is authored with.
inline engine::Text* AddOffLabel(engine::World& world, const std::string& name, engine::Transform& parent,
                                 const std::string& text) {
    engine::Text* label = progress::AddText(world, name, parent, text);
    label->SetEnabled(false);
    return label;
}

// A marker object that code shows: hidden in the scene.
inline engine::Object* AddMarker(engine::World& world, const std::string& name, engine::Transform& parent,
                                 const std::string& text) {
    engine::Object* marker = &progress::AddText(world, name, parent, text)->object();
    marker->SetActive(false);
    return marker;
}

// A button bound to a method of `target` by name, as scene data binds it.
inline engine::Button* AddBoundButton(engine::World& world, const std::string& name,
                                      engine::Transform& parent, engine::Behaviour& target,
                                      const std::string& method) {
    engine::Button* button = progress::AddButton(world, name, parent);
    button->onClick.AddBinding(target, method);
    return button;
}

// The ten-times switch, off when the panel opens.
inline engine::Toggle* AddTenToggle(engine::World& world, engine::Transform& parent) {
    auto* toggle = progress::Element(world, "tenToggle", parent)->AddComponent<engine::Toggle>();
    toggle->SetIsOnWithoutNotify(false);
    return toggle;
}

// The panel's menu button on the canvas (with its caption) and its close button inside.
inline void AddPanelSwitches(engine::World& world, engine::Transform& canvas, engine::Object& panel,
                             const std::string& menuName, const std::string& caption) {
    progress::AddPanelSwitch(world, "closeBtn", panel.transform(), panel, false);
    progress::AddText(world, "text",
                      progress::AddPanelSwitch(world, menuName, canvas, panel, true)->transform(), caption);
}

}  // namespace scenes::shops
