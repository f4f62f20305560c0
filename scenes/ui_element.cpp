/*
 * Creates a named child with a sized and placed RectTransform, and returns it so that the caller
 * can add whatever further components it needs.
 */
#include "scenes/ui_element.h"

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace scenes {

engine::Object* UiElement(engine::World& world, engine::Transform& parent, const std::string& name,
                          engine::Vector2 at, engine::Vector2 size) {
    engine::Object* o = world.CreateObject(name, &parent);
    auto* r = o->AddComponent<engine::RectTransform>();
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(at);
    return o;
}

}  // namespace scenes
