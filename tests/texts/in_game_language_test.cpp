/*
 * Loads scenes that each hold one in-game text component and reads back what it wrote. A load runs
 * Build, which makes a new canvas and points hud at its component; after one frame the texts are
 * checked. The difficulty label comes from the stored values in both languages, while the table's
 * texts, the boss name among them, are written only in English.
 */
#include "texts/in_game_language.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "state/data_manager.h"
#include "tests/texts/text_fixture.h"

namespace texts {
namespace {

class InGameLanguageTest : public testing::DeviceLanguage {
  protected:
    InGameLanguageTest() {
        EXPECT_TRUE(LoadTextTables(QUARNIX_SOURCE_DIR "/data/texts"));
        int index = 0;
        // The scenes are built alike and differ only in name and index, so any difference in their
        // texts comes from which scene is open.
        for (const char* scene : {"boss", "boss2", "1"})
            registry.Register(index++, scene, [this](engine::World& w) { Build(w); });
        world.UseSceneRegistry(registry);
    }
    void Build(engine::World& w) {
        engine::Object* canvas = w.CreateObject("Canvas");
        // The canvas stays inactive until the class name and the references are set, so the
        // component does not start with them empty.
        canvas->SetActive(false);
        hud = canvas->AddComponent<InGameLanguage>();
        hud->className = "InGameLanguage";
        for (const char* role : {"bossDifficulty", "Bossname", "menuTitle"}) {
            auto* t = w.CreateObject(role, &canvas->transform())->AddComponent<engine::Text>();
            // The Korean text and the white colour are what a skipped write leaves behind, and the
            // tests look for them.
            t->text = "한글";
            t->color = engine::Color::White();
            hud->refs[role] = engine::Handle<engine::Text>(t);
        }
        hud->bossDifficulty = hud->refs["bossDifficulty"];
        canvas->SetActive(true);
    }
    void Open(const char* scene) {
        world.LoadSceneNow(registry.Find(std::string_view(scene))->index);
        world.Frame(1.0f / 60);
    }
    std::string TextOf(const char* role) { return hud->Ref(role)->text; }

    engine::SceneRegistry registry;
    engine::World world;
    // Set anew by Build at every load, so it is read only after Open.
    InGameLanguage* hud = nullptr;
};

TEST_F(InGameLanguageTest, TheArenasLabelTheStoredDifficultyInEveryLanguage) {
    const engine::Color white = engine::Color::White();
    // In each arena row the two stored difficulties differ, so a label taken from the other boss
    // fails. Values outside 0 to 2, here 3 and -1, leave both text and colour alone, and so does a
    // scene that is no arena.
    const struct {
        const char* scene;
        int commandShip, battleRoid;
        const char* label;
        engine::Color color;
    } cases[] = {
        {"boss", 2, 0, "Very Hard", {1, 0, 176.0f / 255, 1}},
        {"boss", 1, 2, "Hard", {1, 0, 28.0f / 255, 1}},
        {"boss", 0, 2, "Normal", {0, 1, 0.8f, 1}},
        {"boss2", 0, 2, "Very Hard", {1, 0, 176.0f / 255, 1}},
        {"boss2", 2, 1, "Hard", {1, 0, 28.0f / 255, 1}},
        {"boss", 3, 0, "한글", white},
        {"boss2", 0, -1, "한글", white},
        {"1", 2, 2, "한글", white},
    };
    for (const bool english : {false, true})
        for (const auto& c : cases) {
            state::DataManager::isEnglish(english);
            state::DataManager::crtCommandShipDifficulty(c.commandShip);
            state::DataManager::crtBattleRoidDifficulty(c.battleRoid);
            Open(c.scene);
            EXPECT_EQ(TextOf("bossDifficulty"), c.label) << c.scene << " " << english;
            EXPECT_EQ(hud->Ref("bossDifficulty")->color, c.color) << c.scene << " " << english;
        }
}

TEST_F(InGameLanguageTest, TheBossNameIsWrittenOnlyInTheArenasAndOnlyInEnglish) {
    // menuTitle is the control: in scene "1" it is written in English while the boss name is not,
    // so the table was applied and only that entry was passed over.
    const struct {
        const char* scene;
        bool english;
        const char* bossName;
        const char* menuTitle;
    } cases[] = {
        {"boss", true, "Command Ship", "MENU"},
        {"boss2", true, "Battle Roid", "MENU"},
        {"1", true, "한글", "MENU"},
        {"boss", false, "한글", "한글"},
    };
    for (const auto& c : cases) {
        state::DataManager::isEnglish(c.english);
        Open(c.scene);
        EXPECT_EQ(TextOf("Bossname"), c.bossName) << c.scene;
        EXPECT_EQ(TextOf("menuTitle"), c.menuTitle) << c.scene;
    }
}

}  // namespace
}  // namespace texts
