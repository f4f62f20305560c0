/*
 * Runs the cycle of a rewarded ad: OnStart() requests one, ShowRewardedAd() shows it if loaded,
 * and its close requests the next. The ad's callbacks reach the Handle methods through a handle to
 * this placement, and the ones that end a load or a show release isClicked, which ShowRewardedAd()
 * sets. A reward goes through PayReward() to the subclass's GiveReward(), from the current ad or
 * from the one just replaced.
 */
#include "services/rewarded_ad_placement.h"

#include "engine/log.h"
#include "engine/platform/platform.h"
#include "engine/settings/settings.h"
#include "engine/text/number_text.h"

namespace services {

std::string RewardedAdPlacement::AppId() {
    return engine::CurrentSettings().GetString("ads.appId", "quarnix-local-app");
}

std::string RewardedAdPlacement::AdUnitId() {
    return engine::CurrentSettings().GetString("ads.rewardedAdUnitId", "quarnix-local-rewarded");
}

void RewardedAdPlacement::OnStart() {
    engine::platform::ads().Initialise(AppId());
    RequestRewardedAd();
}

void RewardedAdPlacement::OnDestroy() {
    // Both ads may carry handlers: the current one the full set, the replaced one its late reward.
    if (rewardedAd) rewardedAd->ClearHandlers();
    if (replacedAd) replacedAd->ClearHandlers();
}

void RewardedAdPlacement::RequestRewardedAd() {
    // Events arrive in later frames; the placement may be gone by then.
    engine::Handle<RewardedAdPlacement> self(this);
    // Only the last replaced ad is kept: with ads A, B and C requested in turn, asking for C moves
    // B into replacedAd and destroys A. The new handler set has the reward alone, which is how B's
    // other events stop reaching this placement.
    if (rewardedAd) {
        engine::RewardedAdHandlers late;
        late.onRewardEarned = [self](const engine::AdReward& reward) {
            if (auto* p = self.Get()) p->PayReward(reward);
        };
        rewardedAd->SetHandlers(std::move(late));
        replacedAd = std::move(rewardedAd);
    }
    rewardedAd = engine::platform::ads().CreateAd(AdUnitId());
    if (!rewardedAd) return;
    engine::RewardedAdHandlers handlers;
    handlers.onLoaded = [self] {
        if (auto* p = self.Get()) p->HandleRewardedAdLoaded();
    };
    handlers.onFailedToLoad = [self](const std::string& message) {
        if (auto* p = self.Get()) p->HandleRewardedAdFailedToLoad(message);
    };
    handlers.onOpening = [self] {
        if (auto* p = self.Get()) p->HandleRewardedAdOpening();
    };
    handlers.onFailedToShow = [self](const std::string& message) {
        if (auto* p = self.Get()) p->HandleRewardedAdFailedToShow(message);
    };
    handlers.onRewardEarned = [self](const engine::AdReward& reward) {
        if (auto* p = self.Get()) p->HandleUserEarnedReward(reward);
    };
    handlers.onClosed = [self] {
        if (auto* p = self.Get()) p->HandleRewardedAdClosed();
    };
    rewardedAd->SetHandlers(std::move(handlers));
    rewardedAd->Load();
}

void RewardedAdPlacement::ShowRewardedAd() {
    if (isClicked) return;
    engine::LogInfo("ShowReward-------");
    isClicked = true;
    if (rewardedAd && rewardedAd->IsLoaded()) {
        rewardedAd->Show();
        return;
    }
    engine::LogInfo("NOT Loaded Interstitial");
    // Only loads: when the new ad arrives HandleRewardedAdLoaded() releases the latch, and it
    // takes another press to show it.
    RequestRewardedAd();
}

void RewardedAdPlacement::HandleRewardedAdLoaded() {
    isClicked = false;
}

void RewardedAdPlacement::HandleRewardedAdFailedToLoad(const std::string& message) {
    isClicked = false;
    if (LogsFailedLoad())
        engine::LogInfo("HandleRewardedAdFailedToLoad event received with message: " + message);
}

void RewardedAdPlacement::HandleRewardedAdOpening() {
    engine::LogInfo("HandleRewardedAdOpening event received");
}

void RewardedAdPlacement::HandleRewardedAdFailedToShow(const std::string& message) {
    isClicked = false;
    engine::LogInfo("HandleRewardedAdFailedToShow event received with message: " + message);
}

void RewardedAdPlacement::HandleRewardedAdClosed() {
    isClicked = false;
    engine::LogInfo("HandleRewardedAdClosed event received");
    RequestRewardedAd();
}

void RewardedAdPlacement::HandleUserEarnedReward(const engine::AdReward& reward) {
    isClicked = false;
    PayReward(reward);
}

// The replaced ad's late reward comes here directly, not through HandleUserEarnedReward(), because
// isClicked may by then belong to a show of the next ad and must stay set.
void RewardedAdPlacement::PayReward(const engine::AdReward& reward) {
    GiveReward();
    engine::LogInfo("HandleRewardedAdRewarded event received for " + engine::DoubleText(reward.amount) + " " +
                    reward.type);
}

const engine::MethodTable& RewardedAdPlacement::Methods() const {
    // Built once on first use; chaining Behaviour's table keeps its methods callable by name
    // beside this one.
    static const engine::MethodTable t = engine::MethodTable(&Behaviour::Methods())
                                             .Add("ShowRewardedAd", &RewardedAdPlacement::ShowRewardedAd);
    return t;
}

}  // namespace services
