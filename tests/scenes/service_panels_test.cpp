#include "scenes/lobby/service_panels.h"

#include <gtest/gtest.h>

#include "engine/ads/local_rewarded_ads.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/ed25519.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_driver.h"
#include "scenes/lobby/progress_panels.h"
#include "services/support_signature.h"
#include "services/up_event.h"
#include "state/data_json.h"
#include "state/data_manager.h"
#include "tests/services/web_fixture.h"

namespace scenes {
namespace {

using state::DataManager;

class ServicePanels : public services::testing::WebFixture {
  protected:
    ServicePanels() {
        auto ads = std::make_unique<engine::LocalRewardedAdService>();
        previousAds_ = engine::platform::Install(std::unique_ptr<engine::RewardedAdService>(std::move(ads)));
        canvas = &world.CreateObject("Canvas")->transform();
    }
    ~ServicePanels() override {
        // Work still queued for the main thread runs while the local ad service is installed;
        // after the next line it would meet the previous one.
        engine::DrainMainThreadQueue();
        engine::platform::Install(std::move(previousAds_));
    }
    // A missing object counts as not shown, and so does one whose parent is hidden, even if it is
    // active itself.
    bool Shown(const char* path) { return ui.Find(path) && ui.Find(path)->ActiveInHierarchy(); }
    std::string TextAt(const std::string& path) { return ui.FindWidget<engine::Text>(path)->text; }

    engine::Transform* canvas;
    engine::UiDriver ui{world};

  private:
    std::unique_ptr<engine::RewardedAdService> previousAds_;
};

TEST_F(ServicePanels, ACouponIsTypedAndConfirmedInItsPanel) {
    BuildCouponPanel(world, *canvas);
    EXPECT_FALSE(Shown("Canvas/couponPanel"));
    ASSERT_TRUE(ui.Press("Canvas/couponMenu"));
    ASSERT_TRUE(ui.Type("Canvas/couponPanel/inputText", "노을정원"));
    ASSERT_TRUE(ui.Press("Canvas/couponPanel/confirmBtn")) << ui.LastError();
    EXPECT_TRUE(Shown("Canvas/couponPanel/SuccessUI"));
    EXPECT_EQ(TextAt("Canvas/couponPanel/SuccessUI/rewardEa"), "x300");
    EXPECT_EQ(DataManager::blueRuby(), 300);
    ASSERT_TRUE(ui.Press("Canvas/couponPanel/SuccessUI/closeBtn"));
    // The second confirm comes after the coupon has been used, so it must fail and leave the
    // balance at 300, not 600.
    ASSERT_TRUE(ui.Press("Canvas/couponPanel/confirmBtn"));
    EXPECT_TRUE(Shown("Canvas/couponPanel/FailUI"));
    EXPECT_EQ(DataManager::blueRuby(), 300);
}

TEST_F(ServicePanels, TheEventPanelShowsTheDownloadedMultipliers) {
    // The answer leaves out the cosmic multiplier, which then counts as 1. Only multipliers above
    // 1 are in progress, so the crystal picture is on and the cosmic one off.
    http->SetAnswer(At("/event.json"), 200, R"({"_eventCrystal": 2, "_eventMystic": 1})");
    world.CreateObject("UpEvent")->AddComponent<services::UpEvent>();
    BuildEventPanel(world, *canvas);
    // Gives the download time to finish before the panel is opened and fills in its texts.
    Frames(3);
    ASSERT_TRUE(ui.Press("Canvas/eventMenu"));
    Frames(1);
    EXPECT_EQ(TextAt("Canvas/eventPanel/eventTitle"), "Events in progress");
    EXPECT_EQ(TextAt("Canvas/eventPanel/fieldCrystal"), "x2");
    EXPECT_EQ(TextAt("Canvas/eventPanel/fieldCosmic"), "x1");
    EXPECT_TRUE(ui.FindWidget<engine::Text>("Canvas/eventPanel/fieldTitle")->Enabled());
    EXPECT_TRUE(ui.FindWidget<engine::Image>("Canvas/eventPanel/crystalImg")->Enabled());
    EXPECT_FALSE(ui.FindWidget<engine::Image>("Canvas/eventPanel/cosmicImg")->Enabled());
}

TEST_F(ServicePanels, TheSupportPanelOpensOnTheSwitchAndRestoresASignedPaste) {
    // A new key pair for each run: the settings get the public half, and the seed signs the record
    // below.
    const engine::Bytes seed = engine::Ed25519NewSeed().value();
    Settings(R"({"support.publicKey": ")" + engine::Base64Encode(engine::Ed25519PublicKey(seed).value()) +
             R"("})");
    SignIn();  // a restore is signed for the signed-in player
    BuildSupportPanel(world, *canvas);
    // The answer decides whether the button opens the panel. It is asked for again on each press,
    // so the changed answer below takes effect without rebuilding anything.
    http->SetAnswer(At("/support.txt"), 200, "OFF");
    ASSERT_TRUE(ui.Press("Canvas/debugOpen"));
    Frames(3);
    EXPECT_FALSE(Shown("Canvas/supportPanel"));
    http->SetAnswer(At("/support.txt"), 200, "Q");
    ASSERT_TRUE(ui.Press("Canvas/debugOpen"));
    Frames(3);
    ASSERT_TRUE(Shown("Canvas/supportPanel"));

    state::DataManager::DataJson grant;
    grant._ruby = 44;
    grant._restoreType = "Money";
    // The signature covers the record together with the player and the ticket, so both must match
    // the signed-in player and the name typed below.
    http->SetAnswer(At("/paste/ticket-7.txt"), 200,
                    services::SignRestoreRecord(state::RecordToText(grant), "local-player", "ticket-7", seed).value());
    ASSERT_TRUE(ui.Type("Canvas/supportPanel/inputText", "ticket-7"));
    ASSERT_TRUE(ui.Press("Canvas/supportPanel/ok"));
    Frames(3);
    EXPECT_EQ(DataManager::ruby(), 44);

    // Gives the player something to lose, so that the check after answering no proves the reset
    // did not run.
    ASSERT_TRUE(ui.Press("Canvas/supportPanel/getsteel"));
    EXPECT_EQ(DataManager::steel(), 5000);
    ASSERT_TRUE(ui.Press("Canvas/supportPanel/ResetData"));
    EXPECT_TRUE(Shown("Canvas/supportPanel/resetConfirm"));
    EXPECT_EQ(TextAt("Canvas/supportPanel/resetConfirm/resetConfirmText"),
              "Delete all progress on this device? This cannot be undone.");
    ASSERT_TRUE(ui.Press("Canvas/supportPanel/resetConfirm/noBtn"));
    EXPECT_FALSE(Shown("Canvas/supportPanel/resetConfirm"));
    EXPECT_EQ(DataManager::steel(), 5000);
}

TEST_F(ServicePanels, TheLobbyAndDailyRewardAdsArePlacedOnTheirButtons) {
    BuildCosmicAdButton(world, *canvas);
    BuildDailyRewardPanel(world, *canvas);
    // The ad placement has to start and load before the button can show an ad; the frames after
    // the press let it finish and pay its reward.
    Frames(2);
    ASSERT_TRUE(ui.Press("Canvas/cosmicAdBtn"));
    Frames(2);
    EXPECT_EQ(DataManager::cosmic(), 20);

    ASSERT_TRUE(ui.Press("Canvas/dailyRewardMenu"));
    Frames(2);  // the panel's ad placement starts and loads
    ASSERT_TRUE(ui.Press("Canvas/dailyRewardPanel/adBtn")) << ui.LastError();
    Frames(2);
    // The reward is stored in Prefs and the button is switched off, so the ad cannot be taken
    // again straight away.
    EXPECT_EQ(engine::Prefs().GetInt("dailyBuff", 0), 2);
    EXPECT_FALSE(ui.FindWidget<engine::Button>("Canvas/dailyRewardPanel/adBtn")->interactable);
}

}  // namespace
}  // namespace scenes
