/*
 * Checks the entry pages of the two world bosses: what each difficulty page shows, who may enter,
 * and how an entry leads to the arena. A test writes the player's stored values, opens a panel,
 * which refreshes its page, and then presses its buttons by calling Next, Prev, MultipleUp or
 * LoadScene. Normal and Hard load the arena directly, while Very Hard spends a daily entry and
 * goes through a cloud save first. Stored values are shared by both panels and last until
 * overwritten, so the order in which they are set matters.
 */
#include "bosses/world_boss_enter_manager.h"

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "scenes/lobby/world_boss_panels.h"
#include "scenes/scene_index.h"
#include "tests/state/cloud_fixture.h"

namespace bosses {
namespace {

using state::DataManager;

class EntryPanels : public state::testing::CloudFixture {
  protected:
    EntryPanels() {
        // The arenas are registered with empty builders, so a test can see which scene was loaded
        // without building its contents.
        for (int index : {scenes::kCommandShipArena, scenes::kBattleRoidArena})
            scenes.Register(index, "arena" + std::to_string(index), [](engine::World&) {});
        canvas = &world.CreateObject("Canvas")->transform();
        scenes::BuildWorldBossPanels(world, *canvas);
        Frames(1);
        // The panels are built closed, so the search has to include inactive objects.
        ship = world.FindAll<WorldBossEnterManager>(true).front();
        roid = world.FindAll<WorldBos2EnterManager>(true).front();
    }
    template <class P>
    P* Open(P* panel) {
        panel->object().SetActive(true);
        Frames(1);
        return panel;
    }
    // Meets the statistic limits of every page, with critical damage at exactly the 100,000 that
    // Very Hard asks for. Clear counts, daily entries, stores and multiples are left alone, so a
    // test that depends on them sets them itself.
    static void Strong() {
        DataManager::hp(1e14);
        DataManager::atk(10'000'000);
        DataManager::def(2'000'000);
        DataManager::criticalDamage(100'000);
        DataManager::mysticTicket(1'000'000);
    }
    // Shown looks at whether a whole object is active, On at whether just the image component is
    // enabled. The pages use both ways of hiding.
    static bool Shown(const engine::Handle<engine::Object>& o) { return o->ActiveSelf(); }
    static bool On(const engine::Handle<engine::Image>& i) { return i->Enabled(); }

    engine::Transform* canvas = nullptr;
    WorldBossEnterManager* ship = nullptr;
    WorldBos2EnterManager* roid = nullptr;
};

TEST_F(EntryPanels, EachPageSetsEveryElementItShowsOrHidesFromTheFirstOpening) {
    // Very Hard is opened first, so there is no earlier page that could have hidden the Normal
    // elements; this page has to do it itself.
    DataManager::crtCommandShipDifficulty(2);
    DataManager::worldBoss1EnterCount(2);
    Open(ship);
    EXPECT_FALSE(Shown(ship->normalDropItemPanel));
    EXPECT_FALSE(Shown(ship->normalFirstClearReward));
    EXPECT_TRUE(Shown(ship->veryHardItemPanel));
    EXPECT_TRUE(Shown(ship->needStone));
    EXPECT_TRUE(Shown(ship->boostPanel));
    EXPECT_TRUE(On(ship->veryHardImg));
    EXPECT_FALSE(On(ship->normalImg));
    EXPECT_TRUE(ship->enterCount->Enabled());
    EXPECT_EQ(ship->enterCount->text, "Daily admission 2/5");
    EXPECT_EQ(ship->difficulty->text, "Very Hard");
    EXPECT_EQ(ship->enterCondition->text,
              "HP 50,000,000,000,000\nATK 5,000,000\nDEF 1,500,000\nCritical Damage Over 100,000");
    ship->Next();  // nothing after Very Hard
    EXPECT_EQ(DataManager::crtCommandShipDifficulty(), 2);

    ship->Prev();
    EXPECT_EQ(DataManager::crtCommandShipDifficulty(), 1);
    EXPECT_EQ(ship->needStoneText->text, "200 Clear after consumption");
    EXPECT_FALSE(Shown(ship->boostPanel));
    EXPECT_FALSE(ship->enterCount->Enabled());
    ship->Prev();
    EXPECT_EQ(ship->difficulty->text, "Normal");
    EXPECT_FALSE(Shown(ship->veryHardItemPanel));
    EXPECT_FALSE(Shown(ship->veryHardFirstClearReward));
    EXPECT_FALSE(Shown(ship->needStone));
    EXPECT_TRUE(Shown(ship->normalDropItemPanel));
    ship->Prev();  // nothing before Normal
    EXPECT_EQ(DataManager::crtCommandShipDifficulty(), 0);

    DataManager::crtBattleRoidDifficulty(2);
    // The two clear counts differ so that the text tells them apart: the panel shows the Battle
    // Roid's 3, not the ship's 7.
    DataManager::worldBossVeryHardClear(7);
    DataManager::worldBoss2VeryHardClear(3);
    Open(roid);
    EXPECT_EQ(roid->clearCountText->text, "3");
    EXPECT_EQ(roid->enterCondition->text, "Command Ship Very Hard Cleared more than 100 times");
    roid->Prev();
    roid->Prev();
    EXPECT_FALSE(On(roid->veryHardImg));  // the Battle Roid's Normal page hides it too
    EXPECT_FALSE(roid->enterCount->Enabled());
    EXPECT_FALSE(Shown(roid->boostPanel));
    EXPECT_EQ(roid->enterCondition->text, "HP 10,000,000,000\nDEF 50,000\nATK 200,000");
}

TEST_F(EntryPanels, TheGatesHoldAtTheirExactLimitsAndARefusalChangesNothing) {
    struct Case {
        const char* what;
        WorldBoss boss;
        int page;
        // A plain function pointer, so the setters below must be lambdas without captures. They
        // chain their assignments with the comma operator.
        void (*set)();
        bool enters;
    };
    // Most limits come in pairs, one row exactly on the limit and one a single unit short. The
    // last two rows combine the rules: 25,000 × 2 for the multiple is 50,000, and three stores at
    // a tenth each bring it to 35,000. For daily entries, four used still allows a fifth and five
    // used refuses the sixth.
    const Case cases[] = {
        {"ship Normal at its limits", WorldBoss::CommandShip, 0,
         [] { DataManager::hp(250'000'000), DataManager::def(20'000), DataManager::atk(80'000); }, true},
        {"ship Normal one hit point short", WorldBoss::CommandShip, 0,
         [] { DataManager::hp(249'999'999), DataManager::def(20'000), DataManager::atk(80'000); }, false},
        {"ship Hard with the fee exactly", WorldBoss::CommandShip, 1, [] { Strong(), DataManager::mysticTicket(200); }, true},
        {"ship Hard a stone short", WorldBoss::CommandShip, 1, [] { Strong(), DataManager::mysticTicket(199); }, false},
        {"ship Hard with one mystic store", WorldBoss::CommandShip, 1,
         [] { Strong(), DataManager::mysticStore(1), DataManager::mysticTicket(180); }, true},
        {"ship Very Hard at 99,999 critical damage", WorldBoss::CommandShip, 2,
         [] { Strong(), DataManager::worldBoss1EnterCount(0), DataManager::criticalDamage(99'999); }, false},
        {"ship Very Hard at the sixth entry", WorldBoss::CommandShip, 2, [] { Strong(), DataManager::worldBoss1EnterCount(5); }, false},
        {"roid Hard at exactly 1e12 hit points", WorldBoss::BattleRoid, 1,
         [] { Strong(), DataManager::hp(1e12), DataManager::def(500'000), DataManager::atk(2'000'000); }, true},
        {"roid Very Hard needs no statistic", WorldBoss::BattleRoid, 2,
         [] { DataManager::worldBossVeryHardClear(100), DataManager::mysticTicket(25'000), DataManager::worldBoss2EnterCount(4); }, true},
        {"roid Very Hard at 99 ship clears", WorldBoss::BattleRoid, 2,
         [] { Strong(), DataManager::worldBossVeryHardClear(99), DataManager::worldBoss2EnterCount(0); }, false},
        {"roid Very Hard, three stores, multiple 2: 35,000", WorldBoss::BattleRoid, 2,
         [] { DataManager::worldBossVeryHardClear(100), DataManager::mysticStore(3), DataManager::worldBoss2Multiple(2),
              DataManager::mysticTicket(35'000), DataManager::worldBoss2EnterCount(0); }, true},
        {"roid Very Hard, three stores, multiple 2, a stone short", WorldBoss::BattleRoid, 2,
         [] { DataManager::worldBossVeryHardClear(100), DataManager::mysticStore(3), DataManager::worldBoss2Multiple(2),
              DataManager::mysticTicket(34'999), DataManager::worldBoss2EnterCount(0); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stores and multiple are reset before the row's own setter, which may override them.
        // Other values stay as the previous row left them, so a new row should set whatever its
        // result depends on.
        DataManager::mysticStore(0);
        DataManager::worldBoss2Multiple(1);
        c.set();
        // The two panel types have no common pointer type of their own, so one side is cast to the
        // shared base and the other converts to it.
        WorldBossEntryPanel* panel = c.boss == WorldBoss::CommandShip ? static_cast<WorldBossEntryPanel*>(ship) : roid;
        if (c.boss == WorldBoss::CommandShip)
            DataManager::crtCommandShipDifficulty(c.page);
        else
            DataManager::crtBattleRoidDifficulty(c.page);
        Open(panel);
        EXPECT_EQ(panel->MeetsConditions(c.page), c.enters);
        if (c.enters) continue;  // entering is below
        const std::int32_t entries = DataManager::worldBoss1EnterCount() + DataManager::worldBoss2EnterCount();
        // An earlier refusal leaves the message showing, so it is hidden first; otherwise this row
        // could pass on the old one.
        panel->CantEnterMessage->SetActive(false);
        panel->LoadScene();
        Frames(1);
        EXPECT_TRUE(Shown(panel->CantEnterMessage));
        // Only refused rows reach LoadScene, so no scene has been loaded during the whole loop and
        // the index is still -1.
        EXPECT_EQ(world.ActiveSceneIndex(), -1);
        EXPECT_EQ(DataManager::worldBoss1EnterCount() + DataManager::worldBoss2EnterCount(), entries);
    }
}

TEST_F(EntryPanels, NormalAndHardLoadTheArenaAtOnceWithoutTakingTheFee) {
    Strong();
    DataManager::mysticTicket(200);
    DataManager::crtCommandShipDifficulty(1);
    Open(ship);
    ship->LoadScene();
    Frames(1);
    EXPECT_EQ(world.ActiveSceneIndex(), scenes::kCommandShipArena);
    // The fee is checked at the door but taken when the boss is beaten, so a balance of exactly
    // 200 stays whole here.
    EXPECT_EQ(DataManager::mysticTicket(), 200);
    EXPECT_EQ(engine::Prefs().GetInt("saveKey", 0), 0);
}

TEST_F(EntryPanels, TheMultipleRunsFromOneToFiveAndItsRewardLinesFollow) {
    DataManager::crtCommandShipDifficulty(2);
    Open(ship);
    EXPECT_EQ(ship->rubyText->text, "105000");
    EXPECT_EQ(ship->blueRubyText->text, "20+0");
    EXPECT_EQ(ship->goldenBoxText->text, "Golden box drop rate + 0%");
    EXPECT_EQ(ship->needStoneText->text, "15000 Clear after consumption");
    // The multiple is already at 1, so this press must change nothing.
    ship->MultipleDown();
    EXPECT_EQ(DataManager::worldBossMultiple(), 1);
    // Six presses from 1 would give 7, which shows the stop at 5.
    for (int i = 0; i < 6; ++i) ship->MultipleUp();
    EXPECT_EQ(DataManager::worldBossMultiple(), 5);
    EXPECT_EQ(ship->boostNumText->text, "5");
    // Each step above 1 adds 45,000 rubies, 5 blue rubies and 20 percent, so four steps give
    // 285,000, +20 and +80. The stones are multiplied instead: 15,000 × 5 = 75,000.
    EXPECT_EQ(ship->rubyText->text, "285000");
    EXPECT_EQ(ship->blueRubyText->text, "20+20");
    EXPECT_EQ(ship->goldenBoxText->text, "Golden box drop rate + 80%");
    EXPECT_EQ(ship->needStoneText->text, "75000 Clear after consumption");

    DataManager::crtBattleRoidDifficulty(2);
    DataManager::worldBoss2Multiple(5);
    Open(roid);
    EXPECT_EQ(roid->rubyText->text, "480000");
    EXPECT_EQ(roid->blueRubyText->text, "30+40");
    EXPECT_EQ(roid->needStoneText->text, "125000 Clear after consumption");
}

TEST_F(EntryPanels, AVeryHardEntrySavesToTheCloudWhichLoadsTheArena) {
    SignIn();
    Strong();
    DataManager::worldBoss1EnterCount(1);
    DataManager::crtCommandShipDifficulty(2);
    Open(ship);
    ship->LoadScene();
    // The entry is spent and the key set within LoadScene itself, before any frame runs. The key
    // is 1 while the arena still waits for the save and 0 once it has been loaded; the default of
    // -1 makes a missing key fail.
    EXPECT_EQ(DataManager::worldBoss1EnterCount(), 2);
    EXPECT_EQ(engine::Prefs().GetInt("saveKey", -1), 1);
    Frames(4);
    EXPECT_EQ(world.ActiveSceneIndex(), scenes::kCommandShipArena);
    EXPECT_EQ(engine::Prefs().GetInt("saveKey", -1), 0);
    EXPECT_EQ(DataManager::worldBoss1EnterCount(), 2);
}

TEST_F(EntryPanels, AVeryHardEntryWhoseSaveFailsGivesTheEntryBackAndLoadsNothing) {
    // Offline: the entry stays spent by the letter of the old design; it is given back now.
    SignIn();
    reachability->SetReachable(false);
    // These values meet the Battle Roid's Very Hard gate exactly, so the entry gets past the
    // conditions and fails at the save.
    DataManager::worldBossVeryHardClear(100);
    DataManager::mysticTicket(25'000);
    DataManager::worldBoss2EnterCount(0);
    DataManager::crtBattleRoidDifficulty(2);
    const int scene = world.ActiveSceneIndex();
    Open(roid);
    roid->LoadScene();
    Frames(4);
    EXPECT_EQ(DataManager::worldBoss2EnterCount(), 0);
    EXPECT_EQ(world.ActiveSceneIndex(), scene);
    // An entry count of 0 would also follow from a plain refusal. The save-failed message shows
    // that the save was really tried.
    EXPECT_TRUE(Shown(lobby->saveFail));
}

TEST_F(EntryPanels, OwnedDropsAreMarkedWhenThePanelStarts) {
    // The flags are stored before either panel opens, because a drop gained after the start would
    // not be seen by this marking.
    DataManager::ownAmp(true);
    DataManager::ownPlasmaRifle(true);
    // The panels start (and mark) at their first opening.
    Open(ship);
    Open(roid);
    EXPECT_TRUE(ship->owningAmp->Enabled());
    // An owned drop is dimmed to an alpha of 150 out of 255, about 0.59, while one not owned stays
    // at full alpha.
    EXPECT_FLOAT_EQ(ship->AmpImg->color.a, 150.0f / 255.0f);
    EXPECT_FALSE(ship->owningGun->Enabled());
    EXPECT_FLOAT_EQ(ship->gunImg->color.a, 1.0f);
    EXPECT_TRUE(roid->ownPlasmaRifle->Enabled());
    EXPECT_FALSE(roid->owningDroneAMp->Enabled());
}

}  // namespace
}  // namespace bosses
