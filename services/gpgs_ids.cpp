#include "services/gpgs_ids.h"

#include "engine/settings/settings.h"

namespace services {
namespace {
std::string Id(const char* name) {
    return engine::CurrentSettings().GetString(std::string("gpgs.") + name, name);
}
}  // namespace

#define QX_ACHIEVEMENT(operation, constant, marker) \
    std::string GPGSIds::constant() {               \
        return Id(#constant);                       \
    }
#include "services/achievements.def"
#undef QX_ACHIEVEMENT
std::string GPGSIds::leaderboard_defense_top_stage() {
    return Id("leaderboard_defense_top_stage");
}
std::string GPGSIds::leaderboard_earned_cosmic_matter() {
    return Id("leaderboard_earned_cosmic_matter");
}
std::string GPGSIds::leaderboard_kill_count() {
    return Id("leaderboard_kill_count");
}
std::string GPGSIds::leaderboard_boss_kill_count() {
    return Id("leaderboard_boss_kill_count");
}
std::string GPGSIds::leaderboard_mystic_planet_stage() {
    return Id("leaderboard_mystic_planet_stage");
}

}  // namespace services
