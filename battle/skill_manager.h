#pragma once

#include "engine/core/event.h"

namespace battle {

// The in-battle skills. So far only the three events the skill buttons raise, which the units
// subscribe to when they start; the buttons and cooldowns come with the skills.
class SkillManager {
  public:
    static engine::Event<> boostAction;
    static engine::Event<> turretAction;
    static engine::Event<> healAction;
};

}  // namespace battle
