#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "app/play_mode.h"

namespace engine {
class World;
}
namespace battle {
class Autopilot;
class StateBase;
}
namespace bosses {
class WorldBossArena;
}

// What the boss arenas' play modes share.
namespace app {

// A fraction written on the command line ("0.09"); nothing when the text is not one number.
std::optional<float> ParseFraction(const std::string& text);

// Refuses an --hp-fraction that is not above 0 and at most 1.
std::optional<std::string> CheckHpFraction(const PlayRequest& request);

// While the arena's start zone waits and the run has no autopilot, `walker` walks the soldier
// into it; once the fight has begun it is let go.
void WalkToStartZone(engine::World& world, const bosses::WorldBossArena* arena, bool autopilot,
                     std::optional<battle::Autopilot>& walker);

// The crates in the scene: how many, and how many of them are open.
std::pair<int, int> CrateCounts(engine::World& world);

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
