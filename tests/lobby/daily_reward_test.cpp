/*
 * Drives the daily reward panel against a scripted time server and checks when a claim is offered,
 * what it pays and what the countdown shows. A test sets the server's answer and the stored claim
 * first, then opens the panel, which fetches the time and compares its day with the stored one. A
 * claim pays at once, but its date and time are stamped some frames later, when the server's
 * answer is in. The panel, the store and the server script last for a whole test, so loops over
 * cases close the panel and reset what the previous case left.
 */
#include "lobby/daily_reward.h"

#include <gtest/gtest.h>

#include "engine/core/runner.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "lobby/main_ui_manager.h"
#include "scenes/lobby/progress_panels.h"
#include "state/data_manager.h"
#include "tests/state/scripted_server.h"

namespace lobby {
namespace {

using state::DataManager;

constexpr engine::Color kGrey = engine::Color::FromBytes(154, 154, 154);
constexpr engine::Color kYellow = engine::Color::FromBytes(255, 244, 0);
constexpr engine::Color kGreyLabel = engine::Color::FromBytes(100, 100, 100);

// Holds the panel under test and a stand-alone lobby screen whose two currency texts a claim
// refreshes. The raw pointers refer to objects that belong to the world, so they are good for as
// long as it is.
class DailyRewardPanel : public state::testing::ScriptedServer {
  protected:
    DailyRewardPanel() {
        engine::Transform& canvas = world.CreateObject("Canvas")->transform();
        auto* main = world.CreateObject("MainUIManager")->AddComponent<MainUIManager>();
        main->blueRubyText = world.CreateObject("blueRubyText")->AddComponent<engine::Text>();
        main->cosmicText = world.CreateObject("cosmicText")->AddComponent<engine::Text>();
        lobbyScreen = main;
        panel = scenes::BuildDailyRewardPanel(world, canvas);
        daily = panel->GetComponent<DailyReward>();
    }

    // Activating the panel starts the time request; the frames that follow let the answer arrive
    // and reach the button and label, so tests can check them right after this call.
    void Open() {
        panel->SetActive(true);
        runner.RunFrames(4);
    }
    void Close() { panel->SetActive(false); }
    // Claimed earlier and stamped on `date`.
    static void ClaimedOn(std::int32_t date) {
        DataManager::date(date);
        DataManager::time("09:00:00");
    }
    bool ClaimOffered() const { return daily->timerButton->interactable; }
    std::string Label() const { return daily->timeLabel->text; }

    engine::World world;
    // Declared after world because it is constructed from it.
    engine::HeadlessRunner runner{world};
    engine::Handle<MainUIManager> lobbyScreen;
    engine::Object* panel = nullptr;
    DailyReward* daily = nullptr;
};

TEST_F(DailyRewardPanel, TheFirstClaimPaysAndCountsDownToTheServersMidnight) {
    ServerAt("2020-07-05/13:45:10");
    DataManager::date(20990101);  // whatever it holds, the first claim is offered
    Open();
    ASSERT_TRUE(ClaimOffered());
    EXPECT_EQ(daily->getText->color, engine::Color::White());

    ASSERT_TRUE(daily->timerButton->Press());
    EXPECT_FALSE(ClaimOffered());  // closed before the handler returns
    EXPECT_EQ(daily->getText->color, kGreyLabel);
    EXPECT_EQ(DataManager::blueRuby(), 30);
    EXPECT_EQ(DataManager::earnBlueRuby(), 30);
    EXPECT_EQ(DataManager::cosmic(), 100);
    EXPECT_EQ(DataManager::earnCosmic(), 100);
    EXPECT_EQ(lobbyScreen->blueRubyText->text, "30");
    EXPECT_EQ(lobbyScreen->cosmicText->text, "100");
    // Standby marks a claim that is paid but not yet stamped; the server's time replaces it in the
    // frames below.
    EXPECT_EQ(DataManager::time(), "Standby");

    runner.RunFrames(4);
    EXPECT_EQ(DataManager::date(), 20200705);
    EXPECT_EQ(DataManager::time(), "13:45:10");
    // From 13:45:10 to midnight is 10:14:50, and the label shows one second less, so that it reads
    // 00:00:00 during the day's last second.
    EXPECT_EQ(Label(), "10:14:49");
    runner.RunSeconds(1.0);
    EXPECT_EQ(Label(), "10:14:48");
    EXPECT_FALSE(ClaimOffered());
}

TEST_F(DailyRewardPanel, TheAdDoublesTheBaseAndTheTowerAddsItsBonus) {
    ServerAt("2020-07-05/13:45:10");
    struct Case {
        std::int32_t buff;
        bool tower;
        std::int32_t level;
        const char* cosmicText;
        const char* blueText;
        std::int64_t blueRuby, cosmic;
    };
    // Cosmic is 100 times the buff. Blue ruby is 30 times the buff plus a tower bonus that is not
    // doubled: in these rows 20 plus 5 per upgrade level, so buff 2 with the tower at level 4
    // gives 60 + 40 = 100.
    const Case cases[] = {
        {1, false, 0, "x100", "x30(+0)", 30, 100},    {2, false, 0, "x200", "x60(+0)", 60, 200},
        {2, true, 0, "x200", "x60(+20)", 80, 200},    {2, true, 4, "x200", "x60(+40)", 100, 200},
        {1, true, 16, "x100", "x30(+100)", 130, 100},
        // Damaged keys (no step writes them) read as their defaults: a claim never takes anything.
        {-3, false, 0, "x100", "x30(+0)", 30, 100},   {7, false, 0, "x100", "x30(+0)", 30, 100},
        {1, true, -9, "x100", "x30(+20)", 50, 100},
    };
    DataManager::isEnglish(true);
    for (const Case& c : cases) {
        // The previous row's claim left its mark in time, so it is reset before the panel opens
        // again.
        DataManager::time("");
        // Written under the raw key, so that the values outside 1 and 2 are really in the store
        // when the panel reads it.
        engine::Prefs().SetInt("dailyBuff", c.buff);
        DataManager::ownBlueRubyTower(c.tower);
        DataManager::blueRubyTowerUpgrade(c.level);
        Open();
        EXPECT_EQ(daily->cosmicText->text, c.cosmicText);
        EXPECT_EQ(daily->blueText->text, c.blueText);
        // The balances add up from row to row, so each claim is measured as a difference: after
        // the first row's 30, the second ends at 90 and has paid 60.
        const std::int64_t blue = DataManager::blueRuby(), cosmic = DataManager::cosmic();
        ASSERT_TRUE(daily->timerButton->Press());
        EXPECT_EQ(DataManager::blueRuby() - blue, c.blueRuby);
        EXPECT_EQ(DataManager::cosmic() - cosmic, c.cosmic);
        // The ad is offered again for the next claim.
        EXPECT_EQ(engine::Prefs().GetInt("dailyBuff", 0), 1);
        EXPECT_TRUE(daily->adBtn->interactable);
        EXPECT_EQ(daily->adBtnText->color, engine::Color::White());
        EXPECT_EQ(daily->activeText->text, "Current : Inactive");
        EXPECT_EQ(daily->activeText->color, kGrey);
        EXPECT_EQ(daily->cosmicText->text, "x100");
        Close();
    }
}

TEST_F(DailyRewardPanel, TheAdRowShowsWhetherTheNextClaimIsDoubled) {
    ServerAt("2020-07-05/13:45:10");
    ClaimedOn(20200705);
    Open();
    EXPECT_TRUE(daily->adBtn->interactable);
    EXPECT_EQ(daily->activeText->text, "현재 : 비활성화");
    EXPECT_EQ(daily->activeText->color, kGrey);
    // The label is yellow when the panel opens with the ad on offer, unlike the white it takes
    // right after a claim.
    EXPECT_EQ(daily->adBtnText->color, kYellow);
    EXPECT_EQ(daily->adBtnText->text, "시청");

    // The ad paid after today's claim: the next day's claim is doubled.
    DataManager::isEnglish(true);
    engine::Prefs().SetInt("dailyBuff", 2);
    // Repaints the ad row and the amounts from the store while the panel stays open.
    daily->CheckAD();
    EXPECT_FALSE(daily->adBtn->interactable);
    EXPECT_EQ(daily->activeText->text, "Current : Active");
    EXPECT_EQ(daily->activeText->color, kYellow);
    EXPECT_EQ(daily->adBtnText->color, kGrey);
    EXPECT_EQ(daily->adBtnText->text, "Watch");
    EXPECT_EQ(daily->adText->text, "2x Reward watching ads");
    EXPECT_EQ(daily->cosmicText->text, "x200");
    // A doubled reward does not reopen today's claim; it waits for the next day.
    EXPECT_FALSE(ClaimOffered());

    // The panel fetches the time when it is opened, so the new day is noticed after closing and
    // opening it.
    ServerAt("2020-07-06/00:00:05");
    Close();
    Open();
    EXPECT_TRUE(ClaimOffered());
    ASSERT_TRUE(daily->timerButton->Press());
    // ClaimedOn stamps a claim without paying one, so the balance is this single doubled claim, 2
    // x 30.
    EXPECT_EQ(DataManager::blueRuby(), 60);
}

TEST_F(DailyRewardPanel, TheStoredDayDecides) {
    struct Case {
        std::int32_t claimed;
        bool offered;
        const char* label;
    };
    // Days compare as whole yyyymmdd numbers: 20191231 is below 20200705 although its month and
    // day are larger. A lower stored day offers the claim, the same day counts down, and a higher
    // one does neither.
    const Case cases[] = {
        {20200704, true, ""},
        {20191231, true, ""},
        {20200705, false, "10:14:49"},
        {20200706, false, ""},  // restored from a device ahead: no claim, no countdown
    };
    for (const Case& c : cases) {
        ServerAt("2020-07-05/13:45:10");
        ClaimedOn(c.claimed);
        // The third row leaves 10:14:49 in the label, and the fourth expects that the panel writes
        // no countdown, so the old text has to go first.
        daily->timeLabel->text = "";
        Open();
        EXPECT_EQ(ClaimOffered(), c.offered) << c.claimed;
        EXPECT_EQ(Label(), c.label) << c.claimed;
        Close();
    }
}

TEST_F(DailyRewardPanel, TheCountdownReachesMidnightAndAsksTheServerAgain) {
    struct Case {
        const char* serverTime;
        const char* firstLabel;
    };
    // At 23:59:59 one second is left and the label, one less, is already at zero; at 00:00:00 a
    // full day is left and it shows 23:59:59.
    const Case cases[] = {{"23:59:59", "00:00:00"}, {"00:00:00", "23:59:59"}, {"12:00:00", "11:59:59"}};
    for (const Case& c : cases) {
        ServerAt(std::string("2020-07-05/") + c.serverTime);
        ClaimedOn(20200705);
        Open();
        EXPECT_EQ(Label(), c.firstLabel) << c.serverTime;
        Close();
    }

    // The loop's stamp of 20200705 still stands, so this day counts as claimed.
    ServerAt("2020-07-05/23:59:59");
    Open();
    ASSERT_EQ(Label(), "00:00:00");
    // Counted after opening, so the one extra request below is the one made when the countdown ran
    // out.
    const int asked = Requests(state::testing::kTimeUrl);
    ServerAt("2020-07-06/00:00:01");
    runner.RunSeconds(1.0);
    runner.RunFrames(4);
    EXPECT_EQ(Requests(state::testing::kTimeUrl), asked + 1);
    EXPECT_TRUE(ClaimOffered());
}

TEST_F(DailyRewardPanel, ACountdownAheadOfTheServerStartsAgainFromTheServersTime) {
    ServerAt("2020-07-05/23:59:59");
    ClaimedOn(20200705);
    Open();
    ServerAt("2020-07-05/23:59:58");  // the server's clock is a little behind ours
    runner.RunSeconds(1.0);
    runner.RunFrames(4);
    EXPECT_FALSE(ClaimOffered());
    // At 23:59:58 two seconds are left, shown as one. The day is still the claimed one, so the
    // countdown restarts and the button stays closed.
    EXPECT_EQ(Label(), "00:00:01");
}

TEST_F(DailyRewardPanel, WithoutANetworkNoClaimIsPossible) {
    ServerDown();
    for (bool english : {true, false}) {
        DataManager::isEnglish(english);
        DataManager::time("");
        Open();
        EXPECT_FALSE(ClaimOffered());
        EXPECT_EQ(daily->getText->color, kGreyLabel);
        EXPECT_EQ(Label(), english ? "Network Error" : "네트워크 연결 실패");
        EXPECT_EQ(daily->cosmicText->text, "x100");  // the amounts and the ad row still show
        EXPECT_TRUE(daily->adBtn->interactable);
        Close();
    }
}

TEST_F(DailyRewardPanel, AClaimIsNotStampedWithAnAnswerThatIsNotADate) {
    // The probe succeeds, so the network counts as reachable and it is the time answer alone that
    // fails to give a date.
    http->SetAnswer(state::testing::kProbeUrl, 200, "ok");
    http->SetAnswer(state::testing::kTimeUrl, 200, "");
    DataManager::time("Standby");
    DataManager::date(20200101);
    DataManager::isEnglish(true);
    Open();
    EXPECT_EQ(DataManager::time(), "Standby");
    EXPECT_EQ(DataManager::date(), 20200101);
    // The stored day is long past and would be offered against a valid date; without one the claim
    // stays closed and the pending stamp is kept.
    EXPECT_FALSE(ClaimOffered());
    EXPECT_EQ(Label(), "Network Error");
}

TEST_F(DailyRewardPanel, AFailedDateFetchUsesTheDateReceivedEarlierInTheRun) {
    ServerAt("2020-07-05/13:45:10");
    runner.RunFrames(3);  // the service's own start-up fetch
    // From here the fetch fails, so the panel falls back on 2020-07-05 from start-up, one day
    // after the stored claim.
    http->SetNetworkError(state::testing::kTimeUrl);
    ClaimedOn(20200704);
    Open();
    EXPECT_TRUE(ClaimOffered());
}

TEST_F(DailyRewardPanel, ClosingThePanelStopsTheCountdown) {
    ServerAt("2020-07-05/13:45:10");
    ClaimedOn(20200705);
    Open();
    ASSERT_EQ(Label(), "10:14:49");
    Close();
    runner.RunSeconds(3.0);
    // A countdown still running would have reached 10:14:46.
    EXPECT_EQ(Label(), "10:14:49");
}

}  // namespace
}  // namespace lobby
