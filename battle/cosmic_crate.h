#pragma once

#include <cstdint>

#include "engine/core/component.h"

namespace battle {

// A crate of cosmic matter that the stage boss may drop. It only holds its reward so far;
// opening it comes with the crates.
class CosmicCrate : public engine::Behaviour {
  public:
    std::int32_t cosmicReward = 0;
};

}  // namespace battle
