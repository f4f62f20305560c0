#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/template.h"
#include "engine/math/vector3.h"

namespace lobby {

// The ready-made looks of one showcase character: shows one preset model in its place.
class PresetCharacter : public engine::Component {
  public:
    // In the order of the preset row, whose first entry ("None") is not one of them.
    std::vector<engine::TemplateRef> characters;
    // Empty once its model is destroyed.
    engine::Handle<engine::Object> currentCharacter;

    // An index outside the list keeps the shown preset; otherwise the shown one goes and a copy
    // of preset `index` stands at `position`, turned as this object, at the scene's top level.
    void ActivateCharacter(std::int32_t index, engine::Vector3 position);
    void DeactivatePreset();
    engine::Object* GetCurrentCharacter() const { return currentCharacter.Get(); }
};

}  // namespace lobby
