/*
 * Loads the whole lobby scene as the game would and checks how its objects are wired: the main
 * screen's fields, the stage buttons and the first-reward labels. The fixture's constructor does
 * the loading, so each test starts with a lobby that has already run one frame.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/platform/platform.h"
#include "lobby/first_reward.h"
#include "lobby/main_ui_manager.h"
#include "scenes/scene_catalog.h"
#include "scenes/scene_index.h"
#include "state/data_manager.h"
#include "state/open_scene.h"
#include "tests/state/prefs_fixture.h"

namespace scenes {
namespace {

engine::LocalDeviceConfig KoreanDevice() {
    engine::LocalDeviceConfig config;
    config.language = "Korean";
    return config;
}

class LobbyScene : public state::testing::FreshStore {
  protected:
    // The device is installed before the scene loads, so whatever reads the language while
    // starting finds Korean. The frame after the load lets the new objects start.
    LobbyScene() {
        previousDevice_ = engine::platform::Install(
            std::unique_ptr<engine::Device>(std::make_unique<engine::LocalDevice>(KoreanDevice())));
        RegisterAllScenes(registry);
        world.UseSceneRegistry(registry);
        world.LoadSceneNow(kLobby);
        world.Frame(1.0f / 60);
    }
    // This body runs before the members are destroyed, so the earlier device is back in place when
    // the world goes.
    ~LobbyScene() override { engine::platform::Install(std::move(previousDevice_)); }

    std::unique_ptr<engine::Device> previousDevice_;
    engine::SceneRegistry registry;
    engine::World world;
};

TEST_F(LobbyScene, EveryFieldOfTheMainScreenIsAnObjectOfItsName) {
    EXPECT_EQ(world.ActiveSceneName(), "lobby");
    ASSERT_NE(state::DataManager::instance(), nullptr);
    lobby::MainUIManager* ui = lobby::MainUIManager::instance();
    ASSERT_NE(ui, nullptr);
    const engine::FieldTable& fields = lobby::MainUIManager::Fields();
    // The table pairs each field's name with a getter, so a field left unset, or set to an object
    // of another name, is reported by name.
    for (const std::string& name : fields.Names()) {
        engine::Object* o = fields.Find(name)->get(*ui, 0);
        ASSERT_NE(o, nullptr) << name;
        EXPECT_EQ(o->Name(), name);
    }
}

TEST_F(LobbyScene, MapButtonsLoadTheStagesInOrder) {
    std::vector<int> indexes;
    for (auto* open : world.FindAll<state::OpenScene>(true))
        if (open->object().Name().starts_with("Stage")) indexes.push_back(open->index);
    // Must hold before the loop below, which reads twenty elements by position; button 1 is at
    // index 0.
    ASSERT_EQ(indexes.size(), 20u);
    for (int stage = 1; stage <= 20; ++stage) EXPECT_EQ(indexes[stage - 1], StageIndex(stage)) << stage;

}

// The first-reward labels stand on the boss information entries of the bosses that pay one.
TEST_F(LobbyScene, FirstRewardLabelsStandOnTheBossInformationEntries) {
    std::vector<int> labels;
    for (auto* label : world.FindAll<lobby::FirstReward>(true)) {
        labels.push_back(label->stage);
        EXPECT_EQ(label->object().transform().Parent()->object().Name(), "bossEntry" + std::to_string(label->stage));
    }
    // Also fixes the order: stages 10 to 20, then 101 to 106, seventeen labels in all.
    EXPECT_EQ(labels, (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 101, 102, 103, 104, 105, 106}));
}

}  // namespace
}  // namespace scenes
