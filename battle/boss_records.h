#pragma once

#include <cstdint>
#include <optional>

#include "services/gpgs_manager.h"
#include "state/property_table.h"

namespace battle {

// What one boss kill records, by boss index (1..20 stage bosses, 101..106 world bosses).
struct BossRecord {
    std::int32_t index;
    state::PropertyId clearFlag;
    state::PropertyId counter;  // its mission counter
    const char* marker;         // plain key written once its achievement was reported
    void (services::GPGSManager::*report)();
    std::optional<state::PropertyId> rewardFlag;  // first-clear reward paid
    std::int64_t stones;
    std::int64_t rubies;
    std::int64_t blueRubies;
    // The battle mission board: the counter's limit and the row that shows it.
    std::int32_t limit;
    int row;
};

// Null for an index outside the table.
const BossRecord* FindBossRecord(std::int32_t bossIndex);

// The field-monster mission counter of a field index 1..20; nothing for any other index.
std::optional<state::PropertyId> FieldCounter(std::int32_t index);

// The highest field-monster count the battle mission board shows.
inline constexpr std::int32_t kFieldMissionLimit = 5000;

}  // namespace battle
