/*
 * Puts the mystic mode's monster and boss in a small arena and checks their scaled stats, what
 * their death pays into DataManager and when their bodies leave the world. A test first writes the
 * level, multiple and options it needs, then calls StartArena, Place and Step, and only then reads
 * stats or rewards. Kill goes through TakeDamage, so the payout is reached the way a hit in battle
 * reaches it.
 */
#include <gtest/gtest.h>

#include "battle/currency_crates.h"
#include "battle/pickup_labels.h"
#include "modes/mystic_units.h"
#include "scenes/crate_templates.h"
#include "tests/modes/mystic_units_fixture.h"

namespace modes {
namespace {

using DM = state::DataManager;

class MysticUnits : public testing::SideModeScene {
  protected:
    void Kill(battle::StateBase& unit) { unit.TakeDamage(std::numeric_limits<std::int64_t>::max(), 1); }
};

TEST_F(MysticUnits, PenetrationComesBeforeTheLevelsGrowth) {
    DM::penetrante(10);
    // Penetration 10 and the sword together make up the 40 % taken off the defence.
    DM::ownLightSword(true);
    DM::crtUnknownLevel(1);
    StartArena();
    auto* monster = Place<MysticMonsterState>(1000, 1000, 100);
    Step();
    EXPECT_EQ(monster->def, 690) << "1000 less 40 % is 600, then × 1.15";
    // Hit points take only the growth: 1000 × 1.15 = 1150.
    EXPECT_EQ(monster->MaxHP, 1150);
    EXPECT_EQ(monster->hpBarOffset, (engine::Vector3{0, 2.5f, 0}));
    EXPECT_TRUE(monster->hpSlider) << "its bar is on the HP canvas";
}

TEST_F(MysticUnits, MonsterKillPaysCountsDropsAndGoesAfterTwoSeconds) {
    DM::crtUnknownLevel(200);  // a ruby-crate chance of 50 × 200 per 10,000: always
    DM::mysticMultiple(2);
    StartArena();
    auto* monster = Place<MysticMonsterState>(10, 0);
    monster->reward = 10;
    monster->cosmicPercent = 10'000;
    monster->hudCosmicText = scenes::CosmicLabelTemplate();
    monster->rubyCrate = scenes::CrateTemplate(scenes::CrateKind::Ruby);
    Step();
    // Read after Step, when the unit holds its final rewards, so the payout is compared with what
    // it really carries and not with the 10 assigned above.
    const double reward = monster->reward;
    const std::int64_t cosmic = monster->cosmicReward;
    EXPECT_EQ(cosmic, 300 * 200 * 2);
    const double crystals = DM::crystal();

    Kill(*monster);
    EXPECT_TRUE(monster->IsDead());
    EXPECT_EQ(DM::crystal(), crystals + reward);
    EXPECT_EQ(DM::earnCrystal(), reward);
    EXPECT_EQ(DM::killMonster(), 1);
    EXPECT_EQ(DM::cosmic(), cosmic);
    EXPECT_EQ(DM::earnCosmic(), cosmic);
    EXPECT_EQ(Labels<battle::CosmicText>(), 1u);
    EXPECT_EQ(world.FindAll<battle::RubyCrate>().size(), 1u);

    // A handle reads as empty once its object is removed, so nothing below touches the raw monster
    // pointer. The two runs end at 1.9 and 2.1 seconds, on either side of the limit.
    engine::Handle<engine::Object> body(&monster->object());
    engine::Handle<engine::Object> bar(monster->hpBar);
    RunSeconds(1.9);
    EXPECT_TRUE(body.Get());
    RunSeconds(0.2);
    EXPECT_FALSE(body.Get()) << "not pooled: removed two seconds after its death";
    EXPECT_FALSE(bar.Get());
}

TEST_F(MysticUnits, KillWithNumbersOffShowsNoLabelButPaysTheSame) {
    DM::offText(true);
    StartArena();
    auto* monster = Place<MysticMonsterState>(10, 0);
    monster->cosmicPercent = 10'000;
    monster->hudCosmicText = scenes::CosmicLabelTemplate();
    Step();
    Kill(*monster);
    EXPECT_EQ(DM::cosmic(), 300);
    EXPECT_EQ(Labels<battle::CosmicText>(), 0u);
}

TEST_F(MysticUnits, BossPaysRubiesAndUnlocksOnlyFromTheTopLevel) {
    struct Case {
        std::int32_t level, top, quest;
        std::int32_t topAfter, questAfter;
    };
    // Winning at the top level raises the top by one (9 to 10), below it the top stays. The quest
    // value rises to the level won but does not fall: 3 becomes 7, while 8 stays 8.
    const Case cases[] = {{1, 1, 0, 2, 1}, {7, 9, 3, 9, 7}, {7, 9, 8, 9, 8}, {9, 9, 8, 10, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        DM::crtUnknownLevel(c.level);
        DM::unknownMaxLevel(c.top);
        DM::questMystic(c.quest);
        DM::mysticMultiple(2);
        // One store serves all the cases, so balances start from zero each time; level 7 then pays
        // 15 × 7 × 2 = 210.
        DM::ruby(0);
        DM::earnRuby(0);
        DM::killMonster(0);
        StartArena();
        auto* boss = Place<MysticBossState>(10, 0);
        boss->rubyText = scenes::RubyLabelTemplate();
        Step();
        Kill(*boss);
        EXPECT_EQ(DM::ruby(), 15 * c.level * 2);
        EXPECT_EQ(DM::earnRuby(), 15 * c.level * 2);
        EXPECT_EQ(Labels<battle::RubyText>(), 1u);
        EXPECT_EQ(DM::unknownMaxLevel(), c.topAfter);
        EXPECT_EQ(DM::questMystic(), c.questAfter);
        EXPECT_EQ(DM::killMonster(), 1) << "the boss counts as a monster kill";
        EXPECT_EQ(DM::killBoss(), 0);
        boss->Die();
        EXPECT_EQ(DM::ruby(), 15 * c.level * 2) << "a dead boss pays once";
    }
}

TEST_F(MysticUnits, ADamagedChoiceScalesAndPaysAsTheFeeReadsIt) {
    // Both values are out of range and count as 1, which leaves the base rewards: 15 × 1 × 1 = 15
    // rubies.
    DM::crtUnknownLevel(-4);
    DM::mysticMultiple(150);
    StartArena();
    auto* boss = Place<MysticBossState>(1000, 0);
    Step();
    EXPECT_EQ(boss->MaxHP, 1150) << "level 1";
    EXPECT_EQ(boss->cosmicReward, 2000) << "multiple 1";
    EXPECT_EQ(boss->rubyReward, 15);
}

TEST_F(MysticUnits, BossGoesTenSecondsAfterItsDeath) {
    StartArena();
    auto* boss = Place<MysticBossState>(10, 0);
    Step();
    Kill(*boss);
    engine::Handle<engine::Object> body(&boss->object());
    RunSeconds(9.9);
    EXPECT_TRUE(body.Get());
    RunSeconds(0.2);
    EXPECT_FALSE(body.Get());
}

}  // namespace
}  // namespace modes
