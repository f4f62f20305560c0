#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/text.h"
#include "texts/text_table.h"

namespace texts {

// Writes a table's texts and font sizes in table order through `ref`; a role without an element
// (a panel not in this scene) is passed over. Entries given by scene are written only in theirs.
void WriteTable(const TextTable& table, std::string_view sceneName,
                const std::function<engine::Text*(std::string_view role)>& ref);

// A screen's text class: one reference per text element it writes, by role, and the table of its
// class (`className`), looked up when it writes. It writes only through these references.
class TextClass : public engine::Behaviour {
  public:
    std::string className;
    std::map<std::string, engine::Handle<engine::Text>, std::less<>> refs;

    engine::Text* Ref(std::string_view role) const;
    const TextTable* Table() const { return FindTextTable(className); }

  protected:
    void WriteTexts();
};

// Rule A: before its first frame, when English is selected, writes its table once.
class RuleAText : public TextClass {
  protected:
    void OnStart() override;
    virtual bool EnglishSelected() const;
};

// Rule B: at every enable until it has written once, when English is selected.
class RuleBText : public TextClass {
  public:
    bool isDone = false;

  protected:
    void OnEnable() override;
};

// The rule-B turn: true (and `isDone` set) when the texts are to be written now.
bool RuleBTurn(bool& isDone);

// Makes the class known to scripted runs by its class name, its roles as fields.
void RegisterTextClassType(const TextTable& table);

}  // namespace texts
