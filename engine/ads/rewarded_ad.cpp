/*
 * Carries an ad's events from whatever thread raises them to its handlers. Load and Show give the
 * backend a shared event object; each raise queues a step that updates the loaded flag where
 * needed, then calls the handler if one is set. No lock guards this state, so the ad itself must
 * stay on the main thread.
 */
#include "engine/ads/rewarded_ad.h"

#include "engine/main_thread.h"

namespace engine {

void RewardedAdEvents::Deliver(std::function<void(RewardedAdEvents&)> event) {
    // The captured shared pointer keeps the events alive if the ad is destroyed first. dropped_ is
    // read when the step runs, so a drop after posting still counts.
    PostToMainThread([self = shared_from_this(), event = std::move(event)] {
        if (!self->dropped_) event(*self);
    });
}

// Each handler is copied before it runs: it may drop the ad (a close starts the next one), which
// must not destroy the function while it executes.
void RewardedAdEvents::RaiseLoaded() {
    Deliver([](RewardedAdEvents& e) {
        // Set before the handler runs, so the handler can call Show at once.
        e.loaded_ = true;
        if (auto handler = e.handlers_.onLoaded) handler();
    });
}

void RewardedAdEvents::RaiseFailedToLoad(std::string message) {
    Deliver([message = std::move(message)](RewardedAdEvents& e) {
        e.loaded_ = false;
        if (auto handler = e.handlers_.onFailedToLoad) handler(message);
    });
}

void RewardedAdEvents::RaiseOpening() {
    Deliver([](RewardedAdEvents& e) {
        if (auto handler = e.handlers_.onOpening) handler();
    });
}

void RewardedAdEvents::RaiseFailedToShow(std::string message) {
    Deliver([message = std::move(message)](RewardedAdEvents& e) {
        if (auto handler = e.handlers_.onFailedToShow) handler(message);
    });
}

void RewardedAdEvents::RaiseClosed() {
    Deliver([](RewardedAdEvents& e) {
        if (auto handler = e.handlers_.onClosed) handler();
    });
}

void RewardedAdEvents::RaiseRewardEarned(AdReward reward) {
    Deliver([reward = std::move(reward)](RewardedAdEvents& e) {
        if (auto handler = e.handlers_.onRewardEarned) handler(reward);
    });
}

RewardedAd::RewardedAd(std::string adUnitId, std::shared_ptr<RewardedAdBackend> backend)
    : adUnitId_(std::move(adUnitId)),
      backend_(std::move(backend)),
      events_(std::make_shared<RewardedAdEvents>()) {}

RewardedAd::~RewardedAd() {
    events_->dropped_ = true;
    // Frees whatever the handlers captured now, even if a backend still holds the events.
    events_->handlers_ = {};
}

void RewardedAd::SetHandlers(RewardedAdHandlers handlers) {
    events_->handlers_ = std::move(handlers);
}

void RewardedAd::ClearHandlers() {
    events_->handlers_ = {};
}

void RewardedAd::Load() {
    if (backend_)
        backend_->Load(adUnitId_, events_);
    else
        events_->RaiseFailedToLoad("no ad service");
}

bool RewardedAd::IsLoaded() const {
    return events_->loaded_;
}

void RewardedAd::Show() {
    // A second Show without a new loaded event ends here, because the first cleared the flag.
    if (!events_->loaded_ || !backend_) {
        events_->RaiseFailedToShow("the ad is not loaded");
        return;
    }
    events_->loaded_ = false;  // an ad plays once
    backend_->Show(adUnitId_, events_);
}

}  // namespace engine
