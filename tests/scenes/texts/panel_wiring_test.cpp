// Screens whose panels other parts build: their elements are found wherever the panel authors
// them, and added where it does not.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "scenes/texts/lobby_panel_texts.h"
#include "scenes/texts/screen_texts.h"
#include "state/data_manager.h"
#include "tests/scenes/texts/screen_text_check.h"
#include "tests/state/prefs_fixture.h"
#include "texts/text_table.h"

namespace scenes {
namespace {

// Works on a bare world without loading a scene, so each test builds just the canvas and panels it
// wants the wiring to find.
class PanelWiring : public state::testing::FreshStore {
  protected:
    PanelWiring() { EXPECT_TRUE(texts::LoadTextTables(QUARNIX_SOURCE_DIR "/data/texts")); }
    // Makes an element as a panel would author it, with its text already set. The world owns it;
    // the returned pointer serves to check that the same element is adopted.
    engine::Text* Authored(engine::Transform& parent, const char* name, const char* text) {
        auto* t = world.CreateObject(name, &parent)->AddComponent<engine::Text>();
        t->text = text;
        return t;
    }
    engine::World world;
};

TEST_F(PanelWiring, TheBaseSceneKeepsWhatItsPanelsAuthorAndGetsTheRest) {
    engine::Object* canvas = world.CreateObject("Canvas");
    engine::Object* panel = world.CreateObject("DefencePanel", &canvas->transform());
    engine::Text* title = Authored(panel->transform(), "defenceTitle", "기지 방어");
    // A button of a role's name without a text of its own gets its caption as the element.
    engine::Object* start = world.CreateObject("start", &panel->transform());
    // Runs after the panels are built, because it adopts the elements it finds by name at this
    // moment and creates the others.
    AttachBaseTexts(world, canvas->transform());
    auto* base = testing::TextClasses(world, "BaseLanguage").front();
    EXPECT_EQ(base->Ref("defenceTitle"), title);
    EXPECT_EQ(&base->Ref("start")->object().transform().Parent()->object(), start);
    // Nothing here is named gameSpd, so its element is added directly under the canvas.
    EXPECT_EQ(&base->Ref("gameSpd")->object().transform().Parent()->object(), canvas);

    // Set after attaching but before the first frame, which is when the language has to take
    // effect. The added elements must hold Korean text as well, since the check covers every role.
    state::DataManager::isEnglish(false);
    world.Frame(1.0f / 60);
    testing::ExpectScreenTexts(world, "BaseLanguage", false);
}

TEST_F(PanelWiring, TheBaseSceneWritesItsSeventyOneTextsInEnglish) {
    state::DataManager::isEnglish(true);
    engine::Object* canvas = world.CreateObject("Canvas");
    // With an empty canvas there is nothing to adopt, so every role must get an element of its
    // own.
    AttachBaseTexts(world, canvas->transform());
    world.Frame(1.0f / 60);
    testing::ExpectScreenTexts(world, "BaseLanguage", true);
    EXPECT_EQ(testing::TextClasses(world, "BaseLanguage").front()->Ref("cantEnterOk")->text, "Ok");
}

TEST_F(PanelWiring, AWorldBossPanelIsFoundByItsManagersName) {
    engine::Object* canvas = world.CreateObject("Canvas");
    // A panel that does not exist yet gives null, and the same call finds it once it has been
    // created.
    EXPECT_EQ(WorldBossPanel(world, canvas->transform(), "WorldBossEnterManager"), nullptr);
    engine::Object* panel = world.CreateObject("WorldBossEnterManager", &canvas->transform());
    EXPECT_EQ(WorldBossPanel(world, canvas->transform(), "WorldBossEnterManager"), panel);
}

}  // namespace
}  // namespace scenes
