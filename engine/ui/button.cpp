/*
 * Invokes the click listeners once the usability check inherited from Selectable passes.
 */
#include "engine/ui/button.h"

namespace engine {

bool Button::Press() {
    if (!IsUsable()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace engine
