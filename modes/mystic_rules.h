#pragma once

#include <cstdint>

namespace modes {

// How a mystic level changes the enemies and the payouts. Integer products saturate: a stored
// level or multiple far out of the usual range stops at the limits instead of wrapping.

// The stored choice as it enters the figures and payouts: a level below 1 or a multiple outside
// 1 to 100 (a damaged store) reads as 1, as the fee reads it.
std::int32_t ChosenMysticLevel();
std::int32_t ChosenMysticMultiple();

// 1.15 to the level in single precision: hit points and defence.
float MysticStatGrowth(std::int32_t level);
// The single-precision constant 1.15 (1.149999976158142) to the level in double precision: attack.
double MysticAttackGrowth(std::int32_t level);
// 1.1 to the level in single precision: the units' crystal rewards.
float MysticRewardGrowth(std::int32_t level);
// The single-precision constant 1.1 to the level in double precision: the panel's reward figure.
double MysticShownRewardGrowth(std::int32_t level);

// The entry panel's figures for a level and multiple.
struct MysticPanelFigures {
    double hpPercent;        // H: 1.15^L × 100 in single precision, rounded
    double atkPercent;       // A: the attack growth × 100, rounded (also the defence line)
    double rewardPercent;    // R: the shown reward growth × 100 × m, rounded
    std::int32_t monsterCosmic;  // L × m × 150
    std::int32_t bossCosmic;     // L × m × 1000
    std::int32_t bossRubies;     // L × 15 × m
};
MysticPanelFigures PanelFigures(std::int32_t level, std::int32_t multiple);

// What a mystic unit is set up with in the scene, and what the level turns that into.
struct MysticUnitValues {
    double HP = 0;
    std::int64_t def = 0;  // after the soldier's penetration
    std::int64_t atk = 0;
    double reward = 0;
    std::int32_t cosmicReward = 0;
    std::int32_t rubyReward = 0;   // the boss's rubies
    std::int32_t rubyPercent = 0;  // the monster's ruby-crate chance per 10,000
};
enum class MysticUnitKind { Monster, Boss };

// The level's values: stats × the growths, the cosmic, crystal and ruby payouts with their fixed
// multipliers and the multiple. A monster then pays 3 × m × its scaled reward and 300 × L × m
// cosmic matter; the boss 1.5 × m × its scaled reward, 2000 × L × m cosmic matter and
// 15 × L × m rubies.
MysticUnitValues ScaleMysticUnit(const MysticUnitValues& base, MysticUnitKind kind, std::int32_t level,
                                 std::int32_t multiple);

}  // namespace modes
