#pragma once

#include <cstdint>
#include <vector>

#include "engine/present/material.h"

namespace lobby {

// The materials one material slot of a showcase variant can wear, and the one last chosen.
class Materials {
  public:
    std::vector<engine::MaterialRef> aviableMaterials;
    std::int32_t counter = 0;

    const std::vector<engine::MaterialRef>& GetMaterials() const { return aviableMaterials; }
    std::int32_t GetCounter() const { return counter; }
    void SetCounter(std::int32_t value) { counter = value; }
};

}  // namespace lobby
