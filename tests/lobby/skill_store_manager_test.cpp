/*
 * Opens the skill shop and buys or upgrades through its buttons or by direct calls, then checks
 * texts, prices, balances and caps. A level is sold only if its skill is owned, the balance covers
 * the price and the cap is not reached; a sale lowers the balance, raises the level by one and
 * rewrites the labels. Ownership, levels and balance are shared through the static DataManager.
 * The language is copied when the panel opens, so it has to be set before that.
 */
#include "lobby/skill_store_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/math/color.h"
#include "scenes/lobby/shop_panels.h"
#include "tests/lobby/lobby_panel_fixture.h"

namespace lobby {
namespace {

using state::DataManager;
using M = SkillStoreManager;

class SkillShop : public testing::LobbyPanel {
  protected:
    // Keeps the newest panel in shop as well as returning it, so after several openings the member
    // refers to the last one.
    M* Open() { return shop = LobbyPanel::Open<M>(scenes::BuildSkillStorePanel, "skillMenu"); }
    bool PressOp(const std::string& operation) { return Press("SkillStoreManager/" + operation); }
    // This grey marks a skill that is already owned or a level that has reached its cap.
    static bool Grey(const M::ImageRef& image) {
        return image->color == engine::Color::FromBytes(100, 100, 100);
    }
    static bool Enabled(const M::TextRef& text) { return text->Enabled(); }

    M* shop = nullptr;
};

TEST_F(SkillShop, FreshShopShowsEveryLevelInEnglish) {
    DataManager::isEnglish(true);
    Open();
    struct Row {
        M::TextRef M::*text;
        const char* expected;
    };
    // Each row pairs a pointer to a text member with the string expected at level 0. Strings are
    // compared character by character, including blanks and the two zero-width spaces in the
    // booster line.
    for (Row r : {Row{&M::nextBombDmg, "Explosive Bomb damage increased to 2200%"},
                  Row{&M::crtBombDmg, "Current : 2000%"},
                  Row{&M::bombDmgCost, "100"},
                  Row{&M::nextBombFreq, "Reduced the frequency of explosives by 980"},
                  Row{&M::crtBombFreq, "Current : Every 1000 Times"},
                  Row{&M::bombFreqCost, "50"},
                  Row{&M::nextTurretDelay, "Turret Attack Delay Reduce to 0.95"},
                  Row{&M::crtTurretDelayText, "Current : 1"},
                  Row{&M::turretDelayCost, "75"},
                  Row{&M::nextBoostSpd, "Booster Movement Speed \u200b\u200bIncrease 10 % "},
                  Row{&M::crtBoostSpd, "Current : 130%"},
                  Row{&M::nextBoostCool, "Booster skill cooldown reduced by 1 second"},
                  Row{&M::crtBoostCool, "Current : 30s"},
                  Row{&M::nextTurretCool, "Turret Cooltime Reduce to59"},
                  Row{&M::crtTurretCoolText, "Current :  60s"},
                  Row{&M::crtHealText, "Current : 5000%"},
                  Row{&M::nextHealCool, "Heal Intense Cooltime Reduce to 59s"},
                  Row{&M::nextSatelliteCool, "Satellite bomb reduce cooldown 69s"},
                  Row{&M::crtSatelliteCoolText, "Current :  70s"},
                  Row{&M::satelliteCoolCost, "150"},
                  Row{&M::ownTurretText, "Owned"},
                  Row{&M::maxSatelliteDmg, "Max"}})
        EXPECT_EQ(T(shop->*r.text), r.expected);
    // Owned and cap labels are written but stay off.
    EXPECT_FALSE(Enabled(shop->ownTurretText));
    EXPECT_FALSE(Enabled(shop->maxBombFreq));
}

TEST_F(SkillShop, KoreanTextsAndTheAuthoredOnes) {
    DataManager::isEnglish(false);
    Open();
    EXPECT_EQ(T(shop->nextBombFreq), "폭발탄의 빈도 980발로 감소");
    EXPECT_EQ(T(shop->crtBombFreq), "현재 : 1000발 마다 발동");
    EXPECT_EQ(T(shop->nextSatelliteCool), "위성폭격 재사용 대기시간 감소 69초로 감소");
    EXPECT_EQ(T(shop->crtTurretCoolText), "현재 : 60초");
    EXPECT_EQ(T(shop->nextBoostSpd), "부스터 이동속도 10% 증가");
    EXPECT_EQ(T(shop->ownTurretText), "보유중");
    // The language is the one copied at the start.
    DataManager::isEnglish(true);
    DataManager::ownBombBullet(true);
    // Exactly the price of the first step, so the purchase succeeds. The level becomes 1 and the
    // offered next value moves from 2200% to 2400%.
    DataManager::blueRuby(100);
    shop->UpgradeBombBulletDmg();
    EXPECT_EQ(T(shop->nextBombDmg), "폭발탄의 피해량 2400%로 증가");
}

TEST_F(SkillShop, PurchaseThroughItsButton) {
    // Exactly the price, which shows that a balance equal to the cost is enough.
    DataManager::blueRuby(500);
    Open();
    ASSERT_TRUE(PressOp("BuyBombBullet"));
    EXPECT_TRUE(DataManager::ownBombBullet());
    EXPECT_EQ(DataManager::blueRuby(), 0);
    EXPECT_TRUE(Enabled(shop->ownBombBulletText));
    EXPECT_TRUE(Grey(shop->ownBombBulletImg));
    // A balance of zero is shown as empty text, not as "0".
    EXPECT_EQ(T(ui->blueRubyText), "");
    // Owned: a second press charges nothing.
    DataManager::blueRuby(1000);
    // The press is still delivered, since the button stays usable; the refusal happens in the
    // purchase method.
    ASSERT_TRUE(PressOp("BuyBombBullet"));
    EXPECT_EQ(DataManager::blueRuby(), 1000);
}

TEST_F(SkillShop, ANegativeStoredLevelIsPricedAsLevelZero) {
    DataManager::ownBombBullet(true);
    DataManager::bombBulletDmgNum(-100);
    DataManager::blueRuby(1000);
    Open();
    EXPECT_EQ(T(shop->bombDmgCost), "100");
    // The charge must match the price on display: 1000 - 100 = 900. A price computed from the raw
    // negative level would not agree with it.
    shop->UpgradeBombBulletDmg();
    EXPECT_EQ(DataManager::blueRuby(), 900);
}

TEST_F(SkillShop, GatesOfTheWeaponLabAndTheHealingDrone) {
    struct Case {
        int weaponLab;
        bool drone, tank, satellite;
    };
    // Level 0 of the weapon lab allows none of the three purchases, level 1 only the drone, and
    // level 2 all of them.
    for (Case c : {Case{0, false, false, false}, Case{1, true, false, false}, Case{2, true, true, true}}) {
        SCOPED_TRACE(c.weaponLab);
        // Clears what the preceding case bought. It has to come before the values below are
        // stored, or it would erase them too.
        store->DeleteAll();
        DataManager::weaponLab(c.weaponLab);
        DataManager::blueRuby(100'000);
        M* s = Open();
        s->BuyDroneBombBullet();
        s->BuyTankBombBullet();
        s->BuySatellite();
        EXPECT_EQ(DataManager::ownDroneBombBullet(), c.drone);
        EXPECT_EQ(DataManager::ownTankBombBullet(), c.tank);
        EXPECT_EQ(DataManager::ownSatellite(), c.satellite);
        // At lab level 2 the three purchases cost 2000 + 5000 + 5000, which leaves 88,000.
        EXPECT_EQ(DataManager::blueRuby(),
                  100'000 - (c.drone ? 2000 : 0) - (c.tank ? 5000 : 0) - (c.satellite ? 5000 : 0));
        EXPECT_EQ(Enabled(s->ownDroneBulletText), c.drone);
    }
    // The panel of the last case is still open with 88,000 left, so the refusal cannot be for lack
    // of funds. Setting the medic flag is the only change before the second try succeeds.
    shop->BuyHealIntense();
    EXPECT_FALSE(DataManager::ownHealIntense());
    DataManager::ownMedic(true);
    shop->BuyHealIntense();
    EXPECT_TRUE(DataManager::ownHealIntense());
}

TEST_F(SkillShop, LevelsOfAnUnownedSkillAreShownButNotSold) {
    DataManager::isEnglish(true);
    // More than enough for the step, so ownership is the only thing that can stop the sale.
    DataManager::blueRuby(10'000);
    Open();
    ASSERT_TRUE(PressOp("UpgradeTurretDmg"));
    EXPECT_EQ(DataManager::turretDmgNum(), 0);
    EXPECT_EQ(DataManager::blueRuby(), 10'000);
    EXPECT_EQ(T(shop->nextTurretDmg), "Turret damage increased to 220%");
}

TEST_F(SkillShop, LastFrequencyStepTakesTheWholeBalanceAndCaps) {
    DataManager::isEnglish(true);
    DataManager::ownBombBullet(true);
    // One level below the cap of 45. The interval is 1000 - 20 x level, giving 980 after the first
    // step and 100 at the cap. The prices, 50 at level 0 and 490 here, fit 50 + 10 x level.
    DataManager::bombBulletCountNum(44);
    DataManager::blueRuby(490);
    Open();
    EXPECT_EQ(T(shop->bombFreqCost), "490");
    EXPECT_FALSE(Grey(shop->freqImg));
    ASSERT_TRUE(PressOp("UpgradeBombBulletFrequncy"));
    EXPECT_EQ(DataManager::bombBulletCountNum(), 45);
    EXPECT_EQ(DataManager::blueRuby(), 0);
    EXPECT_EQ(T(shop->crtBombFreq), "Current : Every 100 Times");
    EXPECT_TRUE(Grey(shop->freqImg));
    EXPECT_TRUE(Enabled(shop->maxBombFreq));
    // The balance is refilled so that the cap, and not an empty purse, is what refuses the next
    // step.
    DataManager::blueRuby(10'000);
    shop->UpgradeBombBulletFrequncy();
    EXPECT_EQ(DataManager::bombBulletCountNum(), 45);
    EXPECT_EQ(DataManager::blueRuby(), 10'000);
}

TEST_F(SkillShop, CapLooksOfStoredLevels) {
    // Heal amount shows its cap at 30 and above; the others only at their exact cap.
    DataManager::healIntenseAmountNum(31);
    DataManager::turretCoolNum(31);
    DataManager::healIntenseCoolNum(20);
    Open();
    EXPECT_TRUE(Grey(shop->healAmountImg) && Enabled(shop->maxHealAmount));
    EXPECT_FALSE(Grey(shop->turretCoolImg) || Enabled(shop->maxTurretCool));
    EXPECT_TRUE(Grey(shop->healtCoolImg) && Enabled(shop->maxHealCool));
    EXPECT_FALSE(Enabled(shop->maxSatelliteDmg));
    // Past the cap, the step is refused all the same.
    DataManager::ownTurret(true);
    DataManager::blueRuby(10'000);
    shop->UpgradeTurretCool();
    EXPECT_EQ(DataManager::turretCoolNum(), 31);
}

TEST_F(SkillShop, TurretDelayLevelsUpToTheirCap) {
    DataManager::isEnglish(true);
    DataManager::ownTurret(true);
    DataManager::blueRuby(1'000'000);
    Open();
    // The text before any purchase is kept as the first entry, so sixteen steps give seventeen
    // strings.
    std::vector<std::string> current{T(shop->crtTurretDelayText)};
    std::int64_t paid = 0;
    for (int n = 0; n < 16; ++n) {
        // The price is worked out from the level before the step: 75 at level 0 and 300 at level
        // 15. Over sixteen steps that is 15 x 120 + 16 x 75 = 3000.
        paid += 15 * n + 75;
        shop->UpgradeTurretDelay();
        current.push_back(T(shop->crtTurretDelayText));
    }
    // The delay falls by 0.05 per level from 1 to 0.2. Trailing zeros are dropped, so it reads 0.9
    // and not 0.90, and no rounding remainder may show.
    EXPECT_EQ(current,
              (std::vector<std::string>{"Current : 1", "Current : 0.95", "Current : 0.9", "Current : 0.85",
                                        "Current : 0.8", "Current : 0.75", "Current : 0.7", "Current : 0.65",
                                        "Current : 0.6", "Current : 0.55", "Current : 0.5", "Current : 0.45",
                                        "Current : 0.4", "Current : 0.35", "Current : 0.3", "Current : 0.25",
                                        "Current : 0.2"}));
    EXPECT_EQ(DataManager::blueRuby(), 1'000'000 - paid);
    EXPECT_EQ(paid, 3000);
    EXPECT_EQ(T(ui->blueRubyText), "997,000");
    EXPECT_TRUE(Grey(shop->turretDelayImg) && Enabled(shop->maxTurretDelay));
    // The seventeenth step is refused and the level stays at 16.
    shop->UpgradeTurretDelay();
    EXPECT_EQ(DataManager::turretDelay(), 16);
}

TEST_F(SkillShop, CapsOfEveryCappedLevel) {
    // The lambdas capture nothing, so they convert to plain function pointers, while step is a
    // member pointer called on the open panel.
    struct Case {
        void (M::*step)();
        std::int32_t (*level)();
        void (*own)();
        int cap;
    };
    const Case cases[] = {
        {&M::UpgradeDroneBombFrequncy, [] { return DataManager::droneBombCountNum(); },
         [] { DataManager::ownDroneBombBullet(true); }, 40},
        {&M::UpgradeTankBombFrequncy, [] { return DataManager::tankBombCountNum(); },
         [] { DataManager::ownTankBombBullet(true); }, 24},
        {&M::UpgradeBoostMovement, [] { return DataManager::boostLevelNum(); },
         [] { DataManager::ownBoost(true); }, 12},
        {&M::UpgradeBoostCooldown, [] { return DataManager::boostCooldownNum(); },
         [] { DataManager::ownBoost(true); }, 20},
        {&M::UpgradeTurretCool, [] { return DataManager::turretCoolNum(); },
         [] { DataManager::ownTurret(true); }, 30},
        {&M::UpgradeTurretDuration, [] { return DataManager::turretDuration(); },
         [] { DataManager::ownTurret(true); }, 15},
        {&M::UpgradeHealAmount, [] { return DataManager::healIntenseAmountNum(); },
         [] { DataManager::ownHealIntense(true); }, 30},
        {&M::UpgradeHealCool, [] { return DataManager::healIntenseCoolNum(); },
         [] { DataManager::ownHealIntense(true); }, 20},
        {&M::UpgradeHealDuration, [] { return DataManager::healIntenseDurationNum(); },
         [] { DataManager::ownHealIntense(true); }, 10},
        {&M::UpgradeSatelliteCool, [] { return DataManager::satelliteCool(); },
         [] { DataManager::ownSatellite(true); }, 45},
    };
    // The panel is opened before any skill is owned. Reaching the caps therefore shows that
    // ownership is read from the store at each step, not copied on opening.
    M& panel = *Open();
    DataManager::blueRuby(100'000'000);
    for (const Case& c : cases) {
        c.own();
        // Five steps more than the cap allows, with a balance too large to run out, so the level
        // can stop only because of the cap.
        for (int i = 0; i < c.cap + 5; ++i) (panel.*c.step)();
        EXPECT_EQ(c.level(), c.cap);
    }
}

TEST_F(SkillShop, UncappedLevelsStopAtTheEndOfTheirCount) {
    DataManager::isEnglish(true);
    DataManager::ownSatellite(true);
    DataManager::satelliteDmg(std::numeric_limits<std::int32_t>::max());
    DataManager::blueRuby(std::numeric_limits<std::int64_t>::max());
    Open();
    // 1500 x (2^31 - 1) + 15000, worked out without wrapping.
    EXPECT_EQ(T(shop->crtSatelliteDmgText), "Current : 3221225485500%");
    // The price follows the same pattern: 30 x (2^31 - 1) + 150 = 64424509560, far beyond 32 bits,
    // so it has to be computed in a wider type.
    EXPECT_EQ(T(shop->satelliteDmgCost), "64424509560");
    // The balance covers the price, so the refusal comes from the level itself: one more would
    // overflow its 32-bit count. Nothing may be charged for the refused step.
    shop->UpgradeSatelliteDmg();
    EXPECT_EQ(DataManager::satelliteDmg(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(DataManager::blueRuby(), std::numeric_limits<std::int64_t>::max());
}

}  // namespace
}  // namespace lobby
