#pragma once

#include <span>
#include <string_view>

#include "engine/core/object.h"
#include "texts/text_class.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace scenes {

// One element a text class writes: the path of its parent under the screen's root ("" for the
// root itself), its Korean text, and whether that parent is a panel another part of the screen
// builds (an element under a panel the scene lacks is left out: the class skips its role).
struct AuthoredText {
    std::string_view role;
    std::string_view parent;
    std::string_view korean;
    bool inPanel = false;
};

// Sets the class's reference for every element: the object at parent/role when it already
// carries a text (authored by the part that built it), else a new element there with its Korean
// text, the parent path created as needed.
void WireTexts(texts::TextClass& textClass, engine::Transform& root, std::span<const AuthoredText> elements);

// The element at parent/role under `root`, created with `korean` when missing; null when its
// parent is a panel that is not there.
engine::Text* AuthoredElement(engine::World& world, engine::Transform& root, const AuthoredText& element);

// Adds a text class of the given class name to `host`.
template <class T>
T& AddTextClass(engine::Object& host, std::string_view className) {
    T* c = host.AddComponent<T>();
    c->className = std::string(className);
    return *c;
}

}  // namespace scenes
