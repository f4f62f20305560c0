/*
 * Drives the special item shop through its buttons and its step methods, then compares the stored
 * state and the painted texts with expected values. The state lives in the static DataManager: a
 * test writes rubies, boss clears or stats there, opens the panel, and buys. A purchase writes
 * back to DataManager and to the lobby texts reached through ui. Owned flags and caps that the
 * starting panel should show have to be stored before Open, while balances and clear counters may
 * change under an open panel.
 */
#include "lobby/special_item_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "scenes/lobby/shop_panels.h"
#include "tests/lobby/lobby_panel_fixture.h"

namespace lobby {
namespace {

using state::DataManager;
using M = SpecialItemManager;

// Adds the shop panel to the lobby fixture. The helpers assume that Open has run, since it is what
// fills shop.
class ItemShop : public testing::LobbyPanel {
  protected:
    // Keeps the newest panel in shop and also returns it, so a second call moves shop on to the
    // new panel.
    M* Open() { return shop = LobbyPanel::Open<M>(scenes::BuildSpecialItemPanel, "specialItemMenu"); }
    // The result tells whether the press was delivered, not whether the shop sold something: the
    // tests expect true for refused purchases as well.
    bool PressOp(const std::string& name) { return Press("SpecialItemManager/" + name); }
    // Owned look of the armour, boots, gun and amp pictures: a grey tint with 100 in the three
    // colour bytes.
    static bool Grey(const M::ImageRef& image) {
        return image->color == engine::Color::FromBytes(100, 100, 100);
    }
    // Owned look of the other items, and the look of a capped stat: the picture stays white and
    // its alpha drops to byte 150.
    static bool Dimmed(const M::ImageRef& image) {
        return image->color == engine::Color::White().WithAlpha(engine::Color::ByteToUnit(150));
    }

    // Null until Open is called.
    M* shop = nullptr;
};

TEST_F(ItemShop, EveryItemWithItsGateAndPrice) {
    // The pointer types pick the overloads: owned takes no argument, so DataManager::ownArmor
    // resolves to the getter and not to the setter of the same name. label and picture are member
    // pointers, so the rows can be built before a panel exists and are applied to shop later.
    struct Case {
        const char* operation;
        bool (*owned)();
        void (*setClears)(std::int32_t);
        std::int32_t clears;  // 0: no gate
        std::int64_t price;   // 0: free
        M::TextRef M::*label;
        M::ImageRef M::*picture;
        bool grey;
    };
    // These lambdas capture nothing, so they convert to the plain function pointer in Case. The
    // empty one just fills the column, because rows with 0 clears skip the block that would call
    // it.
    auto none = [](std::int32_t) {};
    auto boss1 = [](std::int32_t v) { DataManager::worldBossClear(v); };
    auto boss1Hard = [](std::int32_t v) { DataManager::worldBossHardClear(v); };
    auto boss2 = [](std::int32_t v) { DataManager::worldBoss2Clear(v); };
    auto boss2Hard = [](std::int32_t v) { DataManager::worldBoss2HardClear(v); };
    // The gated rows share four clear counters. The loop sets the counter anew for each gated row,
    // so the order of the rows does not matter: BuyDroneAmp leaves 400 clears behind, and
    // BuyMechBoots, which needs 200, first goes back to 199.
    const Case cases[] = {
        {"BuyArmor", DataManager::ownArmor, none, 0, 15, &M::ownArmorText, &M::ownArmorImg, true},
        {"BuyBoots", DataManager::ownBoots, none, 0, 10, &M::ownBootText, &M::ownBootImg, true},
        {"BuyGun", DataManager::ownGun, none, 0, 30, &M::ownGunText, &M::ownGunImg, true},
        {"BuyAmp", DataManager::ownAmp, none, 0, 50, &M::ownAmpText, &M::ownAmpImg, true},
        {"BuyHelmet", DataManager::ownHelmet, boss1, 100, 1000, &M::owningHelmet, &M::helmetImg, false},
        {"BuyLightSword", DataManager::ownLightSword, boss1Hard, 50, 20000, &M::owningLightSword,
         &M::lightSwordImg, false},
        {"BuyLightBomb", DataManager::ownLightBomb, boss1Hard, 150, 0, &M::owningLightBomb, &M::lightBombImg,
         false},
        {"BuyTankBojo", DataManager::ownTankParts, boss1Hard, 200, 0, &M::owningTankParts, &M::tankPartsImg,
         false},
        {"BuyCommanderPistol", DataManager::ownPistol, boss1Hard, 350, 0, &M::owningPistol, &M::pistolImg,
         false},
        {"BuyCommanderRifle", DataManager::ownCommanderRifle, boss1Hard, 400, 0, &M::owningRifle,
         &M::rifleImg, false},
        {"BuyHealAmp", DataManager::ownHealAmp, none, 0, 25000, &M::ownHealAmp, &M::healAmpImg, false},
        {"BuyDroneAmp", DataManager::ownDroneAmp, boss2, 400, 5000, &M::owningDroneAmp, &M::droneAmpImg,
         false},
        {"BuyMechBoots", DataManager::ownMechBoots, boss2, 200, 2000, &M::owningMechBoots, &M::mechBootsImg,
         false},
        {"BuyMechSuit", DataManager::ownMechSuit, boss2, 300, 3000, &M::owningMechSuit, &M::mechSuitImg,
         false},
        {"BuyMissileBojo", DataManager::ownMissileBojo, boss2, 250, 4000, &M::owningMissileBojo,
         &M::missileBojoImg, false},
        {"BuyHealKit", DataManager::ownHealKit, boss2, 300, 8000, &M::ownHealKit, &M::healKitImg, false},
        {"BuyMechPistol", DataManager::ownMechPistol, boss2Hard, 400, 0, &M::owningMechPistol,
         &M::mechPistolImg, false},
        {"BuyMechRifle", DataManager::ownMechRifle, boss2Hard, 550, 0, &M::owningMechRifle, &M::mechRifleImg,
         false},
        {"BuyDroneBojo", DataManager::ownDroneBojo, boss2Hard, 600, 0, &M::owningDroneBojo, &M::dronebojoImg,
         false},
        {"BuyHealingRifle", DataManager::ownHealingRifle, boss2Hard, 500, 50000, &M::ownHealingRifle,
         &M::healRifleImg, false},
    };
    // One panel serves the whole table, so the gates, prices and owned flags must be read at the
    // moment of the press and not when the panel starts.
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.operation);
        // The gate is tested with ample rubies, so that the missing clear is the reason for the
        // refusal. For BuyHelmet: 99 clears and 1,000,000 rubies buy nothing and cost nothing,
        // then the counter is raised to 100 for the steps below.
        if (c.clears > 0) {
            c.setClears(c.clears - 1);
            DataManager::ruby(1'000'000);
            ASSERT_TRUE(PressOp(c.operation));
            EXPECT_FALSE(c.owned());
            EXPECT_EQ(DataManager::ruby(), 1'000'000);
            c.setClears(c.clears);
        }
        // One ruby short must be refused, for example 14 for the armour at 15. Free items skip
        // this, since their price minus one would be a negative balance.
        if (c.price > 0) {
            DataManager::ruby(c.price - 1);
            ASSERT_TRUE(PressOp(c.operation));
            EXPECT_FALSE(c.owned());
        }
        // Exactly the price (or nothing at all for a free item) buys it.
        DataManager::ruby(c.price);
        ASSERT_TRUE(PressOp(c.operation));
        EXPECT_TRUE(c.owned());
        EXPECT_EQ(DataManager::ruby(), 0);
        EXPECT_TRUE((shop->*c.label)->Enabled());
        EXPECT_TRUE(c.grey ? Grey(shop->*c.picture) : Dimmed(shop->*c.picture));
        // Owned: pressing again charges nothing.
        DataManager::ruby(100'000);
        // 100,000 rubies cover the dearest item, 50,000, so a second charge would go through and
        // show in the balance.
        ASSERT_TRUE(PressOp(c.operation));
        EXPECT_EQ(DataManager::ruby(), 100'000);
    }
}

TEST_F(ItemShop, ItemsRefreshTheLobbyTextsOfTheirBonus) {
    // Exactly the price of the armour, so the balance ends at 0 and the ruby text becomes empty.
    DataManager::ruby(15);
    Open();
    shop->BuyArmor();
    EXPECT_EQ(T(ui->defText), "5+(50000)");
    EXPECT_EQ(T(ui->rubyText), "");
    // 400 clears open both gates used below, 350 for the pistol and 400 for the rifle.
    DataManager::worldBossHardClear(400);
    // Paints a 7 that differs from the stored balance of 0. If a free purchase rewrote the ruby
    // text, the 7 would be gone.
    ui->UpdateRubyText(7);
    shop->BuyCommanderPistol();
    shop->BuyCommanderRifle();
    EXPECT_EQ(T(ui->criDmgText), "200+(3000)%");
    EXPECT_EQ(T(ui->atkText), "20+(1000000)");
    EXPECT_EQ(T(ui->rubyText), "7");  // free items leave the ruby text alone
}

// After a purchase every lobby text that shows the item's flag reads as a fresh lobby would
// paint it, not only the text the item is named for.
TEST_F(ItemShop, EveryTextShowingABoughtFlagIsWrittenAgain) {
    DataManager::additionDamage(95);  // so that the mech rifle's tenth shows
    // 1,000 clears pass the highest gate, 600, and a million rubies cover the 42,000 that the paid
    // items below cost together, so no purchase is refused for its gate or price.
    DataManager::worldBoss2Clear(1000);
    DataManager::worldBoss2HardClear(1000);
    DataManager::worldBossHardClear(1000);
    DataManager::ruby(1'000'000);
    // Paints the lobby from the values just stored. Without it the first snapshot could differ
    // from the later text because of the setup and not because of the purchase.
    ui->InitializeStat();
    Open();
    struct Case {
        std::function<void()> buy;
        // Points at the text handles of ui, so the same entry can be read before the purchase,
        // after it and after the repaint.
        std::vector<const M::TextRef*> texts;
    };
    // Purchases add up from row to row, and some rows share a text: the heal kit and the heal amp
    // both change CrtMedicHealText. That is why the loop takes a new snapshot for each row.
    const Case cases[] = {
        {[&] { shop->BuyMechPistol(); }, {&ui->criDmgText}},
        {[&] { shop->BuyMechRifle(); }, {&ui->atkText}},
        {[&] { shop->BuyDroneAmp(); }, {&ui->CrtAirDroneAtkText, &ui->CrtTankAtkText, &ui->CrtBomberAtkText}},
        {[&] { shop->BuyMissileBojo(); }, {&ui->CrtBomberAtkText, &ui->CrtBomberRangeText}},
        {[&] { shop->BuyHealKit(); }, {&ui->CrtMedicHealText}},
        {[&] { shop->BuyHealAmp(); }, {&ui->CrtMedicHealText}},
        {[&] { shop->BuyDroneBojo(); }, {&ui->CrtAirDroneAtkText, &ui->CrtAirDroneSpdText}},
        {[&] { shop->BuyTankBojo(); }, {&ui->CrtTankSpdText}},
        {[&] { shop->BuyLightBomb(); }, {&ui->CrtBomberSpdText}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        std::vector<std::string> before;
        for (const M::TextRef* text : c.texts) before.push_back(T(*text));
        c.buy();
        // Must be read before InitializeStat repaints the lobby; afterwards the repaint would be
        // compared with itself.
        std::vector<std::string> after;
        for (const M::TextRef* text : c.texts) after.push_back(T(*text));
        ui->InitializeStat();
        for (std::size_t t = 0; t < c.texts.size(); ++t) {
            EXPECT_EQ(after[t], T(*c.texts[t])) << "text " << t << " is stale";
            // Guards the check above: a text that does not depend on the flag would match the
            // repaint without having been written at all.
            EXPECT_NE(after[t], before[t]) << "text " << t << " shows the flag";
        }
    }
}

// Values are stored before Open because the paint at the start is what is tested. Critical chance
// sits on its cap of 50, while penetration at 69.9 is just below 70 and must not show the cap
// label.
TEST_F(ItemShop, OwnedItemsAndCapsPaintedWhenThePanelStarts) {
    DataManager::ownGun(true);
    DataManager::ownLightSword(true);
    DataManager::ownHealingRifle(true);
    DataManager::criticalPercent(50.0f);
    DataManager::penetrante(69.9f);
    Open();
    EXPECT_TRUE(shop->ownGunText->Enabled() && Grey(shop->ownGunImg));
    EXPECT_FALSE(shop->ownArmorText->Enabled());
    EXPECT_TRUE(shop->owningLightSword->Enabled() && Dimmed(shop->lightSwordImg));
    EXPECT_TRUE(shop->ownHealingRifle->Enabled() && Dimmed(shop->healRifleImg));
    EXPECT_TRUE(shop->criPercentMaxText->Enabled() && Dimmed(shop->criPercentImg));
    EXPECT_FALSE(shop->penetranteMaxText->Enabled());
}

// Ten steps are asked for at 10 rubies each, but 25 rubies pay for two. The chance gains 0.1 twice
// and ends at 10.2, and the 5 rubies left over stay.
TEST_F(ItemShop, TenTimesCriticalChanceStopsWithTheBalance) {
    DataManager::isEnglish(true);
    DataManager::ruby(25);
    Open();
    ASSERT_TRUE(SetToggle("SpecialItemManager/tenToggle", true));
    ASSERT_TRUE(PressOp("criChanceBtn"));
    EXPECT_FLOAT_EQ(DataManager::criticalPercent(), 10.2f);
    EXPECT_EQ(DataManager::ruby(), 5);
    EXPECT_EQ(T(shop->crtCriPercent), "Current 10.2%");
    EXPECT_EQ(T(ui->criChanceText), "10.2+(20)%");
    EXPECT_EQ(T(ui->rubyText), "5");
}

TEST_F(ItemShop, ChanceAndPenetrationStopAtTheirCaps) {
    // set and get are filled from the same overloaded name; the pointer type chooses the setter or
    // the getter.
    struct Line {
        void (*set)(float);
        float (*get)();
        const char* button;
        std::int64_t price;
        float last, capped;
        M::TextRef M::*capLabel;
        M::ImageRef M::*picture;
        M::TextRef M::*current;
        const char* currentText;
    };
    const Line lines[] = {
        {DataManager::criticalPercent, DataManager::criticalPercent, "criChanceBtn", 10, 49.9f, 50.0f,
         &M::criPercentMaxText, &M::criPercentImg, &M::crtCriPercent, "Current 50%"},
        {DataManager::penetrante, DataManager::penetrante, "peneBtn", 120, 69.9f, 70.0f,
         &M::penetranteMaxText, &M::penetranteImg, &M::crtPenetrate, "Current 70%"},
    };
    DataManager::isEnglish(true);
    for (const Line& l : lines) {
        SCOPED_TRACE(l.button);
        l.set(l.last);
        DataManager::ruby(1000);
        // Opened after the value is stored, so that the panel starts one step below the cap with
        // its label still off.
        M* s = Open();
        EXPECT_FALSE((s->*l.capLabel)->Enabled());
        ASSERT_TRUE(Press(std::string("SpecialItemManager/") + l.button));
        EXPECT_FLOAT_EQ(l.get(), l.capped);
        EXPECT_EQ(DataManager::ruby(), 1000 - l.price);
        // The cap shows at once, without reopening the panel.
        EXPECT_TRUE((s->*l.capLabel)->Enabled() && Dimmed(s->*l.picture));
        EXPECT_EQ(T(s->*l.current), l.currentText);
        const float capped = l.get();
        (l.price == 10 ? s->UpgradeCriChance() : s->UpgradePenetrante());
        EXPECT_EQ(l.get(), capped);
        EXPECT_EQ(DataManager::ruby(), 1000 - l.price);
    }
}

TEST_F(ItemShop, CriticalDamagePriceTextShowsThePricePaid) {
    DataManager::isEnglish(true);
    // A step adds 5, so this one lands on 10,000, where the price rises. The prices checked in
    // these tests fit 30 rubies per full 5,000 stored: 30 at 9,995, 60 at 10,000 and 90 at 15,000.
    DataManager::criticalDamage(9995);
    DataManager::ruby(1000);
    Open();
    EXPECT_EQ(T(shop->upCriDamageCost), "30");
    shop->UpgradeCriDamage();
    EXPECT_EQ(DataManager::criticalDamage(), 10000);
    EXPECT_EQ(DataManager::ruby(), 970);
    EXPECT_EQ(T(shop->upCriDamageCost), "30");  // although the next step costs 60
    EXPECT_EQ(T(shop->crtCriDmg), "Current 10,000%");
    EXPECT_EQ(T(ui->criDmgText), "10000+(0)%");
    shop->UpgradeCriDamage();
    EXPECT_EQ(DataManager::ruby(), 910);
    EXPECT_EQ(T(shop->upCriDamageCost), "60");
}

TEST_F(ItemShop, AdditionalDamagePrices) {
    DataManager::isEnglish(true);
    Open();
    EXPECT_EQ(T(shop->crtDmg), "Current ");  // the thousands text of 0 is empty
    EXPECT_EQ(T(shop->addDmgCostText), "100");
    struct Case {
        std::int32_t stored;
        std::int64_t price;
    };
    // The values stand on both sides of the two price limits: 100 below 1,000,000, 150 from there,
    // 200 from 1,500,000. They are stored behind the open panel, so the price has to follow the
    // stored value at the time of the step.
    for (Case c : {Case{999'500, 100}, Case{1'000'000, 150}, Case{1'499'500, 150}, Case{1'500'000, 200}}) {
        SCOPED_TRACE(c.stored);
        DataManager::additionDamage(c.stored);
        DataManager::ruby(1000);
        shop->UpgradeDamage();
        EXPECT_EQ(DataManager::ruby(), 1000 - c.price);
        EXPECT_EQ(DataManager::additionDamage(), c.stored + 500);
    }
    EXPECT_EQ(T(shop->addDmgCostText), "200");
    EXPECT_EQ(T(shop->crtDmg), "Current 1,500,500");
    EXPECT_EQ(T(ui->atkText), "20+(1500500)");

    // A panel opened on the stored values starts with the dearer prices.
    M* reopened = Open();
    EXPECT_EQ(T(reopened->addDmgCostText), "200");
    // The shop opened above has already painted its price, so a new panel is opened to show the
    // one for 15,000.
    DataManager::criticalDamage(15'000);
    EXPECT_EQ(T(Open()->upCriDamageCost), "90");
}

TEST_F(ItemShop, SumsPastTheThirtyTwoBitRangeAreRefusedBeforePaying) {
    DataManager::isEnglish(true);
    DataManager::ruby(1'000'000);
    // The two stats are placed so that a step would pass the maximum by exactly one: max - 4 + 5
    // and max - 499 + 500 both give max + 1.
    DataManager::criticalDamage(std::numeric_limits<std::int32_t>::max() - 4);
    DataManager::additionDamage(std::numeric_limits<std::int32_t>::max() - 499);
    Open();
    shop->UpgradeCriDamage();
    shop->UpgradeDamage();
    EXPECT_EQ(DataManager::criticalDamage(), std::numeric_limits<std::int32_t>::max() - 4);
    EXPECT_EQ(DataManager::additionDamage(), std::numeric_limits<std::int32_t>::max() - 499);
    EXPECT_EQ(DataManager::ruby(), 1'000'000);
    // The current values are rewritten all the same, as after any run of these two steps.
    EXPECT_EQ(T(shop->crtCriDmg), "Current 2,147,483,643%");
    EXPECT_EQ(T(shop->crtDmg), "Current 2,147,483,148");
    // One step below the limit still fits (its price is 30 x 429,497 - 30).
    DataManager::ruby(100'000'000);
    DataManager::criticalDamage(std::numeric_limits<std::int32_t>::max() - 5);
    shop->UpgradeCriDamage();
    EXPECT_EQ(DataManager::criticalDamage(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(DataManager::ruby(), 100'000'000 - 12'884'880);
}

TEST_F(ItemShop, RubyExchanges) {
    // One ruby short of the 100 that this button trades for a step.
    DataManager::ruby(99);
    Open();
    ASSERT_TRUE(PressOp("rubyToCos10Btn"));
    EXPECT_EQ(DataManager::ruby(), 99);
    EXPECT_EQ(DataManager::cosmic(), 0);

    DataManager::ruby(1);
    ASSERT_TRUE(PressOp("rubyToCosBtn"));
    EXPECT_EQ(DataManager::ruby(), 0);
    EXPECT_EQ(DataManager::cosmic(), 3000);
    EXPECT_EQ(DataManager::earnCosmic(), 3000);
    EXPECT_EQ(T(ui->cosmicText), "3,000");
    // The balance is 0 now, so the press is delivered but changes nothing.
    ASSERT_TRUE(PressOp("rubyToCosBtn"));
    EXPECT_EQ(DataManager::cosmic(), 3000);

    // Ten times: up to 10 or up to 1,000 rubies a press.
    ASSERT_TRUE(SetToggle("SpecialItemManager/tenToggle", true));
    // Ten steps of 100 take 1,000 rubies. The 250 left would pay for two more, but a press stops
    // at ten steps.
    DataManager::ruby(1250);
    ASSERT_TRUE(PressOp("rubyToCos10Btn"));
    EXPECT_EQ(DataManager::ruby(), 250);
    EXPECT_EQ(DataManager::cosmic(), 3000 + 3'000'000);
    ASSERT_TRUE(PressOp("rubyToCosBtn"));
    EXPECT_EQ(DataManager::ruby(), 240);
    EXPECT_EQ(DataManager::earnCosmic(), 3000 + 3'000'000 + 30'000);
    EXPECT_EQ(T(ui->rubyText), "240");

    // A damaged, negative balance buys nothing.
    DataManager::ruby(-5);
    shop->RubyToCosmic();
    EXPECT_EQ(DataManager::ruby(), -5);
}

}  // namespace
}  // namespace lobby
