#pragma once

#include "engine/core/component.h"

namespace state {

// The quit key: while the back button ("escape") is held, the application quits at once.
class Exit : public engine::Behaviour {
  protected:
    void OnFrame() override;
};

}  // namespace state
