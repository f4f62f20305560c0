/*
 * Opens the base scene with its HUD, build shop and upgrade shop, then checks what purchases do to
 * the stored values, the panel texts and the scene's models. The store is the shared state: tests
 * write it through DM, press shop methods directly and read back steel, levels and texts. Values
 * that a start text should show have to be stored before Open, because the panels paint themselves
 * while the scene starts. The price loops wipe the store and open a fresh scene for each case.
 */
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/present/audio_listener.h"
#include "modes/base_build_manager.h"
#include "modes/base_upgrade_manager.h"
#include "modes/def_in_game_ui_manager.h"
#include "scenes/base_panels.h"
#include "tests/modes/defence_fixture.h"

namespace modes {
namespace {

using P = state::PropertyId;

class BaseShops : public testing::DefenceScene {
  protected:
    // The base with its HUD and both shops, the shops opened.
    void Open() {
        defence = &StartBase();
        engine::Object* canvas = world.CreateObject("Canvas2");
        hudPanel = &scenes::BuildDefenceHud(world, canvas->transform());
        build = &scenes::BuildBaseBuildShop(world, canvas->transform());
        upgrade = &scenes::BuildBaseUpgradeShop(world, canvas->transform());
        build->object().SetActive(true);
        upgrade->object().SetActive(true);
        // Component starts run in the next frame, and the tests read the panel texts straight
        // after Open, so the activated panels get one more frame here.
        world.Frame(1.0f / 60);
    }
    static std::int32_t Int(P id) { return std::get<std::int32_t>(DM::Get(id)); }
    // Presses until the stored level stops moving; gives the steel it took.
    template <class Shop>
    static std::int64_t BuyWholeLine(Shop& shop, void (Shop::*press)(), P level) {
        // Far more than the dearest line costs (3,448,500), so a line ends at its cap and not for
        // lack of steel.
        const std::int64_t start = 100'000'000;
        DM::steel(start);
        // The bound keeps a level that never settles from hanging the test; it must stay above the
        // longest line, 475 purchases.
        for (int guard = 0; guard < 1000; ++guard) {
            const std::int32_t before = Int(level);
            (shop.*press)();
            // The final, refused press lies inside the measured span, so steel taken without
            // raising the level would show up in the total.
            if (Int(level) == before) break;
        }
        return start - DM::steel();
    }
    // The alpha is compared for exact equality, so the panel has to produce the very float that
    // ByteToUnit(100) gives.
    static bool Marked(const engine::Handle<engine::Image>& image, const engine::Handle<engine::Text>& text) {
        return image->color.a == engine::Color::ByteToUnit(100) && text->Enabled();
    }

    // All four are null until Open and are replaced by each further Open, so a reference kept from
    // an earlier one no longer means the current panel.
    DefenseManager* defence = nullptr;
    DefInGameUIManager* hudPanel = nullptr;
    BaseBuildManager* build = nullptr;
    BaseUpgradeManager* upgrade = nullptr;
};

TEST_F(BaseShops, HudShowsTheBaseFromItsStoredLevels) {
    engine::Prefs().SetInt("IsInGame", 1);
    Open();
    // The fallback 7 tells a missing key apart from a 0 written by the scene's start.
    EXPECT_EQ(engine::Prefs().GetInt("IsInGame", 7), 0);
    DefInGameUIManager& h = *hudPanel;
    const std::vector<std::string> zero = {
        "100", "0", "0", " Korrin Critical Damage 50%", " Korrin Critical Damage 500%", "2", "10", "3", "50"};
    const std::vector<std::string> shown = {h.baseHp->text,      h.baseFix->text,   h.ownTurret->text,
                                            h.turretAtk->text,   h.cannonAtk->text, h.turretAs->text,
                                            h.turretRange->text, h.cannonAs->text,  h.cannonReach->text};
    EXPECT_EQ(shown, zero);
    // Set after Open, since a scene start overwrites the language flag from the device's language.
    DM::isEnglish(false);
    // The expected texts follow from these levels: turret delay 2 - 36 x 0.05 = 0.2, cannon delay
    // 3 - 40 x 0.05 = 1, turret damage 50 + 1 x 5 = 55 percent.
    DM::baseHp(30);
    DM::baseTurretDelay(36);
    DM::baseCannonDelay(40);
    DM::baseTurretDmg(1);
    h.UpdateBaseInfo();
    EXPECT_EQ(h.baseHp->text, "1000");
    EXPECT_EQ(h.turretAs->text, "0.2");
    EXPECT_EQ(h.cannonAs->text, "1");
    EXPECT_EQ(h.turretAtk->text, " 코린 치명타 공격력의 55%");
    DM::baseHp(31);  // beyond what the shop sells: the default level
    h.UpdateBaseInfo();
    EXPECT_EQ(h.baseHp->text, "100");
    h.UpdateSteelText(0);
    EXPECT_EQ(h.steelText->text, "");
    h.UpdateSteelText(1234567);
    EXPECT_EQ(h.steelText->text, "1,234,567");
}

TEST_F(BaseShops, HudSwitchesChangeOnlyWhatTheirFlagAllows) {
    DM::mute(true);
    Open();
    DefInGameUIManager& h = *hudPanel;
    // The scene shows the stored state: with mute set the "on" button is the visible one.
    EXPECT_TRUE(h.muteOnBtn->ActiveSelf());
    EXPECT_FALSE(h.muteOffBtn->ActiveSelf());
    EXPECT_TRUE(h.vibeOnBtn->ActiveSelf());
    EXPECT_FALSE(h.vibeOffBtn->ActiveSelf());
    // A marker value: MuteOff sets 1, so finding 0.5 after the next press shows that MuteOn
    // returned without touching the listener.
    engine::AudioListener::SetVolume(0.5f);
    h.MuteOn();  // already muted
    EXPECT_EQ(engine::AudioListener::Volume(), 0.5f);
    h.VibeOff();  // vibration already off
    EXPECT_TRUE(h.vibeOnBtn->ActiveSelf());
    h.MuteOff();
    EXPECT_FALSE(DM::mute());
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
    EXPECT_TRUE(h.muteOffBtn->ActiveSelf());
    h.VibeOn();
    EXPECT_TRUE(DM::vibe());
    EXPECT_TRUE(h.vibeOffBtn->ActiveSelf());
    EXPECT_FALSE(h.vibeOnBtn->ActiveSelf());
}

TEST_F(BaseShops, OneTimeBuildingsTakeTheirPriceShowTheirModelAndUnlockTheirUpgrade) {
    // One below the tower's price of 5000, yet more than the first upgrade's 500, so only the
    // missing tower can stop the upgrade press below.
    DM::steel(4999);
    Open();
    engine::Object* tower = world.CreateObject("tower");
    tower->SetActive(false);
    build->blueRubyTowerObj = tower;
    build->BlueTowerUpgrade();  // the tower is not owned yet
    build->BuildBlueTower();    // one steel short
    EXPECT_FALSE(DM::ownBlueRubyTower());
    EXPECT_EQ(DM::steel(), 4999);
    // A balance equal to the price is enough: 5000 - 5000 leaves 0.
    DM::steel(5000);
    build->BuildBlueTower();
    EXPECT_TRUE(DM::ownBlueRubyTower());
    EXPECT_EQ(DM::steel(), 0);
    EXPECT_EQ(hudPanel->steelText->text, "");
    EXPECT_TRUE(tower->ActiveSelf());
    EXPECT_TRUE(Marked(build->ownBlueImg, build->ownBlueText));
    DM::steel(500);
    build->BlueTowerUpgrade();
    EXPECT_EQ(DM::blueRubyTowerUpgrade(), 1);
    EXPECT_EQ(build->currentTowerUp->text, "Current : 25");
    EXPECT_EQ(build->towerUpCost->text, "650");
}

TEST_F(BaseShops, FullBuildingLinesCostWhatTheyShouldAndStopAtTheirCaps) {
    struct Case {
        const char* what;
        void (BaseBuildManager::*buy)();
        void (BaseBuildManager::*own)();
        P level;
        std::int64_t total;  // the building included
        std::int32_t cap;
        std::string capPrice;
        engine::Handle<engine::Text> BaseBuildManager::*price;
    };
    using B = BaseBuildManager;
    // For the tower, the building costs 5000 and its 16 levels cost 500, 650 and so on up to 2750,
    // together 26,000, which gives 31,000. The price text then holds 2750 + 150 = 2900, although
    // no further level can be bought.
    const Case cases[] = {
        {"tower", &B::BlueTowerUpgrade, &B::BuildBlueTower, P::blueRubyTowerUpgrade, 31000, 16, "2900",
         &B::towerUpCost},
        {"station", &B::CosmicStationUpgrade, &B::BuildCosmicStation, P::cosmicStationUpgrade, 45000, 15,
         "4500", &B::cosmicStationUpCost},
        {"lab", &B::MysticLabUp, &B::BuildMysticLab, P::mysticLabUpgrade, 82500, 15, "8500",
         &B::mysticLabUpCost},
        {"cosmic stores", &B::BuildCosmicStore, nullptr, P::cosmicStore, 55000, 5, "20000",
         &B::cosmicStoreCost},
        {"mystic stores", &B::BuildMysticStore, nullptr, P::mysticStore, 100000, 5, "35000",
         &B::mysticStoreCost},
        {"weapon lab", &B::BuildWeaponLab, nullptr, P::weaponLab, 22500, 2, "22500", &B::weaponLabCost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store->DeleteAll();
        Open();
        std::int64_t total = 0;
        // Buying the building leaves the upgrade level at 0, so BuyWholeLine stops after that one
        // press and returns the building's price alone.
        if (c.own) total += BuyWholeLine(*build, c.own, c.level);
        total += BuyWholeLine(*build, c.buy, c.level);
        EXPECT_EQ(total, c.total);
        EXPECT_EQ(Int(c.level), c.cap);
        EXPECT_EQ((build->*c.price)->text, c.capPrice);
        // The panel repaints the same from the stored values when it opens again.
        build->object().SetActive(false);
        (build->*c.price)->text.clear();
        // The text was emptied while the panel was closed, so a match can only come from a repaint
        // on opening.
        build->object().SetActive(true);
        EXPECT_EQ((build->*c.price)->text, c.capPrice);
    }
}

TEST_F(BaseShops, BuildingPanelTextsInBothLanguages) {
    Open();
    EXPECT_EQ(build->currentTowerUp->text, "Current : 20");
    EXPECT_EQ(build->CurrentCosmicStationUp->text, "Current : x1.5");
    EXPECT_EQ(build->currentMysticLabUp->text, "Current : x1.5");
    EXPECT_EQ(build->currentCosmicStore->text, "Current : x0(0%)");
    EXPECT_EQ(build->currentWeaponLab->text, "Current : 0 Level");
    for (int i = 0; i < 5; ++i) {
        auto* model = world.CreateObject("cosmicStore");
        model->SetActive(false);
        build->cosmicStoreObj.emplace_back(model);
    }
    DM::steel(100'000);
    for (int i = 0; i < 5; ++i) build->BuildCosmicStore();
    EXPECT_EQ(build->currentCosmicStore->text, "Current : x5(50%)");
    EXPECT_TRUE(Marked(build->cosmicStoreImg, build->comsicStoreMax));
    for (const auto& model : build->cosmicStoreObj) EXPECT_TRUE(model->ActiveSelf());

    store->DeleteAll();
    // Needed before Open: the scene start turns the device's language into the flag that picks the
    // texts.
    DeviceLanguage("Korean");
    DM::ownCosmicStation(true);
    DM::cosmicStationUpgrade(1);
    DM::mysticStore(2);
    DM::weaponLab(2);
    Open();
    EXPECT_EQ(build->CurrentCosmicStationUp->text, "현재 : x1.6");
    EXPECT_EQ(build->currentMysticStore->text, "현재 : 2개 (20%)");
    EXPECT_EQ(build->currentWeaponLab->text, "현재 : 레벨 2");
    EXPECT_TRUE(Marked(build->weaponLabImg, build->weaponLabDone));
    EXPECT_TRUE(Marked(build->ownCosmicStationImg, build->ownCosmicStationText));
    // A stored level no purchase reaches reads as none, in its price as in its text.
    store->DeleteAll();
    // The line ends at 5, so 40 falls back to the price of the first store.
    DM::cosmicStore(40);
    Open();
    EXPECT_EQ(build->cosmicStoreCost->text, "5000");
}

TEST_F(BaseShops, FullUpgradeLinesCostWhatTheyShouldAndStopAtTheirCaps) {
    struct Case {
        const char* what;
        void (BaseUpgradeManager::*buy)();
        P level;
        std::int64_t total;
        std::int32_t cap;
        std::string capPrice;
        engine::Handle<engine::Text> BaseUpgradeManager::*price;
    };
    using U = BaseUpgradeManager;
    // Base HP shows how a row is derived: its 30 prices run 100, 120 and so on up to 680 and add
    // up to 11,700, and the text ends on the next one, 700. Repair runs 200, 300 and so on up to
    // 1100, which makes 6500, and ends on 1200.
    const Case cases[] = {
        {"base hp", &U::UpgradeBaseHP, P::baseHp, 11700, 30, "700", &U::hpCost},
        {"repair", &U::UpgradeBaseFix, P::baseFix, 6500, 10, "1200", &U::fixCost},
        {"turrets", &U::BuyDefenseTurret, P::baseTurret, 4000, 2, "5000", &U::turretCost},
        {"turret damage", &U::UpgradeTurretAtk, P::baseTurretDmg, 1556100, 390, "7900", &U::atkCost},
        {"turret delay", &U::UpgradeAS, P::baseTurretDelay, 16200, 36, "820", &U::asCost},
        {"turret reach", &U::UpgradeRange, P::baseTurretRange, 8500, 25, "600", &U::rangeCost},
        {"cannon damage", &U::CannonAtkUp, P::baseCannonDmg, 3448500, 475, "14400", &U::cannonAtkCost},
        {"cannon delay", &U::CannonAsUp, P::baseCannonDelay, 29400, 40, "1350", &U::cannonAsCost},
        {"cannon reach", &U::CannonReachUp, P::baseCannonReach, 17550, 30, "1050", &U::cannonReachCost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store->DeleteAll();
        // The cannon's three lines refuse presses without the cannon, and the wipe has just
        // removed it, so it is stored again for each case.
        DM::baseCannon(true);
        Open();
        EXPECT_EQ(BuyWholeLine(*upgrade, c.buy, c.level), c.total);
        EXPECT_EQ(Int(c.level), c.cap);
        EXPECT_EQ((upgrade->*c.price)->text, c.capPrice);
    }
}

TEST_F(BaseShops, BaseHpLineShowsItsMarkerWithTheLastPurchase) {
    Open();
    // Exactly the price of the first 29 levels, as the last one costs 680. The marker must still
    // be off at level 29.
    DM::steel(11700 - 680);
    for (int i = 0; i < 29; ++i) upgrade->UpgradeBaseHP();
    EXPECT_EQ(DM::steel(), 0);
    EXPECT_FALSE(upgrade->maxHpText->Enabled());
    DM::steel(680);
    upgrade->UpgradeBaseHP();
    EXPECT_EQ(DM::baseHp(), 30);
    EXPECT_TRUE(Marked(upgrade->hpImg, upgrade->maxHpText));
    EXPECT_EQ(upgrade->currentHpText->text, "Current 1000");
    EXPECT_EQ(hudPanel->baseHp->text, "1000");
    DM::steel(10'000);
    upgrade->UpgradeBaseHP();
    EXPECT_EQ(DM::steel(), 10'000);
}

TEST_F(BaseShops, CannonNeedsTheWeaponLabAndItsLinesNeedTheCannon) {
    Open();
    // Enough for all the presses below, so they are refused for the missing cannon or weapon lab
    // and not for the price.
    DM::steel(100'000);
    upgrade->CannonAtkUp();
    upgrade->CannonAsUp();
    upgrade->CannonReachUp();
    upgrade->BuyCannon();  // weapon lab below level 1
    EXPECT_EQ(DM::steel(), 100'000);
    EXPECT_FALSE(DM::baseCannon());
    // The turret's lines need no turret.
    upgrade->UpgradeTurretAtk();
    EXPECT_EQ(DM::baseTurretDmg(), 1);
    // Written to the store with the shop already open. BuyCannon accepts it, so the requirement is
    // read at the press and not kept from the start.
    DM::weaponLab(1);
    upgrade->BuyCannon();
    EXPECT_TRUE(DM::baseCannon());
    EXPECT_EQ(DM::steel(), 100'000 - 100 - 2500);
    EXPECT_TRUE(Marked(upgrade->cannonImg, upgrade->maxCannon));
    EXPECT_TRUE(defence->baseCannon->ActiveSelf());
    upgrade->BuyCannon();
    EXPECT_EQ(DM::steel(), 100'000 - 100 - 2500);
    upgrade->CannonAsUp();
    EXPECT_EQ(upgrade->currentCannonAs->text, "Current : 2.95");
}

TEST_F(BaseShops, TurretsAppearAsTheyAreBought) {
    Open();
    DM::steel(4000);
    upgrade->BuyDefenseTurret();
    EXPECT_TRUE(defence->baseTurret[0]->ActiveSelf());
    EXPECT_FALSE(defence->baseTurret[1]->ActiveSelf());
    EXPECT_EQ(upgrade->currentTurretText->text, "Current 1");
    upgrade->BuyDefenseTurret();
    EXPECT_TRUE(defence->baseTurret[1]->ActiveSelf());
    EXPECT_EQ(hudPanel->ownTurret->text, "2");
    EXPECT_EQ(DM::steel(), 0);
}

TEST_F(BaseShops, UpgradePanelStartAndPurchaseTexts) {
    // Stored before Open so that the start text shows it: 2 - 0.05 = 1.95.
    DM::baseTurretDelay(1);
    Open();
    EXPECT_EQ(upgrade->baseUpgradeTitle->text, "Base Upgrade");
    EXPECT_EQ(upgrade->upgradeAtkText->text, "Turret damage +5 % ");
    EXPECT_EQ(upgrade->maxCannonReach->text, "Max");
    EXPECT_EQ(upgrade->currentHpText->text, "Current : 100");
    EXPECT_EQ(upgrade->currentFixText->text, "Current : 0 per second");
    EXPECT_EQ(upgrade->currentAsText->text, "Current : 1.95");
    EXPECT_EQ(upgrade->currentCannonAs->text, "Current : 3");
    DM::steel(1000);
    // A purchase repaints with its own wording, here without the colon of the start text, and the
    // next price rises from 200 to 300.
    upgrade->UpgradeBaseFix();
    EXPECT_EQ(upgrade->currentFixText->text, "Current 1 per second");
    EXPECT_EQ(upgrade->fixCost->text, "300");

    store->DeleteAll();
    DeviceLanguage("Korean");
    Open();
    EXPECT_EQ(upgrade->baseUpgradeTitle->text, "");  // the scene's own Korean stays
    EXPECT_EQ(upgrade->maxCannonReach->text, "최대");
    EXPECT_EQ(upgrade->currentFixText->text, "현재 초당 : 0");
    EXPECT_EQ(upgrade->currentTurretText->text, "현재 소유 : 0");
    EXPECT_EQ(upgrade->currentCannonReach->text, "현재 : 50");
    // More than the three first levels cost together, so each press goes through and the Korean
    // purchase wording can be read.
    DM::steel(10'000);
    upgrade->UpgradeBaseFix();
    upgrade->BuyDefenseTurret();
    upgrade->UpgradeAS();
    EXPECT_EQ(upgrade->currentFixText->text, "현재 초당 1");
    EXPECT_EQ(upgrade->currentTurretText->text, "현재 소유 1");
    EXPECT_EQ(upgrade->currentAsText->text, "현재 1.95");
}

}  // namespace
}  // namespace modes
