#pragma once

#include <string>

namespace services {

// The platform identifiers of the game's achievements and leaderboards. The names are fixed;
// the values are settings ("gpgs.<name>"), defaulting to the name itself.
struct GPGSIds {
#define QX_ACHIEVEMENT(operation, constant, marker) static std::string constant();
#include "services/achievements.def"
#undef QX_ACHIEVEMENT
    static std::string leaderboard_defense_top_stage();
    static std::string leaderboard_earned_cosmic_matter();
    static std::string leaderboard_kill_count();
    static std::string leaderboard_boss_kill_count();
    static std::string leaderboard_mystic_planet_stage();
};

}  // namespace services
