#pragma once

#include <cstdint>

#include "services/rewarded_ad_placement.h"

namespace services {

// The lobby's rewarded ad: each ad watched to the end pays cosmic matter.
class GoogleAd : public RewardedAdPlacement {
  public:
    static constexpr std::int64_t kCosmicReward = 20;

  protected:
    void GiveReward() override;
    bool LogsFailedLoad() const override { return true; }
};

}  // namespace services
