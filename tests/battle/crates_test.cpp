/*
 * Opens crates built from their scene templates and checks what the player gets and sees. Passing
 * a roll to Open forces the draw, so a table row can be tested without chance. Payment, item
 * flags, counters and labels are checked right after opening, while the pop-up follows one game
 * second later and stops the clock until its close button is pressed. Balances and reward
 * multiples live in the shared DataManager, so a multiple is set before the crate that uses it
 * opens, and balances add up within a test unless it resets them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/currency_crates.h"
#include "battle/item_crate.h"
#include "battle/number_texts.h"
#include "battle/pickup_labels.h"
#include "engine/core/runner.h"
#include "engine/ui/ui_driver.h"
#include "scenes/crate_templates.h"
#include "tests/battle/battle_scene_fixture.h"

namespace battle {
namespace {

using DM = state::DataManager;
using P = state::PropertyId;
using scenes::CrateKind;

class Crates : public testing::BattleScene {
  protected:
    // The runner and the UI driver are members, so both already exist when the constructor body
    // starts the scene.
    Crates() { StartScene(); }

    // A crate from its template, started.
    template <class Crate>
    Crate* Make(CrateKind kind) {
        engine::Object* o =
            world.Instantiate(scenes::CrateTemplate(kind), {3, 0, 3}, engine::Quaternion::Identity());
        // The frame lets the crate start before a test changes its reward, hits it or opens it.
        runner.RunFrames(1);
        return o->GetComponent<Crate>();
    }
    engine::Object* Popup() { return ui.Find("Canvas/GetItemUI"); }
    std::string PopupText(const char* child) {
        auto* t = ui.FindWidget<engine::Text>(std::string("Canvas/GetItemUI/Background/GetItemBackground/") +
                                              child);
        // The marker tells a widget that was not found from one whose text is empty.
        return t ? t->text : "<missing>";
    }
    int Vibrations() {
        // The cast is to a reference, so it throws std::bad_cast if the platform device is not a
        // LocalDevice. The count is a running total, not the number since the last call.
        return dynamic_cast<engine::LocalDevice&>(engine::platform::device()).VibrationCount();
    }
    template <class Label>
    std::vector<Label*> Labels() {
        return world.FindAll<Label>();
    }

    engine::HeadlessRunner runner{world};
    engine::UiDriver ui{world};
};

// What one forced draw pays. Ruby amounts are as they reach the player (after the × 1.5).
struct RowCase {
    CrateKind kind;
    // Handed to Open in place of a random draw.
    std::int32_t roll;
    // Checked against both the balance and the earned total, as the blue rubies are.
    std::int64_t rubies = 0;
    std::int64_t blueRubies = 0;
    std::int64_t stones = 0;
    // The ownership flag that must be true after opening; empty for rows that pay currency.
    std::optional<P> item;
    const char* popupName = nullptr;  // null: no pop-up
    // When this is null but a pop-up is expected, the amount field must hold a single space.
    const char* amountText = nullptr;
};

class CrateRows : public Crates, public ::testing::WithParamInterface<RowCase> {};

TEST_P(CrateRows, AForcedDrawPaysItsRow) {
    const RowCase& c = GetParam();
    DM::vibe(true);
    ItemCrate* crate = Make<ItemCrate>(c.kind);
    ASSERT_NE(crate, nullptr);
    crate->Open(c.roll);
    // Balances are compared outright, not as differences, so the test relies on starting with
    // nothing in the store.
    EXPECT_EQ(DM::ruby(), c.rubies);
    EXPECT_EQ(DM::earnRuby(), c.rubies);
    EXPECT_EQ(DM::blueRuby(), c.blueRubies);
    EXPECT_EQ(DM::earnBlueRuby(), c.blueRubies);
    EXPECT_EQ(DM::mysticTicket(), c.stones);
    if (c.item) {
        // std::get throws if the property does not hold a bool, so item must name a flag.
        EXPECT_TRUE(std::get<bool>(DM::Get(*c.item))) << "the flag is stored at once";
    }
    EXPECT_EQ(Vibrations(), 1);
    // The counters show the new balances.
    EXPECT_EQ(hud->rubyText->text, GetThousandCommaText(static_cast<double>(c.rubies)));
    EXPECT_EQ(hud->blueText->text, GetThousandCommaText(static_cast<double>(c.blueRubies)));
    EXPECT_EQ(hud->stoneText->text, GetThousandCommaText(static_cast<double>(c.stones)));
    // Plain ruby and stone payouts show a label and no pop-up; pop-up payouts no label.
    const bool plainRubies = c.rubies && !c.popupName;
    EXPECT_EQ(Labels<RubyText>().size(), plainRubies ? 1u : 0u);
    EXPECT_EQ(Labels<DarkStoneText>().size(), c.stones ? 1u : 0u);

    // At normal speed this passes the one-second delay, so a pop-up that is still closed
    // afterwards was not called for.
    runner.RunSeconds(1.1);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->ActiveSelf(), c.popupName != nullptr);
    if (!c.popupName) return;
    // The open pop-up has stopped game time.
    EXPECT_EQ(world.clock().timeScale, 0.0f);
    EXPECT_EQ(PopupText("ItemName"), c.popupName);
    EXPECT_EQ(PopupText("ItemEA"), c.amountText ? c.amountText : " ");
}

RowCase Rubies(CrateKind k, std::int32_t roll, std::int64_t rubies) {
    return {k, roll, rubies, 0, 0, std::nullopt};
}
// For an item not yet owned: the flag is set and no currency is paid. The null amountText makes
// the test expect a space in the amount field.
RowCase Item(CrateKind k, std::int32_t roll, P flag, const char* name) {
    return {k, roll, 0, 0, 0, flag, name};
}
// The amount appears twice: as a number for the balance and as the text the pop-up must show.
RowCase RubyPopup(CrateKind k, std::int32_t roll, std::int64_t rubies, const char* amount) {
    return {k, roll, rubies, 0, 0, std::nullopt, "Ruby", amount};
}
RowCase Blue(CrateKind k, std::int32_t roll, std::int64_t blue, const char* amount) {
    return {k, roll, 0, blue, 0, std::nullopt, "Blue Ruby", amount};
}
RowCase Stones(CrateKind k, std::int32_t roll, std::int64_t stones) {
    return {k, roll, 0, 0, stones, std::nullopt};
}

// Each row at its first and (for the first row) last roll.
INSTANTIATE_TEST_SUITE_P(Supply, CrateRows,
                         ::testing::Values(Rubies(CrateKind::Supply, 1, 2),
                                           Rubies(CrateKind::Supply, 8449, 2),
                                           Item(CrateKind::Supply, 8450, P::ownArmor, "Bulletproof Suit"),
                                           Item(CrateKind::Supply, 8950, P::ownBoots, "Improved boots"),
                                           Item(CrateKind::Supply, 9450, P::ownGun, "Reinforced rifle"),
                                           Item(CrateKind::Supply, 9800, P::ownAmp, "Amplifier"),
                                           RubyPopup(CrateKind::Supply, 9980, 150, "x150"),
                                           RubyPopup(CrateKind::Supply, 9999, 150, "x150")));
// 6499 and 6500 pin the edge between the first two rows: 20 × 1.5 = 30 rubies on one side, 30 ×
// 1.5 = 45 on the other.
INSTANTIATE_TEST_SUITE_P(
    Purple, CrateRows,
    ::testing::Values(Rubies(CrateKind::Purple, 6499, 30), Rubies(CrateKind::Purple, 6500, 45),
                      RubyPopup(CrateKind::Purple, 9650, 400, "x400"),
                      Item(CrateKind::Purple, 9680, P::ownDroneAmp, "Drone Amp"),
                      Item(CrateKind::Purple, 9740, P::ownMechBoots, "Mech Boots"),
                      Item(CrateKind::Purple, 9840, P::ownMechSuit, "Mech Suit"),
                      Item(CrateKind::Purple, 9999, P::ownMissileBojo, "Missile Device")));
INSTANTIATE_TEST_SUITE_P(
    Golden, CrateRows,
    ::testing::Values(Rubies(CrateKind::Golden, 1, 225), Rubies(CrateKind::Golden, 6500, 450),
                      Rubies(CrateKind::Golden, 9500, 750),
                      Item(CrateKind::Golden, 9720, P::ownLightBomb, "Lightweight Bomb"),
                      Item(CrateKind::Golden, 9800, P::ownTankParts, "Tank parts"),
                      Item(CrateKind::Golden, 9880, P::ownPistol, "Commander pistol"),
                      Item(CrateKind::Golden, 9940, P::ownCommanderRifle, "Commander rifle")));
// A higher roll is not always worth more: 9700 pays 30000 rubies, while 9940, past the item rows,
// pays 15000.
INSTANTIATE_TEST_SUITE_P(Golden2, CrateRows,
                         ::testing::Values(Rubies(CrateKind::Golden2, 6499, 1500),
                                           Rubies(CrateKind::Golden2, 6500, 2250),
                                           Rubies(CrateKind::Golden2, 9700, 30000),
                                           Item(CrateKind::Golden2, 9720, P::ownMechPistol, "Mech Pistol"),
                                           Item(CrateKind::Golden2, 9800, P::ownMechRifle, "Mech Rifle"),
                                           Item(CrateKind::Golden2, 9880, P::ownDroneBojo, "Air Drone Parts"),
                                           Rubies(CrateKind::Golden2, 9940, 15000)));
// With the default reward multiple of 1.
INSTANTIATE_TEST_SUITE_P(
    Golden3, CrateRows,
    ::testing::Values(Rubies(CrateKind::Golden3, 6499, 22500), Rubies(CrateKind::Golden3, 6500, 30000),
                      Blue(CrateKind::Golden3, 9320, 300, "x300"),
                      Item(CrateKind::Golden3, 9440, P::ownGeneralHelmet, "General Helemt"),
                      Item(CrateKind::Golden3, 9600, P::ownGeneralSuit, "General Suit"),
                      Item(CrateKind::Golden3, 9760, P::ownGeneralRifle, "General Rifle"),
                      Stones(CrateKind::Golden3, 9920, 200000)));
// Most of these rolls probe the upper end of a row. 9759 still gives the suit, while
// AnOwnedItemPaysItsFallback uses 9760 for the rifle.
INSTANTIATE_TEST_SUITE_P(
    Golden4, CrateRows,
    ::testing::Values(Rubies(CrateKind::Golden4, 1, 30000), Rubies(CrateKind::Golden4, 9319, 45000),
                      Blue(CrateKind::Golden4, 9439, 500, "x500"),
                      Item(CrateKind::Golden4, 9599, P::ownPlasmaHelmet, "Plasma Helemt"),
                      Item(CrateKind::Golden4, 9759, P::ownPlasmaSuit, "Plasma Suit"),
                      Item(CrateKind::Golden4, 9919, P::ownPlasmaRifle, "PlasmaRifle Rifle"),
                      Stones(CrateKind::Golden4, 9999, 500000)));

TEST_F(Crates, AnOwnedItemPaysItsFallback) {
    struct Case {
        CrateKind kind;
        std::int32_t roll;
        P flag;
        std::int64_t rubies, blueRubies;
    };
    // The supply crate's item rows pay 4, 4, 8 and 15 rubies with a label; the Very Hard
    // crates' pay blue rubies with their pop-up.
    for (const Case& c :
         {Case{CrateKind::Supply, 8450, P::ownArmor, 4, 0}, Case{CrateKind::Supply, 8950, P::ownBoots, 4, 0},
          Case{CrateKind::Supply, 9450, P::ownGun, 8, 0}, Case{CrateKind::Supply, 9800, P::ownAmp, 15, 0},
          Case{CrateKind::Purple, 9940, P::ownMissileBojo, 150, 0},
          Case{CrateKind::Golden, 9940, P::ownCommanderRifle, 3000, 0},
          Case{CrateKind::Golden2, 9880, P::ownDroneBojo, 10500, 0},
          Case{CrateKind::Golden3, 9600, P::ownGeneralSuit, 0, 200},
          Case{CrateKind::Golden4, 9760, P::ownPlasmaRifle, 0, 300}}) {
        // Packs both values into one number: rolls stay below 100000, so the last five digits are
        // the roll and the digits before them the crate kind.
        SCOPED_TRACE(static_cast<int>(c.kind) * 100000 + c.roll);
        // The cases share one store, so the balances are cleared to let each payout be compared on
        // its own.
        DM::ruby(0);
        DM::blueRuby(0);
        // Must come before Open: with the flag already set the item row pays its fallback instead
        // of the item.
        DM::Set(c.flag, true);
        ItemCrate* crate = Make<ItemCrate>(c.kind);
        crate->Open(c.roll);
        EXPECT_EQ(DM::ruby(), c.rubies);
        EXPECT_EQ(DM::blueRuby(), c.blueRubies);
        EXPECT_TRUE(std::get<bool>(DM::Get(c.flag))) << "a crate never takes an item away";
        runner.RunSeconds(1.1);
        EXPECT_EQ(Popup()->ActiveSelf(), c.blueRubies > 0);
        if (c.blueRubies) {
            EXPECT_EQ(PopupText("ItemName"), "Blue Ruby");
        }
        // Press runs in all cases but has to succeed only where a pop-up opened. Left open, it
        // would keep the clock stopped, and the next crate's delay would never run out.
        ASSERT_TRUE(ui.Press("Canvas/GetItemUI/Background/CloseButton") || c.blueRubies == 0);
    }
}

TEST_F(Crates, ThePopupPausesOneGameSecondLaterAndCancelResumesAtTheGameSpeed) {
    // The manager's speed is what closing the pop-up goes back to; the world's time scale is what
    // the clock runs at now. Both are set so that they agree before the crate opens.
    GameManager::instance()->GameSpeed(2);
    world.SetTimeScale(2);
    ItemCrate* crate = Make<ItemCrate>(CrateKind::Supply);
    crate->Open(9000);  // the boots
    EXPECT_EQ(std::get<bool>(DM::Get(P::ownBoots)), true);
    runner.RunSeconds(0.4);  // 0.8 game seconds at speed 2
    EXPECT_FALSE(Popup()->ActiveSelf());
    EXPECT_EQ(world.clock().timeScale, 2.0f);
    // Now 0.6 real seconds, or 1.2 game seconds, have passed, which is beyond the delay.
    runner.RunSeconds(0.2);
    EXPECT_TRUE(Popup()->ActiveSelf());
    EXPECT_EQ(world.clock().timeScale, 0.0f);
    EXPECT_EQ(PopupText("ItemExp"), "Specially modified boots Walk Speed+2");
    auto* back = ui.FindWidget<engine::Image>("Canvas/GetItemUI/Background/GetItemBackground");
    EXPECT_EQ(back->color, engine::Color::FromBytes(0, 255, 200).WithAlpha(40.0f / 255.0f));
    const double frozen = world.clock().time;
    // RunSeconds counts real time, so frames go on running while the game clock stands at the
    // frozen value.
    runner.RunSeconds(5);
    EXPECT_EQ(world.clock().time, frozen) << "the battle stands still while the pop-up is open";

    ASSERT_TRUE(ui.Press("Canvas/GetItemUI/Background/CloseButton"));
    EXPECT_FALSE(Popup()->ActiveSelf());
    // Back to 2, not to the normal speed of 1.
    EXPECT_EQ(world.clock().timeScale, 2.0f);
}

TEST_F(Crates, EveryHitCountsOneWhateverItDealsAndTheCrateOpensOnce) {
    DM::vibe(true);
    CosmicCrate* crate = Make<CosmicCrate>(CrateKind::Cosmic);
    crate->cosmicReward = 70;
    // Hit points count the hits left, so this crate takes thirty hits of any size.
    EXPECT_EQ(crate->HP, 30);
    crate->TakeDamage(1, kNormalHit);
    EXPECT_EQ(crate->hpText->Text(), "29/30");
    // A blow of 2^60 still takes one point, from 29 to 28.
    crate->TakeDamage(std::int64_t{1} << 60, kCriticalHit);
    EXPECT_EQ(crate->hpText->Text(), "28/30");
    // 28 - 27 leaves one hit, so the crate must still be closed; the next hit opens it.
    for (int i = 0; i < 27; ++i) crate->TakeDamage(5, kSkillHit);
    EXPECT_FALSE(crate->Opened());
    crate->TakeDamage(5, kNormalHit);
    EXPECT_TRUE(crate->Opened());
    EXPECT_TRUE(crate->IsDead());
    EXPECT_FALSE(crate->hpText->Enabled()) << "the hits-left text is hidden";
    // More hits and a direct Die after opening must not pay, vibrate or add a label again.
    for (int i = 0; i < 5; ++i) crate->TakeDamage(5, kNormalHit);
    crate->Die();
    EXPECT_EQ(DM::cosmic(), 70) << "paid once";
    EXPECT_EQ(DM::earnCosmic(), 70);
    EXPECT_EQ(hud->cosmicText->text, "70");
    EXPECT_EQ(Vibrations(), 1);
    ASSERT_EQ(Labels<CosmicText>().size(), 1u);
    // The label is already there; its text is read after one more frame.
    runner.RunFrames(1);
    EXPECT_EQ(Labels<CosmicText>()[0]->text->Text(), "CosmicMatter + 70");
    EXPECT_EQ(crate->HP, 0) << "the targeting lists drop it";
    EXPECT_FALSE(crate->object().DestroyRequested()) << "an open crate stays where it is";
}

TEST_F(Crates, CurrencyCratesPayTheirRewardAndTheRubyCrateItsMultiple) {
    DM::vibe(true);
    auto* worldBoss = Make<WorldBossRubyCrate>(CrateKind::WorldBossRuby);
    worldBoss->rubyReward = 5;
    // Die opens the crate directly, without counting down its hits.
    worldBoss->Die();
    EXPECT_EQ(DM::ruby(), 8) << "5 × 1.5 = 7.5 goes to the even 8";
    auto* blue = Make<BlueRubyCrate>(CrateKind::BlueRuby);
    blue->rubyReward = 30;
    blue->Die();
    EXPECT_EQ(DM::blueRuby(), 30) << "blue rubies come as they are";
    EXPECT_EQ(DM::earnBlueRuby(), 30);
    EXPECT_EQ(Vibrations(), 0) << "neither of the world bosses' currency crates vibrates";
    runner.RunFrames(1);
    ASSERT_EQ(Labels<BlueRubyText>().size(), 1u);
    EXPECT_EQ(Labels<BlueRubyText>()[0]->text->Text(), "Blue Ruby + 30");

    // The mystic multiple of 3: 1, 2 or 3 rubies become 2, 3 or 4 and then 6, 9 or 12.
    DM::mysticMultiple(3);
    // Rolls 1 to 49 give 1 ruby, 50 to 89 give 2 and 90 to 99 give 3. Rounding comes before the
    // multiple: 1 × 1.5 goes to 2, then × 3 is 6. Multiplying first would make 4.5 and pay 4.
    for (auto [roll, paid] : {std::pair{1, 6}, std::pair{49, 6}, std::pair{50, 9}, std::pair{89, 9},
                              std::pair{90, 12}, std::pair{99, 12}}) {
        SCOPED_TRACE(roll);
        // Rubies from the world boss crate and the earlier rolls are still in the balance, so the
        // payout is taken as a difference.
        const std::int64_t before = DM::ruby();
        Make<RubyCrate>(CrateKind::Ruby)->Open(roll);
        EXPECT_EQ(DM::ruby() - before, paid);
    }
    // One for each of the six ruby crates; the count was still 0 before the loop.
    EXPECT_EQ(Vibrations(), 6);
}

TEST_F(Crates, VeryHardRubyRowsGrowWithTheRewardMultiple) {
    DM::worldBossMultiple(5);
    Make<ItemCrate>(CrateKind::Golden3)->Open(1);
    // (5000 × 5 + 10000) × 1.5 = 52500, so the multiple acts on just part of the row.
    EXPECT_EQ(DM::ruby(), 52'500);
    Make<ItemCrate>(CrateKind::Golden3)->Open(9000);
    // The second row at multiple 5: (5000 × 5 + 15000) × 1.5 = 60000, added to what the first
    // crate paid.
    EXPECT_EQ(DM::ruby(), 52'500 + 60'000);
    // Golden4 reads a multiple of its own; the 5 set above does not reach it.
    DM::worldBoss2Multiple(2);
    Make<ItemCrate>(CrateKind::Golden4)->Open(9000);
    EXPECT_EQ(DM::ruby(), 52'500 + 60'000 + 57'000) << "(8000 × 2 + 22000) × 1.5";
}

// A multiple outside what its panel can choose reads as 1: a crate never takes rubies.
TEST_F(Crates, AMultipleOutsideItsBoundsPaysAsOne) {
    DM::mysticMultiple(-3);
    Make<RubyCrate>(CrateKind::Ruby)->Open(1);
    // 1 × 1.5 rounds to 2, and the multiple of -3 leaves it there.
    EXPECT_EQ(DM::ruby(), 2);
    // One above the 5 that the test before this one uses in full, so it falls back to 1.
    DM::worldBossMultiple(6);
    Make<ItemCrate>(CrateKind::Golden3)->Open(1);
    EXPECT_EQ(DM::ruby(), 2 + 22'500) << "the first row at multiple 1: (10000 + 5000) × 1.5";
    DM::worldBoss2Multiple(-1);
    Make<ItemCrate>(CrateKind::Golden4)->Open(9000);
    EXPECT_EQ(DM::ruby(), 2 + 22'500 + 45'000) << "(8000 + 22000) × 1.5";
}

TEST_F(Crates, TwoPopupsOpenOneAfterTheOtherWithTheTextsWrittenLast) {
    Make<ItemCrate>(CrateKind::Supply)->Open(8500);  // the suit
    // Half of the first crate's delay passes, so both pop-ups are pending when the second crate
    // opens.
    runner.RunSeconds(0.5);
    Make<ItemCrate>(CrateKind::Supply)->Open(9500);  // the rifle
    runner.RunSeconds(0.6);
    ASSERT_TRUE(Popup()->ActiveSelf());
    // The first crate's delay ends first, but the second has already written its texts into the
    // same pop-up.
    EXPECT_EQ(PopupText("ItemName"), "Reinforced rifle");
    ASSERT_TRUE(ui.Press("Canvas/GetItemUI/Background/CloseButton"));
    // The second crate's delay stood still while the pop-up was open, with about 0.4 seconds to
    // go; this lets it finish.
    runner.RunSeconds(0.6);
    EXPECT_TRUE(Popup()->ActiveSelf()) << "the second call opens it again";
    EXPECT_EQ(world.clock().timeScale, 0.0f);
}

TEST_F(Crates, KoreanTextsAreChosenWhenTheyAreWritten) {
    // Set before Open, because the texts are written at that moment in the current language.
    DM::isEnglish(false);
    Make<ItemCrate>(CrateKind::Purple)->Open(9700);
    // Readable without running the clock: opening fills in the texts, and the delay only holds
    // back showing them.
    EXPECT_EQ(PopupText("ItemName"), "드론 증폭기");
    EXPECT_EQ(PopupText("ItemExp"), "모든 드론 공격력 30% 증가");
    auto* picture = ui.FindWidget<engine::Image>("Canvas/GetItemUI/Background/GetItemBackground/ItemImg");
    EXPECT_EQ(picture->sprite, "DroneAmp");
    EXPECT_EQ(picture->color, engine::Color::FromBytes(255, 182, 126));
}

}  // namespace
}  // namespace battle
