/*
 * Plays rewarded ads from a script instead of an ad network, raising the events that the script's
 * outcomes call for. The service forwards to one Backend, which it also hands to each ad it
 * creates. Load and Show copy the current script and pass a task to Run, which executes it at once
 * or queues it for a single worker thread. One mutex guards all the backend's state, and one
 * condition variable serves both the worker and WaitUntilIdle. Initialise must come before Load,
 * or the load fails.
 */
#include "engine/ads/local_rewarded_ads.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/log.h"
#include "engine/main_thread.h"

namespace engine {

class LocalRewardedAdService::Backend : public RewardedAdBackend {
  public:
    explicit Backend(LocalAdScript script) : script_(std::move(script)) {}

    // The flag is set under the mutex so that the worker cannot miss it between testing its
    // condition and going to sleep. The join then waits until the queued tasks have run.
    ~Backend() override {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        if (worker_.joinable()) worker_.join();
    }

    void Load(const std::string& adUnitId, std::shared_ptr<RewardedAdEvents> events) override {
        std::lock_guard lock(mutex_);
        // The task works from this copy, so a later SetScript does not alter an ad already asked
        // for.
        LocalAdScript script = script_;
        if (!initialised_) {
            Run(script, [events] { events->RaiseFailedToLoad("the ad service is not initialised"); });
            return;
        }
        LogInfo("Ads: loading an ad for " + adUnitId);
        Run(script, [events, script] {
            if (script.load == AdLoadOutcome::Loaded)
                events->RaiseLoaded();
            else
                events->RaiseFailedToLoad(script.loadError);
        });
    }

    void Show(const std::string& adUnitId, std::shared_ptr<RewardedAdEvents> events) override {
        std::lock_guard lock(mutex_);
        LocalAdScript script = script_;
        // Counts requests, including those scripted to fail.
        ++shows_;
        LogInfo("Ads: showing an ad for " + adUnitId);
        Run(script, [events, script] {
            switch (script.show) {
                case AdShowOutcome::WatchedToEnd:
                    events->RaiseOpening();
                    events->RaiseRewardEarned(script.reward);
                    events->RaiseClosed();
                    break;
                // The reward arrives after the close here, so a listener that settles the outcome
                // on closing would miss it.
                case AdShowOutcome::RewardedAfterClose:
                    events->RaiseOpening();
                    events->RaiseClosed();
                    events->RaiseRewardEarned(script.reward);
                    break;
                case AdShowOutcome::ClosedEarly:
                    events->RaiseOpening();
                    events->RaiseClosed();
                    break;
                case AdShowOutcome::FailedToShow:
                    events->RaiseFailedToShow(script.showError);
                    break;
            }
        });
    }

    void Initialise(const std::string& appId) {
        std::lock_guard lock(mutex_);
        initialised_ = true;
        appId_ = appId;
    }
    void SetScript(LocalAdScript script) {
        std::lock_guard lock(mutex_);
        script_ = std::move(script);
    }
    bool IsInitialised() const {
        std::lock_guard lock(mutex_);
        return initialised_;
    }
    std::string AppId() const {
        std::lock_guard lock(mutex_);
        return appId_;
    }
    int ShowCount() const {
        std::lock_guard lock(mutex_);
        return shows_;
    }
    void WaitUntilIdle() {
        std::unique_lock lock(mutex_);
        // The worker removes a task before running it, so an empty queue alone does not mean the
        // work is finished; busy_ covers that gap. Idle means the events were raised, not that the
        // main thread has handled them.
        changed_.wait(lock, [&] { return tasks_.empty() && !busy_; });
    }

  private:
    // Called with the mutex held.
    void Run(const LocalAdScript& script, std::function<void()> task) {
        // The direct path runs with the mutex held, and std::mutex is not recursive, so the task
        // must not call back into the backend.
        if (!script.fromWorkerThread) {
            task();  // the events still wait in the main-thread queue
            return;
        }
        tasks_.push_back(std::move(task));
        // The thread starts with the first queued task and is reused until the destructor joins
        // it.
        if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
        changed_.notify_all();
    }

    void WorkerLoop() {
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [&] { return stopping_ || !tasks_.empty(); });
            if (tasks_.empty()) return;  // stopping, and everything asked for has been raised
            auto task = std::move(tasks_.front());
            tasks_.pop_front();
            busy_ = true;
            // Released while the task runs, so other threads can queue ads or change the script
            // meanwhile.
            lock.unlock();
            task();
            lock.lock();
            busy_ = false;
            changed_.notify_all();
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    LocalAdScript script_;
    std::string appId_;
    bool initialised_ = false;
    int shows_ = 0;
    std::deque<std::function<void()>> tasks_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

LocalRewardedAdService::LocalRewardedAdService(LocalAdScript script)
    : backend_(std::make_shared<Backend>(std::move(script))) {}

LocalRewardedAdService::~LocalRewardedAdService() = default;

void LocalRewardedAdService::Initialise(const std::string& appId, std::function<void()> onDone) {
    backend_->Initialise(appId);
    LogInfo("Ads: initialised");
    // Posted after the backend is marked as initialised, so an ad loaded from onDone gets past the
    // check in Load. An empty callback is not posted.
    if (onDone) PostToMainThread(std::move(onDone));
}

std::unique_ptr<RewardedAd> LocalRewardedAdService::CreateAd(const std::string& adUnitId) {
    // The ad receives the shared backend, so later script changes reach ads that already exist.
    return std::make_unique<RewardedAd>(adUnitId, backend_);
}

void LocalRewardedAdService::SetScript(LocalAdScript script) {
    backend_->SetScript(std::move(script));
}
bool LocalRewardedAdService::IsInitialised() const {
    return backend_->IsInitialised();
}
std::string LocalRewardedAdService::AppId() const {
    return backend_->AppId();
}
int LocalRewardedAdService::ShowCount() const {
    return backend_->ShowCount();
}
void LocalRewardedAdService::WaitUntilIdle() {
    backend_->WaitUntilIdle();
}

}  // namespace engine
