#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "state/property_table.h"

namespace lobby {

// One row of the mission board: the counter the battles raise, the goal that completes it, and
// what a claim pays once.
struct MissionRow {
    state::PropertyId counter;
    std::int32_t goal;
    std::int32_t blueRuby;
    std::int32_t mysticStone;  // 0: none
};

inline constexpr int kMissionRowCount = 61;

const std::array<MissionRow, kMissionRowCount>& MissionTable();

// Every distinct counter of the table, in table order: what a reset sets back to 0.
std::vector<state::PropertyId> MissionCounters();

}  // namespace lobby
