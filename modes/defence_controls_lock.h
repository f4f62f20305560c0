#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/selectable.h"

namespace modes {

// While the base's game-over panel is up the battle stays frozen: the controls that would set the
// time scale again (the speed buttons, the pausing settings panel's opener) refuse the player.
class DefenceControlsLock : public engine::Behaviour {
  public:
    engine::Handle<engine::Object> gameoverUI;
    std::vector<engine::Handle<engine::Selectable>> controls;

  protected:
    void OnFrame() override;
};

}  // namespace modes
