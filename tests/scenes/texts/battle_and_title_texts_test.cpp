/*
 * Opens the title, battle, arena and base scenes under an English and a Korean device and checks
 * the texts on screen. The constructor loads the text and stage tables, and tests whose scenes
 * need a further table load it before calling Open. Open installs the device, loads the scene and
 * runs two frames; ExpectScreenTexts then compares English with the table and, for Korean,
 * requires text without Latin letters.
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "scenes/defence_table.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "scenes/stage_table.h"
#include "scenes/world_boss_table.h"
#include "state/data_manager.h"
#include "tests/scenes/texts/screen_text_check.h"
#include "tests/services/web_fixture.h"
#include "texts/in_game_language.h"
#include "texts/text_table.h"

namespace scenes {
namespace {

using testing::ExpectScreenTexts;

class BattleAndTitleTexts : public services::testing::WebFixture {
  protected:
    BattleAndTitleTexts() {
        EXPECT_TRUE(texts::LoadTextTables(QUARNIX_SOURCE_DIR "/data/texts"));
        EXPECT_TRUE(LoadStageTableFile(QUARNIX_SOURCE_DIR "/data/stages.json"));
        // Here scenes is the fixture's inherited registry, which hides the namespace of the same
        // name. scenes::kBase further down still works, because lookup before :: ignores
        // variables.
        RegisterAllScenes(scenes);
    }
    // The device goes in before the scene loads, so that the scene starts in the wanted language.
    // Install takes ownership of it.
    void Open(int index, const char* language) {
        engine::platform::Install(std::unique_ptr<engine::Device>(
            std::make_unique<engine::LocalDevice>(engine::LocalDeviceConfig::ForLanguage(language))));
        world.LoadSceneNow(index);
        Frames(2);
    }
    engine::UiDriver ui{world};
};

TEST_F(BattleAndTitleTexts, TheTitleShowsItsTextsInTheDeviceLanguage) {
    for (const char* language : {"English", "Korean"}) {
        Open(kTitle, language);
        // One side is a std::string so that the characters are compared; two const char* would
        // compare addresses. Korean runs last, and the check after the loop relies on that.
        ExpectScreenTexts(world, "TitleLanguage", language == std::string("English"));
    }
    EXPECT_EQ(ui.FindWidget<engine::Text>("Canvas/StartButton/start")->text, "화면을 터치하여 시작");
}

TEST_F(BattleAndTitleTexts, TheBattleHudAndTheTrainingRoomShowTheirTexts) {
    for (const char* language : {"English", "Korean"})
        for (int index : {StageIndex(1), StageIndex(20), kTrainingRoom}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(index));
            Open(index, language);
            const bool english = language == std::string("English");
            ExpectScreenTexts(world, "InGameLanguage", english);
            if (index == kTrainingRoom) ExpectScreenTexts(world, "TrainningRoomLanguage", english);
            // A stage's HUD keeps the authored boss name and difficulty label.
            auto* hud = testing::TextClasses(world, "InGameLanguage").front();
            // Expected in the English pass too. ExpectScreenTexts skips an English role whose
            // texts by scene have no entry for the active one, so these two elements get checks of
            // their own.
            EXPECT_EQ(hud->Ref("Bossname")->text, "보스");
            EXPECT_EQ(static_cast<texts::InGameLanguage*>(hud)->bossDifficulty->text, "난이도");
        }
}

TEST_F(BattleAndTitleTexts, TheArenasLabelTheirDifficultyAndNameTheirBoss) {
    ASSERT_TRUE(LoadWorldBossTableFile(QUARNIX_SOURCE_DIR "/data/world_bosses.json"));
    // Difficulty 2 reads "Very Hard" and 1 reads "Hard". In the Korean case the label stays
    // English while the boss name does not, so bossDifficulty cannot be a role of the table:
    // ExpectScreenTexts refuses Latin letters there.
    const struct {
        int index;
        const char* language;
        const char* label;
        const char* bossName;
    } cases[] = {{kCommandShipArena, "English", "Very Hard", "Command Ship"},
                 {kBattleRoidArena, "English", "Hard", "Battle Roid"},
                 {kCommandShipArena, "Korean", "Very Hard", "보스"}};
    for (const auto& c : cases) {
        state::DataManager::crtCommandShipDifficulty(2);
        state::DataManager::crtBattleRoidDifficulty(1);
        Open(c.index, c.language);
        auto* hud = static_cast<texts::InGameLanguage*>(testing::TextClasses(world, "InGameLanguage").front());
        EXPECT_EQ(hud->bossDifficulty->text, c.label) << c.index;
        EXPECT_EQ(hud->Ref("Bossname")->text, c.bossName) << c.index;
        ExpectScreenTexts(world, "InGameLanguage", c.language == std::string("English"));
    }
}

TEST_F(BattleAndTitleTexts, TheBaseSceneShowsItsTextsAndTheBattleHuds) {
    ASSERT_TRUE(LoadDefenceTableFile(QUARNIX_SOURCE_DIR "/data/defence.json"));
    for (const char* language : {"English", "Korean"}) {
        SCOPED_TRACE(language);
        Open(scenes::kBase, language);
        const bool english = language == std::string("English");
        ExpectScreenTexts(world, "BaseLanguage", english);
        ExpectScreenTexts(world, "InGameLanguage", english);
        EXPECT_EQ(testing::TextClasses(world, "BaseLanguage").front()->Ref("defenceBtn")->text,
                  english ? "Defenece" : "방어");
    }
}

}  // namespace
}  // namespace scenes
