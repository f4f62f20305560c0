/*
 * Swaps the shown preset model for a new copy, keeping track of one model at a time.
 */
#include "lobby/preset_character.h"

#include "engine/core/world.h"

namespace lobby {

void PresetCharacter::ActivateCharacter(std::int32_t index, engine::Vector3 position) {
    if (index < 0 || static_cast<std::size_t>(index) >= characters.size()) return;
    // The old model must go first, because the assignment below overwrites the handle that finds
    // it.
    DeactivatePreset();
    currentCharacter = object().world().Instantiate(characters[static_cast<std::size_t>(index)], position,
                                                    transform().Rotation());
}

void PresetCharacter::DeactivatePreset() {
    if (engine::Object* shown = currentCharacter.Get()) object().world().Destroy(shown);
}

}  // namespace lobby
