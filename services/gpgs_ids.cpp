/*
 * Generates one accessor per identifier from a macro, each with its own thread-local copy of the
 * settings text that Id() refreshes when the settings version moves. The returned reference points
 * into that copy, so its text can change at a later call on the same thread.
 */
#include "services/gpgs_ids.h"

#include <cstdint>

#include "engine/settings/settings.h"

namespace services {
namespace {

struct KeptId {
    bool read = false;
    std::uint64_t version = 0;  // of the settings it was read from
    std::string text;
};

const std::string& Id(KeptId& kept, const char* name) {
    // Taken before the text is read, so settings installed in between leave an older version here
    // and the next call reads again.
    const std::uint64_t version = engine::SettingsVersion();
    if (!kept.read || kept.version != version) {
        kept.text = engine::CurrentSettings().GetString(std::string("gpgs.") + name, name);
        kept.version = version;
        kept.read = true;
    }
    return kept.text;
}

}  // namespace

#define QX_KEPT_ID(constant)                        \
    const std::string& GPGSIds::constant() {        \
        thread_local KeptId kept;                   \
        return Id(kept, #constant);                 \
    }
#define QX_ACHIEVEMENT(operation, constant, marker) QX_KEPT_ID(constant)
#include "services/achievements.def"
#undef QX_ACHIEVEMENT
QX_KEPT_ID(leaderboard_defense_top_stage)
QX_KEPT_ID(leaderboard_earned_cosmic_matter)
QX_KEPT_ID(leaderboard_kill_count)
QX_KEPT_ID(leaderboard_boss_kill_count)
QX_KEPT_ID(leaderboard_mystic_planet_stage)
#undef QX_KEPT_ID

}  // namespace services
