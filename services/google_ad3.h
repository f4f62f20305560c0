#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "services/rewarded_ad_placement.h"

namespace services {

// The daily-reward panel's rewarded ad: a watched ad doubles that day's reward when it is claimed.
class GoogleAd3 : public RewardedAdPlacement {
  public:
    // The daily-reward panel, told once the ad has paid (its ad button off, the doubled look):
    // its "CheckAD" is called by name, as a button would.
    engine::Handle<engine::Behaviour> dailyReward;

  protected:
    void GiveReward() override;
};

}  // namespace services
