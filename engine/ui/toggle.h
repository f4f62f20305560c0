#pragma once

#include "engine/core/handle.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Image;

// An on/off switch. Writing its state runs the change listeners only when the state changes,
// whether the player or code writes it; a screen sets the state it opens with before it adds
// its listeners (or without notifying).
class Toggle : public Selectable {
  public:
    UiEvent<bool> onValueChanged;
    Handle<Image> graphic;  // the check mark, drawn while on

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { isOn_ = on; }

  private:
    bool isOn_ = true;
};

}  // namespace engine
