/*
 * Exercises the lobby's main screen as a hub: start-up, sound and vibration buttons, tutorial,
 * statistics, leaderboards, sharing and scene restart. The fixture swaps in a fake game service
 * and a local device, so results can be read back from them instead of leaving the process. Tests
 * set preferences, stored values and the device language first, then call OpenLobby, whose first
 * frame runs the start-up that reads them. After that they call the screen's methods directly and
 * compare visibility, texts and stored keys.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/present/audio_listener.h"
#include "engine/settings/settings.h"
#include "lobby/main_ui_manager.h"
#include "services/gpgs_ids.h"
#include "state/data_manager.h"
#include "tests/state/fake_game_services.h"
#include "tests/state/prefs_fixture.h"

namespace lobby {
namespace {

// Korean is the starting language because the guide button and the text language both depend on
// it; a test that needs another calls SetLanguage before OpenLobby.
engine::LocalDeviceConfig KoreanDevice() {
    engine::LocalDeviceConfig config;
    config.language = "Korean";
    return config;
}

using state::DataManager;
using ::testing::ElementsAre;
using ::testing::Pair;

// The hub's objects as the lobby holds them: the panels that open hidden are hidden.
class LobbyHub : public state::testing::FreshStore {
  protected:
    // The raw pointer is taken before ownership moves to the platform, so tests can still reach
    // the fake's records. Install hands back what was there before, and both are kept for the
    // destructor.
    LobbyHub() {
        auto fake = std::make_unique<state::testing::FakeGameServices>();
        services = fake.get();
        previousServices_ = engine::platform::Install(std::unique_ptr<engine::GameServices>(std::move(fake)));
        previousDevice_ = engine::platform::Install(
            std::unique_ptr<engine::Device>(std::make_unique<engine::LocalDevice>(KoreanDevice())));
        engine::AudioListener::ResetDefaults();
    }
    // The platform objects and the audio listener are shared by the whole process, so they are put
    // back here; otherwise a later test would run with this fixture's fake, device or volume.
    ~LobbyHub() override {
        engine::AudioListener::ResetDefaults();
        engine::platform::Install(std::move(previousServices_));
        engine::platform::Install(std::move(previousDevice_));
    }

    // Builds the screen; its start-up runs with the first frame.
    void OpenLobby() {
        // The data component is created before the screen, so it is in place when the screen's
        // start-up runs.
        world.CreateObject("DataManager")->AddComponent<DataManager>();
        ui = world.CreateObject("MainUIManager")->AddComponent<MainUIManager>();
        // Fields can be filled after AddComponent because start-up waits for the first frame. They
        // all have to be set before the Frame call at the end.
        for (auto* field : {&ui->vibeOnBtn, &ui->vibeOffBtn, &ui->muteOnBtn, &ui->muteOffBtn, &ui->guideBtn})
            *field = world.CreateObject("button");
        // These begin hidden so that a test can tell what the start-up itself shows.
        for (auto* field :
             {&ui->purifier, &ui->extractor, &ui->mysticExtractor, &ui->rubyExtractor, &ui->crystal2Object,
              &ui->tutorial, &ui->tutorial2, &ui->upgradeBoard, &ui->saveLoadScreen}) {
            *field = world.CreateObject("hidden");
            (*field)->SetActive(false);
        }
        for (auto* field : {&ui->hpText, &ui->crystalText, &ui->crystalText2, &ui->infoTitle,
                            &ui->infoCrystal, &ui->infoCosmic, &ui->infoKill, &ui->infoKillBoss,
                            &ui->infoRuby, &ui->infoBlue, &ui->infoTitan, &ui->infoInjury})
            *field = world.CreateObject("text")->AddComponent<engine::Text>();
        ui->infoTitle->text = "플레이 정보";
        ui->couponInput = world.CreateObject("coupon")->AddComponent<engine::InputField>();
        // One frame is enough to run the start-up, so the expectations in a test can follow
        // directly.
        world.Frame(1.0f / 60);
    }
    void SetLanguage(const std::string& name) {
        // The cast holds because the constructor installed a LocalDevice.
        static_cast<engine::LocalDevice&>(engine::platform::device()).SetLanguage(name);
    }
    engine::LocalDevice& Device() { return static_cast<engine::LocalDevice&>(engine::platform::device()); }
    static bool Shown(const MainUIManager::ObjectRef& o) { return o->ActiveSelf(); }
    static std::string T(const MainUIManager::TextRef& t) { return t->text; }

    state::testing::FakeGameServices* services;
    engine::World world;
    MainUIManager* ui = nullptr;

  private:
    std::unique_ptr<engine::GameServices> previousServices_;
    std::unique_ptr<engine::Device> previousDevice_;
};

// With no stored choices the tutorial opens and sound is on. IsInGame is preset to 1 to show that
// start-up writes 0, and the default of -1 in the read tells a stored 0 from a missing key.
TEST_F(LobbyHub, StartUpOfAFreshInstall) {
    engine::Prefs().SetInt("IsInGame", 1);
    OpenLobby();
    EXPECT_EQ(engine::Prefs().GetInt("IsInGame", -1), 0);
    EXPECT_FALSE(Shown(ui->crystal2Object));
    EXPECT_TRUE(Shown(ui->guideBtn));  // a Korean device before the first boss
    for (auto* model : {&ui->purifier, &ui->extractor, &ui->mysticExtractor, &ui->rubyExtractor})
        EXPECT_TRUE(Shown(*model));
    EXPECT_FALSE(ui->isEng);
    EXPECT_EQ(T(ui->hpText), "100");
    EXPECT_EQ(T(ui->crystalText), "1,000");
    EXPECT_TRUE(Shown(ui->tutorial));
    // The two button pairs work in opposite senses. vibeOnBtn shows while vibration is off,
    // offering to turn it on, whereas muteOnBtn shows while the sound is muted.
    EXPECT_TRUE(Shown(ui->vibeOnBtn));
    EXPECT_FALSE(Shown(ui->vibeOffBtn));
    EXPECT_FALSE(Shown(ui->muteOnBtn));
    EXPECT_TRUE(Shown(ui->muteOffBtn));
    EXPECT_EQ(engine::AudioListener::Volume(), 1);
    EXPECT_FALSE(Shown(ui->saveLoadScreen));  // the start-up leaves the overlay alone
}

// The same screen with choices already stored. FirstPlay holds 0 here and the tutorial still stays
// closed, so it is the key's presence that matters, not its value.
TEST_F(LobbyHub, StartUpFromStoredChoices) {
    engine::Prefs().SetInt("ShowCrystal", 1);
    engine::Prefs().SetInt("FirstPlay", 0);  // any stored value counts
    DataManager::vibe(true);
    DataManager::mute(true);
    SetLanguage("English");
    OpenLobby();
    EXPECT_TRUE(ui->isEng);
    EXPECT_TRUE(Shown(ui->crystal2Object));
    EXPECT_FALSE(Shown(ui->tutorial));
    EXPECT_FALSE(Shown(ui->vibeOnBtn));
    EXPECT_TRUE(Shown(ui->vibeOffBtn));
    EXPECT_TRUE(Shown(ui->muteOnBtn));
    EXPECT_FALSE(Shown(ui->muteOffBtn));
    EXPECT_EQ(engine::AudioListener::Volume(), 0);
}

// The button needs both conditions: first boss not yet beaten and a device language other than
// English. The Japanese case shows that the language need not be Korean.
TEST_F(LobbyHub, GuideButtonGoesAfterTheFirstBossOrOnAnEnglishDevice) {
    struct Case {
        bool boss1;
        const char* language;
        bool shown;
    };
    for (const Case& c : {Case{false, "Korean", true}, Case{false, "English", false},
                          Case{true, "Korean", false}, Case{false, "Japanese", true}}) {
        // Both inputs are set before OpenLobby, since start-up decides the button. Each round
        // builds another screen in the same world and points ui at the new one.
        DataManager::boss1(c.boss1);
        SetLanguage(c.language);
        OpenLobby();
        EXPECT_EQ(Shown(ui->guideBtn), c.shown) << c.boss1 << " " << c.language;
    }
}

TEST_F(LobbyHub, MuteAndVibrationButtons) {
    OpenLobby();
    ui->MuteOn();
    EXPECT_TRUE(DataManager::mute());
    EXPECT_TRUE(Shown(ui->muteOnBtn));
    EXPECT_FALSE(Shown(ui->muteOffBtn));
    EXPECT_EQ(engine::AudioListener::Volume(), 0);
    // A second press while muted changes nothing, not even the volume.
    engine::AudioListener::SetVolume(0.5f);
    ui->MuteOn();
    EXPECT_EQ(engine::AudioListener::Volume(), 0.5f);
    ui->MuteOff();
    EXPECT_FALSE(DataManager::mute());
    EXPECT_FALSE(Shown(ui->muteOnBtn));
    EXPECT_TRUE(Shown(ui->muteOffBtn));
    EXPECT_EQ(engine::AudioListener::Volume(), 1);
    // The button is forced into a state that a real MuteOff would undo. It is still visible
    // afterwards, which proves that the call returned early; vibeOnBtn is used the same way below.
    ui->muteOnBtn->SetActive(true);
    ui->MuteOff();  // not muted: nothing
    EXPECT_TRUE(Shown(ui->muteOnBtn));

    ui->VibeOn();
    EXPECT_TRUE(DataManager::vibe());
    EXPECT_FALSE(Shown(ui->vibeOnBtn));
    EXPECT_TRUE(Shown(ui->vibeOffBtn));
    ui->vibeOnBtn->SetActive(true);
    ui->VibeOn();  // already on: nothing
    EXPECT_TRUE(Shown(ui->vibeOnBtn));
    ui->VibeOff();
    EXPECT_FALSE(DataManager::vibe());
    EXPECT_TRUE(Shown(ui->vibeOnBtn));
    EXPECT_FALSE(Shown(ui->vibeOffBtn));
}

// The toggle decides from the stored number, not from the object. In the last step the object is
// already hidden while 5 is stored, and the call hides it again and writes 0 instead of showing
// it.
TEST_F(LobbyHub, NaturalCrystalToggle) {
    OpenLobby();
    ui->ShowNaturalCrystal();
    EXPECT_TRUE(Shown(ui->crystal2Object));
    EXPECT_EQ(engine::Prefs().GetInt("ShowCrystal", -1), 1);
    ui->ShowNaturalCrystal();
    EXPECT_FALSE(Shown(ui->crystal2Object));
    EXPECT_EQ(engine::Prefs().GetInt("ShowCrystal", -1), 0);
    // Any value other than 0 counts as shown for the toggle; only 1 shows it at start.
    engine::Prefs().SetInt("ShowCrystal", 5);
    ui->ShowNaturalCrystal();
    EXPECT_FALSE(Shown(ui->crystal2Object));
    EXPECT_EQ(engine::Prefs().GetInt("ShowCrystal", -1), 0);
}

// Closing the tutorial records FirstPlay, so it does not open at the next start, and leads on to
// the upgrade board and the second tutorial.
TEST_F(LobbyHub, TutorialCloseAndCoupon) {
    OpenLobby();
    ui->TutorialClose();
    EXPECT_EQ(engine::Prefs().GetInt("FirstPlay", -1), 1);
    EXPECT_FALSE(Shown(ui->tutorial));
    EXPECT_TRUE(Shown(ui->upgradeBoard));
    EXPECT_TRUE(Shown(ui->tutorial2));

    ui->couponInput->SetText("ABC");
    ui->CouponReset();
    EXPECT_EQ(ui->couponInput->GetText(), "");

    ui->SetStart(3);
    EXPECT_EQ(engine::Prefs().GetInt("StartPanel", -1), 3);
    // Starting from 2 proves that Save writes the 0 itself rather than leaving a missing key.
    engine::Prefs().SetInt("saveKey", 2);
    ui->Save();
    EXPECT_EQ(engine::Prefs().GetInt("saveKey", -1), 0);
}

// Texts are rebuilt on each ShowPlayInfo call, so the language switch takes effect at the second
// call. Zero is written differently by line: crystals show 0, while kills and injuries leave the
// number empty.
TEST_F(LobbyHub, PlayStatistics) {
    OpenLobby();
    ui->ShowPlayInfo();
    EXPECT_EQ(T(ui->infoTitle), "플레이 정보");  // the authored title stays in Korean
    EXPECT_EQ(T(ui->infoCrystal), "획득한 크리스탈 : 0");
    EXPECT_EQ(T(ui->infoKill), "처치한 몬스터 : ");

    DataManager::isEnglish(true);
    // Crystals are shortened to four leading digits with a letter, so 30000 becomes 3,000A, while
    // the cosmic matter below is written in full.
    DataManager::earnCrystal(30000);
    DataManager::earnCosmic(1234567);
    DataManager::killMonster(12);
    DataManager::killBoss(3);
    DataManager::earnRuby(1000);
    DataManager::earnBlueRuby(2500);
    DataManager::earnSteel(7);
    DataManager::injury(0);
    ui->ShowPlayInfo();
    EXPECT_EQ(T(ui->infoTitle), "Play Info");
    EXPECT_EQ(T(ui->infoCrystal), "Acquired Crystal : 3,000A");
    EXPECT_EQ(T(ui->infoCosmic), "Acquired Cosmic Matter : 1,234,567");
    EXPECT_EQ(T(ui->infoKill), "Killed Monster : 12");
    EXPECT_EQ(T(ui->infoKillBoss), "Killed Boss : 3");
    EXPECT_EQ(T(ui->infoRuby), "Acquired Ruby : 1,000");
    EXPECT_EQ(T(ui->infoBlue), "Acquired Blue Ruby : 2,500");
    EXPECT_EQ(T(ui->infoTitan), "Acquired Titanium : 7");
    EXPECT_EQ(T(ui->infoInjury), "Injury : ");
}

// A signed-out player gets a sign-in request and no score is sent. Once signed in, five scores go
// out in a fixed order, and the stage that was never set is still sent as 0.
TEST_F(LobbyHub, LeaderboardScoresInOrder) {
    OpenLobby();
    DataManager::maxDefenseLevel(12);
    DataManager::earnCosmic(5000);
    DataManager::killMonster(300);
    DataManager::killBoss(4);
    services->signedIn = false;
    ui->SendDataToLeaderBoard();
    EXPECT_TRUE(services->scores.empty());
    EXPECT_EQ(services->signIns, 1);

    services->signedIn = true;
    ui->SendDataToLeaderBoard();
    using services::GPGSIds;
    EXPECT_THAT(services->scores, ElementsAre(Pair(GPGSIds::leaderboard_defense_top_stage(), 12),
                                              Pair(GPGSIds::leaderboard_earned_cosmic_matter(), 5000),
                                              Pair(GPGSIds::leaderboard_kill_count(), 300),
                                              Pair(GPGSIds::leaderboard_boss_kill_count(), 4),
                                              Pair(GPGSIds::leaderboard_mystic_planet_stage(), 0)));
}

// The store link comes from the settings, so they are installed before Share and OpenStore are
// called.
TEST_F(LobbyHub, ShareLinksExitAndRestart) {
    engine::InstallSettings(
        engine::Settings::FromText(R"({"links.store": "https://store.example/q"})", "test"));
    OpenLobby();
    ui->Share();
    ASSERT_EQ(Device().Shares().size(), 1u);
    const engine::ShareRequest& share = Device().Shares()[0];
    EXPECT_EQ(share.type, "text/plain");
    EXPECT_EQ(share.subject, "같이해요! 쿠아르닉스!");
    EXPECT_EQ(share.text, "https://store.example/q");
    EXPECT_EQ(share.chooserTitle, "Share Via");
    ui->OpenStore();
    ui->OpenKaKao();
    ASSERT_EQ(Device().OpenedUrls().size(), 2u);
    EXPECT_EQ(Device().OpenedUrls()[0], "https://store.example/q");
    // Settings are global, so empty ones are put back to keep the test link from later tests.
    engine::InstallSettings(engine::Settings());

    ui->GameExit();
    EXPECT_TRUE(Device().QuitRequested());

    engine::SceneRegistry scenes;
    int builds = 0;
    scenes.Register(1, "lobby", [&](engine::World& w) {
        builds++;
        w.CreateObject("MainUIManager")->AddComponent<MainUIManager>();
    });
    world.UseSceneRegistry(scenes);
    world.LoadSceneNow(1);
    // The manager is fetched through instance() because the loaded scene built a new one, and ui
    // still points at the one from OpenLobby. The restart takes effect by the next frame, giving
    // the second build.
    MainUIManager::instance()->RestartScene();
    world.Frame(1.0f / 60);
    EXPECT_EQ(builds, 2);
}

}  // namespace
}  // namespace lobby
