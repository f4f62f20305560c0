/*
 * Gives the boss arenas' play modes their shared option checks, scene queries and pool watch; only
 * the walker and PoolWatch carry anything over from one call to the next, and the caller owns
 * both.
 */
#include "app/play_arena.h"

#include "battle/autopilot.h"
#include "battle/crate_base.h"
#include "battle/object_pool.h"
#include "battle/state_base.h"
#include "bosses/world_boss_manager.h"
#include "engine/core/world.h"

namespace app {

std::optional<float> ParseFraction(const std::string& text) {
    try {
        std::size_t used = 0;
        const float f = std::stof(text, &used);
        // stof stops at the first character it cannot use, so "0.5x" gives used = 3 against a size
        // of 4 and is refused.
        if (used != text.size()) return std::nullopt;
        return f;
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<std::string> CheckHpFraction(const PlayRequest& r) {
    if (!r.Has("--hp-fraction")) return std::nullopt;
    const auto f = ParseFraction(r.Get("--hp-fraction"));
    // Written as !(*f > 0) so that NaN, which stof accepts, is refused too.
    if (!f || !(*f > 0) || *f > 1) return "--hp-fraction takes a fraction above 0, at most 1";
    return std::nullopt;
}

void WalkToStartZone(engine::World& world, const bosses::WorldBossArena* arena, bool autopilot,
                     std::optional<battle::Autopilot>& walker) {
    const bool waiting = arena && arena->sphere && arena->sphere->Enabled();
    if (waiting && !autopilot && !walker) {
        walker.emplace(world);
        walker->HeadFor(arena->sphere->transform().Position());
    } else if (!waiting && walker) {
        walker.reset();
    }
}

std::pair<int, int> CrateCounts(engine::World& world) {
    int made = 0, opened = 0;
    for (const battle::CrateBase* crate : world.FindAll<battle::CrateBase>()) {
        ++made;
        opened += crate->Opened();
    }
    return {made, opened};
}

battle::StateBase* ArenaBoss(engine::World& world) {
    for (battle::StateBase* unit : world.FindAll<battle::StateBase>())
        if (unit->type == 1) return unit;
    return nullptr;
}

bool EveryCrateOpened(engine::World& world) {
    for (const battle::CrateBase* crate : world.FindAll<battle::CrateBase>())
        if (!crate->Opened()) return false;
    // A scene without crates also gives true.
    return true;
}

bool PoolWatch::Look() {
    bool whole = true;
    for (const battle::PoolAccount& a : battle::LivePoolAccounts()) {
        whole = whole && a.Balanced();
        // emplace keeps the count of the first look, so later looks compare with that one: 20 and
        // then 25 sets grown, which stays set.
        auto [at, made] = filled.emplace(a.name, a.filled);
        if (!made && at->second != a.filled) grown = true;
    }
    balanced = balanced && whole;
    return whole;
}

}  // namespace app
