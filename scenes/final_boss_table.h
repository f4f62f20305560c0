#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "scenes/world_boss_table.h"

namespace scenes {

// data/final_boss.json: the final boss's arena (the places every boss arena has; its `levels`
// play no part) and the boss's scene values.
struct FinalBossSpec : WorldBossArenaSpec {
    static constexpr std::size_t kEnergyBoxes = 4;  // 4 × 50 hits carry the 200-point shield

    double HP = 1;
    std::int64_t atk = 0;  // the black bombs deal 5000 times it
    double reward = 0;     // crystals, before the boss's own boost at start
    std::int32_t cosmicReward = 0;
    std::int32_t stonePercent = 0;
    std::int32_t stoneReward = 0;
    bool isHighLevel = false;
    std::int32_t bossIndex = 107;  // one the boss-kill bookkeeping pays nothing for
    std::array<engine::Vector3, kEnergyBoxes> energyBoxes{};  // where the boxes wait before the first shield
    engine::Vector3 energySpawnZone;
    std::uint8_t x = 1;  // half extent of the boxes' square
    engine::Vector3 mineSpawnZone;
    std::int32_t mineX = 1;  // half extent of the mines' square
    std::int64_t mineDmg = 0;
    engine::Vector3 blackHolePosition;
    std::int64_t blackHoleDmg = 0;  // per pulse
    std::int64_t ultimateDmg = 0;
    float explosionRange = 1;
    std::int32_t ultimateInterval = 10;  // whole seconds: the 8 s charge and the 1.2 s blast fit
};

// The whole text or nothing: a missing or mistyped field, a number out of range, a box list that
// is not four long or a boss index the bookkeeping pays a reward for rejects it, with the reason.
std::optional<FinalBossSpec> ParseFinalBossTable(std::string_view json, std::string& error);

// The table the arena is built from; loading replaces it only when the file is good (the reason
// is logged otherwise). Until one is loaded the arena holds no boss.
bool LoadFinalBossTableFile(const std::filesystem::path& path);
const FinalBossSpec* CurrentFinalBossTable();
void InstallFinalBossTable(std::optional<FinalBossSpec> table);

}  // namespace scenes
