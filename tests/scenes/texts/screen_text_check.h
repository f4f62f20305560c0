#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component_types.h"
#include "engine/core/world.h"
#include "texts/text_class.h"

namespace scenes::testing {

// Latin letters a Korean screen may show: amounts and codes that read the same in both languages.
inline const std::vector<std::string_view>& LatinExemptions() {
    static const std::vector<std::string_view> exemptions = {"x20", "x1.5", "x3.0", "x5"};
    return exemptions;
}

inline bool HasLatinLetter(std::string text) {
    for (std::string_view allowed : LatinExemptions())
        for (auto at = text.find(allowed); at != std::string::npos; at = text.find(allowed))
            text.erase(at, allowed.size());
    for (char c : text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return false;
}

inline std::vector<texts::TextClass*> TextClasses(const engine::World& world, std::string_view className) {
    std::vector<texts::TextClass*> found;
    for (texts::TextClass* c : world.FindAll<texts::TextClass>(true))
        if (c->className == className) found.push_back(c);
    return found;
}

// An element that another class of the screen names by its own field (a shop's ownership mark)
// keeps that field's name.
inline bool IsFieldOfItsName(const engine::World& world, const engine::Object& element) {
    for (const std::string& name : engine::ComponentTypeNames()) {
        const engine::ComponentType* type = engine::FindComponentType(name);
        const engine::FieldTable::Field* field = type->fields().Find(element.Name());
        if (!field || field->isArray) continue;
        if (engine::Component* c = type->find(world); c && field->get(*c, 0) == &element) return true;
    }
    return false;
}

// Every element of the class's table, by its reference: in English the table's text and font
// size, in Korean an authored Korean text. Roles under a panel that another part builds may be
// missing while that panel is not there (`pending`).
inline void ExpectScreenTexts(const engine::World& world, std::string_view className, bool english,
                              const std::set<std::string, std::less<>>& pending = {}) {
    auto classes = TextClasses(world, className);
    ASSERT_EQ(classes.size(), 1u) << className;
    const texts::TextClass& c = *classes.front();
    const texts::TextTable* table = c.Table();
    ASSERT_TRUE(table) << className;
    for (const texts::TextEntry& e : table->entries) {
        engine::Text* t = c.Ref(e.role);
        if (!t) {
            EXPECT_TRUE(pending.contains(e.role)) << className << "." << e.role << " refers to nothing";
            continue;
        }
        if (english) {
            std::string expected = e.text;
            if (!e.byScene.empty()) {
                auto it = e.byScene.find(world.ActiveSceneName());
                if (it == e.byScene.end()) continue;
                expected = it->second;
            }
            EXPECT_EQ(t->text, expected) << className << "." << e.role;
            if (e.fontSize) EXPECT_EQ(t->fontSize, *e.fontSize) << className << "." << e.role;
        } else {
            EXPECT_FALSE(t->text.empty()) << className << "." << e.role;
            EXPECT_FALSE(HasLatinLetter(t->text)) << className << "." << e.role << ": " << t->text;
        }
        EXPECT_TRUE(t->object().Name() == e.role || IsFieldOfItsName(world, t->object()))
            << className << "." << e.role << " stands as " << t->object().Name();
    }
}

}  // namespace scenes::testing
