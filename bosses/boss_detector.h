#pragma once

#include "battle/detector.h"

namespace bosses {

// An enemy detector on a child of the boss: its own volume can be armed apart from the boss's
// body, and what it sees goes into the boss's list (the unit on its object or the nearest parent).
class BossDetector : public battle::MonsterDetector {
  protected:
    void OnStart() override;
};

}  // namespace bosses
