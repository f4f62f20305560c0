/*
 * Runs the time service in a headless world against a scripted HTTP server. A fetch starts either
 * by itself in the component's first frames or from a caller's routine through getTime. An
 * accepted body, date and time parted by a slash, replaces the stored values; any other outcome
 * leaves them as they were. Each test sets the server's answer before the request that should get
 * it, then runs frames so that the waiting routines can finish.
 */
#include "state/time_manager.h"

#include <gtest/gtest.h>

#include "engine/core/runner.h"
#include "engine/core/world.h"
#include "engine/http/http_request.h"
#include "tests/state/scripted_server.h"

namespace state {
namespace {

// Runs a fetch as a screen does: as a routine of its own, waiting for its end.
struct Caller : engine::Behaviour {
    bool done = false;
    engine::Routine Fetch(TimeManager* manager) {
        co_await StartRoutine(manager->getTime());
        // Reached only when the awaited fetch has ended, whether or not it brought a date, so it
        // marks the end and not success.
        done = true;
    }
};

class TimeManagerTest : public testing::ScriptedServer {
  protected:
    void Frames(int n) { runner.RunFrames(n); }
    // One fetch by a caller, run to its end.
    void FetchNow(TimeManager* manager) {
        auto* caller = world.CreateObject("caller")->AddComponent<Caller>();
        caller->StartRoutine(caller->Fetch(manager));
        // The limit of ten frames turns a fetch that never ends into a failed check instead of a
        // hanging test.
        for (int i = 0; i < 10 && !caller->done; ++i) Frames(1);
        ASSERT_TRUE(caller->done);
        world.Destroy(&caller->object());
    }

    // The runner is built from the world, so the world is declared first: it is constructed before
    // the runner and destroyed after it.
    engine::World world;
    engine::HeadlessRunner runner{world};
};

TEST_F(TimeManagerTest, AStartUpFetchGivesTheDateAndTime) {
    ServerAt("2020-07-05/13:45:10");
    TimeManager* manager = TimeManager::EnsureExists(world);
    EXPECT_EQ(TimeManager::sharedInstance(), manager);
    // No frame has run yet, so there is no date, and its number form reads 0.
    EXPECT_FALSE(manager->HasServerDate());
    EXPECT_EQ(manager->getCurrentDateNow(), 0);
    Frames(3);
    EXPECT_EQ(manager->_timeData, "2020-07-05/13:45:10");
    EXPECT_EQ(manager->getCurrentDateString(), "2020-07-05");
    EXPECT_EQ(manager->getCurrentTimeNow(), "13:45:10");
    // The number is year * 10000 + month * 100 + day: 20200000 + 700 + 5 = 20200705.
    EXPECT_EQ(manager->getCurrentDateNow(), 20200705);
    EXPECT_EQ(manager->getCurrentDateTime(), (engine::Date{2020, 7, 5}));
    EXPECT_EQ(Requests(testing::kTimeUrl), 1);
}

TEST_F(TimeManagerTest, OnlyASuccessfulDateAnswerReplacesTheValues) {
    ServerAt("2020-07-05/13:45:10");
    TimeManager* manager = TimeManager::EnsureExists(world);
    Frames(3);
    ASSERT_EQ(manager->getCurrentDateNow(), 20200705);

    struct Case {
        int status;
        const char* body;
        bool accepted;
        const char* date = nullptr;
        const char* time = nullptr;
    };
    // The rows share one manager, so their order matters: after the second row, 2021-02-01 and
    // 23:59:59 must outlast every refused answer below it. Text after a second slash and a closing
    // line feed are dropped. Months and days need two digits, the day must exist in its month, and
    // hour 24 is refused, even with status 200.
    const Case cases[] = {
        {200, "2021-01-31/00:00:01/ignored", true, "2021-01-31", "00:00:01"},
        {200, "2021-02-01/23:59:59\n", true, "2021-02-01", "23:59:59"},
        {500, "2022-03-03/10:00:00", false},
        {404, "<html>Not Found</html>", false},
        {200, "", false},
        {200, "2022-03-03", false},
        {200, "2022-3-3/10:00:00", false},
        {200, "2022-02-30/10:00:00", false},
        {200, "2022-03-03/24:00:00", false},
        {200, "2022-03-03 10:00:00", false},
        {200, "/", false},
    };
    std::string date = "2020-07-05", time = "13:45:10";
    for (const Case& c : cases) {
        http->SetAnswer(testing::kTimeUrl, c.status, c.body);
        FetchNow(manager);
        // Refused rows carry null for date and time, so these are read only for accepted ones.
        if (c.accepted) date = c.date, time = c.time;
        EXPECT_EQ(manager->_currentDate, date) << c.status << " " << c.body;
        EXPECT_EQ(manager->_currentTime, time) << c.status << " " << c.body;
    }
    http->SetNetworkError(testing::kTimeUrl);
    FetchNow(manager);
    EXPECT_EQ(manager->_currentDate, "2021-02-01");
    EXPECT_EQ(manager->getCurrentDateNow(), 20210201);
}

TEST_F(TimeManagerTest, WithoutAnyAnswerThereIsNoDate) {
    ServerDown();
    TimeManager* manager = TimeManager::EnsureExists(world);
    Frames(3);
    http->SetAnswer(testing::kTimeUrl, 503, "Service Unavailable");
    FetchNow(manager);
    EXPECT_FALSE(manager->HasServerDate());
    EXPECT_EQ(manager->getCurrentDateNow(), 0);
    EXPECT_FALSE(manager->getCurrentDateTime());
    EXPECT_EQ(manager->_timeData, "");
}

TEST_F(TimeManagerTest, AnAddressThatMayNotBeFetchedIsNeverAsked) {
    ServerAt("2020-07-05/13:45:10");
    auto* manager = world.CreateObject("TimeManager")->AddComponent<TimeManager>("http://example.org/time");
    Frames(3);
    FetchNow(manager);
    // The refusal comes before any request is made, both at start-up and for the caller. The
    // caller's fetch still ends, as FetchNow checks.
    EXPECT_TRUE(http->RequestedUrls().empty());
    EXPECT_FALSE(manager->HasServerDate());
}

TEST_F(TimeManagerTest, KeptAcrossLoadsWhileASecondCopyRemovesItself) {
    engine::SceneRegistry scenes;
    scenes.Register(0, "first", [](engine::World& w) { TimeManager::EnsureExists(w); });
    scenes.Register(1, "second",
                    [](engine::World& w) { w.CreateObject("TimeManager")->AddComponent<TimeManager>(); });
    world.UseSceneRegistry(scenes);
    ServerAt("2020-07-05/13:45:10");
    world.LoadSceneNow(0);
    Frames(3);
    TimeManager* first = TimeManager::sharedInstance();
    ASSERT_NE(first, nullptr);

    // The answer changes before the second scene loads, so a fetch by the second copy would show
    // up as a date in 2030.
    ServerAt("2030-01-01/00:00:00");
    world.LoadSceneNow(1);
    Frames(3);
    EXPECT_EQ(TimeManager::sharedInstance(), first);
    EXPECT_EQ(world.FindAll<TimeManager>().size(), 1u);
    EXPECT_EQ(first->_currentDate, "2020-07-05");
    EXPECT_EQ(Requests(testing::kTimeUrl), 1);  // the removed copy fetched nothing
    EXPECT_EQ(TimeManager::EnsureExists(world), first);
}

TEST_F(TimeManagerTest, EachFetchAsksAgainAndTheLastToFinishWins) {
    ServerAt("2020-07-05/13:45:10");
    TimeManager* manager = TimeManager::EnsureExists(world);
    Frames(3);
    http->SetHolding(true);
    auto* a = world.CreateObject("a")->AddComponent<Caller>();
    auto* b = world.CreateObject("b")->AddComponent<Caller>();
    http->SetAnswer(testing::kTimeUrl, 200, "2020-07-06/01:00:00");
    a->StartRoutine(a->Fetch(manager));
    http->SetAnswer(testing::kTimeUrl, 200, "2020-07-07/02:00:00");
    b->StartRoutine(b->Fetch(manager));
    // One request at start-up and one for each caller: a fetch does not join another that is still
    // waiting.
    EXPECT_EQ(Requests(testing::kTimeUrl), 3);

    // Held requests count from 0 in the order they were asked, and each keeps the answer set when
    // it was asked. Releasing b and then a stores 07-07 first and 07-06 after it, so the older
    // request wins by ending last.
    http->Release(1);  // b's answer first
    Frames(3);
    EXPECT_TRUE(b->done);
    EXPECT_FALSE(a->done);
    EXPECT_EQ(manager->_currentDate, "2020-07-07");
    http->Release(0);
    Frames(3);
    EXPECT_TRUE(a->done);
    EXPECT_EQ(manager->_currentDate, "2020-07-06");
}

TEST_F(TimeManagerTest, AFetchWhoseServiceIsGoneEndsQuietly) {
    ServerAt("2020-07-05/13:45:10");
    TimeManager* manager = TimeManager::EnsureExists(world);
    Frames(3);
    http->SetHolding(true);
    auto* caller = world.CreateObject("caller")->AddComponent<Caller>();
    caller->StartRoutine(caller->Fetch(manager));
    // The caller runs the fetch as its own routine, so it outlives the manager. It must notice on
    // waking that the manager is gone, and still end so that the caller's wait is over.
    world.Destroy(&manager->object());
    Frames(1);
    EXPECT_EQ(TimeManager::sharedInstance(), nullptr);
    http->ReleaseAll();
    Frames(3);
    EXPECT_TRUE(caller->done);
}

}  // namespace
}  // namespace state
