#pragma once

#include <memory>
#include <string>

#include "battle/game_manager.h"
#include "battle/in_game_ui_manager.h"
#include "engine/camera/camera.h"
#include "engine/camera/follow_camera.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "scenes/battle_hud.h"
#include "state/data_manager.h"
#include "tests/state/fake_game_services.h"
#include "tests/state/prefs_fixture.h"

namespace battle::testing {

// A fresh store, a signed-in platform stand-in, an English device, and a battle scene of the
// given name holding the scene managers, a follow camera and the HUD.
class BattleScene : public state::testing::FreshStore {
  protected:
    BattleScene() {
        auto fake = std::make_unique<state::testing::FakeGameServices>();
        platform = fake.get();
        previousServices_ = engine::platform::Install(std::unique_ptr<engine::GameServices>(std::move(fake)));
        previousDevice_ =
            engine::platform::Install(std::unique_ptr<engine::Device>(std::make_unique<engine::LocalDevice>(
                engine::LocalDeviceConfig::ForLanguage("English"))));
    }
    ~BattleScene() override {
        engine::platform::Install(std::move(previousServices_));
        engine::platform::Install(std::move(previousDevice_));
    }

    // Loads the scene and runs its first frame, so every start step has run.
    void StartScene(const std::string& name = "1") {
        // Clearing first lets a test call StartScene again under another name with the same index.
        registry.Clear();
        registry.Register(7, name, [this](engine::World& w) {
            w.CreateObject("DataManager")->AddComponent<state::DataManager>();
            w.CreateObject("GameManager")->AddComponent<GameManager>();
            engine::Object* cam = w.CreateObject("Main Camera");
            cam->SetTag("MainCamera");
            cam->AddComponent<engine::Camera>();
            // Set anew by each load, since the scene's objects are built inside this callback.
            follow = cam->AddComponent<engine::FollowCamera>();
            follow->height = 11;
            follow->distance = 13;
            engine::Object* canvas = w.CreateObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
            hud = &scenes::BuildBattleHud(w, canvas->transform());
        });
        world.UseSceneRegistry(registry);
        world.LoadSceneNow(7);
        world.Frame(1.0f / 60);
    }

    state::testing::FakeGameServices* platform = nullptr;
    // Declared before the world, so it is destroyed after the world that was given it.
    engine::SceneRegistry registry;
    engine::World world;
    InGameUIManager* hud = nullptr;
    engine::FollowCamera* follow = nullptr;

  private:
    std::unique_ptr<engine::GameServices> previousServices_;
    std::unique_ptr<engine::Device> previousDevice_;
};

}  // namespace battle::testing
