/*
 * Checks three lobby pieces that take their state from the store or from a field when they start:
 * the first-reward label, the paged view and the scene button. Each test writes the store, builds
 * the objects in a bare world and runs one frame, since the components do their reading at that
 * point and not when they are created. Results checked before that frame would show the authored
 * state.
 */
#include "lobby/first_reward.h"

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/rect_transform.h"
#include "lobby/lobby_paged_view.h"
#include "state/data_manager.h"
#include "state/open_scene.h"
#include "tests/state/prefs_fixture.h"

namespace lobby {
namespace {

using state::DataManager;
using state::PropertyId;

class FirstRewardLabels : public state::testing::FreshStore {
  protected:
    // Builds a label as the scene would author it. title is not assigned here: the component finds
    // it by itself, while line and stage must be set before the first frame.
    FirstReward* Label(std::int32_t stage) {
        engine::Object* o = world.CreateObject("FirstReward");
        o->AddComponent<engine::Text>()->text = "첫 보상";
        auto* label = o->AddComponent<FirstReward>();
        auto* strike = world.CreateObject("line", &o->transform())->AddComponent<engine::Image>();
        // Starts switched off, so a strike seen after the frame was put there by the component.
        strike->SetEnabled(false);
        label->line = strike;
        label->stage = stage;
        return label;
    }
    engine::World world;
};

TEST_F(FirstRewardLabels, StrikeThroughOncePaid) {
    const engine::Color grey = engine::Color::FromBytes(100, 100, 100);
    struct Case {
        std::int32_t stage;
        const char* flag;  // the property set before the lobby opens, or null
        bool struck;
        bool greyed;
    };
    // A paid numbered stage is struck and greyed, while the world bosses, 101 to 106, are struck
    // and keep their colour. The rows that expect false pair a stage with another stage's flag:
    // 105 must not react to the flag that strikes 106, nor 9 to the one for 10.
    const Case cases[] = {
        {10, "boss10Reward", true, true},
        {20, "boss20Reward", true, true},
        {14, "boss14Reward", true, true},
        {12, nullptr, false, false},
        {13, "boss12Reward", false, false},  // no flag of its own
        {101, "worldBoss1Reward", true, false},
        {102, "worldBoss1HardReward", true, false},
        {103, "worldBoss2Reward", true, false},
        {104, "worldBoss2HardReward", true, false},
        {105, "worldBoss1VeryHardReward", true, false},
        {106, "worldBoss2VeryHardReward", true, false},
        {105, "worldBoss2VeryHardReward", false, false},
        {9, "boss10Reward", false, false},
    };
    for (const auto& c : cases) {
        // Flags of earlier rows would otherwise still be set. Earlier labels stay in the world,
        // but each row looks at its own.
        store->DeleteAll();
        if (c.flag) DataManager::Set(*state::FindProperty(c.flag), true);
        FirstReward* label = Label(c.stage);
        world.Frame(1.0f / 60);
        EXPECT_EQ(label->line->Enabled(), c.struck) << c.stage << " " << (c.flag ? c.flag : "");
        EXPECT_EQ(label->title->color == grey, c.greyed) << c.stage;
        EXPECT_EQ(label->title->text, "첫 보상");
    }
}

TEST_F(FirstRewardLabels, EnglishTitle) {
    // The language has to be set before the label's first frame, which is when the title is
    // chosen.
    DataManager::isEnglish(true);
    FirstReward* label = Label(11);
    world.Frame(1.0f / 60);
    EXPECT_EQ(label->title->text, "First Reward");
}

// A view of `pages` pages, one unit wide each.
LobbyPagedView* PagedView(engine::World& world, int pages, bool isMap, int startPage = 0) {
    engine::Object* view = world.CreateObject("view");
    view->AddComponent<engine::RectTransform>();
    auto* content = world.CreateObject("content", &view->transform())->AddComponent<engine::RectTransform>();
    for (int i = 0; i < pages; ++i)
        world.CreateObject("page", &content->transform())->AddComponent<engine::RectTransform>();
    // The fields below are filled after the component is added, which works because it reads them
    // when it starts. Callers must run a frame before asking for the current page.
    auto* paged = view->AddComponent<LobbyPagedView>();
    paged->content = content;
    paged->isMapScroll = isMap;
    paged->startPage = startPage;
    return paged;
}

TEST_F(FirstRewardLabels, MapViewOpensOnTheStoredStartPage) {
    engine::Prefs().SetInt("StartPanel", 2);
    LobbyPagedView* map = PagedView(world, 4, true);
    LobbyPagedView* other = PagedView(world, 4, false, 1);
    // map was made while 2 was stored, but by its first frame the store holds 9, which is limited
    // to the last of four pages, index 3.
    engine::Prefs().SetInt("StartPanel", 9);
    LobbyPagedView* past = PagedView(world, 4, true);
    world.Frame(1.0f / 60);
    // Read when the view starts, not when it is made.
    EXPECT_EQ(map->CurrentPage(), 3);
    EXPECT_EQ(past->CurrentPage(), 3);
    // Not a map scroll, so it ignores the stored page and opens on its own startPage.
    EXPECT_EQ(other->CurrentPage(), 1);

    store->DeleteAll();
    LobbyPagedView* fresh = PagedView(world, 4, true, 2);
    world.Frame(1.0f / 60);
    // With nothing stored a map view opens on page 0, not on its startPage of 2.
    EXPECT_EQ(fresh->CurrentPage(), 0);
}

TEST_F(FirstRewardLabels, SceneButtonsLoadTheirBuildIndex) {
    engine::SceneRegistry scenes;
    scenes.Register(1, "lobby", [](engine::World& w) {
        w.CreateObject("go")->AddComponent<state::OpenScene>()->index = 2;
    });
    // This scene is named 1 but has build index 2, so ending on index 2 shows that the button goes
    // by index and not by name.
    scenes.Register(2, "1", [](engine::World& w) { w.CreateObject("stage"); });
    world.UseSceneRegistry(scenes);
    world.LoadSceneNow(1);
    ASSERT_TRUE(world.FindFirst<state::OpenScene>()->CallMethod("LoadScene"));
    world.Frame(1.0f / 60);
    EXPECT_EQ(world.ActiveSceneIndex(), 2);
}

}  // namespace
}  // namespace lobby
