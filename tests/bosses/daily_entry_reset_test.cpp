/*
 * Runs the two daily reset components against a scripted server whose date the tests choose. Each
 * pass enables one component for a few frames, and the tests then read the stored reset date and
 * the three entry counts. Both components share that stored data, so a reset made by one must be
 * seen by the other.
 */
#include "bosses/daily_entry_reset.h"

#include <gtest/gtest.h>

#include "engine/core/runner.h"
#include "engine/core/world.h"
#include "state/data_manager.h"
#include "state/time_manager.h"
#include "tests/state/scripted_server.h"

namespace bosses {
namespace {

using state::DataManager;

class DailyReset : public state::testing::ScriptedServer {
  protected:
    DailyReset() {
        // The time manager has to be in the world before a reset component is enabled and asks for
        // the date.
        state::TimeManager::EnsureExists(world);
        bossReset = Holder("WorldBossEnterReset")->AddComponent<WorldBossEnterReset>();
        templeReset = Holder("EnterReset")->AddComponent<EnterReset>();
    }
    engine::Object* Holder(const char* name) {
        engine::Object* o = world.CreateObject(name);
        // Created switched off, so that the component added to it does nothing until Pass enables
        // it.
        o->SetActive(false);
        return o;
    }
    // One enable of the component, run until its requests are answered.
    void Pass(DailyEntryReset* reset) {
        reset->object().SetActive(true);
        runner.RunFrames(6);
        // Switching off again makes the next Pass a fresh enable.
        reset->object().SetActive(false);
    }
    static void UsedToday(int boss1, int boss2, int temple) {
        DataManager::worldBoss1EnterCount(boss1);
        DataManager::worldBoss2EnterCount(boss2);
        DataManager::templeEnterCount(temple);
    }
    static void ExpectCounts(int boss1, int boss2, int temple) {
        EXPECT_EQ(DataManager::worldBoss1EnterCount(), boss1);
        EXPECT_EQ(DataManager::worldBoss2EnterCount(), boss2);
        EXPECT_EQ(DataManager::templeEnterCount(), temple);
    }

    engine::World world;
    engine::HeadlessRunner runner{world};
    DailyEntryReset* bossReset = nullptr;
    DailyEntryReset* templeReset = nullptr;
};

TEST_F(DailyReset, TheFirstPassOnlyStoresTheDateAndANewPlayerWaitsForTheNextDay) {
    ServerAt("2026-03-01/10:00:00");
    Pass(bossReset);
    // The date is kept as one number, year, month and day in a row, so a later day is simply a
    // larger number.
    EXPECT_EQ(DataManager::resetDate(), 20260301);
    ExpectCounts(5, 5, 0);  // the stored defaults: no Very Hard entry yet
    // The date stored by the first component is already today's, so the second finds no new day.
    Pass(templeReset);
    ExpectCounts(5, 5, 0);

    ServerAt("2026-03-02/00:00:01");
    // One second past midnight is enough: 20260302 is greater than 20260301, whatever the time of
    // day.
    Pass(templeReset);
    ExpectCounts(0, 0, 0);
    EXPECT_EQ(DataManager::resetDate(), 20260302);
}

TEST_F(DailyReset, ALaterDayZeroesTheThreeCountsOnceWhicheverComponentRuns) {
    DataManager::resetDate(20260301);
    ServerAt("2026-03-03/08:00:00");
    // Three different non-zero values, so that a count left alone or mixed up with another would
    // show.
    UsedToday(3, 4, 2);
    Pass(templeReset);
    ExpectCounts(0, 0, 0);
    EXPECT_EQ(DataManager::resetDate(), 20260303);

    // Entries spent after the reset stay spent for the rest of the day, whoever passes.
    UsedToday(1, 2, 1);
    Pass(bossReset);
    Pass(templeReset);
    ExpectCounts(1, 2, 1);
}

TEST_F(DailyReset, AnEarlierServerDateANetworkErrorOrNoDateChangeNothing) {
    DataManager::resetDate(20260310);
    UsedToday(4, 3, 2);

    ServerAt("2026-03-09/12:00:00");  // the clock moved back
    Pass(bossReset);
    ExpectCounts(4, 3, 2);
    EXPECT_EQ(DataManager::resetDate(), 20260310);

    ServerDown();
    // The count is taken after the server goes down and before the pass, so the comparison covers
    // this pass alone.
    const int asked = Requests(state::testing::kTimeUrl);
    Pass(bossReset);
    EXPECT_EQ(Requests(state::testing::kTimeUrl), asked);  // no date asked without the probe
    ExpectCounts(4, 3, 2);
}

TEST_F(DailyReset, AReachableServerThatGivesNoDateChangesNothing) {
    DataManager::resetDate(20260310);
    UsedToday(4, 3, 2);
    http->SetAnswer(state::testing::kProbeUrl, 200, "ok");
    // The probe succeeds and the date request fails, which takes the pass one step further than a
    // server that is down.
    http->SetAnswer(state::testing::kTimeUrl, 500, "busy");
    Pass(templeReset);
    ExpectCounts(4, 3, 2);
    EXPECT_EQ(DataManager::resetDate(), 20260310);
}

}  // namespace
}  // namespace bosses
