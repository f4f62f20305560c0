/*
 * Resolves each table row to a text object under a screen's root and stores a handle to it in the
 * text class under the row's role. AuthoredElement tries existing objects first and creates a new
 * one last, with helpers that walk a path or search the tree. Adopted captions are renamed to
 * their role, so wiring the same row again finds the same object and adds no second one.
 */
#include "scenes/texts/text_wiring.h"

#include <string>

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace scenes {
namespace {

// Walks the path one segment at a time, so "Menu/shareBtn" looks for "Menu", then "shareBtn"
// inside it. An empty path yields the root itself. Without `create`, the first missing segment
// ends the walk with null and nothing is added.
engine::Transform* Descend(engine::World& world, engine::Transform& root, std::string_view path, bool create) {
    engine::Transform* at = &root;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        engine::Transform* next = at->Find(name);
        if (!next) {
            if (!create) return nullptr;
            engine::Object* o = world.CreateObject(std::string(name), at);
            o->AddComponent<engine::RectTransform>();
            next = &o->transform();
        }
        at = next;
    }
    return at;
}

// Depth-first, in child order, and without testing `under` itself. An object with the right name
// but no text does not end the search.
engine::Text* FindText(engine::Transform& under, std::string_view name) {
    for (engine::Transform* child : under.Children()) {
        if (child->object().Name() == name)
            if (auto* text = child->object().GetComponent<engine::Text>()) return text;
        if (engine::Text* deeper = FindText(*child, name)) return deeper;
    }
    return nullptr;
}

engine::Text* NewElement(engine::World& world, engine::Transform& parent, const AuthoredText& element) {
    engine::Object* o = world.CreateObject(element.role, &parent);
    o->AddComponent<engine::RectTransform>();
    auto* text = o->AddComponent<engine::Text>();
    text->text = element.korean;
    return text;
}

engine::Transform* FindNamed(engine::Transform& under, std::string_view name) {
    for (engine::Transform* child : under.Children()) {
        if (child->object().Name() == name) return child;
        if (engine::Transform* deeper = FindNamed(*child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

engine::Text* AuthoredElement(engine::World& world, engine::Transform& root, const AuthoredText& element) {
    if (element.parent == "*") {
        if (engine::Text* text = FindText(root, element.role)) return text;
        if (!element.sharedWith.empty())
            if (engine::Text* text = FindText(root, element.sharedWith)) return text;
        // A widget of the role's name without a text of its own: its caption is the element,
        // the child "text" it carries or else a new one.
        if (engine::Transform* widget = FindNamed(root, element.role)) {
            if (engine::Transform* caption = widget->Find("text"))
                if (auto* text = caption->object().GetComponent<engine::Text>()) {
                    // Renaming lets later searches by role find this caption directly.
                    caption->object().SetName(element.role);
                    return text;
                }
            return NewElement(world, *widget, element);
        }
        // Past this point a "*" element is one that may be created, and it lands on the root.
        if (element.inPanel) return nullptr;
    }
    engine::Transform* parent =
        element.parent == "*" ? &root : Descend(world, root, element.parent, !element.inPanel);
    if (!parent) return nullptr;
    if (!element.sharedWith.empty())
        if (engine::Transform* shared = parent->Find(element.sharedWith))
            if (auto* text = shared->object().GetComponent<engine::Text>()) return text;
    if (engine::Transform* found = parent->Find(element.role))
        if (auto* text = found->object().GetComponent<engine::Text>()) return text;
    // For "LABManager/ownDroneText" the marker's own caption is emptied and a child "droneOwn1" is
    // created below with the table's text, so the words do not show twice.
    if (element.authoredAs == ".") {
        if (auto* caption = parent->object().GetComponent<engine::Text>()) caption->text.clear();
    } else if (!element.authoredAs.empty()) {
        if (engine::Transform* label = parent->Find(element.authoredAs))
            if (auto* text = label->object().GetComponent<engine::Text>()) {
                label->object().SetName(element.role);
                return text;
            }
    }
    return NewElement(world, *parent, element);
}

// Elements that resolve to null leave no entry for their role.
void WireTexts(texts::TextClass& textClass, engine::Transform& root, std::span<const AuthoredText> elements) {
    engine::World& world = textClass.object().world();
    for (const AuthoredText& element : elements)
        if (engine::Text* text = AuthoredElement(world, root, element))
            textClass.refs[element.role] = engine::Handle<engine::Text>(text);
}

}  // namespace scenes
