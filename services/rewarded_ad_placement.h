#pragma once

#include <memory>
#include <string>

#include "engine/ads/rewarded_ad.h"
#include "engine/core/component.h"

namespace services {

// One rewarded-video placement: an ad is loaded ahead, the watch button shows it, the click latch
// keeps a second press from a second show until the ad service answers, and each close loads the
// next ad. What a watched ad pays is the placement's own.
class RewardedAdPlacement : public engine::Behaviour {
  public:
    std::unique_ptr<engine::RewardedAd> rewardedAd;
    // The ad a load request replaced, kept for a reward it reports after its close (the close
    // requests the next ad): that reward is still the player's. Its other events are ignored.
    std::unique_ptr<engine::RewardedAd> replacedAd;
    bool isClicked = false;

    void RequestRewardedAd();
    // The watch button.
    void ShowRewardedAd();

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward(const engine::AdReward& reward);

    const engine::MethodTable& Methods() const override;

    // The build's ad identifiers: settings "ads.appId" and "ads.rewardedAdUnitId".
    static std::string AppId();
    static std::string AdUnitId();

  protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual void GiveReward() = 0;

  private:
    void PayReward(const engine::AdReward& reward);
    virtual bool LogsFailedLoad() const { return false; }
};

}  // namespace services
