/*
 * Pays a fixed amount into the cosmic balance and its earned total, then raises a refresh and logs
 * the payment.
 */
#include "services/google_ad.h"

#include "engine/log.h"
#include "engine/math/checked.h"
#include "engine/text/number_text.h"
#include "state/data_manager.h"
#include "state/state_events.h"

namespace services {

using state::DataManager;

// Pays on each call, so it must be called once per reward.
void GoogleAd::GiveReward() {
    DataManager::cosmic(engine::SaturatingAdd(DataManager::cosmic(), kCosmicReward));
    DataManager::earnCosmic(engine::SaturatingAdd(DataManager::earnCosmic(), kCosmicReward));
    state::RefreshRequested().Raise(state::PropertyId::cosmic);
    engine::LogInfo("Rewarded ad: " + engine::IntegerText(kCosmicReward) + " cosmic matter paid");
}

}  // namespace services
