/*
 * Sends probes to scripted addresses and checks when each one is done and what it then reports. An
 * answer waits in the main-thread queue, so the queue must be drained before the result can be
 * read, while a refused address has its result as soon as Send returns.
 */
#include "services/reachability_probe.h"

#include <gtest/gtest.h>

#include "engine/main_thread.h"
#include "tests/state/scripted_server.h"

namespace services {
namespace {

class ReachabilityProbeTest : public state::testing::ScriptedServer {};

TEST_F(ReachabilityProbeTest, AnyAnswerIsReachableANetworkErrorIsNot) {
    EXPECT_EQ(ReachabilityProbe::DefaultUrl(), state::testing::kProbeUrl);
    struct Case {
        int status;  // 0: network error
        bool reachable;
    };
    // Statuses such as 404 and 500 still prove that a server answered; only 0, scripted as a
    // network error, gives unreachable.
    const Case cases[] = {{200, true}, {204, true}, {404, true}, {500, true}, {0, false}};
    for (const Case& c : cases) {
        if (c.status)
            http->SetAnswer(state::testing::kProbeUrl, c.status, "");
        else
            http->SetNetworkError(state::testing::kProbeUrl);
        const ReachabilityProbe probe = ReachabilityProbe::Send(ReachabilityProbe::DefaultUrl());
        EXPECT_FALSE(probe.Done());  // answers come in a later frame
        EXPECT_FALSE(probe.Reachable());
        engine::DrainMainThreadQueue();
        EXPECT_TRUE(probe.Done());
        EXPECT_EQ(probe.Reachable(), c.reachable) << c.status;
    }
}

TEST_F(ReachabilityProbeTest, AnAddressThatMayNotBeFetchedIsUnreachableAtOnce) {
    // Plain http to a remote host, no address at all, and a scheme other than http even on
    // loopback.
    for (const char* url : {"http://example.org/", "", "ftp://127.0.0.1/"}) {
        const ReachabilityProbe probe = ReachabilityProbe::Send(url);
        EXPECT_TRUE(probe.Done()) << url;
        EXPECT_FALSE(probe.Reachable()) << url;
    }
    EXPECT_TRUE(http->RequestedUrls().empty());
}

}  // namespace
}  // namespace services
