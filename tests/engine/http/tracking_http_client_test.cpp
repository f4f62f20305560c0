#include "engine/http/tracking_http_client.h"

#include <gtest/gtest.h>

#include "engine/http/curl_http_client.h"
#include "engine/http/scripted_http_client.h"
#include "tests/engine/support/loopback_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(TrackingHttpClient, DeliversEveryAnswerWithoutAFrame) {
    testing_support::LoopbackServer server;
    server.Server().Get("/time", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("2020-07-05/13:45:10", "text/plain");
    });
    ASSERT_TRUE(server.Start());
    TrackingHttpClient client(std::make_unique<CurlHttpClient>());
    int callbacks = 0;
    auto first = client.Get(server.Url("/time"), [&](const HttpRequest&) { callbacks++; });
    auto second = client.Get(server.Url("/missing"));
    EXPECT_EQ(client.InFlight(), 2u);
    ASSERT_TRUE(client.DeliverAll(5s));
    EXPECT_EQ(client.InFlight(), 0u);
    EXPECT_EQ(first->Body(), "2020-07-05/13:45:10");
    EXPECT_EQ(second->Status(), 404);
    EXPECT_EQ(callbacks, 1);
}

TEST(TrackingHttpClient, GivesUpWhenAnAnswerDoesNotCome) {
    auto scripted = std::make_unique<ScriptedHttpClient>();
    ScriptedHttpClient& inner = *scripted;
    inner.SetAnswer("http://127.0.0.1/a", 200, "a");
    inner.SetHolding(true);
    TrackingHttpClient client(std::move(scripted));
    auto request = client.Get("http://127.0.0.1/a");
    EXPECT_FALSE(client.DeliverAll(20ms));
    inner.ReleaseAll();
    EXPECT_TRUE(client.DeliverAll(1s));
    EXPECT_EQ(request->Body(), "a");
}

}  // namespace
}  // namespace engine
