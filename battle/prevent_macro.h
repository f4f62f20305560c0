#pragma once

#include <cstdint>

#include "engine/core/event.h"
#include "engine/core/scene_instance.h"

namespace battle {

// Counts boss kills made in battle for the whole run and, every 20 to 34 of them, has the HUD
// show the anti-macro prompt (the count is taken inside the boss-kill setter, before the write).
class PreventMacro : public engine::Behaviour {
  public:
    std::int32_t macroInterval = 0;
    std::int32_t macroCount = 0;

    static PreventMacro* instance() { return m_instance.Get(); }
    // Draws a new interval from 20 to 34 and starts counting again.
    void resetInterval();

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    void CountBossKill();
    engine::Subscription countBossKills_;  // ends with the counter
    static engine::SceneInstance<PreventMacro> m_instance;
};

}  // namespace battle
