#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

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

// A handler that ends itself keeps running to its end (its captures included), one it ends later
// in the list is skipped at once, and one ended after it ran is simply not called again.
TEST(Event, HandlersEndedDuringARaise) {
    Event<int> e;
    std::vector<std::string> calls;
    Subscription a, b, c, d;
    a = e.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    b = e.Subscribe([&, name = std::string(40, 'b')](int v) {
        b.Reset();  // itself: the capture must outlive the call
        c.Reset();  // a later one
        a.Reset();  // an earlier one, already called
        calls.push_back(name.substr(0, 1) + std::to_string(v));
        EXPECT_EQ(e.SubscriberCount(), 1u);
    });
    c = e.Subscribe([&](int v) { calls.push_back("c" + std::to_string(v)); });
    d = e.Subscribe([&](int v) { calls.push_back("d" + std::to_string(v)); });
    e.Raise(1);
    e.Raise(2);
    EXPECT_THAT(calls, ElementsAre("a1", "b1", "d1", "d2"));
    EXPECT_EQ(e.SubscriberCount(), 1u);
}

// Raising the same event from a handler: the inner raise reaches every handler live at that
// moment (one the outer raise added included); what the inner raise adds or ends holds for the
// rest of the outer raise as it would after any other handler.
TEST(Event, RaisedAgainFromAHandler) {
    Event<int> e;
    std::vector<std::string> calls;
    Subscription first, second, third, added, addedInside;
    first = e.Subscribe([&](int v) {
        calls.push_back("first" + std::to_string(v));
        if (v != 1) return;
        added = e.Subscribe([&](int w) { calls.push_back("added" + std::to_string(w)); });
        e.Raise(2);
    });
    second = e.Subscribe([&](int v) {
        calls.push_back("second" + std::to_string(v));
        if (v != 2) return;
        third.Reset();
        addedInside = e.Subscribe([&](int w) { calls.push_back("inside" + std::to_string(w)); });
    });
    third = e.Subscribe([&](int v) { calls.push_back("third" + std::to_string(v)); });
    e.Raise(1);
    EXPECT_THAT(calls, ElementsAre("first1", "first2", "second2", "added2", "second1"));
    calls.clear();
    e.Raise(3);
    EXPECT_THAT(calls, ElementsAre("first3", "second3", "added3", "inside3"));
    EXPECT_EQ(e.SubscriberCount(), 4u);
}

// A handler that throws leaves the event usable; handlers ended before the throw stay ended.
TEST(Event, AThrowingHandlerLeavesTheListSound) {
    Event<> e;
    int later = 0;
    Subscription ended, thrower, after;
    ended = e.Subscribe([&] { ++later; });
    thrower = e.Subscribe([&] {
        ended.Reset();
        throw std::runtime_error("handler failed");
    });
    after = e.Subscribe([&] { ++later; });
    EXPECT_THROW(e.Raise(), std::runtime_error);
    EXPECT_EQ(later, 1);
    thrower.Reset();
    e.Raise();
    EXPECT_EQ(later, 2);
    EXPECT_EQ(e.SubscriberCount(), 1u);
}

// An event owned by something a handler lets go of: the raise finishes over the handlers it began
// with, and their subscriptions end harmlessly afterwards.
TEST(Event, EventReleasedByItsOwnHandler) {
    auto e = std::make_unique<Event<>>();
    int calls = 0;
    Subscription releaser = e->Subscribe([&] {
        ++calls;
        e.reset();
    });
    Subscription next = e->Subscribe([&] { ++calls; });
    e->Raise();
    EXPECT_EQ(calls, 2);
    next.Reset();
    releaser.Reset();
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
