/*
 * Checks the lobby's stat upgrades: how a step grows a stat, what it costs, and when it is
 * refused. Opening the board repairs stored upgrade counts and paints the next steps and the caps;
 * a step then reads stat, price and balance from DataManager, writes them back and refreshes the
 * board and the lobby texts. Stats grow by a factor plus a fixed amount, or by a fixed amount up
 * to a cap, and prices grow by their own factor with rounding. Values that the start must see are
 * stored before Open.
 */
#include "lobby/upgrade_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

#include "engine/math/color.h"
#include "scenes/lobby/shop_panels.h"
#include "tests/lobby/lobby_panel_fixture.h"

namespace lobby {
namespace {

using state::DataManager;

// Lobby fixture for the upgrade board. Tests press the real buttons where the wiring matters and
// call the step methods directly for long runs.
class StatBoard : public testing::LobbyPanel {
  protected:
    UpgradeManager* Open() {
        return LobbyPanel::Open<UpgradeManager>(scenes::BuildUpgradePanel, "upgradeMenu");
    }
    bool PressStat(const char* button) { return Press(std::string("upgradeBoard/") + button); }
    // An empty handle counts as not shown, so callers need no null check of their own.
    bool Shown(const engine::Handle<engine::Object>& marker) { return marker && marker->ActiveSelf(); }
    static float Alpha(const engine::Handle<engine::Image>& image) { return image->color.a; }
};

TEST_F(StatBoard, FreshBoardAnnouncesTheFirstStepsInBothLanguages) {
    DataManager::isEnglish(true);
    // Opened on fresh values, so the texts give the difference to the first step: 100 hit points
    // become 100 x 1.03 + 50 = 153, hence 53.
    UpgradeManager* board = Open();
    EXPECT_EQ(T(board->upgradeHpText), "Increase 53 HP");
    EXPECT_EQ(T(board->upgradeDefText), "Increase 5 DEF");
    EXPECT_EQ(T(board->upgradeAtkText), "Increase 19 ATK");
    // Nothing to repair on a fresh install.
    EXPECT_EQ(DataManager::hpUpgradeNum(), 0);
    EXPECT_EQ(DataManager::defCost(), 100);
    EXPECT_FALSE(Shown(board->maxASText) || Shown(board->maxRangeText) || Shown(board->maxSpdText));

    // The language changes while the board is open. The texts follow when a step rewrites them,
    // which is why the refused step below matters.
    DataManager::isEnglish(false);
    DataManager::crystal(0);
    board->UpgradeHP();  // refused, writes nothing
    DataManager::crystal(1000);
    board->UpgradeDEF();
    board->UpgradeATK();
    EXPECT_EQ(T(board->upgradeDefText), "방어력 5 증가");
    EXPECT_EQ(T(board->upgradeAtkText), "공격력 19 증가");
    // This step goes from 153 to 208, and the text already announces the following one: 208 x 1.03
    // + 50 rounds to 264, and the text counts from the value it was written at.
    board->UpgradeHP();
    EXPECT_EQ(T(board->upgradeHpText), "체력 55 증가");
}

TEST_F(StatBoard, HitPointStepsAndPricesThroughTheButton) {
    DataManager::isEnglish(true);
    DataManager::crystal(1'000'000);
    Open();
    std::vector<double> hp, cost;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(PressStat("hpBtn"));
        hp.push_back(DataManager::hp());
        cost.push_back(DataManager::hpCost());
    }
    // A step multiplies by 1.03, adds 50 and rounds: 153 gives 207.59, stored as 208. Prices grow
    // by 5 percent, so 110 becomes 115.5 and is stored as 116.
    EXPECT_EQ(hp, (std::vector<double>{153, 208, 264, 322, 382}));
    EXPECT_EQ(cost, (std::vector<double>{105, 110, 116, 122, 128}));
    EXPECT_EQ(DataManager::hpUpgradeNum(), 5);
    // A step pays the price that stood before it, so the sum starts at 100 and the new price of
    // 128 is not yet paid.
    EXPECT_EQ(DataManager::crystal(), 1'000'000 - (100 + 105 + 110 + 116 + 122));
    // The lobby shows the new stat, balance and price; the board the next step (393 + 50 - 382).
    EXPECT_EQ(T(ui->hpText), "382");
    EXPECT_EQ(T(ui->crystalText2), "999,447");
    EXPECT_EQ(T(ui->HpCostText), "128");
    EXPECT_EQ(T(world.FindFirst<UpgradeManager>()->upgradeHpText), "Increase 61 HP");
}

TEST_F(StatBoard, DefenceAndAttackSteps) {
    DataManager::crystal(1e9);
    UpgradeManager* board = Open();
    std::vector<std::int64_t> def, atk;
    std::vector<double> defCost, atkCost;
    // Thirteen steps are needed to see the factor at work. Up to 55 the rounding swallows the one
    // percent and a step adds 5; then 55 x 1.01 = 55.55 rounds to 56, and the step to 61 adds 6.
    for (int i = 0; i < 13; ++i) {
        board->UpgradeDEF();
        def.push_back(DataManager::def());
        defCost.push_back(DataManager::defCost());
    }
    for (int i = 0; i < 5; ++i) {
        board->UpgradeATK();
        atk.push_back(DataManager::atk());
        atkCost.push_back(DataManager::atkCost());
    }
    // 50 x 1.01 is 50.5 in single precision, which rounds to the even 50.
    EXPECT_EQ(def, (std::vector<std::int64_t>{10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 61, 67, 73}));
    // The attack values fit the same rule with 19 in place of 5: 39 x 1.01 = 39.39 rounds to 39
    // and gives 58, while 58.58 rounds to 59 and gives 78.
    EXPECT_EQ(atk, (std::vector<std::int64_t>{39, 58, 78, 98, 118}));
    EXPECT_EQ(std::vector<double>(defCost.begin(), defCost.begin() + 5),
              (std::vector<double>{105, 110, 116, 122, 128}));
    EXPECT_EQ(atkCost, (std::vector<double>{105, 110, 116, 122, 128}));
    EXPECT_EQ(T(ui->defText), "73+(0)");
    EXPECT_EQ(T(ui->atkText), "118+(0)");
    EXPECT_EQ(T(ui->AtkCostText), "128");
}

TEST_F(StatBoard, ChainedPricesOfTheCappedStats) {
    DataManager::crystal(1e9);
    UpgradeManager* board = Open();
    struct Line {
        std::function<void()> step;
        std::function<std::int64_t()> price;
        std::vector<std::int64_t> expected;
    };
    // A price grows from the rounded price before it, not from the start. For the range at 1.2
    // that gives 144, 173, 208, 250, whereas 100 x 1.2 to the fifth power is 248.8.
    const Line lines[] = {
        {[&] { board->UpgradeAS(); }, [] { return DataManager::atkSpeedCost(); }, {110, 121, 133, 146, 161}},
        {[&] { board->UpgradeRange(); }, [] { return DataManager::rangeCost(); }, {120, 144, 173, 208, 250}},
        // 507 x 1.5 = 760.5 goes to the even 760.
        {[&] { board->UpgradeSPD(); }, [] { return DataManager::walkSpdCost(); }, {150, 225, 338, 507, 760}},
    };
    for (const Line& line : lines) {
        std::vector<std::int64_t> prices;
        for (int i = 0; i < 5; ++i) {
            line.step();
            prices.push_back(line.price());
        }
        EXPECT_EQ(prices, line.expected);
    }
    EXPECT_EQ(T(ui->atkSpeedText), "0.95-(0.05)");
    EXPECT_EQ(T(ui->atkRangeText), "6.5");
    EXPECT_EQ(T(ui->walkSpdText), "5.5+(0)");
    EXPECT_EQ(T(ui->WalkCostText), "760");
}

// A price below its starting price (no step writes one) is charged as the starting price, so a
// damaged store never makes a step pay the player.
TEST_F(StatBoard, APriceBelowItsStartIsChargedAsTheStartingPrice) {
    DataManager::hpCost(-5000);
    DataManager::atkCost(-1);
    // NaN compares false with everything, so a plain test for a price below the start would let it
    // through. It has to be charged as the starting price too.
    DataManager::defCost(std::numeric_limits<double>::quiet_NaN());
    DataManager::atkSpeedCost(0);
    DataManager::rangeCost(-100);
    DataManager::walkSpdCost(-100);
    UpgradeManager* board = Open();
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"hp", [&] { board->UpgradeHP(); }},      {"atk", [&] { board->UpgradeATK(); }},
        {"def", [&] { board->UpgradeDEF(); }},    {"atkSpeed", [&] { board->UpgradeAS(); }},
        {"range", [&] { board->UpgradeRange(); }}, {"walk", [&] { board->UpgradeSPD(); }}};
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        // The balance is reset for each stat, so 900 means that exactly the starting price of 100
        // was taken.
        DataManager::crystal(1000);
        step();
        EXPECT_EQ(DataManager::crystal(), 900);
    }
    EXPECT_EQ(DataManager::walkSpdCost(), 150) << "the next price grows from the starting price";
}

TEST_F(StatBoard, CountRepairWhenThePanelStarts) {
    struct Case {
        double hp;
        std::int32_t storedHpCount;
        std::int32_t expectedHpCount;
        double expectedHpCost;
    };
    // Hit points 153 are one step in; the estimate says 2, so a count 4 or less away stays.
    for (Case c : {Case{153, 1, 1, 100}, Case{153, 6, 6, 100}, Case{153, 7, 2, 110}}) {
        SCOPED_TRACE(c.storedHpCount);
        DataManager::hp(c.hp);
        DataManager::hpUpgradeNum(c.storedHpCount);
        DataManager::hpCost(100);
        world.CreateObject("board")->AddComponent<UpgradeManager>();
        // The frame lets the new component start, which is when the counts are checked.
        world.Frame(1.0f / 60);
        EXPECT_EQ(DataManager::hpUpgradeNum(), c.expectedHpCount);
        EXPECT_EQ(DataManager::hpCost(), c.expectedHpCost);
    }
}

TEST_F(StatBoard, DefenceCountRepairedFromTheStepSize) {
    DataManager::isEnglish(true);
    DataManager::def(55);
    DataManager::defUpgradeNum(10);
    UpgradeManager* board = Open();
    EXPECT_EQ(board->defN, 19);
    EXPECT_EQ(DataManager::defUpgradeNum(), 19);
    // The repaired price comes straight from the count: 100 x 1.05 to the 19th power is 252.7,
    // stored as 253. Rounding after each of the 19 steps would end at 252.
    EXPECT_EQ(DataManager::defCost(), 253);
    EXPECT_EQ(T(ui->DefCostText), "253");
    EXPECT_EQ(T(board->upgradeDefText), "Increase 6 DEF");
}

TEST_F(StatBoard, TenTimesRunsOnlyTheStepsTheBalanceAndCapAllow) {
    DataManager::crystal(400);  // 100 + 105 + 110 = 315; the fourth step costs 116
    UpgradeManager* board = Open();
    ASSERT_TRUE(SetToggle("upgradeBoard/tenToggle", true));
    EXPECT_TRUE(board->tenTime);
    ASSERT_TRUE(PressStat("hpBtn"));
    EXPECT_EQ(DataManager::hp(), 264);
    EXPECT_EQ(DataManager::hpUpgradeNum(), 3);
    EXPECT_EQ(DataManager::crystal(), 85);

    // Two steps below the walk-speed cap: two steps, then the cap look.
    DataManager::walkSpd(7.8f);
    DataManager::crystal(1e6);
    ASSERT_TRUE(PressStat("speedBtn"));
    EXPECT_FLOAT_EQ(DataManager::walkSpd(), 8.0f);
    EXPECT_EQ(DataManager::walkSpdCost(), 225);
    EXPECT_EQ(DataManager::crystal(), 1e6 - 250);
    EXPECT_TRUE(Shown(board->maxSpdText));
    EXPECT_EQ(Alpha(board->imageSpd), engine::Color::ByteToUnit(150));
    // The colour channel stays at full strength; the cap look changes the alpha alone.
    EXPECT_EQ(board->imageSpd->color.r, 1.0f);

    ASSERT_TRUE(SetToggle("upgradeBoard/tenToggle", false));
    ASSERT_TRUE(PressStat("hpBtn"));
    EXPECT_EQ(DataManager::hpUpgradeNum(), 4);
}

TEST_F(StatBoard, AttackIntervalCapsAfterTheEightiethStep) {
    // Far more than the prices of both long runs, so the caps end them and not the balance.
    DataManager::crystal(1e30);
    UpgradeManager* board = Open();
    // A step takes 0.01 off an interval of 1, so 79 steps leave about 0.21, still above the cap of
    // 0.2.
    for (int i = 0; i < 79; ++i) board->UpgradeAS();
    EXPECT_FALSE(Shown(board->maxASText));
    board->UpgradeAS();
    EXPECT_TRUE(Shown(board->maxASText));
    EXPECT_EQ(Alpha(board->imageAS), engine::Color::ByteToUnit(150));
    // Repeated single-precision steps need not land exactly on 0.2, so the value reached is kept
    // and compared with itself after the refused step.
    const float capped = DataManager::atkSpeed();
    const double balance = DataManager::crystal();
    board->UpgradeAS();
    EXPECT_EQ(DataManager::atkSpeed(), capped);
    EXPECT_EQ(DataManager::crystal(), balance);
    EXPECT_EQ(T(ui->atkSpeedText), "0.2-(0.05)");

    // Sixty steps of 0.1 lead from 6 to the cap of 12.
    for (int i = 0; i < 60; ++i) board->UpgradeRange();
    EXPECT_TRUE(Shown(board->maxRangeText));
    const float range = DataManager::atkRange();
    board->UpgradeRange();
    EXPECT_EQ(DataManager::atkRange(), range);
    EXPECT_EQ(T(ui->atkRangeText), "12");
}

TEST_F(StatBoard, CapsShownWhenThePanelStarts) {
    DataManager::atkSpeed(0.2f);
    DataManager::atkRange(12.0f);
    // One step below the cap of 8, as the counterpart to the two stats stored on their caps.
    DataManager::walkSpd(7.9f);
    UpgradeManager* board = Open();
    EXPECT_TRUE(Shown(board->maxASText));
    EXPECT_TRUE(Shown(board->maxRangeText));
    EXPECT_FALSE(Shown(board->maxSpdText));
    EXPECT_EQ(board->imageSpd->color.a, 1.0f);
}

TEST_F(StatBoard, HitPointsAtTheirCapRefuseWhateverTheBalance) {
    DataManager::isEnglish(true);
    // A step would lead to about 8.24e18, which still fits below 2^63, so the refusal comes from
    // the cap and not from the number range. At this size doubles lie 1,024 apart, so the added 50
    // disappears in the announced step.
    DataManager::hp(8e18);
    DataManager::crystal(1e300);
    UpgradeManager* board = Open();
    // The growth factor is the widened single-precision 1.03.
    EXPECT_EQ(T(board->upgradeHpText), "Increase 2.39999771118164E+17 HP");
    board->UpgradeHP();
    EXPECT_EQ(DataManager::hp(), 8e18);
    EXPECT_EQ(DataManager::crystal(), 1e300);
}

TEST_F(StatBoard, StepsPastTheThirtyTwoBitRangeAreRefusedBeforePaying) {
    DataManager::isEnglish(true);
    UpgradeManager* board = Open();
    DataManager::crystal(1e9);
    // 2,126,000,000 x 1.01 stays below 2^31 - 1; the next step would not.
    DataManager::def(2'126'000'000);
    DataManager::atk(5'000'000'000'000);  // restored from a record beyond any step
    board->UpgradeATK();
    EXPECT_EQ(DataManager::atk(), 5'000'000'000'000);
    EXPECT_EQ(DataManager::atkUpgradeNum(), 0);
    EXPECT_EQ(DataManager::crystal(), 1e9);

    // In single precision: 2,126,000,000 x 1.01 = 2,147,260,032, plus 5.
    board->UpgradeDEF();
    // Single-precision values of this size lie 128 apart, and 2,147,260,032 is a multiple of 128.
    // The sum ending in 37 shows that the 5 is added after the product, outside single precision.
    EXPECT_EQ(DataManager::def(), 2'147'260'037);
    const double balance = DataManager::crystal();
    // The next step is announced at its true size (2,168,732,672 + 5 - 2,147,260,037) but refused.
    EXPECT_EQ(T(board->upgradeDefText), "Increase 21472640 DEF");
    board->UpgradeDEF();
    EXPECT_EQ(DataManager::def(), 2'147'260'037);
    EXPECT_EQ(DataManager::crystal(), balance);
    // The accepted step counts, the refused one does not.
    EXPECT_EQ(DataManager::defUpgradeNum(), 1);
}

// Tests the step functions without a world. A refused step gives an empty result: 2,140,000,000 x
// 1.01 passes the upper limit, and -3,000,000,000 lies below the lower one from the start.
TEST(LinearStep, RefusesOnlyWhatPassesTheRange) {
    EXPECT_EQ(NextLinearStat(5, 1.01f, 5), 10);
    EXPECT_EQ(NextLinearStat(50, 1.01f, 5), 55);
    EXPECT_FALSE(NextLinearStat(2'140'000'000, 1.01f, 5));
    EXPECT_FALSE(NextLinearStat(-3'000'000'000, 1.01f, 5));
    EXPECT_EQ(LinearStepSize(5, 1.01f, 5), 5);
    EXPECT_EQ(LinearStepSize(55, 1.01f, 5), 6);
}

}  // namespace
}  // namespace lobby
