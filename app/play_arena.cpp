#include "app/play_arena.h"

#include "battle/crate_base.h"
#include "battle/object_pool.h"
#include "battle/state_base.h"
#include "engine/core/world.h"

namespace app {

std::optional<float> ParseFraction(const std::string& text) {
    try {
        std::size_t used = 0;
        const float f = std::stof(text, &used);
        if (used != text.size()) return std::nullopt;
        return f;
    } catch (...) {
        return std::nullopt;
    }
}

battle::StateBase* ArenaBoss(engine::World& world) {
    for (battle::StateBase* unit : world.FindAll<battle::StateBase>())
        if (unit->type == 1) return unit;
    return nullptr;
}

bool EveryCrateOpened(engine::World& world) {
    for (const battle::CrateBase* crate : world.FindAll<battle::CrateBase>())
        if (!crate->Opened()) return false;
    return true;
}

bool PoolWatch::Look() {
    bool whole = true;
    for (const battle::PoolAccount& a : battle::LivePoolAccounts()) {
        whole = whole && a.Balanced();
        auto [at, made] = filled.emplace(a.name, a.filled);
        if (!made && at->second != a.filled) grown = true;
    }
    balanced = balanced && whole;
    return whole;
}

}  // namespace app
