/*
 * Stores a changed state before notifying, so listeners already read it through IsOn.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

}  // namespace engine
