/*
 * Checks the lab panel's purchases, previews and caps by setting stored values, opening the panel
 * and comparing what DataManager holds and what the texts show afterwards. Stored values go in
 * before Open, because the panel paints its lines when it starts; values changed later show after
 * a press or after the panel is shown again. Purchases go either through the upgrade methods or
 * through button presses by path. Prices and current values are read from the main screen's texts
 * in ui, while next-step texts and cap markers belong to the panel in lab.
 */
#include "lobby/lab_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "engine/math/color.h"
#include "scenes/lobby/shop_panels.h"
#include "tests/lobby/lobby_panel_fixture.h"

namespace lobby {
namespace {

using state::DataManager;

// Open must run before a test uses lab, which is null until then. Opening again destroys the
// earlier panel, so older copies of the pointer must not be kept.
class Lab : public testing::LobbyPanel {
  protected:
    LABManager* Open() { return lab = LobbyPanel::Open<LABManager>(scenes::BuildLabPanel, "labMenu"); }
    bool PressOp(const std::string& name) { return Press("LABManager/" + name); }
    static bool Shown(const LABManager::ObjectRef& marker) { return marker->ActiveSelf(); }

    LABManager* lab = nullptr;
};

// Each cosmic store takes 10% off the charge, but the stored price stays undiscounted. With one
// store the first step costs 90 rather than 100, so a balance of 89 changes nothing and 90 is
// spent to zero. The stored price then grows from 100 to 150, which is shown as 135.
TEST_F(Lab, StoreDiscountOnUpgradePrices) {
    DataManager::ownAirDrone(true);
    DataManager::cosmicStore(1);
    DataManager::cosmic(89);
    Open();
    EXPECT_EQ(T(ui->AirDroneAtkText), "90");
    EXPECT_EQ(T(ui->MedicHealText), "158");  // 157.5 goes to the even 158
    lab->UpgradeDroneAtk();
    EXPECT_EQ(DataManager::airDroneAtk(), 50);
    EXPECT_EQ(DataManager::cosmic(), 89);

    DataManager::cosmic(90);
    lab->UpgradeDroneAtk();
    EXPECT_EQ(DataManager::airDroneAtk(), 55);
    EXPECT_EQ(DataManager::cosmic(), 0);
    EXPECT_EQ(DataManager::airAtkCost(), 150);  // the step grows the stored price
    EXPECT_EQ(T(ui->AirDroneAtkText), "135");
    EXPECT_EQ(T(ui->CrtAirDroneAtkText), "현재 : 55%");
}

// Out-of-range stored values fall back to defaults when a price is worked out. The -500 is charged
// as 100, leaving 900, and the next price grows from that 100 to 150 rather than from the negative
// value. With 20 stores the tank step costs its full 200, leaving 700.
TEST_F(Lab, ADamagedPriceOrStoreLevelIsChargedAsItsDefault) {
    DataManager::ownAirDrone(true);
    DataManager::ownTankDrone(true);
    DataManager::airAtkCost(-500);  // below its starting price of 100
    DataManager::cosmic(1000);
    Open();
    lab->UpgradeDroneAtk();
    EXPECT_EQ(DataManager::cosmic(), 900);
    EXPECT_EQ(DataManager::airAtkCost(), 150);
    DataManager::cosmicStore(20);  // past the five stores that can be built: no discount
    lab->UpgradeTankAtk();
    EXPECT_EQ(DataManager::cosmic(), 700);
}

// The toggle makes one press buy up to ten steps, each at its own rising price. From 500 the steps
// cost 100, 150 and 200, leaving 50, which cannot pay the next 250. Three steps of 5 take the
// attack from 50 to 65, and the text then offers 70.
TEST_F(Lab, TenTimesDroneAttackStopsWithTheBalance) {
    DataManager::isEnglish(true);
    DataManager::ownAirDrone(true);
    DataManager::cosmic(500);
    Open();
    EXPECT_EQ(T(lab->upgradeDroneAtkText), "Increase Character's ATK*\n55%");
    ASSERT_TRUE(SetToggle("LABManager/tenToggle", true));
    ASSERT_TRUE(PressOp("droneAtkBtn"));
    EXPECT_EQ(DataManager::airDroneAtk(), 65);  // 100 + 150 + 200 paid
    EXPECT_EQ(DataManager::cosmic(), 50);
    EXPECT_EQ(DataManager::airAtkCost(), 250);
    EXPECT_EQ(T(lab->upgradeDroneAtkText), "Increase Character's ATK*\n70%");
    EXPECT_EQ(T(ui->cosmicText), "50");
}

TEST_F(Lab, DroneIntervalInThirteenPurchases) {
    DataManager::isEnglish(true);
    DataManager::ownAirDrone(true);
    DataManager::cosmic(1'000'000);
    Open();
    std::vector<std::string> texts{T(lab->upgradeDroneAtkSpdText)};
    for (int i = 0; i < 13; ++i) {
        ASSERT_TRUE(PressOp("droneAsBtn"));
        texts.push_back(T(lab->upgradeDroneAtkSpdText));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "Reduced to Delay 0.47", "Reduced to Delay 0.44", "Reduced to Delay 0.41",
                         "Reduced to Delay 0.38", "Reduced to Delay 0.35", "Reduced to Delay 0.32",
                         "Reduced to Delay 0.29", "Reduced to Delay 0.26", "Reduced to Delay 0.23",
                         "Reduced to Delay 0.2", "Reduced to Delay 0.17", "Reduced to Delay 0.14",
                         "Reduced to Delay 0.1", "Maximum Attack Delay (0.1) "}));
    EXPECT_FLOAT_EQ(DataManager::airDroneDelay(), 0.1f);
    EXPECT_TRUE(Shown(lab->droneAsdroneText));
    EXPECT_EQ(lab->droneAsMaxImg->color.a, 0.6f);
    EXPECT_EQ(T(ui->CrtAirDroneSpdText), "Current : 0.1");

    // A press at the cap must cost nothing and leave the price as it was. Thirteen steps of 50 on
    // the starting 100 make that price 750.
    const std::int64_t balance = DataManager::cosmic();
    const std::int32_t price = DataManager::airSpdCost();
    EXPECT_EQ(price, 100 + 13 * 50);
    lab->UpgradeDroneAS();
    EXPECT_EQ(DataManager::cosmic(), balance);
    EXPECT_EQ(DataManager::airSpdCost(), price);
    EXPECT_FLOAT_EQ(DataManager::airDroneDelay(), 0.1f);
}

// Runs three lines through the same loop, using member pointers to pick the upgrade, text and
// marker. firstText is read after one purchase, so it already previews the second: the tank goes
// from 2.0 to 1.95 and the text offers 1.9.
TEST_F(Lab, IntervalLinesReachTheirCaps) {
    struct Line {
        const char* name;
        void (LABManager::*upgrade)();
        float (*interval)();
        int purchases;
        float last;
        LABManager::TextRef LABManager::*text;
        const char* firstText;
        const char* lastText;
        LABManager::ObjectRef LABManager::*marker;
    };
    const Line lines[] = {
        {"vehicle", &LABManager::UpgradeTankAS, DataManager::tankDelay, 30, 0.5f,
         &LABManager::upgradeTankAtkSpdText, "Reduced to Delay 1.9", "Maximum Attak Delay (0.5) ",
         &LABManager::tankAsMaxText},
        {"heal", &LABManager::UpgradeHealSpd, DataManager::medicDelay, 34, 0.3f,
         &LABManager::upgradeHealSpdText, "Reduced to Healing Delay1.9", "Maximum Healing Delay (0.3) ",
         &LABManager::asMaxText},
        {"bomber", &LABManager::UpgradeBomberAS, DataManager::bombDelay, 30, 2.0f,
         &LABManager::upgradeAtkSpdText, "Reduced to Delay 4.8", "Maximum Attack Delay (2.0) ",
         &LABManager::bombAsMaxText},
    };
    DataManager::isEnglish(true);
    DataManager::ownTankDrone(true);
    DataManager::ownMedic(true);
    DataManager::ownBomber(true);
    DataManager::cosmic(100'000'000);
    LABManager& panel = *Open();
    for (const Line& l : lines) {
        SCOPED_TRACE(l.name);
        int bought = 0;
        // Forty tries exceed the longest line of 34 purchases, so a line that never stopped would
        // show up as a wrong count. An unchanged balance marks a refused purchase, and the large
        // starting sum keeps lack of money from being the cause.
        for (int i = 0; i < 40; ++i) {
            const std::int64_t before = DataManager::cosmic();
            (panel.*l.upgrade)();
            if (DataManager::cosmic() == before) break;
            if (++bought == 1) {
                EXPECT_EQ(T(lab->*l.text), l.firstText);
            }
            // The cap marker may appear with the last purchase but not before it.
            EXPECT_FALSE(Shown(lab->*l.marker) && bought < l.purchases);
        }
        EXPECT_EQ(bought, l.purchases);
        EXPECT_FLOAT_EQ(l.interval(), l.last);
        EXPECT_EQ(T(lab->*l.text), l.lastText);
        EXPECT_TRUE(Shown(lab->*l.marker));
    }
    EXPECT_EQ(T(ui->CrtTankSpdText), "Current : 0.5");
    EXPECT_EQ(T(ui->CrtMedicDelayText), "Current : 0.3");
    EXPECT_EQ(T(ui->CrtBomberSpdText), "Current : 2");
}

// The texts and markers must come right from stored values alone, with no purchase made. An
// interval of 0.14 still has one step left to 0.1, so its marker stays hidden, whereas 0.5 and
// range 6 are already at their caps.
TEST_F(Lab, CappedLinesShownWhenThePanelStarts) {
    DataManager::isEnglish(false);
    DataManager::airDroneDelay(0.14f);
    DataManager::tankDelay(0.5f);
    DataManager::bombRange(6);
    DataManager::medicSpd(8);
    Open();
    EXPECT_EQ(T(lab->upgradeDroneAtkSpdText), "공격 딜레이 0.1로 감소");
    EXPECT_FALSE(Shown(lab->droneAsdroneText));
    EXPECT_EQ(T(lab->upgradeTankAtkSpdText), "공격 딜레이 최대치 (0.5) ");
    EXPECT_TRUE(Shown(lab->tankAsMaxText));
    EXPECT_EQ(T(lab->upgradeAtkRangeText), "폭발 범위 최대치 (6) ");
    EXPECT_TRUE(Shown(lab->rangeMaxText));
    EXPECT_EQ(lab->rangeImg->color.a, 0.6f);
    EXPECT_EQ(T(lab->upgradeMedicSpdText), "의료 드론 이동속도 9로 증가");
    EXPECT_EQ(T(lab->upgradeHealSpdText), "의료 드론 치유 딜레이 1.95로 감소");
    EXPECT_EQ(T(lab->upgradeHealText), "치유량 캐릭터 방어력의 55%로 증가");
}

// The range starts one step below its cap of 6, so the first call pays 300 and the second pays
// nothing.
TEST_F(Lab, CountedLinesStopAtTheirCaps) {
    DataManager::isEnglish(true);
    DataManager::ownBomber(true);
    DataManager::ownMedic(true);
    DataManager::bombRange(5);
    DataManager::cosmic(100'000);
    Open();
    EXPECT_EQ(T(lab->upgradeAtkRangeText), "Increase to range6");
    lab->UpgradeRange();
    EXPECT_EQ(DataManager::bombRange(), 6);
    EXPECT_EQ(T(lab->upgradeAtkRangeText), " Explosion range max (6) ");
    EXPECT_TRUE(Shown(lab->rangeMaxText));
    EXPECT_EQ(DataManager::bombRangeCost(), 600);
    EXPECT_EQ(DataManager::cosmic(), 100'000 - 300);
    lab->UpgradeRange();
    EXPECT_EQ(DataManager::bombRange(), 6);
    EXPECT_EQ(DataManager::cosmic(), 100'000 - 300);
    EXPECT_EQ(T(ui->CrtBomberRangeText), "Current : 6");

    // Five of these six calls buy a step, taking the speed from 4 to 9. The sixth is refused,
    // which is why the last two texts are equal and the price has grown by five steps of 200, not
    // six.
    std::vector<std::string> texts;
    for (int i = 0; i < 6; ++i) {
        lab->UpgradeMoveSpd();
        texts.push_back(T(lab->upgradeMedicSpdText));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Medical Drone Movement Speed \u200b\u200bincreased to 6",
                                               "Medical Drone Movement Speed \u200b\u200bincreased to 7",
                                               "Medical Drone Movement Speed \u200b\u200bincreased to 8",
                                               "Medical Drone Movement Speed \u200b\u200bincreased to 9",
                                               "Maximum Speed (9) ", "Maximum Speed (9) "}));
    EXPECT_EQ(DataManager::medicSpd(), 9);
    EXPECT_EQ(DataManager::medicSpdCost(), 200 + 5 * 200);
}

// A unit is bought once: with the bomber owned, another press leaves the 5000 untouched.
TEST_F(Lab, UnitPurchases) {
    DataManager::cosmic(1500);
    Open();
    ASSERT_TRUE(PressOp("BuyBomber"));
    EXPECT_TRUE(DataManager::ownBomber());
    EXPECT_EQ(DataManager::cosmic(), 0);
    EXPECT_TRUE(Shown(lab->ownBomber));
    EXPECT_EQ(lab->bomberImg->color, engine::Color::White().WithAlpha(engine::Color::ByteToUnit(150)));
    DataManager::cosmic(5000);
    ASSERT_TRUE(PressOp("BuyBomber"));
    EXPECT_EQ(DataManager::cosmic(), 5000);
    // Unit prices take no store discount.
    DataManager::cosmicStore(5);
    // Five stores would halve an upgrade price, so refusing 749 for a unit that costs 750 shows
    // that no discount is applied.
    DataManager::cosmic(749);
    ASSERT_TRUE(PressOp("BuyMedicDrone"));
    EXPECT_FALSE(DataManager::ownMedic());
    DataManager::cosmic(750);
    ASSERT_TRUE(PressOp("BuyMedicDrone"));
    EXPECT_TRUE(DataManager::ownMedic());
    EXPECT_EQ(T(ui->cosmicText), "");
}

// A preview is attack times the unit's percentage, divided by its interval. For the tank, 20 x
// 500% / 2.0 gives 50.
TEST_F(Lab, DamagePerSecondPreviews) {
    DataManager::isEnglish(true);
    Open();
    EXPECT_EQ(T(lab->currentDroneDps), "Current Damage Per Second : 20");
    EXPECT_EQ(T(lab->currentTankDps), "Current Damage Per Second : 50");
    EXPECT_EQ(T(lab->currentBomberDps), "Current Damage Per Second : 24");
    EXPECT_EQ(T(lab->currentHealAmount), "Current Heal Per Second : 1");  // 0.5 x 50 x 5 / 100

    // The base 20 from the interval 0.49, then 26, 31 and 62 after the three bonus steps.
    DataManager::ownDroneBojo(true);
    DataManager::ownDroneAmp(true);
    DataManager::ownPlasmaSuit(true);
    DataManager::ownHealAmp(true);
    DataManager::ownHealKit(true);
    DataManager::def(1);
    DataManager::isEnglish(false);
    // The ownership, defence and language changes above do not repaint the panel by themselves, so
    // it is hidden and shown to make it read them.
    lab->object().SetActive(false);
    lab->object().SetActive(true);  // shown again: the previews and the language are refreshed
    EXPECT_EQ(T(lab->currentDroneDps), "현재 초당 데미지 : 62");
    EXPECT_EQ(T(lab->currentTankDps), "현재 초당 데미지 : 130");
    // 0.25 rounds to 0: the prefix and an empty number, however it is multiplied.
    EXPECT_EQ(T(lab->currentHealAmount), "현재 초당 치유량 : ");
}

// Attack values change after the panel has painted, so the expected texts can only come from the
// press itself. The tank is not owned and nothing is charged, yet the preview becomes 40 x 600% /
// 2.0 = 120.
TEST_F(Lab, PressesOfAnUnownedLineStillRefreshTheirTexts) {
    DataManager::cosmic(100'000);
    Open();
    DataManager::atk(40);
    DataManager::tankAtk(600);
    lab->UpgradeTankAtk();
    EXPECT_EQ(DataManager::cosmic(), 100'000);
    EXPECT_EQ(DataManager::tankAtk(), 600);
    EXPECT_EQ(T(ui->CrtTankAtkText), "현재 : 600%");
    EXPECT_EQ(T(lab->currentTankDps), "현재 초당 데미지 : 120");
}

// Both the raised value and the raised price must fit in 32 bits, and this is checked before money
// is taken. The first half blocks on the attack value, the second on the stored price; the huge
// balance there rules out a refusal for lack of money.
TEST_F(Lab, SumsPastTheThirtyTwoBitRangeAreRefusedBeforePaying) {
    DataManager::ownTankDrone(true);
    DataManager::tankAtk(std::numeric_limits<std::int32_t>::max() - 10);
    DataManager::cosmic(1'000'000);
    Open();
    lab->UpgradeTankAtk();
    EXPECT_EQ(DataManager::tankAtk(), std::numeric_limits<std::int32_t>::max() - 10);
    EXPECT_EQ(DataManager::cosmic(), 1'000'000);
    DataManager::tankAtk(500);
    DataManager::tankSpdCost(std::numeric_limits<std::int32_t>::max() - 50);
    DataManager::cosmic(std::numeric_limits<std::int64_t>::max());
    lab->UpgradeTankAS();
    EXPECT_EQ(DataManager::tankDelay(), 2.0f);
    EXPECT_EQ(DataManager::cosmic(), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace lobby
