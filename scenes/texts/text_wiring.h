#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "texts/text_class.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace scenes {

// Where an element a text class writes stands, and what it shows in Korean.
struct AuthoredText {
    std::string role;
    // The path of its parent under the screen's root ("" for the root itself). "*" for an element
    // that the screen's part authors wherever it stands: the first text of the role's name under
    // the root, else the caption of a widget of that name (its child "text", or a new one), else
    // a new one on the root (none when `inPanel`).
    std::string parent;
    std::string korean;
    // The parent is a panel another part of the screen builds: while the scene lacks it, the
    // element is left out and the class skips its role.
    bool inPanel = false;
    // The name of a label the parent already carries that is this element (a button's caption):
    // it takes the role's name and keeps its authored text. "." when the parent itself carries
    // the caption (a marker): the caption moves into the element.
    std::string authoredAs = {};
    // The name of the element where another class of the screen names it by its own field (an
    // ownership mark that the shop switches on): the element keeps that name.
    std::string sharedWith = {};
};

// Sets the class's reference for every element: the object at parent/role when it already
// carries a text (authored by the part that built it), else a new element there with its Korean
// text, the parent path created as needed.
void WireTexts(texts::TextClass& textClass, engine::Transform& root, std::span<const AuthoredText> elements);

// The element at parent/role under `root`, made as WireTexts makes it; null when its parent is a
// panel that is not there.
engine::Text* AuthoredElement(engine::World& world, engine::Transform& root, const AuthoredText& element);

// Adds a text class of the given class name to `host`.
template <class T>
T& AddTextClass(engine::Object& host, std::string_view className) {
    T* c = host.AddComponent<T>();
    c->className = std::string(className);
    return *c;
}

}  // namespace scenes
