/*
 * Runs small scene components against a real world, a headless runner and a local device: two
 * music switches, a safe-area panel, the back key, pause panels and a scene button. Each test
 * builds the objects it needs, acts through a method, a key or a button press, and reads the
 * result from the components, store, clock or device. Work that happens per frame shows up only
 * after the test runs a frame.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/game_manager.h"
#include "engine/core/runner.h"
#include "engine/core/scene_registry.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/present/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "state/exit.h"
#include "state/music_switches.h"
#include "state/open_scene.h"
#include "state/pause_panels.h"
#include "state/safe_area_control.h"
#include "tests/state/prefs_fixture.h"

namespace state {
namespace {

constexpr engine::Color kWhite{1, 1, 1, 1};
// 100/255 in each channel. Colours are compared exactly, so the digits have to match those the
// switches produce.
constexpr engine::Color kGrey{0.39215687f, 0.39215687f, 0.39215687f, 1};
constexpr engine::Color kMutedLabel{0.031311154f, 0.3137255f, 0.3137255f, 1};

class SceneShell : public testing::FreshStore {
  protected:
    // No safe area is given, so it is the whole 2400 by 1080 screen until a test sets another.
    SceneShell() {
        auto owned = std::make_unique<engine::LocalDevice>(
            engine::LocalDeviceConfig{"English", {2400, 1080}, std::nullopt});
        device = owned.get();
        previousDevice_ = engine::platform::Install(std::unique_ptr<engine::Device>(std::move(owned)));
    }
    ~SceneShell() override {
        // Input is static and outlives the fixture, so a key pressed in one test could otherwise
        // reach the next.
        engine::Input::Reset();
        engine::platform::Install(std::move(previousDevice_));
    }

    // The main-music switch: its button's picture, a label and the music on its own object.
    BGMManager* MainMusic() {
        // The switch is given no music field: the audio source sits on the switch's own object.
        engine::Object* o = world.CreateObject("BGM");
        music = o->AddComponent<engine::AudioSource>();
        engine::Object* button = world.CreateObject("BgmButton");
        buttonImage = button->AddComponent<engine::Image>();
        auto* s = o->AddComponent<BGMManager>();
        s->bgmOnOffBtn = button->AddComponent<engine::Button>();
        label = world.CreateObject("BgmText")->AddComponent<engine::Text>();
        s->bgmOnOffText = label;
        // The first frame comes after the wiring, so the switch starts with its button and label
        // in place.
        runner.RunFrames(1);
        return s;
    }
    // The other switch: its picture, the muted picture, a label and the music of another object.
    BGMOnOff* OtherMusic() {
        engine::Object* player = world.CreateObject("Player");
        music = player->AddComponent<engine::AudioSource>();
        engine::Object* o = world.CreateObject("BgmSwitch");
        onImage = o->AddComponent<engine::Image>();
        auto* s = o->AddComponent<BGMOnOff>();
        // This switch takes the object that carries the audio source, not the source itself.
        s->trigger = player;
        offImage = world.CreateObject("Off")->AddComponent<engine::Image>();
        s->btnOffImg = offImage;
        label = world.CreateObject("Label")->AddComponent<engine::Text>();
        s->BgmText = label;
        runner.RunFrames(1);
        return s;
    }

    engine::LocalDevice* device = nullptr;
    engine::World world;
    // Holds on to world, so it must stay declared after it: members are built in declaration order
    // and destroyed in reverse.
    engine::HeadlessRunner runner{world};
    // These stay null until a helper fills them. MainMusic sets music, buttonImage and label;
    // OtherMusic sets music, onImage, offImage and label.
    engine::AudioSource* music = nullptr;
    engine::Image* buttonImage = nullptr;
    engine::Image* onImage = nullptr;
    engine::Image* offImage = nullptr;
    engine::Text* label = nullptr;

  private:
    std::unique_ptr<engine::Device> previousDevice_;
};

// With no stored entry the main music counts as on, and that default is not written back.
TEST_F(SceneShell, MainMusicStartsOnAndToggles) {
    BGMManager* s = MainMusic();
    EXPECT_EQ(buttonImage->color, kWhite);
    EXPECT_EQ(label->color, kWhite);
    EXPECT_FALSE(music->Mute());
    EXPECT_FALSE(store->HasKey("MainBgm")) << "the start writes nothing";

    s->BGMToggle();
    // The fallback of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(store->GetInt("MainBgm", -1), 0);
    EXPECT_EQ(buttonImage->color, kGrey);
    EXPECT_EQ(label->color, kGrey);
    EXPECT_TRUE(music->Mute());
    s->BGMToggle();
    EXPECT_EQ(store->GetInt("MainBgm", -1), 1);
    EXPECT_FALSE(music->Mute());
}

TEST_F(SceneShell, MainMusicReadsAnythingButOneAsOff) {
    store->SetInt("MainBgm", 5);
    BGMManager* s = MainMusic();
    EXPECT_EQ(buttonImage->color, kGrey);
    EXPECT_TRUE(music->Mute());
    // A stored 5 counts as off, so toggling turns the music on and writes a clean 1.
    s->BGMToggle();
    EXPECT_EQ(store->GetInt("MainBgm", -1), 1);
    EXPECT_EQ(label->color, kWhite);
    EXPECT_FALSE(music->Mute());
}

// Here a missing entry means muted, the opposite of the main music. The stored value says whether
// music is on, so BGM is 1 when isMute is false.
TEST_F(SceneShell, TheOtherMusicSwitchStartsMutedAndToggles) {
    BGMOnOff* s = OtherMusic();
    EXPECT_TRUE(s->isMute);
    EXPECT_TRUE(music->Mute());
    EXPECT_FALSE(onImage->Enabled());
    EXPECT_TRUE(offImage->Enabled());
    EXPECT_EQ(label->color, kMutedLabel);

    // Mute() toggles: this call turns the music on and the next one turns it off.
    s->Mute();
    EXPECT_FALSE(s->isMute);
    EXPECT_EQ(store->GetInt("BGM", -1), 1);
    EXPECT_FALSE(music->Mute());
    EXPECT_TRUE(onImage->Enabled());
    EXPECT_FALSE(offImage->Enabled());
    EXPECT_EQ(label->color, kWhite);
    s->Mute();
    EXPECT_EQ(store->GetInt("BGM", -1), 0);
    EXPECT_TRUE(music->Mute());
}

TEST_F(SceneShell, TheOtherMusicSwitchStartsOnWhenStoredOn) {
    store->SetInt("BGM", 1);
    BGMOnOff* s = OtherMusic();
    EXPECT_FALSE(s->isMute);
    EXPECT_FALSE(music->Mute());
}

TEST_F(SceneShell, ThePanelKeepsInsideTheSafeArea) {
    engine::Object* o = world.CreateObject("SafeArea");
    auto* rect = o->AddComponent<engine::RectTransform>();
    auto* area = o->AddComponent<SafeAreaControl>();
    // No frame has run yet, so adding the component is enough to find the panel and fit it. That
    // is why the RectTransform is added before it.
    EXPECT_EQ(area->Panel.Get(), rect);
    // The whole screen: the panel fills it.
    EXPECT_EQ(rect->AnchorMin(), (engine::Vector2{0, 0}));
    EXPECT_EQ(rect->AnchorMax(), (engine::Vector2{1, 1}));
    EXPECT_EQ(area->LastSafeArea, (engine::Rect{0, 0, 2400, 1080}));

    // A notch on the left appears (the phone turned): fitted within the frame.
    device->SetSafeArea(engine::ScreenRect{120, 0, 2280, 1080});
    runner.RunFrames(1);
    // Anchors are fractions of the screen: the left edge is 120 / 2400 = 0.05, and the right edge
    // is (120 + 2280) / 2400 = 1.
    EXPECT_FLOAT_EQ(rect->AnchorMin().x, 120.0f / 2400.0f);
    EXPECT_FLOAT_EQ(rect->AnchorMin().y, 0);
    EXPECT_FLOAT_EQ(rect->AnchorMax().x, 1);
    EXPECT_FLOAT_EQ(rect->AnchorMax().y, 1);
}

// A screen of size 0 gives nothing to divide by, so the fit has to wait. The safe area does not
// change afterwards, so a panel that had already noted it as handled would never be fitted.
TEST_F(SceneShell, APanelMetWhileTheScreenHasNoSizeIsFittedOnceItHasOne) {
    device->SetScreen({0, 0});
    device->SetSafeArea(engine::ScreenRect{120, 0, 2280, 1080});
    engine::Object* o = world.CreateObject("SafeArea");
    auto* rect = o->AddComponent<engine::RectTransform>();
    o->AddComponent<SafeAreaControl>();
    runner.RunFrames(1);
    device->SetScreen({2400, 1080});  // the same safe area, now with a screen to fit it to
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(rect->AnchorMin().x, 120.0f / 2400.0f);
    EXPECT_FLOAT_EQ(rect->AnchorMax().x, 1);
}

TEST_F(SceneShell, TheBackKeyQuitsAtOnce) {
    world.CreateObject("Exit")->AddComponent<Exit>();
    // Frames without a key press must not quit.
    runner.RunFrames(2);
    EXPECT_FALSE(device->QuitRequested());
    engine::Input::PressKey("escape");
    runner.RunFrames(1);
    EXPECT_TRUE(device->QuitRequested());
}

// Pausing sets the time scale to 0, so the earlier speed cannot be read back from the clock.
// Resuming takes it from the GameManager.
TEST_F(SceneShell, PanelsPauseAndResumeAtTheGameSpeed) {
    auto* gm = world.CreateObject("GameManager")->AddComponent<battle::GameManager>();
    engine::Object* panel = world.CreateObject("Panel");
    panel->SetActive(false);
    engine::Object* buttons = world.CreateObject("Buttons");
    auto* show = buttons->AddComponent<ShowUI>();
    auto* cancel = buttons->AddComponent<Cancel>();
    show->UI = panel;
    cancel->UI = panel;
    auto* open = buttons->AddComponent<engine::Button>();
    // Bindings name their methods as strings, so renaming a method means changing these too.
    // Showing the panel and pausing are separate methods, and the button needs both.
    open->onClick.AddBinding(*show, "onClick");
    open->onClick.AddBinding(*show, "OnPause");
    auto* close = world.CreateObject("Close")->AddComponent<engine::Button>();
    close->onClick.AddBinding(*cancel, "onClick");
    close->onClick.AddBinding(*cancel, "offPause");

    gm->GameSpeed(2);
    // The clock is set to the game speed by hand, so the battle is running at 2 before the pause.
    world.SetTimeScale(2);
    ASSERT_TRUE(open->Press());
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(world.clock().timeScale, 0.0f);
    ASSERT_TRUE(close->Press());
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(world.clock().timeScale, 2.0f) << "the battle goes on at its game speed, not at 1";
}

TEST_F(SceneShell, ASceneButtonLoadsItsIndex) {
    engine::SceneRegistry registry;
    registry.Register(1, "lobby", [](engine::World& w) { w.CreateObject("LobbyThing"); });
    // Index 3 carries the name "2", so a load that went by name or by position would not pass for
    // one by index.
    registry.Register(3, "2", [](engine::World& w) { w.CreateObject("StageThing"); });
    world.UseSceneRegistry(registry);
    world.LoadSceneNow(3);
    // Created after scene 3 is loaded, because loading a scene removes the objects of the one
    // before, as StageThing shows below.
    auto* open = world.CreateObject("ToLobby")->AddComponent<OpenScene>();
    open->index = 1;
    open->CallMethod("LoadScene", {});
    // The requested scene is in place once this frame has run.
    runner.RunFrames(1);
    EXPECT_EQ(world.ActiveSceneIndex(), 1);
    EXPECT_NE(world.FindByName("LobbyThing"), nullptr);
    EXPECT_EQ(world.FindByName("StageThing"), nullptr);
}

}  // namespace
}  // namespace state
