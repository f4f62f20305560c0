/*
 * Runs the rewarded-ad placements against a scripted local ad service that replaces the platform's
 * own for the length of a test. A test scripts how loading and showing end, places a component,
 * presses its button and runs frames until the callbacks have arrived. It then compares the
 * payout, the isClicked latch and whether another ad is loaded. Script has to come before Place
 * when the first load matters, because Place already runs that load.
 */
#include <gtest/gtest.h>

#include "engine/ads/local_rewarded_ads.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "lobby/daily_reward.h"
#include "services/google_ad.h"
#include "services/google_ad3.h"
#include "state/data_manager.h"
#include "tests/state/cloud_fixture.h"

namespace services {
namespace {

using engine::AdLoadOutcome;
using engine::AdShowOutcome;
using state::DataManager;

class RewardedAdsTest : public state::testing::CloudFixture {
  protected:
    RewardedAdsTest() {
        auto service = std::make_unique<engine::LocalRewardedAdService>();
        // The raw pointer is taken before ownership moves to the platform below; it stays usable
        // until the destructor swaps the service out.
        ads = service.get();
        previousAds_ =
            engine::platform::Install(std::unique_ptr<engine::RewardedAdService>(std::move(service)));
        lobby->cosmicText = world.CreateObject("cosmicText")->AddComponent<engine::Text>();
    }
    ~RewardedAdsTest() override {
        // Queued callbacks run while the local service is still installed, since the next line
        // gives that service up.
        engine::DrainMainThreadQueue();
        engine::platform::Install(std::move(previousAds_));
    }
    template <class T>
    T* Place() {
        T* placement = world.CreateObject("ad")->AddComponent<T>();
        Frames(2);  // starts, initialises the service and loads the first ad
        return placement;
    }
    void Script(AdLoadOutcome load, AdShowOutcome show) { ads->SetScript({.load = load, .show = show}); }

    engine::LocalRewardedAdService* ads;

  private:
    std::unique_ptr<engine::RewardedAdService> previousAds_;
};

TEST_F(RewardedAdsTest, AWatchedLobbyAdPaysTwentyCosmicMatterOnce) {
    // Starting from 5 keeps the two counters apart: the total becomes 5 + 20 = 25, while the
    // earned amount is only the 20 from the ad.
    DataManager::cosmic(5);
    auto* ad = Place<GoogleAd>();
    EXPECT_EQ(ads->AppId(), "quarnix-local-app");
    ASSERT_TRUE(ad->rewardedAd->IsLoaded());
    ad->ShowRewardedAd();
    ad->ShowRewardedAd();  // the latch holds the second press
    EXPECT_TRUE(ad->isClicked);
    Frames(2);
    EXPECT_EQ(ads->ShowCount(), 1);
    EXPECT_EQ(DataManager::cosmic(), 25);
    EXPECT_EQ(DataManager::earnCosmic(), 20);
    EXPECT_EQ(lobby->cosmicText->text, "25");
    EXPECT_FALSE(ad->isClicked);
    EXPECT_TRUE(ad->rewardedAd->IsLoaded());  // the close loaded the next ad
}

// The close requests the next ad; the reward that the service reports after it is still paid, once.
TEST_F(RewardedAdsTest, ARewardReportedAfterTheCloseIsStillPaid) {
    Script(AdLoadOutcome::Loaded, AdShowOutcome::RewardedAfterClose);
    auto* ad = Place<GoogleAd>();
    ad->ShowRewardedAd();
    Frames(3);
    EXPECT_EQ(DataManager::cosmic(), 20);
    EXPECT_EQ(DataManager::earnCosmic(), 20);
    EXPECT_FALSE(ad->isClicked);
    EXPECT_TRUE(ad->rewardedAd->IsLoaded()) << "the close loaded the next ad";
    ad->ShowRewardedAd();
    Frames(3);
    EXPECT_EQ(DataManager::cosmic(), 40) << "each ad pays its own reward";
    EXPECT_EQ(ads->ShowCount(), 2);
}

TEST_F(RewardedAdsTest, AnAdClosedEarlyOrFailingPaysNothingAndFreesTheButton) {
    // Both outcomes leave the totals at 0, so the second pass needs no reset; it gets a placement
    // of its own because the first is destroyed at the end of the loop body.
    for (AdShowOutcome show : {AdShowOutcome::ClosedEarly, AdShowOutcome::FailedToShow}) {
        Script(AdLoadOutcome::Loaded, show);
        auto* ad = Place<GoogleAd>();
        ad->ShowRewardedAd();
        Frames(2);
        EXPECT_FALSE(ad->isClicked);
        EXPECT_EQ(DataManager::cosmic(), 0);
        EXPECT_EQ(DataManager::earnCosmic(), 0);
        world.Destroy(&ad->object());
        Frames(1);
    }
}

TEST_F(RewardedAdsTest, APressWithNoAdLoadsOneAndHoldsTheLatchUntilItAnswers) {
    // The first load fails inside Place, which leaves a placement with no ad and, as nobody has
    // pressed yet, a free latch.
    Script(AdLoadOutcome::FailedToLoad, AdShowOutcome::WatchedToEnd);
    auto* ad = Place<GoogleAd>();
    EXPECT_FALSE(ad->rewardedAd->IsLoaded());
    EXPECT_FALSE(ad->isClicked);

    // The script changes before the press, so the load which that press starts will succeed.
    Script(AdLoadOutcome::Loaded, AdShowOutcome::WatchedToEnd);
    ad->ShowRewardedAd();  // nothing to show: a new load starts
    EXPECT_TRUE(ad->isClicked);
    ad->ShowRewardedAd();
    EXPECT_EQ(ads->ShowCount(), 0);
    Frames(2);
    // The finished load frees the latch but does not show the ad by itself; showing it takes the
    // further press below.
    EXPECT_FALSE(ad->isClicked);
    EXPECT_EQ(DataManager::cosmic(), 0);

    ad->ShowRewardedAd();
    Frames(2);
    EXPECT_EQ(ads->ShowCount(), 1);
    EXPECT_EQ(DataManager::cosmic(), 20);
}

TEST_F(RewardedAdsTest, TheDailyRewardAdDoublesTheNextClaim) {
    engine::Object* panelObject = world.CreateObject("dailyRewardPanel");
    panelObject->SetActive(false);  // a closed panel: no date check of its own
    auto* panel = panelObject->AddComponent<lobby::DailyReward>();
    panel->adBtn = world.CreateObject("adBtn")->AddComponent<engine::Button>();
    auto* ad = Place<GoogleAd3>();
    // Place has already run its frames, so the link only has to exist before the reward arrives,
    // which is when the panel is told.
    ad->dailyReward = panel;
    ad->ShowRewardedAd();
    Frames(2);
    EXPECT_EQ(engine::Prefs().GetInt("dailyBuff", 0), 2);
    EXPECT_EQ(lobby::DailyReward::DailyBuff(), 2);
    EXPECT_FALSE(panel->adBtn->interactable);  // the panel was told: no second ad today
    // This placement pays through the stored factor of 2, not in cosmic matter.
    EXPECT_EQ(DataManager::cosmic(), 0);
}

}  // namespace
}  // namespace services
