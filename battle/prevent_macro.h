#pragma once

#include <cstdint>

#include "engine/core/scene_instance.h"

namespace battle {

// Counts boss kills made in battle for the whole run and, every 20 to 34 of them, has the HUD
// show the anti-macro prompt (the counting step sits in the boss-kill setter).
class PreventMacro : public engine::Behaviour {
  public:
    std::int32_t macroInterval = 0;
    std::int32_t macroCount = 0;

    static PreventMacro* instance() { return m_instance.Get(); }
    // Draws a new interval from 20 to 34 and starts counting again.
    void resetInterval();

  protected:
    void OnStart() override;

  private:
    static engine::SceneInstance<PreventMacro> m_instance;
};

}  // namespace battle
