/*
 * Writes the English texts of a table into the text elements a component refers to. A rule-A class
 * writes at its start, a rule-B class at its first enable that gets a turn; both go through
 * WriteTexts, which finds the table by className and hands WriteTable a lookup by role.
 * RegisterTextClassType, called for each installed table, offers the same roles as fields.
 */
#include "texts/text_class.h"

#include <memory>
#include <vector>

#include "engine/core/component_types.h"
#include "engine/core/world.h"
#include "state/data_manager.h"

namespace texts {

void WriteTable(const TextTable& table, std::string_view sceneName,
                const std::function<engine::Text*(std::string_view role)>& ref) {
    for (const TextEntry& entry : table.entries) {
        const std::string* text = &entry.text;
        if (!entry.byScene.empty()) {
            auto it = entry.byScene.find(sceneName);
            // An entry by scene that lacks the current scene is skipped whole, so its font size is
            // not applied either.
            if (it == entry.byScene.end()) continue;
            text = &it->second;
        }
        engine::Text* element = ref(entry.role);
        if (!element) continue;
        element->text = *text;
        if (entry.fontSize) element->fontSize = *entry.fontSize;
    }
}

engine::Text* TextClass::Ref(std::string_view role) const {
    auto it = refs.find(role);
    return it == refs.end() ? nullptr : it->second.Get();
}

void TextClass::WriteTexts() {
    const TextTable* table = Table();
    if (!table) return;
    WriteTable(*table, object().world().ActiveSceneName(), [this](std::string_view role) { return Ref(role); });
}

bool RuleAText::EnglishSelected() const {
    return state::DataManager::isEnglish();
}

void RuleAText::OnStart() {
    if (EnglishSelected()) WriteTexts();
}

// The language is tested first, so an enable with English off does not spend the turn: enables
// with it off, on, on give false, true, false.
bool RuleBTurn(bool& isDone) {
    if (!state::DataManager::isEnglish()) return false;
    if (isDone) return false;
    isDone = true;
    return true;
}

void RuleBText::OnEnable() {
    // Added to a shown panel, the class is enabled before it knows its table: that is no turn.
    if (!Table()) return;
    if (RuleBTurn(isDone)) WriteTexts();
}

namespace {

// Elements that a class writes by code rather than by its table.
std::vector<std::string> CodeRoles(std::string_view className) {
    if (className == "InGameLanguage") return {"bossDifficulty"};
    return {};
}

std::map<std::string, std::unique_ptr<engine::FieldTable>, std::less<>>& FieldTables() {
    static std::map<std::string, std::unique_ptr<engine::FieldTable>, std::less<>> tables;
    return tables;
}

}  // namespace

void RegisterTextClassType(const TextTable& table) {
    auto fields = std::make_unique<engine::FieldTable>();
    std::vector<std::string> roles = CodeRoles(table.className);
    for (const TextEntry& e : table.entries) roles.push_back(e.role);
    for (const std::string& role : roles)
        fields->AddFound(role, [role](const engine::Component& c) -> engine::Object* {
            engine::Text* t = static_cast<const TextClass&>(c).Ref(role);
            return t ? &t->object() : nullptr;
        });
    const std::string name = table.className;
    // The map owns the field table, so the pointer captured below stays valid until the class is
    // registered again.
    engine::FieldTable* kept = (FieldTables()[name] = std::move(fields)).get();
    engine::RegisterComponentType(engine::ComponentType{
        name,
        [name](const engine::World& world) -> engine::Component* {
            TextClass* inactive = nullptr;
            // Text classes are told apart here by className, not by C++ type. The first active
            // match wins; failing that, the first inactive one; null if none matches.
            for (TextClass* c : world.FindAll<TextClass>(true)) {
                if (c->className != name) continue;
                if (c->IsActiveAndEnabled()) return c;
                if (!inactive) inactive = c;
            }
            return inactive;
        },
        [kept]() -> const engine::FieldTable& { return *kept; }});
}

}  // namespace texts
