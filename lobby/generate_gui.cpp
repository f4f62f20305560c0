/*
 * Builds the showcase's option rows at run time and applies what the viewer picks in them. A
 * character choice rebuilds the preset, item and animation rows below it, and an item variant
 * rebuilds its own material rows. The character at characterCounter is the hub: its components
 * fill the current handles, which the row builders and handlers read, so those handles must be set
 * before any rebuild. Rows are filled with SetValueWithoutNotify and their effect is then applied
 * by a direct call where one is wanted, which keeps building from triggering handlers.
 */
#include "lobby/generate_gui.h"

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "lobby/character_rotate.h"

namespace lobby {

namespace {

constexpr const char* kNone = "None";

// Works on an empty handle too, so the builders can call it first without knowing whether an
// earlier group exists.
void DestroyObject(engine::Handle<engine::Object>& held) {
    if (engine::Object* o = held.Get()) o->world().Destroy(o);
    held.Reset();
}

}  // namespace

// With two or more characters a selection row is built and its first entry activated. A single
// character needs no such row, so its presets and parts are set up directly, and with none nothing
// is built.
void GenerateGUI::OnStart() {
    assetOptions.clear();
    characterCounter = 0;
    if (characters.size() >= 2) {
        GenerateCharactersUI();
    } else if (characters.size() == 1) {
        ItemsHolder* only = characters.front().Get();
        presets = only ? only->GetComponent<PresetCharacter>() : nullptr;
        GeneratePresetUI();
        ActivatePlayerCharacter();
    }
}

engine::Object* GenerateGUI::CreateGroup(engine::Object& parent, const std::string& title) {
    engine::Object* group = object().world().Instantiate(assetHolder, &parent.transform());
    if (!group) return nullptr;
    group->SetName(title);
    if (auto* text = group->GetComponentInChildren<engine::Text>(true)) text->text = title;
    return group;
}

OptionsHolder* GenerateGUI::CreateRow(engine::Object& group, const std::string& name,
                                      const std::vector<std::string>& options) {
    engine::Object* o = object().world().Instantiate(optionHodler, &group.transform());
    if (!o) return nullptr;
    o->SetName(name);
    auto* row = o->GetComponent<OptionsHolder>();
    // A row is returned only with its dropdown present, which is why callers use assetList without
    // testing it again.
    if (!row || !row->assetList) return nullptr;
    row->assetList->ClearOptions();
    row->assetList->AddOptions(options);
    return row;
}

void GenerateGUI::Step(OptionsHolder& row, int delta, const std::function<void()>& apply) {
    engine::Dropdown* list = row.assetList.Get();
    if (!list) return;
    const int next = list->Value() + delta;
    // The ends do not wrap: with three options, a step of +1 from index 2 gives 3 and is ignored.
    if (next < 0 || next >= list->OptionCount()) return;
    // Set silently because apply follows; a notifying change would also reach the dropdown's
    // listener and apply the choice twice.
    list->SetValueWithoutNotify(next);
    apply();
}

// The listeners go with this screen: a row outliving it calls nothing.
void GenerateGUI::Listen(OptionsHolder& row, std::function<void(OptionsHolder&)> apply) {
    // The callbacks hold a handle rather than the reference, since rows are destroyed and rebuilt
    // while the screen lives; once the row is gone they do nothing.
    engine::Handle<OptionsHolder> held(&row);
    auto applyRow = [held, apply] {
        if (OptionsHolder* r = held.Get()) apply(*r);
    };
    row.assetList->onValueChanged.AddListener(*this, [applyRow](int) { applyRow(); });
    if (engine::Button* next = row.nextButton.Get())
        next->onClick.AddListener(*this, [held, applyRow] {
            if (OptionsHolder* r = held.Get()) Step(*r, +1, applyRow);
        });
    if (engine::Button* previous = row.previousButton.Get())
        previous->onClick.AddListener(*this, [held, applyRow] {
            if (OptionsHolder* r = held.Get()) Step(*r, -1, applyRow);
        });
}

// Gives null for an index outside the list or an empty entry, so callers test the result instead
// of the counter.
engine::Object* GenerateGUI::ShownCharacter() const {
    if (characterCounter < 0 || static_cast<std::size_t>(characterCounter) >= characters.size()) return nullptr;
    ItemsHolder* holder = characters[static_cast<std::size_t>(characterCounter)].Get();
    return holder ? &holder->object() : nullptr;
}

void GenerateGUI::TurnTableAt(engine::Object* model) {
    if (auto* turntable = GetComponent<CharacterRotate>()) turntable->objectToRotate = model;
}

void GenerateGUI::GenerateCharactersUI() {
    engine::Object* parent = rightHolder.Get();
    engine::Object* group = parent ? CreateGroup(*parent, "Characters") : nullptr;
    if (!group) return;
    std::vector<std::string> names;
    for (const auto& c : characters) names.push_back(c ? c->object().Name() : std::string());
    OptionsHolder* row = CreateRow(*group, kRowName, names);
    if (!row) return;
    Listen(*row, [this](OptionsHolder& r) { ActivateCharacter(r); });
    row->assetList->SetValueWithoutNotify(0);
    ActivateCharacter(*row);
}

void GenerateGUI::ActivateCharacter(OptionsHolder& row) {
    // The old character and its preset are hidden before characterCounter and presets change,
    // because both are found through those members. Afterwards the old ones could no longer be
    // reached from here.
    if (engine::Object* shown = ShownCharacter()) shown->SetActive(false);
    if (PresetCharacter* p = presets.Get()) p->DeactivatePreset();

    characterCounter = row.assetList->Value();
    engine::Object* chosen = ShownCharacter();
    if (chosen) chosen->SetActive(true);
    presets = chosen ? chosen->GetComponent<PresetCharacter>() : nullptr;

    // The preset row is rebuilt first, since ActivatePlayerCharacter resets whichever row
    // presetOptions holds to "None".
    GeneratePresetUI();
    ActivatePlayerCharacter();
    row.CheckButtons();
}

void GenerateGUI::GeneratePresetUI() {
    DestroyObject(presetsHolder);
    // Cleared together with the group, so the early returns below leave no reference to a row of
    // the previous character.
    presetOptions.Reset();
    PresetCharacter* p = presets.Get();
    engine::Object* parent = rightHolder.Get();
    if (!p || !parent) return;
    engine::Object* group = CreateGroup(*parent, "Presets");
    if (!group) return;
    presetsHolder = group;
    std::vector<std::string> names{kNone};
    for (const engine::TemplateRef& t : p->characters)
        if (t) names.push_back(t->Name());
    OptionsHolder* row = CreateRow(*group, kRowName, names);
    if (!row) return;
    row->assetList->SetValueWithoutNotify(0);
    presetOptions = row;
    row->CheckButtons();
    Listen(*row, [this](OptionsHolder&) { ActivatePreset(); });
}

void GenerateGUI::ActivatePlayerCharacter() {
    engine::Object* character = ShownCharacter();
    // Must come before GenerateItemsUI: that calls ActivateModel, whose ShowPlayerCharacterAgain
    // returns at once only when the character is already active.
    if (character) character->SetActive(true);
    // Both handles are set before the two builders below, which take their content from them. A
    // character lacking the component gets no rows of that kind.
    currentCharacterAnimation = character ? character->GetComponent<engine::Animation>() : nullptr;
    currentCharacterItems = character ? character->GetComponent<ItemsHolder>() : nullptr;

    GenerateItemsUI();
    GenerateAnimationsUI();
    if (PresetCharacter* p = presets.Get()) p->DeactivatePreset();
    TurnTableAt(character);
    if (OptionsHolder* row = presetOptions.Get()) {
        row->assetList->SetValueWithoutNotify(0);
        row->CheckButtons();
    }
}

void GenerateGUI::ActivatePreset() {
    OptionsHolder* row = presetOptions.Get();
    if (!row) return;
    const int selection = row->assetList->Value();
    if (selection == 0) {
        ActivatePlayerCharacter();
    } else if (PresetCharacter* p = presets.Get()) {
        engine::Object* character = ShownCharacter();
        if (character) {
            character->SetActive(false);
            // "None" takes index 0, so choice 3 asks for preset index 2. The preset is given the
            // hidden character's position to appear in its place.
            p->ActivateCharacter(selection - 1, character->transform().Position());
        }
        engine::Object* preset = p->GetCurrentCharacter();
        TurnTableAt(preset);
        if (auto* animation = preset ? preset->GetComponent<engine::Animation>() : nullptr) {
            currentCharacterAnimation = animation;
            GenerateAnimationsUI();
        }
    }
    row->CheckButtons();
}

// A variant or material change while a preset is on display brings the character back, with
// the turntable, the preset row ("None") and the animation row following it.
void GenerateGUI::ShowPlayerCharacterAgain() {
    engine::Object* character = ShownCharacter();
    // An active character means no preset is covering it, so the calls made for each slot and
    // material during a rebuild end here.
    if (!character || character->ActiveSelf()) return;
    if (PresetCharacter* p = presets.Get()) p->DeactivatePreset();
    character->SetActive(true);
    TurnTableAt(character);
    if (OptionsHolder* row = presetOptions.Get()) {
        row->assetList->SetValueWithoutNotify(0);
        row->CheckButtons();
    }
    // Only the animation row is rebuilt. Going through ActivatePlayerCharacter would rebuild the
    // item rows as well, destroying the very row whose handler is running.
    currentCharacterAnimation = character->GetComponent<engine::Animation>();
    GenerateAnimationsUI();
}

void GenerateGUI::GenerateItemsUI() {
    for (auto& group : assetOptions) DestroyObject(group);
    assetOptions.clear();
    ItemsHolder* holder = currentCharacterItems.Get();
    engine::Object* parent = itemsUIHolder.Get();
    if (!holder || !parent) return;
    // Runs before the slots are read, since the loop relies on their counters and variants.
    holder->PrepareSlots();
    for (std::size_t i = 0; i < holder->itemsConfiguration.size(); ++i) {
        const ItemsConfiguration& slot = holder->itemsConfiguration[i];
        engine::Object* group = CreateGroup(*parent, slot.displayName);
        if (!group) return;
        std::vector<std::string> names;
        for (const auto& variant : slot.items) {
            std::string name = variant.ModelName();
            names.push_back(name.empty() ? kNone : name);
        }
        OptionsHolder* row = CreateRow(*group, kRowName, names);
        if (!row) return;
        // Shared between the listener and the direct call below, so a later variant change can
        // find and remove the material rows that an earlier one created.
        auto materialOptions = std::make_shared<std::vector<engine::Handle<OptionsHolder>>>();
        // The row opens on the slot's stored choice, so rebuilding the rows keeps the variant
        // picked before.
        row->assetList->SetValueWithoutNotify(slot.counter);
        const auto index = static_cast<std::int32_t>(i);
        engine::Handle<engine::Object> heldGroup(group);
        Listen(*row, [this, index, materialOptions, heldGroup](OptionsHolder& r) {
            if (engine::Object* g = heldGroup.Get()) ActivateModel(index, r, materialOptions, *g);
        });
        // The silent set above fires no listener, so this call shows the stored variant and
        // creates its material rows.
        ActivateModel(index, *row, materialOptions, *group);
        assetOptions.emplace_back(group);
    }
}

void GenerateGUI::ActivateModel(std::int32_t elementIndex, OptionsHolder& row,
                                const MaterialRows& materialOptions, engine::Object& group) {
    ShowPlayerCharacterAgain();
    ItemsHolder* holder = currentCharacterItems.Get();
    if (!holder || elementIndex < 0 || static_cast<std::size_t>(elementIndex) >= holder->itemsConfiguration.size())
        return;
    ItemsConfiguration& slot = holder->itemsConfiguration[static_cast<std::size_t>(elementIndex)];
    const int selection = row.assetList->Value();
    slot.ActivateModel(selection);
    row.CheckButtons();

    // Variants can differ in their number of materials, so the old rows are removed before the
    // selection test; a selection out of range therefore ends with none.
    for (auto& old : *materialOptions)
        if (OptionsHolder* r = old.Get()) r->object().world().Destroy(&r->object());
    materialOptions->clear();
    if (selection < 0 || static_cast<std::size_t>(selection) >= slot.items.size()) return;
    const std::vector<Materials>& entries = slot.items[static_cast<std::size_t>(selection)].materials;
    for (std::size_t j = 0; j < entries.size(); ++j) {
        std::vector<std::string> names;
        for (const engine::MaterialRef& m : entries[j].GetMaterials()) names.push_back(m ? m->name : std::string());
        OptionsHolder* materialRow = CreateRow(group, "material" + std::to_string(j), names);
        if (!materialRow) return;
        materialOptions->emplace_back(materialRow);
        // Each row opens on the entry's stored counter, and the direct ChangeMaterial call below
        // puts that material on the variant just activated.
        materialRow->assetList->SetValueWithoutNotify(entries[j].GetCounter());
        const auto objectIndex = static_cast<std::int32_t>(j);
        Listen(*materialRow,
               [this, elementIndex, objectIndex](OptionsHolder& r) { ChangeMaterial(elementIndex, objectIndex, r); });
        ChangeMaterial(elementIndex, objectIndex, *materialRow);
    }
}

void GenerateGUI::ChangeMaterial(std::int32_t meshIndex, std::int32_t objectIndex, OptionsHolder& row) {
    // Needed here as well because a material row can be used while a preset hides the character.
    ShowPlayerCharacterAgain();
    row.CheckButtons();
    ItemsHolder* holder = currentCharacterItems.Get();
    if (!holder || meshIndex < 0 || static_cast<std::size_t>(meshIndex) >= holder->itemsConfiguration.size()) return;
    holder->itemsConfiguration[static_cast<std::size_t>(meshIndex)].ChangeMaterial(objectIndex,
                                                                                   row.assetList->Value());
}

void GenerateGUI::GenerateAnimationsUI() {
    DestroyObject(animationsHolder);
    engine::Animation* animation = currentCharacterAnimation.Get();
    engine::Object* parent = rightHolder.Get();
    if (!animation || !parent) return;
    engine::Object* group = CreateGroup(*parent, "Animations");
    if (!group) return;
    animationsHolder = group;
    std::vector<std::string> names;
    int selection = -1;
    for (const engine::AnimationClip& clip : animation->Clips()) {
        // The size before the push is this clip's index: with clips idle, walk, run and default
        // walk, it is 1. The first match is kept, and -1 means no match, which falls back to the
        // first entry.
        if (selection < 0 && clip.name == animation->DefaultClip()) selection = static_cast<int>(names.size());
        names.push_back(clip.name);
    }
    OptionsHolder* row = CreateRow(*group, kRowName, names);
    if (!row) return;
    // Chosen before the listeners are attached: nothing plays until the viewer picks a clip.
    row->assetList->SetValueWithoutNotify(selection < 0 ? 0 : selection);
    row->CheckButtons();
    Listen(*row, [this](OptionsHolder& r) { PlayAnimation(r); });
}

void GenerateGUI::PlayAnimation(OptionsHolder& row) {
    engine::Dropdown* list = row.assetList.Get();
    engine::Animation* animation = currentCharacterAnimation.Get();
    // The bounds test covers a character with no clips: value 0 is not below a count of 0, so
    // nothing is played. The option's text doubles as the clip name, as the row was filled from
    // the clip names.
    if (list && animation && list->Value() < list->OptionCount())
        animation->Play(list->Options()[static_cast<std::size_t>(list->Value())].text);
    row.CheckButtons();
}

}  // namespace lobby
