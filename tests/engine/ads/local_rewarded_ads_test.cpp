/*
 * Drives the local ad service through scripted loads and shows and compares the events that reach
 * an ad's handlers. The service raises events, the main-thread queue holds them, and
 * DrainMainThreadQueue delivers them on the calling thread. A test therefore acts, drains and only
 * then looks at its EventLog. With a worker thread, WaitUntilIdle has to come before the drain, or
 * the event may not be in the queue yet.
 */
#include "engine/ads/local_rewarded_ads.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/main_thread.h"

namespace engine {
namespace {

// Writes every event of one ad into a list, with the thread each arrived on.
struct EventLog {
    std::vector<std::string> events;
    std::vector<std::thread::id> threads;

    // The handlers keep a pointer to this log, so it must stay in place for as long as they can be
    // called. Rewards are written with std::to_string, which gives six decimals: 20 becomes
    // "20.000000".
    RewardedAdHandlers Handlers() {
        auto note = [this](std::string e) {
            events.push_back(std::move(e));
            threads.push_back(std::this_thread::get_id());
        };
        // Filled by position, so the order here must match the order of the fields in
        // RewardedAdHandlers.
        return {
            [note] { note("loaded"); },
            [note](const std::string& m) { note("failed to load: " + m); },
            [note] { note("opening"); },
            [note](const std::string& m) { note("failed to show: " + m); },
            [note] { note("closed"); },
            [note](const AdReward& r) { note("reward " + r.type + " " + std::to_string(r.amount)); },
        };
    }
};

class LocalRewardedAdsTest : public ::testing::Test {
  protected:
    // The queue is shared by the whole process; draining it first keeps leftovers of an earlier
    // test out of this one.
    void SetUp() override { DrainMainThreadQueue(); }
    using Strings = std::vector<std::string>;
};

TEST_F(LocalRewardedAdsTest, EventsFromTheServiceThreadArriveOnlyWhenTheMainQueueDrains) {
    LocalAdScript script;
    script.fromWorkerThread = true;
    LocalRewardedAdService service(script);
    service.Initialise("app");
    auto ad = service.CreateAd("unit");
    EventLog log;
    ad->SetHandlers(log.Handlers());

    ad->Load();
    service.WaitUntilIdle();  // raised on the other thread by now, but not yet delivered
    EXPECT_TRUE(log.events.empty());
    // The loaded state changes with the delivery and not when the worker raises the event, so
    // main-thread code sees the flag and the callback agree.
    EXPECT_FALSE(ad->IsLoaded());

    DrainMainThreadQueue();
    EXPECT_EQ(log.events, Strings{"loaded"});
    EXPECT_TRUE(ad->IsLoaded());

    ad->Show();
    service.WaitUntilIdle();
    EXPECT_EQ(log.events.size(), 1u);
    DrainMainThreadQueue();
    // One drain delivers the whole show, with the reward before the close. The script sets no
    // reward, so this is the default one.
    EXPECT_EQ(log.events, (Strings{"loaded", "opening", "reward Reward 1.000000", "closed"}));
    for (auto id : log.threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(LocalRewardedAdsTest, ScriptedOutcomesPlayOutInOrder) {
    struct Case {
        const char* what;
        AdLoadOutcome load;
        AdShowOutcome show;
        Strings events;
    };
    // In the last case the show outcome is never played: showing an ad that did not load fails
    // with the service's own message instead of the scripted "broken".
    const Case cases[] = {
        {"watched to the end",
         AdLoadOutcome::Loaded,
         AdShowOutcome::WatchedToEnd,
         {"loaded", "opening", "reward coins 20.000000", "closed"}},
        {"closed before the reward",
         AdLoadOutcome::Loaded,
         AdShowOutcome::ClosedEarly,
         {"loaded", "opening", "closed"}},
        {"failed to show",
         AdLoadOutcome::Loaded,
         AdShowOutcome::FailedToShow,
         {"loaded", "failed to show: broken"}},
        {"no fill",
         AdLoadOutcome::FailedToLoad,
         AdShowOutcome::WatchedToEnd,
         {"failed to load: none", "failed to show: the ad is not loaded"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalAdScript script;
        script.load = c.load;
        script.loadError = "none";
        script.show = c.show;
        script.showError = "broken";
        script.reward = {"coins", 20};
        LocalRewardedAdService service(script);
        service.Initialise("app");
        auto ad = service.CreateAd("unit");
        EventLog log;
        ad->SetHandlers(log.Handlers());
        ad->Load();
        // Needed before Show, because the ad counts as loaded only after its event has been
        // delivered.
        DrainMainThreadQueue();
        ad->Show();
        // Checked before the drain: Show uses the ad up at once, without waiting for its events.
        EXPECT_FALSE(ad->IsLoaded()) << "an ad plays once";
        DrainMainThreadQueue();
        EXPECT_EQ(log.events, c.events);
    }
}

TEST_F(LocalRewardedAdsTest, LoadBeforeInitialiseFails) {
    LocalRewardedAdService service;
    auto ad = service.CreateAd("unit");
    EventLog log;
    ad->SetHandlers(log.Handlers());
    ad->Load();
    DrainMainThreadQueue();
    // The failure is reported through the handler like any other load error, not by Load itself.
    EXPECT_EQ(log.events, Strings{"failed to load: the ad service is not initialised"});

    bool initialised = false;
    service.Initialise("app-id", [&] { initialised = true; });
    // The completion callback goes through the queue too, so it cannot run inside Initialise.
    EXPECT_FALSE(initialised);
    DrainMainThreadQueue();
    EXPECT_TRUE(initialised);
    EXPECT_EQ(service.AppId(), "app-id");
}

TEST_F(LocalRewardedAdsTest, DroppedOrDetachedAdsHearNothingMore) {
    LocalAdScript script;
    script.fromWorkerThread = true;
    LocalRewardedAdService service(script);
    service.Initialise("app");
    EventLog dropped, detached;
    auto first = service.CreateAd("unit");
    auto second = service.CreateAd("unit");
    first->SetHandlers(dropped.Handlers());
    second->SetHandlers(detached.Handlers());
    first->Load();
    second->Load();
    // Both load events must already be waiting in the queue when one ad is destroyed and the other
    // detached; that is the situation under test.
    service.WaitUntilIdle();
    first.reset();
    second->ClearHandlers();
    DrainMainThreadQueue();
    EXPECT_TRUE(dropped.events.empty());
    EXPECT_TRUE(detached.events.empty());
    // Clearing the handlers silences the callbacks only; the ad still takes in its own load.
    EXPECT_TRUE(second->IsLoaded());
}

TEST_F(LocalRewardedAdsTest, AHandlerMayReplaceItsOwnAd) {
    // The usual pattern: a close drops the ad that raised it and loads a fresh one.
    LocalRewardedAdService service;
    service.Initialise("app");
    std::unique_ptr<RewardedAd> current;
    int loads = 0;
    // A std::function, since the close handler has to call it again by name. The handlers capture
    // the test's locals by reference, so they stay valid after a call to request has returned.
    std::function<void()> request = [&] {
        current = service.CreateAd("unit");
        RewardedAdHandlers handlers;
        handlers.onLoaded = [&] { ++loads; };
        // The assignment inside request destroys the ad whose close event is still being
        // delivered, so delivery must not depend on that ad afterwards.
        handlers.onClosed = [&] { request(); };
        current->SetHandlers(handlers);
        current->Load();
    };
    request();
    DrainMainThreadQueue();
    current->Show();
    DrainMainThreadQueue();  // opening, reward, closed -> a new ad; its own events come a frame later
    DrainMainThreadQueue();
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(current->IsLoaded());
    // The replacement was loaded but never shown: two loads, one show.
    EXPECT_EQ(service.ShowCount(), 1);
}

}  // namespace
}  // namespace engine
