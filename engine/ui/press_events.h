#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A panel's finger-down and finger-up events (a HUD panel that locks touch movement while it
// is held). Reported only while the panel is active in the hierarchy and enabled.
class PressEvents : public Component {
  public:
    UiEvent<> onPress;
    UiEvent<> onRelease;

    bool Press() { return Report(onPress); }
    bool Release() { return Report(onRelease); }

  private:
    bool Report(UiEvent<>& e) {
        if (!IsActiveAndEnabled()) return false;
        e.Invoke();
        return true;
    }
};

}  // namespace engine
