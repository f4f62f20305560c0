#pragma once

#include <string>

#include "engine/core/component.h"

namespace texts {

// One mission row's texts: its English mission text into the row's second child, "Reward" into
// its child named "reward". Written at the first enable with English selected.
class MissionLanguage : public engine::Behaviour {
  public:
    std::string missionExp;
    bool isDone = false;

  protected:
    void OnEnable() override;
};

}  // namespace texts
