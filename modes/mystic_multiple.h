#pragma once

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace modes {

// The mystic HUD's restart panel: shows, as a negative number, what the quick restart will take.
class MysticMultiple : public engine::Behaviour {
  public:
    engine::Handle<engine::Text> restartStoneText;

  protected:
    void OnStart() override;
};

}  // namespace modes
