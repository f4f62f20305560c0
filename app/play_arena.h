#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace engine {
class World;
}
namespace battle {
class StateBase;
}

// What the boss arenas' play modes share.
namespace app {

// A fraction written on the command line ("0.09"); nothing when the text is not one number.
std::optional<float> ParseFraction(const std::string& text);

// The arena's boss: the active unit marked as a boss.
battle::StateBase* ArenaBoss(engine::World& world);

// Every crate in the scene has been shot open.
bool EveryCrateOpened(engine::World& world);

// Watches the boss pools over a run: whether every object was accounted for at each look and
// whether any pool changed its fill count.
struct PoolWatch {
    bool balanced = true;
    bool grown = false;
    std::map<std::string, std::size_t> filled;

    // One look; true when every pool is whole at this moment.
    bool Look();
};

}  // namespace app
