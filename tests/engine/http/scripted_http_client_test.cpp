#include "engine/http/scripted_http_client.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/http/reachability.h"
#include "engine/main_thread.h"

namespace engine {
namespace {

TEST(ScriptedHttpClient, AnswersFromTheScriptInALaterFrame) {
    DrainMainThreadQueue();
    ScriptedHttpClient client;
    client.SetAnswer("http://time/", 200, "2020-07-05/13:45:10");
    client.SetNetworkError("http://down/");

    auto good = client.Get("http://time/");
    auto down = client.Get("http://down/");
    auto unknown = client.Get("http://nowhere/");
    EXPECT_FALSE(good->Done());
    DrainMainThreadQueue();

    EXPECT_EQ(good->Body(), "2020-07-05/13:45:10");
    EXPECT_FALSE(good->NetworkError());
    EXPECT_TRUE(down->NetworkError());
    EXPECT_TRUE(unknown->NetworkError());
    EXPECT_EQ(client.RequestedUrls(),
              (std::vector<std::string>{"http://time/", "http://down/", "http://nowhere/"}));
}

TEST(ScriptedHttpClient, HeldRequestsFinishInTheOrderReleased) {
    DrainMainThreadQueue();
    ScriptedHttpClient client;
    client.SetAnswer("http://a/", 200, "a");
    client.SetAnswer("http://b/", 200, "b");
    client.SetHolding(true);
    std::vector<std::string> finished;
    client.Get("http://a/", [&](const HttpRequest& r) { finished.push_back(r.Body()); });
    client.Get("http://b/", [&](const HttpRequest& r) { finished.push_back(r.Body()); });
    DrainMainThreadQueue();
    EXPECT_TRUE(finished.empty());

    client.Release(1);
    DrainMainThreadQueue();
    client.ReleaseAll();
    DrainMainThreadQueue();
    EXPECT_EQ(finished, (std::vector<std::string>{"b", "a"}));
}

TEST(Reachability, ReachableUntilSwitchedOff) {
    SettableReachability reachability;
    EXPECT_TRUE(reachability.IsReachable());
    reachability.SetReachable(false);
    EXPECT_FALSE(reachability.IsReachable());
}

}  // namespace
}  // namespace engine
