#pragma once

#include <string>

namespace services {

// The platform identifiers of the game's achievements and leaderboards. The names are fixed;
// the values are settings ("gpgs.<name>"), defaulting to the name itself. Each is read once and
// kept (per thread) until other settings are installed: a counter's achievement is reported on
// every write of the counter.
struct GPGSIds {
#define QX_ACHIEVEMENT(operation, constant, marker) static const std::string& constant();
#include "services/achievements.def"
#undef QX_ACHIEVEMENT
    static const std::string& leaderboard_defense_top_stage();
    static const std::string& leaderboard_earned_cosmic_matter();
    static const std::string& leaderboard_kill_count();
    static const std::string& leaderboard_boss_kill_count();
    static const std::string& leaderboard_mystic_planet_stage();
};

}  // namespace services
