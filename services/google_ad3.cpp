/*
 * Stores the watched ad's mark first, so the panel's "CheckAD" runs with it already set.
 */
#include "services/google_ad3.h"

#include "engine/prefs/prefs.h"

namespace services {

void GoogleAd3::GiveReward() {
    engine::Prefs().SetInt("dailyBuff", 2);
    if (engine::Behaviour* panel = dailyReward.Get()) panel->CallMethod("CheckAD");
}

}  // namespace services
