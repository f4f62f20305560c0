#pragma once

#include <cstdint>

#include "state/property_table.h"

namespace modes {

// The base's stored levels as its prices, payouts, hit points and delays read them. A cloud or
// support record can write any value; one outside what the shops can reach reads as the level's
// default (state/stored_range.h), so an in-range level gives exactly what the shops promise and a
// damaged one cannot pay the player or break a formula.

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

// The defence boost multiple runs from 1 to 50; anything else reads as its default 1.
inline constexpr std::int32_t kMinDefMultiple = 1;
inline constexpr std::int32_t kMaxDefMultiple = 50;

// A stored level of 0..cap, or the level's default outside it.
std::int32_t StoredLevel(state::PropertyId id, std::int32_t cap);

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
