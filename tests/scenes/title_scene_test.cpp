/*
 * Runs the title scene against prepared web answers and checks sign-in, the version check, the
 * event download and the move to the lobby. The constructor prepares the event answer and signs
 * the player out; OpenTitle sets both versions, loads the scene and gives it three frames to work
 * through its requests. The services it starts are then read through their static instances.
 */
#include <gtest/gtest.h>

#include "battle/prevent_macro.h"
#include "engine/ui/ui_driver.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "services/up_event.h"
#include "state/data_manager.h"
#include "texts/text_table.h"
#include "tests/services/web_fixture.h"

namespace scenes {
namespace {

class TitleSceneTest : public services::testing::WebFixture {
  protected:
    TitleSceneTest() {
        scenes.Register(kLobby, "lobby", [](engine::World& w) {
            w.CreateObject("DataManager")->AddComponent<state::DataManager>();
        });
        RegisterAllScenes(scenes);
        texts::LoadTextTables(QUARNIX_SOURCE_DIR "/data/texts");
        http->SetAnswer(At("/event.json"), 200, R"({"_eventCrystal": 2})");
        // Starts signed out, so that a signed-in platform later shows that the title did it.
        platform->SignOut();
    }
    void OpenTitle(const char* latestVersion) {
        // The installed version is fixed at 1.0.0, and latestVersion is what the server reports:
        // "1.1.0" brings up the update panel, "1.0.0" does not. Both must be set before the scene
        // loads and asks for them.
        Settings(R"({"app.version": "1.0.0"})");
        http->SetAnswer(At("/version.txt"), 200, latestVersion);
        world.LoadSceneNow(kTitle);
        Frames(3);
    }
    engine::UiDriver ui{world};
};

TEST_F(TitleSceneTest, SignsInChecksTheVersionAndDownloadsTheEvents) {
    OpenTitle("1.0.0");
    EXPECT_EQ(world.ActiveSceneName(), "title");
    EXPECT_TRUE(platform->IsSignedIn());
    EXPECT_FALSE(ui.Find("Canvas/newVersionAvailable")->ActiveSelf());
    ASSERT_TRUE(services::UpEvent::instance());
    EXPECT_EQ(services::UpEvent::instance()->eventCrystal, 2.0);
    ASSERT_TRUE(battle::PreventMacro::instance());
    EXPECT_TRUE(state::DataManager::isEnglish());
    EXPECT_EQ(ui.FindWidget<engine::Text>("Canvas/StartButton/start")->text, "Touch Screen To Start");
}

TEST_F(TitleSceneTest, AnOlderVersionShowsTheUpdatePanelUntilItsFourthClose) {
    OpenTitle("1.1.0");
    engine::Object* panel = ui.Find("Canvas/newVersionAvailable");
    ASSERT_TRUE(panel->ActiveSelf());
    // Three presses must leave the panel open; only the fourth closes it.
    for (int press = 0; press < 3; ++press) ASSERT_TRUE(ui.Press("Canvas/newVersionAvailable/CloseArea"));
    EXPECT_TRUE(panel->ActiveSelf());
    ASSERT_TRUE(ui.Press("Canvas/newVersionAvailable/CloseArea"));
    EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(TitleSceneTest, TheLastingServicesFollowIntoTheLobbyAndAreNotDuplicated) {
    OpenTitle("1.0.0");
    // Kept from before the scene change: equal pointers afterwards mean the same objects lived on,
    // not that new ones replaced them.
    services::UpEvent* events = services::UpEvent::instance();
    battle::PreventMacro* macro = battle::PreventMacro::instance();
    ASSERT_TRUE(ui.Press("Canvas/StartButton"));
    Frames(1);
    EXPECT_EQ(world.ActiveSceneIndex(), kLobby);
    EXPECT_EQ(services::UpEvent::instance(), events);
    EXPECT_EQ(battle::PreventMacro::instance(), macro);

    // Entering the title again could start a second set of services; after two frames just one of
    // each may remain.
    world.LoadSceneNow(kTitle);
    Frames(2);
    EXPECT_EQ(world.FindAll<services::UpEvent>().size(), 1u);
    EXPECT_EQ(world.FindAll<battle::PreventMacro>().size(), 1u);
}

}  // namespace
}  // namespace scenes
