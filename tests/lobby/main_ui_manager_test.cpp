/*
 * Checks how the main screen turns numbers into text: grouping, shortening, gear bonuses,
 * discounts and the two languages. The fixture supplies the text fields and no panel is opened, so
 * tests call the update methods directly or go through DataManager setters. Ownership and store
 * counts are read when an update runs, so they must be set before it.
 */
#include "lobby/main_ui_manager.h"

#include <gtest/gtest.h>

#include "state/data_manager.h"
#include "tests/lobby/lobby_panel_fixture.h"

namespace lobby {
namespace {

using state::DataManager;

// The lobby's main screen with every number text in place.
class LobbyTexts : public testing::LobbyPanel {};

// isEng is set by hand, as no frame has run the start-up; InitializeStat then paints all the texts
// in one call.
TEST_F(LobbyTexts, DefaultStateAsTheLobbyPaintsIt) {
    ui->isEng = true;
    ui->InitializeStat();
    EXPECT_EQ(T(ui->hpText), "100");
    EXPECT_EQ(T(ui->atkText), "20+(0)");
    EXPECT_EQ(T(ui->defText), "5+(0)");
    EXPECT_EQ(T(ui->atkSpeedText), "1-(0.05)");
    EXPECT_EQ(T(ui->atkRangeText), "6");
    EXPECT_EQ(T(ui->walkSpdText), "5+(0)");
    EXPECT_EQ(T(ui->criChanceText), "10+(20)%");
    EXPECT_EQ(T(ui->criDmgText), "200+(0)%");
    EXPECT_EQ(T(ui->penetranteText), "0+(0)%");
    EXPECT_EQ(T(ui->crystalText), "1,000");
    EXPECT_EQ(T(ui->crystalText2), "1,000");
    EXPECT_EQ(T(ui->cosmicText), "");
    EXPECT_EQ(T(ui->HpCostText), "100");
    EXPECT_EQ(T(ui->CrtAirDroneAtkText), "Current : 50%");
}

// The two crystal texts differ. The first keeps four digits, so 12345 loses its last digit and
// becomes 1,234A, and the second shows the whole number but is empty at 0.
TEST_F(LobbyTexts, CurrenciesAndCrystals) {
    ui->UpdateCrystalText(0);
    EXPECT_EQ(T(ui->crystalText), "0");
    EXPECT_EQ(T(ui->crystalText2), "");
    ui->UpdateCrystalText(12345);
    EXPECT_EQ(T(ui->crystalText), "1,234A");
    EXPECT_EQ(T(ui->crystalText2), "12,345");
    ui->UpdateCrystalText(999);
    EXPECT_EQ(T(ui->crystalText) + "/" + T(ui->crystalText2), "999/999");
    ui->UpdateSteelText(-1234);
    EXPECT_EQ(T(ui->steelText), "-1,234");
}

// Bonuses usually stand in parentheses beside the value passed in, but the pistol raises the
// critical damage itself, from 250 to 264.
TEST_F(LobbyTexts, GearBonusesAreReadAtTheCall) {
    DataManager::ownMechRifle(true);
    DataManager::additionDamage(95);
    ui->UpdateAtkText(20);
    EXPECT_EQ(T(ui->atkText), "20+(104)");
    DataManager::ownMechPistol(true);
    ui->UpdateCriticalDmg(250);
    EXPECT_EQ(T(ui->criDmgText), "264+(0)%");
    DataManager::ownGun(true);
    ui->UpdateAtkSpeedText(1);
    EXPECT_EQ(T(ui->atkSpeedText), "1-(0.15)");
    ui->UpdateAtkSpeedText(0.47f);
    EXPECT_EQ(T(ui->atkSpeedText), "0.47-(0.15)");
}

// Halves go to the even number: 175 x 0.9 = 157.5 gives 158, 125 x 0.9 = 112.5 gives 112, and 125
// x 0.7 = 87.5 gives 88.
TEST_F(LobbyTexts, LabPricesWithCosmicStores) {
    struct Case {
        int stores, price;
        const char* text;
    };
    for (Case c : {Case{0, 250, "250"}, Case{1, 175, "158"}, Case{1, 125, "112"}, Case{3, 125, "88"},
                   Case{2, 0, "0"}}) {
        DataManager::cosmicStore(c.stores);
        ui->UpdateDroneAtkText(c.price);
        EXPECT_EQ(T(ui->AirDroneAtkText), c.text) << c.stores << " " << c.price;
    }
}

// Multipliers combine into one percentage, here 1.3 x 1.2 = 156%.
TEST_F(LobbyTexts, CurrentSupportUnitValues) {
    ui->isEng = true;
    DataManager::ownDroneAmp(true);
    DataManager::ownDroneBojo(true);
    ui->UpdateCurrentDroneAtk(50);
    EXPECT_EQ(T(ui->CrtAirDroneAtkText), "Current : 50% *156%");
    DataManager::ownDroneAmp(false);
    DataManager::ownPlasmaSuit(true);
    ui->UpdateCurrentTankAtk(500);
    EXPECT_EQ(T(ui->CrtTankAtkText), "Current : 500% * 200%");
    DataManager::ownMissileBojo(true);
    ui->UpdateCurrentBomberRange(1);
    EXPECT_EQ(T(ui->CrtBomberRangeText), "Current : 1(+3)");
    ui->isEng = false;
    ui->UpdateCurrentBomberRange(1);
    EXPECT_EQ(T(ui->CrtBomberRangeText), "현재 : 1+(+3)");
    ui->UpdateCurrentDroneAS(0.5f);
    EXPECT_EQ(T(ui->CrtAirDroneSpdText), "현재 : 0.5-(0.01)");
}

// No update method is called here; the setters repaint the screen themselves. Two digits are cut
// from 123456, which moves the letter on to B.
TEST_F(LobbyTexts, PriceSettersRefreshTheLobbyWithTheStoredValue) {
    DataManager::hpCost(153);
    EXPECT_EQ(T(ui->HpCostText), "153");
    DataManager::walkSpdCost(123456);
    EXPECT_EQ(T(ui->WalkCostText), "1,234B");
}

}  // namespace
}  // namespace lobby
