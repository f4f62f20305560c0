#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable {
  public:
    UiEvent<> onClick;

    // The player's press: clicks only when usable; false otherwise.
    bool Press();
};

}  // namespace engine
