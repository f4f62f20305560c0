// The character showcase's objects by field name, so that scripted runs address them as the
// screen names them ("GenerateGUI.presetOptions", "CharacterRotate.objectToRotate").
#include "engine/core/component_types.h"
#include "lobby/camera_movement.h"
#include "lobby/character_rotate.h"
#include "lobby/generate_gui.h"
#include "lobby/items_configuration.h"
#include "lobby/options_holder.h"
#include "lobby/preset_character.h"

namespace lobby {
namespace {

// Each entry pairs a text key with a pointer to the member, so the table belongs to the type and
// not to one object. Renaming a member leaves its key as it was, and scripts that use the old key
// keep working.
const engine::FieldTable& GenerateGUIFields() {
    using G = GenerateGUI;
    // Static because the function returns a reference: the table is built on the first call and
    // lives on for later ones.
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("characters", &G::characters)
                                            .Add("itemsUIHolder", &G::itemsUIHolder)
                                            .Add("rightHolder", &G::rightHolder)
                                            .Add("currentCharacterItems", &G::currentCharacterItems)
                                            .Add("currentCharacterAnimation", &G::currentCharacterAnimation)
                                            .Add("presets", &G::presets)
                                            .Add("presetOptions", &G::presetOptions)
                                            .Add("presetsHolder", &G::presetsHolder)
                                            .Add("animationsHolder", &G::animationsHolder)
                                            .Add("assetOptions", &G::assetOptions);
    return t;
}

const engine::FieldTable& OptionsHolderFields() {
    static const engine::FieldTable t = engine::FieldTable()
                                            .Add("assetList", &OptionsHolder::assetList)
                                            .Add("previousButton", &OptionsHolder::previousButton)
                                            .Add("nextButton", &OptionsHolder::nextButton);
    return t;
}

const engine::FieldTable& PresetCharacterFields() {
    static const engine::FieldTable t =
        engine::FieldTable().Add("currentCharacter", &PresetCharacter::currentCharacter);
    return t;
}

const engine::FieldTable& CameraMovementFields() {
    static const engine::FieldTable t = engine::FieldTable().Add("mainCamera", &CameraMovement::mainCamera);
    return t;
}

// The key here and the type name registered below together form the address
// "CharacterRotate.objectToRotate".
const engine::FieldTable& CharacterRotateFields() {
    static const engine::FieldTable t =
        engine::FieldTable().Add("objectToRotate", &CharacterRotate::objectToRotate);
    return t;
}

}  // namespace

// Ties the type to its text name and to the function that supplies its fields. The name must match
// the first part of the address used by scripts, here "GenerateGUI".
QX_COMPONENT_TYPE(GenerateGUI, "GenerateGUI", &GenerateGUIFields);
QX_COMPONENT_TYPE(OptionsHolder, "OptionsHolder", &OptionsHolderFields);
QX_COMPONENT_TYPE(PresetCharacter, "PresetCharacter", &PresetCharacterFields);
QX_COMPONENT_TYPE(CameraMovement, "CameraMovement", &CameraMovementFields);
QX_COMPONENT_TYPE(CharacterRotate, "CharacterRotate", &CharacterRotateFields);
// This type offers no fields by name, so it takes the engine's shared NoFields function instead of
// a table of its own.
QX_COMPONENT_TYPE(ItemsHolder, "ItemsHolder", &engine::NoFields);

}  // namespace lobby
