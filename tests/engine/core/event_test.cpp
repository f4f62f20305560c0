#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/core/world.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(Event, HandlersRunInSubscriptionOrderOverASnapshot) {
    Event<int> e;
    std::vector<std::string> calls;
    Subscription late;
    Subscription second;
    Subscription first = e.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        // Subscribing during a raise waits for the next raise; ending one skips it from now on.
        if (!late.Active()) late = e.Subscribe([&](int) { calls.push_back("late"); });
        second.Reset();
    });
    second = e.Subscribe([&](int) { calls.push_back("second"); });
    e.Raise(1);
    e.Raise(2);
    EXPECT_THAT(calls, ElementsAre("first1", "first2", "late"));
}

TEST(Event, RaisingWithNoSubscriberIsSafe) {
    Event<> e;
    e.Raise();
    EXPECT_EQ(e.SubscriberCount(), 0u);
}

TEST(Event, SubscriptionEndsWithItsOwnerAndReachesInactiveSubscribers) {
    static Event<> toggled;
    struct Listener : Behaviour {
        int heard = 0;
        Subscription sub;
        void OnStart() override {
            sub = toggled.Subscribe([this] { heard++; });
        }
    };
    World world;
    auto* l = world.CreateObject("l")->AddComponent<Listener>();
    world.Frame(1.0f / 60);
    l->object().SetActive(false);
    toggled.Raise();
    EXPECT_EQ(l->heard, 1);
    world.Destroy(&l->object());
    world.Frame(1.0f / 60);
    EXPECT_EQ(toggled.SubscriberCount(), 0u);
    toggled.Raise();
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
    }
    s.Reset();
}

}  // namespace
}  // namespace engine
