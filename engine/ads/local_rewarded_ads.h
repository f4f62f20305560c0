#pragma once

#include <memory>
#include <string>

#include "engine/ads/rewarded_ad.h"

namespace engine {

enum class AdLoadOutcome { Loaded, FailedToLoad };
// RewardedAfterClose: watched to the end, but the service reports the close before the reward,
// as some ad networks do.
enum class AdShowOutcome { WatchedToEnd, RewardedAfterClose, ClosedEarly, FailedToShow };

// What the stand-in does with every load and show, for headless runs and tests.
struct LocalAdScript {
    AdLoadOutcome load = AdLoadOutcome::Loaded;
    std::string loadError = "No fill.";
    AdShowOutcome show = AdShowOutcome::WatchedToEnd;
    std::string showError = "The ad could not be shown.";
    AdReward reward{"Reward", 1.0};
    // Raise the events on the service's own thread, the way a real ad service does.
    bool fromWorkerThread = false;
};

// A rewarded-ad service with no ads behind it: it plays out the script instantly.
class LocalRewardedAdService : public RewardedAdService {
  public:
    explicit LocalRewardedAdService(LocalAdScript script = {});
    ~LocalRewardedAdService() override;

    void Initialise(const std::string& appId, std::function<void()> onDone = {}) override;
    std::unique_ptr<RewardedAd> CreateAd(const std::string& adUnitId) override;

    void SetScript(LocalAdScript script);
    bool IsInitialised() const;
    std::string AppId() const;
    int ShowCount() const;
    // Blocks until the worker thread has raised everything asked of it so far.
    void WaitUntilIdle();

  private:
    class Backend;
    std::shared_ptr<Backend> backend_;
};

}  // namespace engine
