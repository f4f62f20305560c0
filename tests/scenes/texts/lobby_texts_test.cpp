/*
 * Loads the lobby in English and in Korean and checks the texts of its main screen, its panels and
 * its mission rows. Open installs the device and reloads the lobby, so each language starts from a
 * fresh scene. Show then activates a panel and runs a frame before its texts are read. One test
 * leaves the lobby through the training room entry.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "lobby/mission_table.h"
#include "state/data_manager.h"
#include "tests/scenes/texts/screen_text_check.h"
#include "tests/services/web_fixture.h"
#include "texts/mission_language.h"
#include "texts/text_table.h"

namespace scenes {
namespace {

using testing::ExpectScreenTexts;

class LobbyTexts : public services::testing::WebFixture {
  protected:
    LobbyTexts() {
        EXPECT_TRUE(texts::LoadTextTables(QUARNIX_SOURCE_DIR "/data/texts"));
        RegisterAllScenes(scenes);
    }
    // The device must be in place before the lobby loads, since the scene takes its language from
    // it.
    void Open(const char* language) {
        engine::platform::Install(std::unique_ptr<engine::Device>(
            std::make_unique<engine::LocalDevice>(engine::LocalDeviceConfig::ForLanguage(language))));
        world.LoadSceneNow(kLobby);
        Frames(2);
    }
    // Takes a path below Canvas, and expects to find the panel while it is still inactive. The
    // frame lets the newly active panel write its texts. A missing panel ends only this helper,
    // not the test.
    void Show(const char* path) {
        engine::Object* panel = ui.Find(std::string("Canvas/") + path);
        ASSERT_TRUE(panel) << path;
        panel->SetActive(true);
        Frames(1);
    }
    engine::UiDriver ui{world};
};

TEST_F(LobbyTexts, TheLobbyAndItsMapInformationShowTheirTextsBeforeTheFirstFrame) {
    // Korean comes last on purpose: the checks after the loop read the Korean screen that it
    // leaves behind.
    for (const bool english : {true, false}) {
        SCOPED_TRACE(english ? "English" : "Korean");
        Open(english ? "English" : "Korean");
        ExpectScreenTexts(world, "Language", english);
        ExpectScreenTexts(world, "WorldLanguage", english);
    }
    // Adopted captions keep their place: the menu button's caption is the role's element.
    EXPECT_EQ(ui.FindWidget<engine::Text>("Canvas/missionMenu/missionMenu")->text, "미션");
    // This element stays empty, so no role of the two classes may adopt it: ExpectScreenTexts
    // fails on an empty Korean text.
    EXPECT_EQ(ui.FindWidget<engine::Text>("Canvas/LABManager/ownDroneText")->text, "");
    EXPECT_EQ(ui.FindWidget<engine::Text>("Canvas/MapInfo/map5Info/map5CommonExp2")->text,
              "체력 : 500,000\n공격력 : 4,500\n방어력 : 3,000");
}

TEST_F(LobbyTexts, ThePanelsShowTheirTextsWhenOpened) {
    const struct {
        const char* panel;
        const char* className;
    } panels[] = {{"SpecialItemManager", "SpecialItemLanguage"},
                  {"SkillStoreManager", "SkillLanguage"},
                  {"bossDicPanel", "DictionaryLanguage"},
                  {"tutorial", "TutorialLanguage"}};
    for (const bool english : {true, false}) {
        Open(english ? "English" : "Korean");
        for (const auto& p : panels) {
            SCOPED_TRACE(std::string(p.className) + (english ? " English" : " Korean"));
            Show(p.panel);
            ExpectScreenTexts(world, p.className, english);
            // The cast gives null if the class is not a RuleBText, and the assertion stops the
            // test before isDone is read. That flag must be set in English and stay false in
            // Korean, where the authored texts remain.
            auto* panel = dynamic_cast<texts::RuleBText*>(testing::TextClasses(world, p.className).front());
            ASSERT_TRUE(panel);
            EXPECT_EQ(panel->isDone, english);
        }
    }
}

TEST_F(LobbyTexts, TheWorldBossPanelsShowTheirTextsWhenOpened) {
    for (const bool english : {true, false}) {
        Open(english ? "English" : "Korean");
        for (const char* className : {"WorldBossLanguage", "WorldBoss2Language"}) {
            // The class is looked up while its panel may still be inactive, and its own object is
            // then activated, so no panel path is needed. Asserting the count first keeps front()
            // from running on an empty list.
            auto classes = testing::TextClasses(world, className);
            ASSERT_EQ(classes.size(), 1u) << className;
            SCOPED_TRACE(className);
            classes.front()->object().SetActive(true);
            Frames(1);
            ExpectScreenTexts(world, className, english);
        }
    }
}

TEST_F(LobbyTexts, TheTrainingRoomEntryLoadsTheRoom) {
    Open("Korean");
    ASSERT_TRUE(ui.Press("Canvas/trainMenu"));
    EXPECT_TRUE(ui.Find("Canvas/trainPanel")->ActiveSelf());
    ASSERT_TRUE(ui.Press("Canvas/trainPanel/trainGoBtn"));
    // The room need not load within the press itself; the scene name is read after one more frame.
    Frames(1);
    EXPECT_EQ(world.ActiveSceneName(), "trainning");
}

TEST_F(LobbyTexts, TheDailyRewardPanelShowsItsTextsWhenOpened) {
    for (const bool english : {true, false}) {
        Open(english ? "English" : "Korean");
        Show("dailyRewardPanel");
        ExpectScreenTexts(world, "DailyRewardLanguage", english);
    }
}

TEST_F(LobbyTexts, EveryMissionRowShowsItsMissionAndRewardLabel) {
    for (const bool english : {true, false}) {
        Open(english ? "English" : "Korean");
        Show("questPanel");
        auto rows = world.FindAll<texts::MissionLanguage>(true);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(lobby::kMissionRowCount));
        for (texts::MissionLanguage* row : rows) {
            const auto& children = row->object().transform().Children();
            // The mission text is found by position, as the row's second child, and the reward
            // label by name. Putting another child ahead of the text would make this read the
            // wrong element.
            const std::string& exp = children[1]->object().GetComponent<engine::Text>()->text;
            const auto* reward = row->object().transform().Find("reward")->object().GetComponent<engine::Text>();
            // Must be filled in both languages, although only the English row shows it.
            EXPECT_FALSE(row->missionExp.empty());
            if (english) {
                EXPECT_EQ(exp, row->missionExp);
                EXPECT_EQ(reward->text, "Reward");
                EXPECT_EQ(reward->fontSize, 10);
            } else {
                EXPECT_FALSE(testing::HasLatinLetter(exp)) << exp;
                EXPECT_EQ(reward->text, "보상");
            }
        }
    }
}

}  // namespace
}  // namespace scenes
