/*
 * Runs the real battle scene and checks the panel shown after a battle, together with the restart
 * and lobby buttons of the HUD. The panel's texts are amounts gained since the battle began,
 * written at the moment the panel is switched on. A restart either loads the scene again or leaves
 * it as it is, depending on difficulty and stones. Whether it did is told by a marker object that
 * the scene itself does not build.
 */
#include <gtest/gtest.h>

#include "battle/show_earn_resource.h"
#include "engine/ui/ui_driver.h"
#include "tests/battle/battle_scene_fixture.h"

namespace battle {
namespace {

using DM = state::DataManager;

class ResultsPanel : public testing::BattleScene {
  protected:
    ShowEarnResource* Results() {
        return ui.FindWidget<ShowEarnResource>("Canvas/InGameUIManager/gameoverUI/ShowEarnResource");
    }
    // An unset handle gives a text that matches no expectation, so the check fails with a readable
    // message instead of crashing.
    std::string Shown(const engine::Handle<engine::Text>& t) { return t ? t->text : "<missing>"; }
    // Something the scene did not make: gone once the scene is loaded again.
    void Mark() { world.CreateObject("Marker"); }
    // A requested load happens during the next frame, so this runs one. Anything to be checked in
    // the old scene has to be checked before the call.
    bool Reloaded() {
        world.Frame(1.0f / 60);
        return world.FindByName("Marker") == nullptr;
    }

    engine::UiDriver ui{world};
};

TEST_F(ResultsPanel, ShowsWhatTheBattleEarned) {
    StartScene();
    ShowEarnResource* results = Results();
    ASSERT_NE(results, nullptr);
    hud->SetActiveGameoverUI(true);
    world.Frame(1.0f / 60);
    EXPECT_EQ(Shown(results->title), "Earned Resource") << "written before the panel's first frame";
    for (const auto* t : {&results->crystalText, &results->cosmicText, &results->rubyText,
                          &results->blueRubyText, &results->steelText, &results->mysticText})
        EXPECT_EQ(Shown(*t), "0") << "nothing earned shows 0 everywhere";

    // The amounts are written on activation, so the panel is closed and opened again to pick up
    // the new store values. No frame is needed before reading them.
    hud->SetActiveGameoverUI(false);
    // Added to the present stock, because the panel shows the gain and not the total. The same
    // 12,345 appears shortened for crystal and in plain digits for cosmic.
    DM::crystal(DM::crystal() + 12'345);
    DM::cosmic(12'345);
    DM::ruby(7);
    DM::blueRuby(3);
    DM::mysticTicket(1'234'567);
    DM::steel(40);
    // The gain is the store minus this starting value: 40 − 50 = −10, shown with its sign and not
    // cut off at 0.
    hud->firstSteel = 50;  // spent more than earned
    hud->SetActiveGameoverUI(true);
    EXPECT_EQ(Shown(results->crystalText), "1,234A");
    EXPECT_EQ(Shown(results->cosmicText), "12345") << "plain digits, no separators";
    EXPECT_EQ(Shown(results->rubyText), "7");
    EXPECT_EQ(Shown(results->blueRubyText), "3");
    EXPECT_EQ(Shown(results->mysticText), "1234567");
    EXPECT_EQ(Shown(results->steelText), "-10");
}

TEST_F(ResultsPanel, KoreanKeepsThePanelsOwnTitle) {
    // Set before the scene starts, so that the scene comes up in Korean. The title built into the
    // panel then stays, where the first test sees it replaced by English.
    static_cast<engine::LocalDevice&>(engine::platform::device()).SetLanguage("Korean");
    StartScene();
    hud->SetActiveGameoverUI(true);
    world.Frame(1.0f / 60);
    EXPECT_EQ(Shown(Results()->title), "획득한 자원");
}

TEST_F(ResultsPanel, RestartsGoAheadWhereTheyMayAndCostWhatTheyShould) {
    enum class Which { Stage, CommandShip, BattleRoid, Mystic };
    struct Case {
        const char* what;
        Which which;
        std::int32_t difficulty, mysticStore, multiple;
        std::int64_t stones;
        bool reloads;
        std::int64_t stonesAfter;
    };
    // The two bosses only ask for stones at Hard and take none, and they refuse Very Hard however
    // many there are. The mystic restart does pay: with no stores the fee is 300 for each
    // multiple, with two stores 240. So 3 × 240 = 720, and 1000 − 720 = 280 remain.
    const Case cases[] = {
        {"a stage always restarts", Which::Stage, 0, 0, 1, 0, true, 0},
        {"command ship Normal", Which::CommandShip, 0, 0, 1, 0, true, 0},
        {"command ship Hard, 3 stores: 140 needed, none paid", Which::CommandShip, 1, 3, 1, 140, true, 140},
        {"command ship Hard, 139 stones", Which::CommandShip, 1, 3, 1, 139, false, 139},
        {"command ship Very Hard", Which::CommandShip, 2, 0, 1, 1'000'000, false, 1'000'000},
        {"mech Normal", Which::BattleRoid, 0, 0, 1, 0, true, 0},
        {"mech Hard: 1500 whatever the stores", Which::BattleRoid, 1, 5, 1, 1500, true, 1500},
        {"mech Hard, 1499 stones", Which::BattleRoid, 1, 5, 1, 1499, false, 1499},
        {"mech Very Hard", Which::BattleRoid, 2, 0, 1, 1'000'000, false, 1'000'000},
        {"mystic, 2 stores and multiple 3: 720 paid", Which::Mystic, 0, 2, 3, 1000, true, 280},
        {"mystic, 719 stones", Which::Mystic, 0, 2, 3, 719, false, 719},
        // More stores than can be built (a damaged level) count as none, so no fee is lowered past 0.
        {"mystic, 12 stores read as none: 300 needed", Which::Mystic, 0, 12, 1, 5, false, 5},
        {"mystic, 12 stores read as none: 300 paid", Which::Mystic, 0, 12, 1, 300, true, 0},
        {"mystic, a multiple below 1 reads as 1", Which::Mystic, 0, 0, -2, 300, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both bosses get the same difficulty; the switch below decides which one is restarted.
        DM::crtCommandShipDifficulty(c.difficulty);
        DM::crtBattleRoidDifficulty(c.difficulty);
        DM::mysticStore(c.mysticStore);
        DM::mysticMultiple(c.multiple);
        DM::mysticTicket(c.stones);
        StartScene();
        // Placed after the start, so that it stands in the scene the restart would replace.
        Mark();
        // Time is stopped beforehand so the mystic restart can be seen setting it going again.
        world.SetTimeScale(0);
        engine::Object* quick = hud->quickRestart.Get();
        switch (c.which) {
            case Which::Stage:
                hud->Restart();
                break;
            case Which::CommandShip:
                hud->worldBoss1Restart();
                break;
            case Which::BattleRoid:
                hud->worldBoss2Restart();
                break;
            case Which::Mystic:
                hud->MysticRestart();
                break;
        }
        // This has to come before Reloaded, whose frame may load the scene anew and take this
        // button with it.
        EXPECT_EQ(quick->ActiveSelf(), !c.reloads)
            << "a restart that goes ahead hides the quick restart first";
        EXPECT_EQ(DM::mysticTicket(), c.stonesAfter);
        if (c.which == Which::Mystic && c.reloads) {
            EXPECT_EQ(world.clock().timeScale, 1.0f);
        }
        EXPECT_EQ(Reloaded(), c.reloads);
    }
}

TEST_F(ResultsPanel, TheHudButtonsRestartAndGoToTheLobby) {
    StartScene();
    Mark();
    ASSERT_TRUE(ui.Press("Canvas/InGameUIManager/quickRestart"));
    EXPECT_TRUE(Reloaded());
    // The reload replaced the HUD, so the fixture's pointer must be fetched again before it is
    // used.
    hud = InGameUIManager::instance();
    hud->SetActiveGameoverUI(true);
    EXPECT_NE(ui.Find("Canvas/InGameUIManager/gameoverUI/LobbyButton"), nullptr);
    registry.Register(1, "lobby", [](engine::World& w) { w.CreateObject("Lobby"); });
    ASSERT_TRUE(ui.Press("Canvas/InGameUIManager/gameoverUI/LobbyButton"));
    world.Frame(1.0f / 60);
    EXPECT_EQ(world.ActiveSceneName(), "lobby");
}

}  // namespace
}  // namespace battle
