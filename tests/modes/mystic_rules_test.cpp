/*
 * Checks the arithmetic of the mystic mode with plain function calls and no world. PanelFigures
 * gives the numbers the lobby shows, and ScaleMysticUnit turns a unit's base values into those for
 * a level and a multiple. Both grow stats by 1.15 and crystals by 1.1 per level, and hold
 * whole-number results at the limit of their type.
 */
#include <gtest/gtest.h>

#include <limits>

#include "modes/mystic_rules.h"

namespace modes {
namespace {

constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();

TEST(MysticRules, PanelFiguresAtLevelOneAndWhereThePrecisionsPart) {
    // Level 1 already includes one step of growth, so the power is the level itself: 115%, not
    // 100%.
    const MysticPanelFigures one = PanelFigures(1, 1);
    EXPECT_EQ(one.hpPercent, 115);
    EXPECT_EQ(one.atkPercent, 115);
    EXPECT_EQ(one.rewardPercent, 110);
    EXPECT_EQ(one.monsterCosmic, 150);
    EXPECT_EQ(one.bossCosmic, 1000);
    EXPECT_EQ(one.bossRubies, 15);

    const MysticPanelFigures hundred = PanelFigures(100, 1);
    EXPECT_EQ(hundred.hpPercent, 117431104);
    // This is no multiple of 8, the float step at this size, so the attack figure needs a wider
    // type than the hit points.
    EXPECT_EQ(hundred.atkPercent, 117431102);
    EXPECT_EQ(PanelFigures(3, 4).rewardPercent, 532) << "1.331 × 100 × 4, rounded";
}

// Even the smallest figure, 15 × 30,000,000 × 100 = 4.5e10, is far past the 32-bit limit.
TEST(MysticRules, ShownFiguresSaturate) {
    const MysticPanelFigures f = PanelFigures(30'000'000, 100);
    EXPECT_EQ(f.monsterCosmic, kMax32);
    EXPECT_EQ(f.bossCosmic, kMax32);
    EXPECT_EQ(f.bossRubies, kMax32);
}

// What a kill pays: the panel shows half of the cosmic matter, both shown and paid are kept.
TEST(MysticRules, LevelScalingAndPayouts) {
    struct Case {
        const char* what;
        MysticUnitKind kind;
        std::int32_t level, multiple;
        MysticUnitValues base, scaled;
    };
    using K = MysticUnitKind;
    // Crystals are rounded before the factors apply: 100 × 1.331 = 133.1 becomes 133, then × 3 × 2
    // gives 798 for the monster and × 1.5 × 2 gives 399 for the boss. The result itself may keep a
    // half, as in 16.5.
    const Case cases[] = {
        {"monster, level 1: crystals × 3 × m, cosmic 300 × L × m, crate chance 50 × L", K::Monster, 1, 1,
         {1000, 600, 100, 10}, {1150, 690, 115, 33, 300, 0, 50}},
        {"monster, level 3, multiple 2", K::Monster, 3, 2, {1000, 1000, 1000, 100},
         {1521, 1521, 1521, 798, 1800, 0, 150}},
        {"boss, level 3, multiple 2: rubies 10 × 3 × 2 × 1.5", K::Boss, 3, 2, {1000, 1000, 1000, 100},
         {1521, 1521, 1521, 399, 12000, 90, 0}},
        {"boss, level 1: crystals × 1.5 × m, cosmic 2000 × L × m", K::Boss, 1, 1, {10, 0, 0, 10},
         {11, 0, 0, 16.5, 2000, 15, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MysticUnitValues v = ScaleMysticUnit(c.base, c.kind, c.level, c.multiple);
        EXPECT_EQ(v.HP, c.scaled.HP);
        EXPECT_EQ(v.def, c.scaled.def);
        EXPECT_EQ(v.atk, c.scaled.atk);
        EXPECT_EQ(v.reward, c.scaled.reward);
        EXPECT_EQ(v.cosmicReward, c.scaled.cosmicReward);
        EXPECT_EQ(v.rubyReward, c.scaled.rubyReward);
        EXPECT_EQ(v.rubyPercent, c.scaled.rubyPercent);
    }
}

TEST(MysticRules, ConversionsAndProductsSaturateAtHighLevels) {
    MysticUnitValues base{5e6, 15'000, 25'000, 50};
    // At level 243 the defence is about 8.4e18, still below the limit of about 9.2e18; one more
    // level passes it.
    EXPECT_LT(ScaleMysticUnit(base, MysticUnitKind::Boss, 243, 1).def, kMax64);
    EXPECT_EQ(ScaleMysticUnit(base, MysticUnitKind::Boss, 244, 1).def, kMax64)
        << "1.15^244 × 15,000 passes the 64-bit range";
    EXPECT_EQ(ScaleMysticUnit(base, MysticUnitKind::Boss, 400, 1).atk, kMax64);

    const MysticUnitValues boss = ScaleMysticUnit(base, MysticUnitKind::Boss, 5'000'000, 100);
    EXPECT_EQ(boss.cosmicReward, kMax32);
    EXPECT_EQ(boss.rubyReward, kMax32);
    // The crate chance ignores the multiple, so it takes a higher level to overflow: 50 ×
    // 50,000,000 = 2.5e9.
    const MysticUnitValues monster = ScaleMysticUnit(base, MysticUnitKind::Monster, 50'000'000, 100);
    EXPECT_EQ(monster.cosmicReward, kMax32);
    EXPECT_EQ(monster.rubyPercent, kMax32);
}

}  // namespace
}  // namespace modes
