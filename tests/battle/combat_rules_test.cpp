/*
 * Pins the battle arithmetic with fixed inputs: damage after defence, critical hits, chance rolls,
 * payouts, penetration and an exact multiply-divide. Most cases pass plain numbers to a function
 * and compare the result, with inputs picked at rounding points, row edges and type limits. The
 * exceptions use state: one test hits a unit in a world, one seeds the shared generator, and the
 * last reads its percentage from the data store.
 */
#include "battle/combat_rules.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

#include "battle/state_base.h"
#include "engine/core/world.h"
#include "engine/random.h"
#include "state/data_manager.h"
#include "tests/state/prefs_fixture.h"

namespace battle {
namespace {

constexpr auto kMax64 = std::numeric_limits<std::int64_t>::max();

TEST(DamageRule, EveryHitTakesAtLeastOne) {
    struct Case {
        std::int64_t damage, def, taken;
    };
    // Damage minus defence, raised to 1 when lower: 17 - 15 = 2 stands, 15 - 15 = 0 becomes 1. A
    // negative defence adds, so 100 against -20 gives 120.
    for (Case c : {Case{10, 15, 1}, Case{15, 15, 1}, Case{16, 15, 1}, Case{17, 15, 2}, Case{0, 0, 1},
                   Case{-5, 0, 1}, Case{100, -20, 120},
                   // Beyond the range the difference saturates instead of wrapping to a negative.
                   Case{kMax64, -1, kMax64}, Case{std::numeric_limits<std::int64_t>::min(), 1, 1}})
        EXPECT_EQ(DamageTaken(c.damage, c.def), c.taken) << c.damage << " vs " << c.def;
}

TEST(DamageRule, BaseBodyFloorsHitPointsAtZero) {
    engine::World world;
    auto* unit = world.CreateObject("unit")->AddComponent<StateBase>();
    unit->HP = 0.5;
    unit->def = 0;
    unit->TakeDamage(1, kNormalHit);
    EXPECT_EQ(unit->HP, 0.0);
    // The unit already stands at 0 here, so the second hit shows that the floor holds for repeated
    // hits too.
    unit->TakeDamage(1, kNormalHit);
    EXPECT_EQ(unit->HP, 0.0);
}

TEST(CriticalRule, ChancePerMille) {
    // The values fit ten per point plus 200, doubled by the flag: 10 × 10 + 200 = 300, then 600.
    EXPECT_EQ(CriticalChance(10, false), 300);
    EXPECT_EQ(CriticalChance(10, true), 600);
    EXPECT_EQ(CriticalChance(12.34f, false), 323);  // 123.4 truncated
    // 80 gives 1000, one above the highest critical draw of 999, so no draw can miss.
    EXPECT_EQ(CriticalChance(80, false), 1000);
    EXPECT_EQ(CriticalChance(std::numeric_limits<float>::max(), true),
              std::numeric_limits<std::int32_t>::max());
}

TEST(CriticalRule, DrawsBelowTheChanceAreCritical) {
    EXPECT_TRUE(IsCritical(1, 300));
    EXPECT_TRUE(IsCritical(299, 300));
    EXPECT_FALSE(IsCritical(300, 300));
    EXPECT_FALSE(IsCritical(999, 300));
    EXPECT_TRUE(IsCritical(999, 1000));
}

TEST(CriticalRule, DamageInSinglePrecision) {
    // The first argument is a percentage of the second: 200% of 1000 is 2000.
    EXPECT_EQ(CriticalHitDamage(200, 1000), 2000);
    EXPECT_EQ(CriticalHitDamage(3214, 1000), 32140);
    EXPECT_EQ(CriticalHitDamage(214, 7), 14);  // 14.98 truncated
    // Above 2^24 the attack loses precision on its way to a float: 2^24 + 1 reads as 2^24.
    EXPECT_EQ(CriticalHitDamage(100, 16'777'217), 16'777'216);
    EXPECT_EQ(CriticalHitDamage(std::numeric_limits<std::int32_t>::max(), kMax64), kMax64);
    // A negative attack keeps its sign here; raising damage to at least 1 is left to DamageTaken.
    EXPECT_EQ(CriticalHitDamage(200, -1000), -2000);
}

TEST(ChanceRolls, SingleDropsPayAtOrBelowTheirChance) {
    EXPECT_TRUE(DropPays(150, 1));
    EXPECT_TRUE(DropPays(150, 150));
    EXPECT_FALSE(DropPays(150, 151));
    // Rolls start at 1, so a chance of 0 can never pay even with the inclusive comparison.
    EXPECT_FALSE(DropPays(0, 1));
    EXPECT_TRUE(DropPays(9999, 9999));
}

TEST(ChanceRolls, ThresholdsPayStrictlyBelow) {
    EXPECT_TRUE(ThresholdPays(150, 149));
    EXPECT_FALSE(ThresholdPays(150, 150));
    EXPECT_FALSE(ThresholdPays(1, 1));
    // With the strict comparison 9999 would still miss on the top roll; it takes 10000 to pay on
    // every draw.
    EXPECT_TRUE(ThresholdPays(10000, 9999));
}

TEST(ChanceRolls, TablesTakeTheFirstRowAboveTheRoll) {
    // A bound belongs to the row after it, and two bounds make three rows: a roll at or above the
    // last bound returns the number of bounds, here 2.
    const std::array<std::int32_t, 2> bounds{6500, 9500};
    EXPECT_EQ(TableRow(bounds, 1), 0u);
    EXPECT_EQ(TableRow(bounds, 6499), 0u);
    EXPECT_EQ(TableRow(bounds, 6500), 1u);
    EXPECT_EQ(TableRow(bounds, 9499), 1u);
    EXPECT_EQ(TableRow(bounds, 9500), 2u);
    EXPECT_EQ(TableRow(bounds, 9999), 2u);
}

TEST(ChanceRolls, DrawsStayInTheirRanges) {
    engine::Rng().Seed(7);
    for (int i = 0; i < 2000; ++i) {
        const int c = DrawChance();
        EXPECT_TRUE(c >= 1 && c <= 9999) << c;
        const int d = DrawCritical();
        EXPECT_TRUE(d >= 1 && d <= 999) << d;
    }
}

TEST(Payouts, NearestIntegerHalvesToEven) {
    // Exact halves go to the even neighbour: 2.5 to 2, 3.5 to 4, 10.5 to 10.
    EXPECT_EQ(ScaledPayout(0.5f, 5), 2);
    EXPECT_EQ(ScaledPayout(0.5f, 7), 4);
    EXPECT_EQ(ScaledPayout(1.5f, 7), 10);
    EXPECT_EQ(ScaledPayout(1.5f + 0.1f * 3, 10), 18);  // a cosmic station at upgrade 3
    EXPECT_EQ(ScaledPayout(1.0f, 1'000'000), 1'000'000);
    EXPECT_EQ(ScaledPayout(3.0f, std::numeric_limits<std::int32_t>::max()),
              std::numeric_limits<std::int32_t>::max());
}

TEST(Penetration, LowersDefenceButNeverBelowZero) {
    EXPECT_EQ(PenetratedDefence(1000, 25), 750);
    // A cut of 120% would be 1200 out of 1000, so the result stops at 0.
    EXPECT_EQ(PenetratedDefence(1000, 120), 0);
    EXPECT_EQ(PenetratedDefence(0, 50), 0);
    EXPECT_EQ(PenetratedDefence(7, 50), 4);  // a cut of 3.5 truncates to 3
    // The cut is a 32-bit value: against a defence beyond its range it stops at the limit.
    EXPECT_EQ(PenetratedDefence(10'000'000'000, 50),
              10'000'000'000 - std::numeric_limits<std::int32_t>::max());
}

TEST(MulDiv, HoldsTheProductExactlyAndSaturatesOnlyTheResult) {
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        std::int64_t value, mul, div, expected;
    };
    // Division truncates toward zero: 1298.7 becomes 1298 and -1298.7 becomes -1298. kMax × 50
    // does not fit 64 bits although its hundredth does, so a 64-bit product would spoil that case.
    // Negating kMin gives 2^63, one too many, hence kMax.
    for (const Case c : {Case{1000, 50, 100, 500}, Case{999, 130, 100, 1298}, Case{-999, 130, 100, -1298},
                         Case{kMax, 50, 100, kMax / 2}, Case{kMax / 2, 500, 100, kMax},
                         Case{kMin, 200, 100, kMin}, Case{kMin, -1, 1, kMax}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(MulDiv(c.value, c.mul, c.div), c.expected);
    }
}

class PenetrationFromStore : public state::testing::FreshStore {};

TEST_F(PenetrationFromStore, LightSwordAddsThirty) {
    state::DataManager::penetrante(25);
    EXPECT_EQ(PenetrationPercent(), 25);
    // The percentage is read from the store at the time of the call, so setting the flag changes
    // the next result: 25 + 30 = 55.
    state::DataManager::ownLightSword(true);
    EXPECT_EQ(PenetrationPercent(), 55);
}

}  // namespace
}  // namespace battle
