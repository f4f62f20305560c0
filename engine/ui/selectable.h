#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/math/color.h"

namespace engine {

class Image;

// What a player can use: buttons, toggles, sliders, dropdowns, input fields. A widget that is
// not interactable, disabled or inactive in the hierarchy refuses the player.
class Selectable : public Component {
  public:
    struct Tints {
        Color normal{1, 1, 1, 1};
        Color pressed{0.78f, 0.78f, 0.78f, 1};
        Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    };

    bool interactable = true;
    // The picture that shows the widget's state; scripts colour it through TargetImage().
    Handle<Image> targetGraphic;
    Tints tints;

    Image* TargetImage() const { return targetGraphic.Get(); }
    // Whether the player can use it now.
    bool IsUsable() const { return interactable && IsActiveAndEnabled(); }
    // The tint the state gives the target graphic (its colour is multiplied by it when drawn).
    Color StateTint() const { return interactable ? tints.normal : tints.disabled; }
};

}  // namespace engine
