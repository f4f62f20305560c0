/*
 * Gathers the per-boss fees, clear counters and stored settings, so that callers pass a WorldBoss
 * instead of choosing between paired DataManager properties. Apart from the fee's base amounts it
 * holds no data: each call reads the current stored value.
 */
#include "bosses/world_boss_rules.h"

#include "battle/stone_fee.h"
#include "engine/math/checked.h"
#include "state/data_manager.h"

namespace bosses {

using state::DataManager;

std::int64_t WorldBossFee(WorldBoss boss, int difficulty, std::int32_t multiple) {
    const bool ship = boss == WorldBoss::CommandShip;
    switch (difficulty) {
        case 1:
            return battle::StoneFee(ship ? 200 : 1500);
        case 2:
            // The multiple applies to the result of StoneFee, not to the base amount: a Battle
            // Roid at multiple 3 costs three times StoneFee(25000). The product is capped at the
            // 64-bit limit instead of overflowing.
            return engine::SaturatingMul<std::int64_t>(battle::StoneFee(ship ? 15000 : 25000), multiple);
        default:
            return 0;
    }
}

std::int32_t WorldBossClears(WorldBoss boss, int difficulty) {
    const bool ship = boss == WorldBoss::CommandShip;
    switch (difficulty) {
        case 0:
            return ship ? DataManager::worldBossClear() : DataManager::worldBoss2Clear();
        case 1:
            return ship ? DataManager::worldBossHardClear() : DataManager::worldBoss2HardClear();
        case 2:
            return ship ? DataManager::worldBossVeryHardClear() : DataManager::worldBoss2VeryHardClear();
        default:
            return 0;
    }
}

int StoredDifficulty(WorldBoss boss) {
    return boss == WorldBoss::CommandShip ? DataManager::crtCommandShipDifficulty()
                                          : DataManager::crtBattleRoidDifficulty();
}

// Returned as stored, with no range check; the panel's buttons keep their own steps within 1 to 5.
std::int32_t StoredMultiple(WorldBoss boss) {
    return boss == WorldBoss::CommandShip ? DataManager::worldBossMultiple() : DataManager::worldBoss2Multiple();
}

}  // namespace bosses
