#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace lobby {

// One entry of the lobby's boss dictionary: its button opens the shared details panel with
// the boss's statistics, or with dashes while the boss has not been defeated.
class ShowBossStat : public engine::Behaviour {
  public:
    // 1 to 20: the stage bosses; 101 to 106: the world bosses by difficulty.
    std::int32_t bossIndex = 0;
    engine::Handle<engine::Object> UI;
    engine::Handle<engine::Text> bossText;

    void ShowStat();
    void BlankInfo();

    // The text the panel shows for a boss, or nothing for an index the dictionary does not know.
    static std::optional<std::string> Description(std::int32_t bossIndex, bool defeated, bool english);
    // Whether the boss's defeated flag is set; false for an unknown index.
    static bool Defeated(std::int32_t bossIndex);

    const engine::MethodTable& Methods() const override;
};

}  // namespace lobby
