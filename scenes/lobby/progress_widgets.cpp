/*
 * Builds the basic UI objects from which the lobby's panels are assembled. Text and button
 * builders start from Element, so the rectangle is there before their own components; HiddenPanel
 * creates its object itself because it has to switch it off first.
 */
#include "scenes/lobby/progress_widgets.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace scenes::progress {

engine::Object* Element(engine::World& world, const std::string& name, engine::Transform& parent) {
    engine::Object* o = world.CreateObject(name, &parent);
    o->AddComponent<engine::RectTransform>();
    return o;
}

engine::Object* HiddenPanel(engine::World& world, const std::string& name, engine::Transform& parent) {
    engine::Object* panel = world.CreateObject(name, &parent);
    // Comes before the first component: on an active object, creation steps could run while the
    // caller is still filling the fields.
    panel->SetActive(false);
    panel->AddComponent<engine::RectTransform>();
    panel->AddComponent<engine::Image>();
    return panel;
}

engine::Text* AddText(engine::World& world, const std::string& name, engine::Transform& parent,
                      const std::string& text) {
    auto* t = Element(world, name, parent)->AddComponent<engine::Text>();
    t->text = text;
    return t;
}

engine::Button* AddButton(engine::World& world, const std::string& name, engine::Transform& parent) {
    engine::Object* o = Element(world, name, parent);
    auto* picture = o->AddComponent<engine::Image>();
    auto* button = o->AddComponent<engine::Button>();
    button->targetGraphic = engine::Handle<engine::Image>(picture);
    return button;
}

engine::Button* AddPanelSwitch(engine::World& world, const std::string& name, engine::Transform& parent,
                               engine::Object& panel, bool show) {
    engine::Button* button = AddButton(world, name, parent);
    // Holds a handle and looks the panel up at each click, so a click that finds no panel does
    // nothing.
    button->onClick.AddListener([target = engine::Handle<engine::Object>(&panel), show] {
        if (engine::Object* p = target.Get()) p->SetActive(show);
    });
    return button;
}

}  // namespace scenes::progress
