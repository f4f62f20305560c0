#pragma once

#include <cstdint>

namespace bosses {

// The two world bosses.
enum class WorldBoss { CommandShip = 1, BattleRoid = 2 };

// The stones a defeated world boss takes for its entry (and what its entry panel asks the player
// to hold): none on Normal; the discounted Hard fee; the discounted Very Hard fee times the
// multiple. Unknown difficulties cost nothing.
std::int64_t WorldBossFee(WorldBoss boss, int difficulty, std::int32_t multiple);

// The clear counter of a difficulty (0 for an unknown one), and the stored difficulty and
// Very Hard multiple of a boss.
std::int32_t WorldBossClears(WorldBoss boss, int difficulty);
int StoredDifficulty(WorldBoss boss);
std::int32_t StoredMultiple(WorldBoss boss);

}  // namespace bosses
