#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "lobby/items_configuration.h"
#include "lobby/options_holder.h"
#include "lobby/preset_character.h"

namespace lobby {

// The character showcase's screen: builds its rows at run time from the characters' lists (the
// character, its presets, one group per equipment slot with its variant and material rows, the
// animations) and shows what they choose. Its texts are English only.
class GenerateGUI : public engine::Behaviour {
  public:
    using MaterialRows = std::shared_ptr<std::vector<engine::Handle<OptionsHolder>>>;

    std::vector<engine::Handle<ItemsHolder>> characters;
    engine::Handle<engine::Object> itemsUIHolder;  // parent of the slot groups
    engine::Handle<engine::Object> rightHolder;    // parent of the character, preset and animation groups
    engine::TemplateRef assetHolder;               // a titled group: a text somewhere below its root
    engine::TemplateRef optionHodler;              // one row, an OptionsHolder at its root

    std::int32_t characterCounter = 0;
    engine::Handle<ItemsHolder> currentCharacterItems;
    engine::Handle<engine::Animation> currentCharacterAnimation;
    engine::Handle<PresetCharacter> presets;
    engine::Handle<OptionsHolder> presetOptions;
    engine::Handle<engine::Object> presetsHolder;
    engine::Handle<engine::Object> animationsHolder;
    std::vector<engine::Handle<engine::Object>> assetOptions;  // the slot groups of the shown character

    void GenerateCharactersUI();
    void GeneratePresetUI();
    void GenerateItemsUI();
    void GenerateAnimationsUI();

    void ActivateCharacter(OptionsHolder& row);
    void ActivatePlayerCharacter();
    void ActivatePreset();
    void ActivateModel(std::int32_t elementIndex, OptionsHolder& row, const MaterialRows& materialOptions,
                       engine::Object& group);
    void ChangeMaterial(std::int32_t meshIndex, std::int32_t objectIndex, OptionsHolder& row);
    void PlayAnimation(OptionsHolder& row);

    // The next and previous buttons of every row: one entry on, or back, then applied; nothing
    // past either end.
    static void Step(OptionsHolder& row, int delta, const std::function<void()>& apply);

    static constexpr const char* kRowName = "options";

  protected:
    void OnStart() override;

  private:
    engine::Object* CreateGroup(engine::Object& parent, const std::string& title);
    OptionsHolder* CreateRow(engine::Object& group, const std::string& name, const std::vector<std::string>& options);
    void Listen(OptionsHolder& row, std::function<void(OptionsHolder&)> apply);
    engine::Object* ShownCharacter() const;
    void ShowPlayerCharacterAgain();
    void TurnTableAt(engine::Object* model);
};

}  // namespace lobby
