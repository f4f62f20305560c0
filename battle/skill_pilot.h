#pragma once

#include "engine/core/event.h"

namespace engine {
class World;
}

namespace battle {

// Uses the HUD's three skill buttons as a player would: after every frame it presses each one
// that is ready: shown, interactable and showing no countdown.
class SkillPilot {
  public:
    explicit SkillPilot(engine::World& world);
    SkillPilot(const SkillPilot&) = delete;
    SkillPilot& operator=(const SkillPilot&) = delete;

    int Presses() const { return presses_; }

  private:
    void PressReady();

    engine::Subscription pass_;
    int presses_ = 0;
};

// Closes every open panel that paused the game, with its own close button, as a player would;
// false when nothing could be closed.
bool ClosePausingPanels(engine::World& world);

}  // namespace battle
