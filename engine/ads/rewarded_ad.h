#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct AdReward {
    std::string type;
    double amount = 0;
};

struct RewardedAdHandlers {
    std::function<void()> onLoaded;
    std::function<void(const std::string& message)> onFailedToLoad;
    std::function<void()> onOpening;
    std::function<void(const std::string& message)> onFailedToShow;
    std::function<void()> onClosed;
    std::function<void(const AdReward& reward)> onRewardEarned;
};

// Where one ad's events come in. An ad service may raise them on any thread; each reaches its
// handler on the main thread in a later frame, and not at all once the ad has been dropped.
class RewardedAdEvents : public std::enable_shared_from_this<RewardedAdEvents> {
  public:
    void RaiseLoaded();
    void RaiseFailedToLoad(std::string message);
    void RaiseOpening();
    void RaiseFailedToShow(std::string message);
    void RaiseClosed();
    void RaiseRewardEarned(AdReward reward);

  private:
    friend class RewardedAd;
    void Deliver(std::function<void(RewardedAdEvents&)> event);

    // Main thread only.
    RewardedAdHandlers handlers_;
    bool loaded_ = false;
    bool dropped_ = false;
};

// What actually fetches and plays ads; it answers through the events it is given.
class RewardedAdBackend {
  public:
    virtual ~RewardedAdBackend() = default;
    virtual void Load(const std::string& adUnitId, std::shared_ptr<RewardedAdEvents> events) = 0;
    virtual void Show(const std::string& adUnitId, std::shared_ptr<RewardedAdEvents> events) = 0;
};

// One rewarded ad for one ad unit, used on the main thread: attach handlers, load, show once.
// Dropping it detaches its handlers; events still on their way are discarded.
class RewardedAd {
  public:
    RewardedAd(std::string adUnitId, std::shared_ptr<RewardedAdBackend> backend);
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    const std::string& AdUnitId() const { return adUnitId_; }
    void SetHandlers(RewardedAdHandlers handlers);
    void ClearHandlers();

    void Load();
    // True from the loaded event until the ad is shown.
    bool IsLoaded() const;
    // An ad that is not loaded fails to show (through the event, like any other failure).
    void Show();

  private:
    std::string adUnitId_;
    std::shared_ptr<RewardedAdBackend> backend_;
    std::shared_ptr<RewardedAdEvents> events_;
};

class RewardedAdService {
  public:
    virtual ~RewardedAdService() = default;
    virtual void Initialise(const std::string& appId, std::function<void()> onDone = {}) = 0;
    virtual std::unique_ptr<RewardedAd> CreateAd(const std::string& adUnitId) = 0;
};

}  // namespace engine
