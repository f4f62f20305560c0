#include <gtest/gtest.h>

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
    void Open(const char* language) {
        engine::platform::Install(std::unique_ptr<engine::Device>(
            std::make_unique<engine::LocalDevice>(engine::LocalDeviceConfig::ForLanguage(language))));
        world.LoadSceneNow(kLobby);
        Frames(2);
    }
    void Show(const char* path) {
        engine::Object* panel = ui.Find(std::string("Canvas/") + path);
        ASSERT_TRUE(panel) << path;
        panel->SetActive(true);
        Frames(1);
    }
    engine::UiDriver ui{world};
};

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
            const std::string& exp = children[1]->object().GetComponent<engine::Text>()->text;
            const auto* reward = row->object().transform().Find("reward")->object().GetComponent<engine::Text>();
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
