#pragma once

#include <memory>

#include "engine/core/runner.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/main_thread.h"
#include "engine/platform/platform.h"
#include "engine/services/local_game_services.h"
#include "engine/ui/text.h"
#include "lobby/main_ui_manager.h"
#include "state/data_manager.h"
#include "tests/engine/temp_dir.h"
#include "tests/state/prefs_fixture.h"

namespace state::testing {

// A lobby with its save/load overlay and result panels, the local game-services stand-in on a
// temp directory, a switchable reachability and an English device.
class CloudFixture : public FreshStore {
  protected:
    CloudFixture() {
        previousDevice_ = engine::platform::Install(std::unique_ptr<engine::Device>(
            std::make_unique<engine::LocalDevice>(engine::LocalDeviceConfig::ForLanguage("English"))));
        auto reach = std::make_unique<engine::SettableReachability>(true);
        reachability = reach.get();
        previousReachability_ =
            engine::platform::Install(std::unique_ptr<engine::Reachability>(std::move(reach)));
        previousServices_ = engine::platform::Install(std::unique_ptr<engine::GameServices>());
        NewRun();
        world.UseSceneRegistry(scenes);
        StartScene();
        lobby = world.CreateObject("MainUIManager")->AddComponent<lobby::MainUIManager>();
        lobby->saveLoadText = world.CreateObject("saveLoadText")->AddComponent<engine::Text>();
        for (auto* panel : {&lobby->saveLoadScreen, &lobby->saveSuccess, &lobby->saveFail,
                            &lobby->loadSuccess, &lobby->loadFail}) {
            engine::Object* o = world.CreateObject("panel");
            o->SetActive(false);
            *panel = o;
        }
    }
    ~CloudFixture() override {
        // Answers still queued for this test's platform must not reach the next test.
        engine::DrainMainThreadQueue();
        engine::platform::Install(std::move(previousServices_));
        engine::platform::Install(std::move(previousReachability_));
        engine::platform::Install(std::move(previousDevice_));
    }

    // A fresh platform client over the same saved state, as after a restart of the game.
    void NewRun() {
        auto services = std::make_unique<engine::LocalGameServices>(
            engine::LocalGameServicesConfig{.stateDirectory = cloudDir.Path(), .signInSucceeds = true});
        platform = services.get();
        engine::platform::Install(std::unique_ptr<engine::GameServices>(std::move(services)));
    }
    // A scene's DataManager sets the language flag from the device when it is created.
    void StartScene() { world.CreateObject("DataManager")->AddComponent<DataManager>(); }
    // The lobby's buttons reach the cloud operations by name.
    static void Save() { ASSERT_TRUE(DataManager::instance()->CallMethod("SaveDataToJson")); }
    static void Load() { ASSERT_TRUE(DataManager::instance()->CallMethod("LoadPlayDataFromJson")); }
    void SignIn() {
        platform->SignIn({});
        Frames(1);
    }
    void Frames(int n) { engine::HeadlessRunner(world).RunFrames(n); }

    static bool Shown(const engine::Handle<engine::Object>& panel) { return panel->ActiveSelf(); }
    bool OverlayShown() const { return Shown(lobby->saveLoadScreen); }
    void HidePanels() {
        for (auto* panel : {&lobby->saveSuccess, &lobby->saveFail, &lobby->loadSuccess, &lobby->loadFail})
            (*panel)->SetActive(false);
    }

    engine::testing_support::TempDir cloudDir;
    engine::LocalGameServices* platform = nullptr;
    engine::SettableReachability* reachability = nullptr;
    engine::SceneRegistry scenes;  // tests register the scenes they load
    engine::World world;
    lobby::MainUIManager* lobby = nullptr;

  private:
    std::unique_ptr<engine::Device> previousDevice_;
    std::unique_ptr<engine::Reachability> previousReachability_;
    std::unique_ptr<engine::GameServices> previousServices_;
};

}  // namespace state::testing
