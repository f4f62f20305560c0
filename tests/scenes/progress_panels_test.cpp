/*
 * Builds the lobby's scene parts on a bare canvas and checks that the mission, daily reward and
 * boss panels start hidden, open from their menu buttons and close again. It then counts the
 * components the panels brought along. The driver finds and presses everything by its path under
 * Canvas, so object names are part of what is tested.
 */
#include "scenes/lobby/progress_panels.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/ui_driver.h"
#include "lobby/daily_reward.h"
#include "lobby/quest_manager.h"
#include "lobby/show_boss_stat.h"
#include "scenes/scene_parts.h"
#include "state/time_manager.h"
#include "tests/state/prefs_fixture.h"

namespace scenes {
namespace {

class LobbyProgressPanels : public state::testing::FreshStore {
  protected:
    engine::World world;
    engine::UiDriver driver{world};
};

TEST_F(LobbyProgressPanels, TheLobbyGetsEachPanelHiddenWithItsMenuButton) {
    engine::Transform& canvas = world.CreateObject("Canvas")->transform();
    BuildSceneParts("lobby", world, canvas);
    ASSERT_NE(state::TimeManager::sharedInstance(), nullptr);
    // The time manager has to outlive the lobby scene, and building the parts must leave exactly
    // one.
    EXPECT_TRUE(state::TimeManager::sharedInstance()->object().KeptAcrossLoads());
    EXPECT_EQ(world.FindAll<state::TimeManager>().size(), 1u);

    struct Case {
        const char* menu;
        const char* panel;
    };
    for (const Case& c : {Case{"missionMenu", "questPanel"}, Case{"dailyRewardMenu", "dailyRewardPanel"},
                          Case{"bossDic", "bossDicPanel"}}) {
        engine::Object* panel = driver.Find(std::string("Canvas/") + c.panel);
        ASSERT_NE(panel, nullptr) << c.panel;
        EXPECT_FALSE(panel->ActiveSelf()) << c.panel;
        ASSERT_TRUE(driver.Press(std::string("Canvas/") + c.menu)) << driver.LastError();
        EXPECT_TRUE(panel->ActiveSelf()) << c.panel;
        // Each panel is closed before the next opens, so none can cover the next menu button.
        ASSERT_TRUE(driver.Press(std::string("Canvas/") + c.panel + "/closeBtn")) << driver.LastError();
        EXPECT_FALSE(panel->ActiveSelf()) << c.panel;
    }

    auto boards = world.FindAll<lobby::QuestManager>(true);
    ASSERT_EQ(boards.size(), 1u);
    for (int i = 0; i < lobby::QuestManager::kSlots; ++i) {
        // The first 61 slots, 0 to 60, have a row with its button and text; the rest of the array
        // must stay empty.
        const bool row = i < 61;
        EXPECT_EQ(static_cast<bool>(boards[0]->achieveArr[i]), row) << i;
        EXPECT_EQ(static_cast<bool>(boards[0]->rewardBtn[i]), row) << i;
        EXPECT_EQ(static_cast<bool>(boards[0]->getText[i]), row) << i;
    }
    // The panels are closed again by now, so the search has to include inactive objects.
    EXPECT_EQ(world.FindAll<lobby::DailyReward>(true).size(), 1u);
    EXPECT_EQ(world.FindAll<lobby::ShowBossStat>(true).size(), 26u);
}

}  // namespace
}  // namespace scenes
