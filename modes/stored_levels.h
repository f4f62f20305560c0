#pragma once

#include <cstdint>

namespace modes {

// The base's stored levels as its prices, payouts, hit points and delays read them. A cloud or
// support record can write any value; one outside what the shops can reach reads as the level's
// default, so an in-range level gives exactly what the shops promise and a damaged one cannot
// pay the player or break a formula.
constexpr std::int32_t LevelWithin(std::int32_t level, std::int32_t cap) {
    return level < 0 || level > cap ? 0 : level;
}

// Caps of the base upgrade shop's lines.
inline constexpr std::int32_t kBaseHpCap = 30;
inline constexpr std::int32_t kBaseFixCap = 10;
inline constexpr std::int32_t kTurretCap = 2;
inline constexpr std::int32_t kTurretDmgCap = 390;
inline constexpr std::int32_t kTurretDelayCap = 36;
inline constexpr std::int32_t kTurretRangeCap = 25;
inline constexpr std::int32_t kCannonDmgCap = 475;
inline constexpr std::int32_t kCannonDelayCap = 40;
inline constexpr std::int32_t kCannonReachCap = 30;

// Caps of the base building shop's lines.
inline constexpr std::int32_t kTowerUpgradeCap = 16;
inline constexpr std::int32_t kStationUpgradeCap = 15;
inline constexpr std::int32_t kLabUpgradeCap = 15;
inline constexpr std::int32_t kStoreCap = 5;
inline constexpr std::int32_t kWeaponLabCap = 2;

// The defence boost multiple runs from 1 to 50; anything else reads as 1.
inline constexpr std::int32_t kMinDefMultiple = 1;
inline constexpr std::int32_t kMaxDefMultiple = 50;
constexpr std::int32_t MultipleWithin(std::int32_t m) {
    return m < kMinDefMultiple || m > kMaxDefMultiple ? kMinDefMultiple : m;
}

// The base levels as the battle and the panels read them.
std::int32_t BaseHpLevel();
std::int32_t BaseFixLevel();
std::int32_t TurretLevel();
std::int32_t TurretDmgLevel();
std::int32_t TurretDelayLevel();
std::int32_t TurretRangeLevel();
std::int32_t CannonDmgLevel();
std::int32_t CannonDelayLevel();
std::int32_t CannonReachLevel();
std::int32_t WeaponLabLevel();
std::int32_t DefMultiple();
// Entries of the day; a negative stored count counts as none.
std::int32_t DefEnterCount();

}  // namespace modes
